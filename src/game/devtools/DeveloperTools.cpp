/*
 * Connects two engine signals on construction. One builds panels from templates when a scene has
 * loaded, the other polls the keyboard in the finger phase of a frame and adds coins to the
 * profile.
 */
#include "game/devtools/DeveloperTools.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "game/data/profile/UserInfo.h"
#include "game/screens/shop/ShopController.h"
#include "game/screens/shop/StoreGrant.h"

namespace peelbox {

namespace {

constexpr float CoinsPerKeyPress = 50;

} // namespace

DeveloperTools::DeveloperTools() {
    engine::Scenes().Loaded().Connect(this, &DeveloperTools::AddPanels);
    // Every desktop has a keyboard, so a player would come upon these keys by chance.
    engine::World::Current().At(engine::FramePhase::Fingers).Connect(this, &DeveloperTools::ReadShopKeys);
}

void DeveloperTools::AddPanels(const std::string& scene) {
    if (scene == "Home" || scene == "Game")
        engine::Resources().Require<engine::Template>("dev/CheatPanel")->Instantiate();
    // Game passes both tests and gets two panels; Home gets just the first.
    if (scene == "Game")
        engine::Resources().Require<engine::Template>("dev/TuningPanel")->Instantiate();
}

void DeveloperTools::ReadShopKeys() {
    const engine::Input& input = engine::GetInput();
    // Either key is enough, and pressing both in one frame still adds a single 50.
    if (!input.WasKeyPressed("Keypad 1") && !input.WasKeyPressed("A"))
        return;
    // Outside the shop the letter A must do nothing.
    if (!engine::FindInScene<ShopController>())
        return;
    UserInfo::Instance().UpdateResource(ID::Coin, CoinsPerKeyPress);
    HandlePendingCoinUiRefresh(DefaultCoinSource());
}

} // namespace peelbox
