/*
 * Runs start-up from the entry scene with the new bootstrap until the DataLoading scene is active,
 * then checks that services were registered and that no ads service instance exists yet.
 */
#include "game/services/boot/BootServices.h"

#include "engine/assets/SceneLoader.h"
#include "game/services/boot/BootstrapManager.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using BootServicesTest = WorldTest;

TEST_F(BootServicesTest, RegisteringStartsNothingAndStartUpGoesOn) {
    Instantiate(R"({"template": "Prefabs/DataManager"})");
    Instantiate(R"({"BootstrapInitializer": {}})");
    Instantiate(R"({"EntryScene": {"useNewBootstrap": true}})");
    ASSERT_TRUE(RunUntil([] { return engine::Scenes().ActiveScene() == "DataLoading"; }, 5));
    EXPECT_EQ(CountLogLines("Bootstrap services registered"), 2);
    EXPECT_TRUE(BootstrapManager::HasInstance());
    EXPECT_EQ(AdsService::Instance(), nullptr);
}

} // namespace
} // namespace peelbox
