/*
 * Checks how a tape's mesh, collider and materials follow its state. A flat strip is cut at the
 * peel progress, and the result is compared with the source by bounds, ray hits and identity.
 * Other tests read the renderers' property blocks after a change of state, or the world position
 * of a tape's end. The cutting function is also tried by itself, without a world.
 */
#include "game/tape/model/TapeView.h"

#include "engine/collision/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/content/TapeAssetProvider.h"
#include "game/tape/model/PeelClip.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;

/// Runs from x = 0 to x = 10, and faces the camera.
MeshData Strip() {
    // A cut goes by uv2.y, which is x / 10 here. uv0.x is x / 2, so a vertex made at a cut shows
    // whether its texture coordinates were interpolated along with its position.
    MeshData strip;
    strip.positions = {{0, 0, 0}, {0, 1, 0}, {10, 1, 0}, {10, 0, 0}};
    strip.uv0 = {{0, 0}, {0, 1}, {5, 1}, {5, 0}};
    strip.uv2 = {{0, 0}, {0, 0}, {0, 1}, {0, 1}};
    strip.submeshes = {{0, 1, 2, 0, 2, 3}};
    return strip;
}

class TapeViewTest : public WorldTest {
protected:
    TapeView& MakeTape() {
        // Stays inactive until the mesh is set, so that the view finds it on enabling. No collider
        // is listed: the one that the tests query has to come from the view.
        Node& node = Instantiate(R"({"active": false, "MeshRenderer": {}, "children": [{"MeshRenderer": {}}],
                                     "TapeView": {"colorId": "Blue", "autoApplyMaterialPropertiesOnEnable": true}})");
        node.Get<MeshRenderer>()->SetMesh(source);
        node.SetActive(true);
        return *node.Get<TapeView>();
    }

    static const Asset<Mesh>& Shown(const TapeView& tape) { return tape.GetNode().Get<MeshRenderer>()->GetMesh(); }
    static bool IsHitAt(const TapeView& tape, float x) {
        return tape.GetNode().Get<MeshCollider>()->CastRay({{x, 0.4f, -1}, Forward}, 5).has_value();
    }

    Asset<Mesh> source = std::make_shared<Mesh>("Strip", Strip());
};

TEST_F(TapeViewTest, WhatIsPeeledIsNeitherShownNorHit) {
    struct Case {
        float progress;
        bool fromEnd;
        float left;
        float right;
    };
    TapeView& tape = MakeTape();
    // One tape goes through all the cases, so each cut must start from the whole source: after 3
    // to 10, the second case shows 0 to 7. A progress of -0.5 counts as 0.
    for (const auto& [progress, fromEnd, left, right] :
         {Case{0.3f, false, 3, 10}, Case{0.3f, true, 0, 7}, Case{0.9f, true, 0, 1}, Case{-0.5f, false, 0, 10}}) {
        SCOPED_TRACE(progress);
        tape.SetPeel(progress, fromEnd, true);
        EXPECT_THAT(Shown(tape)->LocalBounds().min, IsNear(Vec3(left, 0, 0)));
        EXPECT_THAT(Shown(tape)->LocalBounds().max, IsNear(Vec3(right, 1, 0)));
        EXPECT_TRUE(IsHitAt(tape, left + 0.1f) && IsHitAt(tape, right - 0.1f));
        EXPECT_FALSE(IsHitAt(tape, left - 0.1f) || IsHitAt(tape, right + 0.1f));

        const MeshData& shown = Shown(tape)->Geometry();
        EXPECT_TRUE(shown.normals.empty());
        for (std::size_t i = 0; i < shown.positions.size(); ++i)
            EXPECT_NEAR(shown.uv0[i].x, shown.positions[i].x / 2, 1e-4f) << "the print has slipped";
    }
}

TEST_F(TapeViewTest, OneCopyServesEveryPeelAndShowsAfterTheUpdates) {
    TapeView& tape = MakeTape();
    // The last argument asks for an immediate change. Without it the source stays in place until a
    // frame has run.
    tape.SetPeel(0.0002f, false, false);
    EXPECT_EQ(Shown(tape), source);
    RunFrames();
    // Holding the copy keeps it alive, so the comparison below cannot be met by a new mesh at the
    // same address.
    const Asset<Mesh> copy = Shown(tape);
    EXPECT_EQ(copy->Name(), "Strip_RuntimePeel");

    // So small a progress counts as unpeeled and brings the source back, while 0.0002 was enough
    // for a cut.
    tape.SetPeel(0.00005f, false, true);
    EXPECT_EQ(Shown(tape), source);
    tape.SetPeel(0.5f, false, true);
    EXPECT_EQ(Shown(tape), copy);
}

TEST_F(TapeViewTest, ATapeOnceClippedToNothingCanBeTappedAgain) {
    MeshData withoutLength = Strip();
    withoutLength.uv2.clear();
    source = std::make_shared<Mesh>("Strip", withoutLength);
    TapeView& tape = MakeTape();
    tape.SetPeel(1.7f, false, true);
    EXPECT_EQ(tape.PeelProgress(), 1);
    // A full peel leaves the collider without a mesh, so the peel back to 0 has to give it one
    // again.
    EXPECT_EQ(tape.GetNode().Get<MeshCollider>()->GetMesh(), nullptr);

    tape.SetPeel(0, false, true);
    EXPECT_TRUE(IsHitAt(tape, 5));
}

TEST_F(TapeViewTest, EveryRendererShowsFreeBlockedOrStuck) {
    TapeView& tape = MakeTape();
    // A reference to the child's block, so each check below reads what the last apply has written.
    const PropertyBlock& block = tape.GetNode().Child(0).Get<MeshRenderer>()->Properties();
    const ColorDataLibrarySO& library = *TapeAssetProvider::ColorLibrary();
    const ColorData& blue = library.items.at(3);
    EXPECT_EQ(block.GetTexture("_MainTex"), blue.normalTex);

    tape.SetBlocked(true);
    // The second colour is the emission, and it wins over that of the blocked state. Once the
    // stuck colours are cleared, the tape is still blocked and shows the library's disabled
    // emission.
    tape.SetStuckColors({1, 0, 0}, {0, 1, 0});
    tape.ApplyMaterialPropertiesToRenderer();
    EXPECT_EQ(block.GetTexture("_MainTex"), blue.disableTex);
    EXPECT_EQ(block.GetColor("_EmissionColor"), (Color{0, 1, 0}));

    tape.ClearStuckColors();
    tape.SetColorId(TapeColorName{0});
    tape.ApplyMaterialPropertiesToRenderer();
    EXPECT_EQ(block.GetTexture("_MainTex"), TapeAssetProvider::TapeTexture());
    EXPECT_EQ(block.GetColor("_EmissionColor"), library.disableEmissionColor);

    tape.SetBatchManaged(true);
    // A batch-managed tape leaves its renderer's mesh alone, even when the peel is immediate.
    tape.SetPeel(0.5f, false, true);
    EXPECT_EQ(Shown(tape), source);
}

TEST_F(TapeViewTest, ItsEndFollowsTheModel) {
    // The root scales by 2 and then lifts by 5: the last waypoint (1, 0, 0) becomes (2, 5, 0), and
    // Bare's (0, 0, 3) becomes (0, 5, 6). A tape without a path ends at its own position.
    const Node& root = Instantiate(R"({"position": [0, 5, 0], "scale": 2, "children": [
        {"name": "Baked", "TapeView": {"path": {"peelWaypoints": [{}, {"position": [1, 0, 0]}]}}},
        {"name": "Marked", "TapeView": {"path": {"authoredAndJunctionPointTransforms": [".", "Bare"]}}},
        {"name": "Bare", "position": [0, 0, 3], "TapeView": {}}]})");
    const auto end = [&](const char* name) { return root.Find(name)->Get<TapeView>()->GetPeelEndpoint(); };
    EXPECT_THAT(end("Baked"), IsNear(Vec3(2, 5, 0)));
    EXPECT_THAT(end("Marked"), IsNear(Vec3(0, 5, 6)));
    EXPECT_THAT(end("Bare"), IsNear(Vec3(0, 5, 6)));
}

TEST(PeelClipTest, ASliverWithoutThreeCornersIsNoCollisionMesh) {
    MeshData left;
    // At 0.999 the piece from x 9.99 to 10 is left. The second call writes to the same mesh and
    // must replace these triangles, or the result would still pass as valid.
    BuildRuntimePeelMesh(Strip(), left, 0.999f, false);
    EXPECT_TRUE(IsValidCollisionMesh(left));
    BuildRuntimePeelMesh(Strip(), left, 1, false);
    EXPECT_FALSE(left.positions.empty()) << "the boundary itself is visible";
    EXPECT_FALSE(IsValidCollisionMesh(left));
}

} // namespace
} // namespace peelbox
