/*
 * Checks how a model is centred on its turntable, and how it is centred again and enlarged once a
 * part has dropped off. The highlighter on the turntable is given a model, a part falls, and the
 * highlighter then recentres what remains over 0.1 s.
 */
#include "game/level/touch/ModelPartController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace peelbox;

namespace {

/// Two unit cubes in a row, with their common middle at x = 2.
class ModelParts : public WorldTest {
protected:
    Node& NewModel() {
        Node& model = Instantiate(R"({"children": [
            {"name": "Near", "MeshRenderer": {"mesh": {"shape": "box", "size": 1}}},
            {"name": "Far", "position": [4, 0, 0], "MeshRenderer": {"mesh": {"shape": "box", "size": 1}}}]})");
        model.SetParent(&turntable);
        return model;
    }

    void Drop(Node& part) {
        auto& fall = part.Add<ModelPartController>();
        fall.SetDrop(true);
        fall.Drop();
        // The fallen part has to be excluded before recentring, or it would still count towards
        // the middle.
        highlighter.CheckExceptPartDrop(part.Name());
        highlighter.RecenterModel();
    }

    Node& turntable = Instantiate(R"({"ModelPartHighlighter": {"recenterDuration": 0.1}})");
    ModelPartHighlighter& highlighter = *turntable.Get<ModelPartHighlighter>();
};

TEST_F(ModelParts, AFallenPartTakesItsOffsetAlongAndWhatIsLeftIsCentred) {
    Node& model = NewModel();
    highlighter.SetNewModel(&model, {0, 1, 0}, "Far");
    // The cubes' middle at x = 2 moves to 0, which shifts the model by -2; the offset adds 1 in y.
    EXPECT_EQ(model.LocalPosition(), Vec3(-2, 1, 0));

    Node& far = model.Child(1);
    Drop(far);
    RunSeconds(1);
    // The fall starts at y = 1, as the part keeps the model's offset.
    EXPECT_NEAR(far.Position().y, 1 - 6.25f, 0.5f) << "a quarter of the way in half the time";
    // The remaining cube lies at the model's own origin, so centring it brings the model to zero,
    // without the earlier offset.
    EXPECT_LT(glm::length(model.LocalPosition()), 1e-4f);
    EXPECT_FLOAT_EQ(turntable.LocalScale().x, 1.32f);
}

TEST_F(ModelParts, ANewModelDoesNotGrowForTheLastOne) {
    Node& last = NewModel();
    highlighter.SetNewModel(&last);
    Drop(last.Child(1));
    // No frame has run since the drop, so the recentring and growth for the last model are still
    // pending and must not carry over.
    highlighter.SetNewModel(&NewModel());
    RunSeconds(1);
    EXPECT_EQ(turntable.LocalScale(), Vec3(1));
}

} // namespace
