/*
 * These tests place boxes and flat meshes in a world and ask it for the nearest hit of a ray or a
 * swept sphere, or for the colliders that a sphere overlaps. Each one builds its scene through the
 * fixture, and queries often follow a change with no frame in between, so they also check that the
 * answers never lag behind the nodes. Expected distances follow from the shapes: a box is one unit
 * wide unless it is resized or scaled.
 */
#include "engine/collision/Queries.h"

#include "engine/collision/BoxCollider.h"
#include "engine/collision/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr Ray AlongZ{Vec3(0), Forward};

/// How far the query came, or -1 for a miss.
float Distance(const std::optional<Hit>& hit) {
    return hit ? hit->distance : -1;
}

class QueriesTest : public WorldTest {
protected:
    static BoxCollider& AddBox(const Vec3& position) {
        Node& node = CreateNode("Box");
        node.SetPosition(position);
        return node.Add<BoxCollider>();
    }

    /// A square, two units a side, that faces the origin from `z`.
    static std::shared_ptr<Mesh> AddSheet(float z) {
        auto mesh =
            std::make_shared<Mesh>("Sheet", MeshData{.positions = {{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}},
                                                     .submeshes = {{0, 1, 2, 0, 2, 3}}});
        CreateNode("Sheet").Add<MeshCollider>().SetMesh(mesh);
        // The test keeps the mesh that the collider uses, so that it can move the vertices later.
        return mesh;
    }
};

TEST_F(QueriesTest, ARayFindsTheNearestFrontWithinReachAndOnItsLayers) {
    BoxCollider& far = AddBox({0, 0, 9});
    BoxCollider& near = AddBox({0, 0, 5});
    far.GetNode().SetLayer(LayerNamed("Far"));

    // A miss becomes an empty Hit, which fails the checks below instead of reading an empty
    // optional.
    const Hit hit = CastRay(AlongZ).value_or(Hit());
    EXPECT_EQ(hit.collider, &near);
    EXPECT_EQ(hit.point, Vec3(0, 0, 4.5f));
    EXPECT_EQ(hit.normal, -Forward);
    EXPECT_FALSE(CastRay(AlongZ, 4));
    EXPECT_FLOAT_EQ(Distance(CastRay(AlongZ, Unlimited, LayerMask::Of(LayerNamed("Far")))), 8.5f);
    EXPECT_FLOAT_EQ(Distance(CastRay({{0, 0, 5}, Forward})), 3.5f) << "it leaves the box that it starts in";
}

TEST_F(QueriesTest, WhatIsDisabledInactiveOrBeingDestroyedIsNotHit) {
    AddBox({0, 0, 2}).SetEnabled(false);
    AddBox({0, 0, 4}).GetNode().SetActive(false);
    AddBox({0, 0, 6}).GetNode().Destroy();
    EXPECT_FALSE(CastRay(AlongZ));
    RunFrames();
    EXPECT_THAT(OverlapSphere({Vec3(0), 10}), testing::IsEmpty());
}

TEST_F(QueriesTest, CollidersFollowTheirPoseAndMeshAtOnce) {
    Node& parent = CreateNode("Parent");
    AddBox({5, 0, 0}).GetNode().SetParent(&parent);
    EXPECT_FALSE(CastRay(AlongZ));
    // Turns the child's offset from x = 5 to z = 5. The scale then doubles it to 10 and the half
    // size to 1, so the front lies at 9.
    parent.SetLocalRotation(AngleAxis(-90, Up));
    parent.SetLocalScale(2);
    EXPECT_NEAR(Distance(CastRay(AlongZ)), 9, 1e-4);

    const std::shared_ptr<Mesh> sheet = AddSheet(3);
    EXPECT_FLOAT_EQ(Distance(CastRay(AlongZ)), 3);
    sheet->Edit([](MeshData& mesh) {
        for (Vec3& position : mesh.positions)
            position.z = 7;
    });
    EXPECT_FLOAT_EQ(Distance(CastRay(AlongZ)), 7);
}

TEST_F(QueriesTest, ASweptSphereStopsAtFacesEdgesAndCornersAndNeverTunnels) {
    AddSheet(5);
    struct Case {
        const char* name;
        Vec2 from;
        float distance;
    };
    // Past an edge, the sphere goes deeper before it touches. At x = 1.3 it is 0.3 outside, so its
    // centre stops sqrt(0.25 - 0.09) = 0.4 before the sheet, at 4.6. At the corner the offsets
    // 0.24 and 0.32 make 0.4, which leaves 0.3. At 1.6 the gap of 0.6 exceeds the radius.
    for (const auto& [name, from, distance] : {Case{"face", {0, 0.5f}, 4.5f}, Case{"edge", {1.3f, 0}, 4.6f},
                                               Case{"corner", {1.24f, 1.32f}, 4.7f}, Case{"past", {1.6f, 0}, -1}}) {
        EXPECT_NEAR(Distance(SweepSphere({Vec3(from, 0), 0.5f}, Vec3(from, 1000))), distance, 1e-3) << name;
    }
    // The sweep ends with the sphere's front at 4.5, short of the sheet at 5.
    EXPECT_FALSE(SweepSphere({Vec3(0), 0.5f}, {0, 0, 4}));
}

TEST_F(QueriesTest, ASphereOverlapsWhatItTouchesOrLiesIn) {
    BoxCollider& box = AddBox(Vec3(0));
    box.SetSize(Vec3(4));
    EXPECT_THAT(OverlapSphere({Vec3(0), 0.1f}), testing::ElementsAre(&box));
    EXPECT_TRUE(box.Overlaps({{2.4f, 0, 0}, 0.5f}));
    // Each axis alone is within reach, but the corner is sqrt(0.4² + 0.4²), about 0.57, away.
    EXPECT_FALSE(box.Overlaps({{2.4f, 2.4f, 0}, 0.5f}));
}

} // namespace
} // namespace engine
