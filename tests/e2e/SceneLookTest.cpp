/*
 * Taps one tape of level 2 and checks the scene's meshes against the cameras' culling masks for 90
 * frames.
 */
#include "e2e/GameTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace peelbox {
namespace {

using namespace engine;
using SceneLookTest = GameTest;

TEST_F(SceneLookTest, ExactlyOneCameraSeesEachMeshFromPeelToLanding) {
    StartLevel(2);
    ASSERT_TRUE(TapTape([](const TapeSnapshot&) { return true; }));
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        for (const MeshRenderer* mesh : FindAllInScene<MeshRenderer>()) {
            const auto sees = [&](const Camera* camera) {
                return camera->CullingMask().Has(mesh->GetNode().GetLayer());
            };
            // A count of 0 would leave the mesh undrawn and 2 would draw it twice, even if its
            // layer changes on the way.
            ASSERT_EQ(std::ranges::count_if(GetRenderer().Cameras(), sees), 1) << mesh->GetNode().Path();
        }
    }
}

} // namespace
} // namespace peelbox
