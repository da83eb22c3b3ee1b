/*
 * Checks the editing side of a tape: capturing and restoring its path, undoing abandoned edits,
 * and deriving colliders, waypoints and previews from it. The tests change the path directly and
 * then call the authoring component, which works on that same path. Restoring and undoing need a
 * capture beforehand.
 */
#include "game/tape/authoring/TapeAuthoring.h"

#include "engine/collision/BoxCollider.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using engine::Node;
using engine::Vec3;
using testing::ElementsAre;
using testing::Pair;

class TapeAuthoringTest : public WorldTest {
protected:
    // The strip is scaled by 2 and the box is moved and turned, so a mix-up of local and world
    // space shows in the expected numbers.
    Node& model = Instantiate(R"({"children": [
        {"name": "Box", "position": [1, 0, 0], "rotation": [0, 90, 0]}, {"name": "Lid"},
        {"name": "Strip", "scale": 2, "TapeAuthoring": {"enableAuthoredPathColliders": true},
         "TapeView": {"tapeWidth": 0.4, "authoredPathColliderThickness": 0.1, "relatedCartongs": ["Box"],
                      "path": {"clickPoints": [[0, 0, 0], [1, 0, 0]]}}}]})");
    Node* box = model.Find("Box");
    TapeAuthoring& authoring = *model.FindInChildren<TapeAuthoring>();
    // Refers to the tape's own path, so changes made through it are what the component sees.
    TapePath& path = authoring.Tape().Path();
};

TEST_F(TapeAuthoringTest, ABaselineWithoutNormalsComesBackWithUprightOnes) {
    // Nothing has been captured yet, so there is nothing to restore.
    EXPECT_FALSE(authoring.RestoreAuthoringBaseline());
    authoring.EnsureAuthoringBaselineCaptured();
    // Edits made after the capture: a third point and a centre line, both of which the restore has
    // to remove.
    path.clickPoints.emplace_back(5);
    path.points = path.clickPoints;

    ASSERT_TRUE(authoring.RestoreAuthoringBaseline());
    ASSERT_EQ(path.authoredPoints.size(), 2u);
    EXPECT_EQ(path.authoredPoints[1].normal, engine::Up);
    // The point is tied to the part that the tape names in relatedCartongs.
    EXPECT_EQ(path.authoredPoints[1].cartongObject, box);
    EXPECT_TRUE(path.points.empty());
}

TEST_F(TapeAuthoringTest, AbandonedEditsAreUndoneInTheWorldAsItWas) {
    authoring.SyncAuthoredFromClickPoints();
    // From here on the point is kept relative to the box and moves along with it.
    ASSERT_TRUE(path.authoredPoints[0].MigrateToLocalSpace());
    // Only "b" has an offset; "a" is expected to come back with 0.
    authoring.SetJunctionOverridesWithOffset({{"a", Vec3(1)}, {"b", Vec3(2)}}, {{"b", 0.5f}});
    authoring.CaptureEditSessionCacheFromCurrent();

    box->SetLocalPosition({1, 3, 0});
    // The box rose from y = 0 to y = 3 and carried the point from the origin to (0, 3, 0).
    EXPECT_THAT(path.authoredPoints[0].WorldPosition(), IsNear(Vec3(0, 3, 0)));
    authoring.SetJunctionOverridesFromDictionary({{"c", Vec3(3)}});
    // Overrides set without offsets also clear the old offsets.
    EXPECT_TRUE(authoring.GetJunctionOverrideOffsets().empty());
    path.points = {Vec3(7), Vec3(8)};
    // Edits alone are not enough; the session must first be marked dirty.
    EXPECT_FALSE(authoring.AutoUndoIfDirtyAndNotCommitted());

    authoring.MarkEditSessionDirty();
    EXPECT_TRUE(authoring.AutoUndoIfDirtyAndNotCommitted());
    // Back at the origin and not at y = 3, so the undo goes by the world positions of the capture
    // and ignores where the box has moved since.
    EXPECT_THAT(path.clickPoints[0], IsNear(Vec3(0)));
    EXPECT_THAT(authoring.GetJunctionOverrideOffsets(), ElementsAre(Pair("a", 0), Pair("b", 0.5f)));
    EXPECT_EQ(path.points.size(), 2u) << "the cache held no centre line";
}

TEST_F(TapeAuthoringTest, PathCollidersReachPastTheEndsOfARoute) {
    // The colliders must come out right without the settings file too.
    engine::Resources().RemoveFile("data/TapeToolSettings.json");
    authoring.SetAuthoredAndJunctionPointsWithMeta(
        path.clickPoints, {}, {{ExpandedPointKind::RouteExit}, {ExpandedPointKind::RouteEntry}}, {});
    authoring.RebuildAuthoredPathColliders();
    // A second rebuild has to replace the first collider, as the count of one below shows.
    authoring.RebuildAuthoredPathColliders();
    RunFrames();

    const auto boxes = model.FindAllInChildren<engine::BoxCollider>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Name(), "Seg_000");
    // The box reaches 0.02 past both ends of the route from 0 to 1. The width of 0.4 gives 0.2 to
    // either side, and the thickness of 0.1 lies above the path. The strip's scale of 2 does not
    // enlarge any of this.
    EXPECT_THAT(boxes[0]->WorldBounds().min, IsNear(Vec3(-0.02f, 0, -0.2f)));
    EXPECT_THAT(boxes[0]->WorldBounds().max, IsNear(Vec3(1.02f, 0.1f, 0.2f)));
}

TEST_F(TapeAuthoringTest, MarkersBecomeWaypointsAndItsOwnPartNeverCoversATape) {
    // The empty entry in the middle is skipped.
    path.authoredAndJunctionPointTransforms = {model.Find("Lid"), nullptr, box};
    ASSERT_TRUE(authoring.MigrateTransformsToPeelWaypoints());
    // The box stands at x = 1 in the world, which is 0.5 in the space of the strip with its scale
    // of 2.
    EXPECT_THAT(path.peelWaypoints.back().position, IsNear(Vec3(0.5f, 0, 0)));

    authoring.SyncAuthoredFromClickPoints();
    // Refused because the tape sits on this part. The lid is accepted once and refused as a
    // duplicate.
    EXPECT_FALSE(authoring.AddOverlappedBlocker(box));
    EXPECT_TRUE(authoring.AddOverlappedBlocker(model.Find("Lid")));
    EXPECT_FALSE(authoring.AddOverlappedBlocker(model.Find("Lid")));
    // The one occluder given is the tape's own part, so the tape still does not count as hidden.
    authoring.SetOcclusionHeuristic(true, std::array{box});
    EXPECT_FALSE(authoring.IsFullyOccluded());
}

TEST_F(TapeAuthoringTest, APreviewIsSignedWithWhatItWasMadeFrom) {
    const TapeAuthoring::Points rail(2, Vec3(0));
    authoring.SetPreviewRailsCache(rail, rail, rail, rail);
    ASSERT_TRUE(authoring.Preview());
    // The exact number fixes how the hash is computed: the same path and settings must keep giving
    // the same signature.
    EXPECT_EQ(authoring.Preview()->dataHash, 1136144722);

    // One missing rail discards the whole preview, including the one stored before.
    authoring.SetPreviewRailsCache(rail, rail, rail, {});
    EXPECT_FALSE(authoring.Preview());
}

} // namespace
} // namespace peelbox
