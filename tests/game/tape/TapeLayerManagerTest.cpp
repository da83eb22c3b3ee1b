/*
 * Checks how the registry of a model's parts is rebuilt from its children, and how it then answers
 * which tapes touch a part and which part mirrors another. The tests describe a model, rebuild the
 * registry and only then query it. Parts are looked up by node or by instance id, and tapes are
 * compared by name.
 */
#include "game/tape/model/TapeLayerManager.h"

#include "game/tape/TapeManager.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;
using TapeLayerManagerTest = WorldTest;

// Keeps the order of the tapes, so the comparisons check it as well.
std::vector<std::string> Names(const std::vector<TapeView*>& tapes) {
    std::vector<std::string> names;
    names.reserve(tapes.size());
    for (const TapeView* tape : tapes)
        names.push_back(tape->Name());
    return names;
}

TEST_F(TapeLayerManagerTest, ANewPartNeverTakesTheIdOfALaterOne) {
    // "New" comes first among the children but has no saved entry, whereas "Old" already owns id
    // 1.
    const Node& root = Instantiate(R"({
        "TapeLayerManager": {"layers": [{"id": 1, "layerTransform": "Old", "visible": false}]},
        "children": [{"name": "New"}, {"name": "Tape_GlobalRoot"}, {"name": "Old"}]})");
    auto& registry = *root.Get<TapeLayerManager>();
    registry.RebuildFromChildren();

    // The node for shared tapes is not a part and gets no layer.
    ASSERT_EQ(registry.Layers().size(), 2);
    EXPECT_EQ(registry.FindByTransform(root.Find("Old"))->id, 1);
    // Numbering goes on after the saved ids. Counting from the first child would have given 1 to
    // both parts.
    EXPECT_EQ(registry.FindByTransform(root.Find("New"))->id, 2);
    // The saved visibility is applied to the node itself.
    EXPECT_FALSE(root.Find("Old")->IsActive());
    EXPECT_NE(root.Get<TapeManager>(), nullptr);
}

TEST_F(TapeLayerManagerTest, FindsTapesByThePartsTheyTouch) {
    const Node& root = Instantiate(R"({"TapeLayerManager": {}, "children": [
        {"name": "Tape_GlobalRoot", "children": [{"name": "Seam", "TapeView": {"relatedCartongs": ["Box", "Lid"]}}]},
        {"name": "Box"},
        {"name": "Lid", "children": [{"name": "Tab", "active": false, "TapeView": {"relatedCartongs": ["Lid"]}}]}]})");
    auto& registry = *root.Get<TapeLayerManager>();
    registry.RebuildFromChildren();
    const int box = root.Find("Box")->InstanceId();

    // Tapes under parts come before the shared ones, even though the shared root is the first
    // child. Inactive tapes are found too.
    EXPECT_THAT(Names(registry.GetAllTapes()), ElementsAre("Tab", "Seam"));
    EXPECT_THAT(Names(registry.GetMultiCartongTapes()), ElementsAre("Seam"));
    EXPECT_THAT(Names(registry.GetTapesForCartong(box)), ElementsAre("Seam"));
    // "Tab" names one part and "Seam" two, so "Lid" is touched by both.
    EXPECT_THAT(Names(registry.BuildCartongToTapesMap().at(root.Find("Lid")->InstanceId())),
                ElementsAre("Tab", "Seam"));
    EXPECT_EQ(registry.GetCartongName(box), "Box");
    EXPECT_EQ(registry.GetCartongName(0), "Unknown (0)");
    // The existing root is used again and no second one is made.
    EXPECT_EQ(&registry.GetOrCreateGlobalRoot(), &root.Child(0));
}

TEST_F(TapeLayerManagerTest, PairsPartsOnlyWithAnUnmistakableMirrorImage) {
    // The plane flips x. "Left" at -2 mirrors to 2, and "Right" at 2.1 is just 0.1 away, with
    // nothing else close.
    const Node& root = Instantiate(R"({
        "TapeLayerManager": {"symmetryEnabled": true, "symmetryPlane": "YZ", "symmetryAutoPairMaxDistMul": 1,
                             "symmetryAutoPairUniquenessRatio": 0.5},
        "children": [{"name": "Body"}, {"name": "Tail", "position": [3, 9, 0]},
                     {"name": "Left", "position": [-2, 0, 0]}, {"name": "Right", "position": [2.1, 0, 0]},
                     {"name": "Ear", "position": [-1, 4, 0]},
                     {"name": "Near", "position": [1, 4.1, 0]}, {"name": "Nearly", "position": [1, 3.88, 0]}]})");
    auto& registry = *root.Get<TapeLayerManager>();
    registry.RebuildFromChildren();
    const auto twin = [&](const char* name) { return registry.TryFindSymmetricLayer(root.Find(name)); };

    EXPECT_THAT(registry.GetSymmetryNormalWorld(), IsNear(Right));
    EXPECT_EQ(twin("Left"), root.Find("Right"));
    // A part lying on the plane is its own mirror image.
    EXPECT_EQ(twin("Body"), root.Find("Body"));
    // Its mirror image would be at (-3, 9, 0), and no part is near that.
    EXPECT_EQ(twin("Tail"), nullptr);
    // The mirror image is at (1, 4, 0), with "Near" 0.1 away and "Nearly" 0.12. The best distance
    // is 0.83 of the second best, above the allowed 0.5, so neither is chosen.
    EXPECT_EQ(twin("Ear"), nullptr);
}

} // namespace
} // namespace peelbox
