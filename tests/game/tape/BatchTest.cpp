/*
 * Checks that merging tapes and cartons into shared meshes saves draw calls without changing the
 * picture. One fixture counts calls; a second one, built on it, renders into an offscreen window
 * and compares captured images. The tests follow a batch through its life: rebuild, peel or detach
 * single members, then clean up, after which the separate renderers must draw as before.
 */
#include "engine/assets/Template.h"
#include "engine/device/desktop/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/tape/TapeManager.h"
#include "game/tape/batch/CartonBatchRenderer.h"
#include "game/tape/batch/TapeBatchRenderer.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace peelbox;

namespace {

class BatchTest : public WorldTest {
protected:
    BatchTest() {
        Instantiate(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 5}})");
    }

    // The tapes share one material and hang under the model, and the list keeps the order in which
    // they were made, so an index in it can be matched to a slot in a batch.
    TapeList AddTapes(Node& model, int count) {
        TapeList tapes;
        for (int i = 0; i < count; ++i) {
            tapes.emplace_back(Instantiate(R"({"TapeView": {}, "MeshRenderer": {"mesh": {"shape": "quad"},
                                                                                "materials": ["materials/Tape"]}})",
                                           &model)
                                   .Get<TapeView>());
        }
        return tapes;
    }

    int DrawCalls() {
        // Frames run first, so the count belongs to a picture drawn after the latest changes.
        RunFrames();
        return GetRenderer().DrawCalls();
    }
};

class BatchPictureTest : public BatchTest {
protected:
    BatchPictureTest() {
        devices.display.size = {180, 320};
        // The window is a member and so already exists when this body runs, before the backend is
        // made.
        GetRenderer().SetBackend(MakeGlesBackend());
    }
    // The world must go while the window still exists. Left to the base class, it would be
    // destroyed after the window, because members of this class are destroyed first.
    ~BatchPictureTest() override { world.reset(); }

    Bitmap Picture() {
        RunFrames();
        return GetRenderer().Capture();
    }

    /// Rounding may move an edge by a sample, but no more.
    static int DifferentPixels(const Bitmap& a, const Bitmap& b) {
        int count = 0;
        for (int i = 0; i < a.Size().x * a.Size().y; ++i) {
            const Color32 p = a.Pixels()[i];
            const Color32 q = b.Pixels()[i];
            // The three channel differences are added up: 14 + 13 + 13 = 40 still passes as equal,
            // 41 counts as a different pixel.
            count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 40 ? 1 : 0;
        }
        return count;
    }

    Window window{{.size = Size2(180, 320), .offscreen = true}};
};

TEST_F(BatchPictureTest, ALevelLooksTheSameBatchedAndAfterPartsOfItLeave) {
    // In pixels, out of 180 * 320 = 57600.
    constexpr int Tolerance = 25;
    Node& model = Resources().Require<Template>("level_gd/Level_3")->Instantiate();
    model.Get<TapeManager>()->SetEnabled(false);
    model.SetLocalEulerAngles({-20, 30, 5});
    model.SetLocalScale(0.9f);
    TapeList tapes;
    for (TapeView* tape : model.FindAllInChildren<TapeView>()) {
        // The size of the list is the index of the current tape, as it is appended last. Tapes 1,
        // 4, 7 are blocked; 0, 4, 8 are peeled by 0.4, and of these 0, 8, 16 from the end.
        tape->SetBlocked(tapes.size() % 3 == 1);
        tape->SetPeel(tapes.size() % 4 == 0 ? 0.4f : 0, tapes.size() % 8 == 0, true);
        tapes.emplace_back(tape);
    }
    const Bitmap whole = Picture();
    const int unbatchedCalls = GetRenderer().DrawCalls();

    // The batch is made from whole tapes, and hides what is peeled by itself.
    for (TapeView* tape : tapes)
        tape->SetPeel(0, tape->PeelFromEnd(), true);
    // Shows that the comparison notices peeling at all; otherwise the match further down would
    // prove nothing.
    EXPECT_GT(DifferentPixels(Picture(), whole), 4 * Tolerance);
    auto& tapeBatch = model.GetOrAdd<TapeBatchRenderer>();
    auto& cartonBatch = model.GetOrAdd<CartonBatchRenderer>();
    tapeBatch.RebuildAll(tapes);
    cartonBatch.RebuildAll();
    // The same tapes as before, peeled from the same ends, but now drawn by the batch.
    for (std::size_t i = 0; i < tapes.size(); i += 4)
        tapes[i]->SetPeel(0.4f, tapes[i]->PeelFromEnd(), true);
    EXPECT_LT(DifferentPixels(Picture(), whole), Tolerance);
    EXPECT_LT(GetRenderer().DrawCalls(), unbatchedCalls / 2);

    // Along no face, so that no two come to lie in one plane.
    const Vec3 away(0.13f, 0.93f, -0.37f);
    Node& part = model.Child(0);
    cartonBatch.DetachPart(&part);
    part.SetLocalPosition(part.LocalPosition() - away);
    for (std::size_t i = 0; i < tapes.size(); i += 2) {
        tapeBatch.DetachTape(tapes[i]);
        tapes[i]->GetNode().SetLocalPosition(away);
    }
    // Tape 1 has an odd index and so was not detached: the batch has to cope with a member that
    // vanishes without notice.
    tapes[1]->GetNode().Destroy();
    const Bitmap apart = Picture();
    tapeBatch.CleanupAll();
    cartonBatch.CleanupAll();
    // The picture made with the batches must match the one the separate renderers give after the
    // cleanup.
    EXPECT_LT(DifferentPixels(Picture(), apart), Tolerance);
    // One call fewer than at the start, for the destroyed tape.
    EXPECT_EQ(GetRenderer().DrawCalls(), unbatchedCalls - 1);
}

TEST_F(BatchTest, TapesOfOneColourAreGroupedBySixtyFour) {
    Node& model = CreateNode("Model");
    const TapeList tapes = AddTapes(model, 130);
    auto& batch = model.Add<TapeBatchRenderer>();
    // Detaching before a rebuild has no effect, as the tape is in no batch yet.
    batch.DetachTape(tapes[0]);
    EXPECT_FALSE(batch.IsDetached(tapes[0]));

    batch.RebuildAll(tapes);
    // The second rebuild must replace the first batch, not add to it.
    batch.RebuildAll(tapes);
    // 130 tapes make groups of 64, 64 and 2. Tape 129 is the second of the last group, hence index
    // 1 below.
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(tapes[129]->TapeIndex(), 1);

    batch.DetachTape(tapes[129]);
    EXPECT_EQ(DrawCalls(), 4);
    const PropertyBlock& last = model.Find("TapeBatch_Root")->Child(2).Get<MeshRenderer>()->Properties();
    // The detached tape keeps its slot, which is marked as fully peeled so that the group no
    // longer shows it. Its neighbour in slot 0 stays unpeeled.
    EXPECT_THAT(last.GetFloats("_PeelProgress").first(3), testing::ElementsAre(0, 1, 0));

    batch.Destroy();
    RunFrames();
    // With the batch gone, the tapes draw themselves again, one call each, and lose their slots.
    EXPECT_EQ(DrawCalls(), 130);
    EXPECT_EQ(tapes[0]->TapeIndex(), -1);
}

TEST_F(BatchTest, WithoutItsShaderNothingIsBatched) {
    Resources().RemoveFile("shaders/Tape/TapeBatchShader.glsl");
    Node& model = CreateNode("Model");
    model.Add<TapeBatchRenderer>().RebuildAll(AddTapes(model, 2));

    EXPECT_EQ(TakeErrors("Failed to find batch shader: Tape/TapeBatchShader"), 1);
    // Without a batch the two tapes must stay visible through their own renderers.
    EXPECT_EQ(DrawCalls(), 2);
}

TEST_F(BatchTest, ACartonComesBackUnlessItLeftForGood) {
    Node& model = CreateNode("Model");
    // Its second submesh has no material.
    const Node& part = Instantiate(R"({"MeshRenderer": {"materials": ["materials/Carton"],
                                       "mesh": [{"shape": "quad"}, {"shape": "quad", "submesh": 1}]}})",
                                   &model);
    auto& batch = model.Add<CartonBatchRenderer>();
    batch.RebuildAll();
    const Mesh& combined = *model.Find("CartonBatch_Root/CartonBatch_Carton")->Get<MeshRenderer>()->GetMesh();
    // A copy, because detaching changes the combined mesh in place and the reference above follows
    // it.
    const MeshData built = combined.Geometry();
    // Four vertices are one quad: the submesh without a material is left out.
    EXPECT_EQ(combined.VertexCount(), 4);

    batch.DetachPart(&part);
    batch.ReattachPart(&part);
    EXPECT_EQ(combined.Geometry(), built);
    EXPECT_EQ(DrawCalls(), 1);

    batch.DetachPart(&part);
    batch.DetachPartPermanent(&part);
    // Has no effect, since the detachment was made permanent after the ordinary one.
    batch.ReattachPart(&part);
    EXPECT_TRUE(batch.IsDetached(&part));
    // Triangles whose three indices are all 0 cover no area, so the part has vanished from the
    // combined mesh.
    EXPECT_THAT(combined.Geometry().submeshes[0], testing::Each(0));
    EXPECT_EQ(DrawCalls(), 2);
}

} // namespace
