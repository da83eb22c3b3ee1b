/*
 * Checks how cameras and world objects adapt to another camera or to the display. Rigs are built
 * from JSON, with the parent camera as first child and the copy as second, and the resulting
 * positions, directions and sizes are compared with values worked out by hand. The safe area test
 * uses a single orthographic camera instead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "support/WorldTest.h"

#include <fmt/core.h>

using namespace engine;

namespace {

using CameraFitting = WorldTest;

TEST_F(CameraFitting, ACopyFollowsItsParentAndFitsItsTexture) {
    devices.display.size = {450, 1000};
    Node& rig = Instantiate(R"({"children": [
        {"name": "Main", "position": [1, 0, 0], "rotation": [0, 90, 0], "Camera": {"orthographic": true}},
        {"name": "Copy", "Camera": {"targetSize": 8}, "ChildCameraSync": {
            "parentCamera": "Main", "continuous": true, "syncTransform": true, "positionOffset": [0, 0, 2],
            "syncProjection": true, "syncFovOrOrthoSize": true,
            "autoResizeTargetTexture": true, "referenceHeight": 1921, "snapToEven": true}}]})");
    // Changed after the rig is built, so the copy can reach 9 only by following its parent
    // continuously.
    rig.Child(0).Get<Camera>()->SetOrthographicSize(9);
    RunFrames();

    const Camera& copy = *rig.Child(1).Get<Camera>();
    EXPECT_EQ(copy.OrthographicSize(), 9);
    EXPECT_LT(glm::distance(copy.GetNode().Position(), Vec3(3, 0, 0)), 1e-4f);
    // The display's aspect ratio is 450 / 1000 = 0.45, and 1921 * 0.45 = 864.45. With both sides
    // made even, that becomes 864 by 1922.
    EXPECT_EQ(copy.TargetTexture()->Size(), Size2(864, 1922));
}

TEST_F(CameraFitting, ACopysOffsetLiesAlongItsOwnTurnedAndScaledAxes) {
    // The parent stands at (1, 0, 0) and looks along +X.
    struct Case {
        // A piece of JSON that is pasted into the ChildCameraSync object below.
        const char* offsets;
        Vec3 scale;
        Vec3 position;
        Vec3 forward;
    };
    // The offset is applied after the copy's own turn. In the second case 90 + 90 degrees make it
    // look along -Z, so 2 forward leads from (1, 0, 0) to (1, 0, -2). In the last case the scale
    // of 3 stretches that to 2 * 3 = 6.
    const Case cases[] = {
        {R"("positionOffset": [0, 0, 2])", Vec3(1), {3, 0, 0}, {1, 0, 0}},
        {R"("positionOffset": [0, 0, 2], "eulerOffset": [0, 90, 0])", Vec3(1), {1, 0, -2}, {0, 0, -1}},
        {R"("positionOffset": [1, 0, 0], "eulerOffset": [0, -90, 0])", Vec3(1), {2, 0, 0}, {0, 0, 1}},
        {R"("positionOffset": [0, 1, 0], "eulerOffset": [0, 0, 90])", Vec3(1), {1, 0, 1}, {1, 0, 0}},
        {R"("positionOffset": [0, 0, 2], "eulerOffset": [0, 90, 0])", {1, 1, 3}, {1, 0, -6}, {0, 0, -1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.offsets);
        Node& rig = Instantiate(fmt::format(R"({{"children": [
            {{"name": "Main", "position": [1, 0, 0], "rotation": [0, 90, 0], "Camera": {{}}}},
            {{"name": "Copy", "scale": [{}, {}, {}], "Camera": {{}},
              "ChildCameraSync": {{"parentCamera": "Main", "syncTransform": true, {}}}}}]}})",
                                            each.scale.x, each.scale.y, each.scale.z, each.offsets));
        const Node& copy = rig.Child(1);
        // No frame has run yet, so the pose must already be in place when Instantiate returns.
        EXPECT_LT(glm::distance(copy.Position(), each.position), 1e-4f);
        EXPECT_LT(glm::distance(copy.TransformDirection(Forward), each.forward), 1e-4f);
        rig.Destroy();
    }
}

TEST_F(CameraFitting, ANotchMovesAndShrinksWhatKeepsToTheSafeArea) {
    // The safe area keeps the lower 1728 of 1920 pixels, a share of 0.9, which becomes the height
    // scale. Its middle is 864, 96 pixels below the screen's; with a view 20 units high that is 96
    // / 1920 * 20 = 1 unit down.
    devices.display.safeArea = Rect{{0, 0}, {1080, 1728}};
    Instantiate(R"({"tag": "MainCamera", "Camera": {"orthographic": true, "orthographicSize": 10}})");
    const Node& node = Instantiate(R"({"SafeAreaWorldSpace": {"adjustScale": true, "conformY": true}})");
    EXPECT_NEAR(node.Position().y, -1, 1e-4);
    EXPECT_EQ(node.LocalScale(), Vec3(1, 0.9f, 1));
}

} // namespace
