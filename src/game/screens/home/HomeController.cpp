/*
 * Starts the home screen, binds its buttons and leads from there into a level. `OnWake` does the
 * binding, while `Init` needs the scene to be loaded and fills in what depends on the player.
 * `Init`, `OnEnable` and the play button first go through `EnsureBootstrapReady`, and stop there
 * if the game data is missing, since the scene is then about to be replaced. Moving between the
 * tabs is done in the class's other source file.
 */
#include "game/screens/home/HomeController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Core.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/LevelMusic.h"
#include "game/level/hud/GameController.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/counters/UIResource.h"
#include "game/screens/home/BottomHomePanel.h"
#include "game/screens/home/LevelItemUi.h"
#include "game/screens/lobby/FeatureManager.h"
#include "game/screens/popups/RefillLifeController.h"
#include "game/services/Constant.h"
#include "game/services/GameService.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(HomeController);

namespace {

constexpr const char* ENTRY_SCENE_NAME = "Entry";
constexpr float LobbyDelaySeconds = 0.2f;

UIButton* FindButton(const Node& root, std::string_view name) {
    const Node* node = root.FindDescendant(name);
    return node ? node->Get<UIButton>() : nullptr;
}

// Runs as the callback of the transition that the play button starts, and passes on
// `EndTransition` for the game scene's load.
void LoadGameScene() {
    GameController::LoadScene(Core::EndTransition);
}

} // namespace

void HomeController::LoadScene() {
    Core::Load<HomeController>(NAME, [](HomeController* home) {
        if (home)
            home->Init();
    });
}

void HomeController::Init() {
    if (!EnsureBootstrapReady())
        return;
    MultiScreen();
    InitLevelItems();
    // The lobby is looked up when the delay ends, not when it starts, so it may appear or vanish
    // in between.
    DelayCall(this, LobbyDelaySeconds, [] {
        if (FeatureManager* lobby = FeatureManager::TryGetInstance())
            lobby->CheckFeature();
    });
}

void HomeController::Transition() {
    Core::Loading(/*isShow=*/true);
}

void HomeController::OnClickBtnPlay() {
    if (!EnsureBootstrapReady())
        return;
    UserInfo& user = UserInfo::Instance();
    // Without energy the refill popup opens instead, and neither the game mode nor the transition
    // is started.
    if (user.Energy() <= 0 && !user.IsUnlimitedEnergy()) {
        RefillLifeController::Open(/*isInHome=*/true);
        return;
    }
    // The mode and level are set before the transition, which leads to the loading of the game
    // scene.
    GameService::Instance().PlayGameMode(GamePlayMode::Normal, UserLevelInfo::Instance().Level());
    Core::StartTransition(LoadGameScene);
    Constant::Instance().ChangeState(HostState::PlayPressed);
}

void HomeController::OnWake() {
    Bus().Subscribe<EvShowShopInHome>(this, [this](const EvShowShopInHome& event) {
        if (event.isShow)
            OnClickBtnShop();
    });
    // The home counters give way while the refill popup is open, and come back when it closes.
    Bus().Subscribe<EvShowRefillPopupInHome>(this, [this](const EvShowRefillPopupInHome& event) {
        SetShown(_homeCoinUi, !event.isShowInHome);
        SetShown(_homeEnergyUi, !event.isShowInHome);
    });
    BindClick(_btnPlay, this, &HomeController::OnClickBtnPlay);
    BindClick(FindButton(GetNode(), "Button Home"), this, &HomeController::OnClickBtnHome);
    BindClick(FindButton(GetNode(), "Button Shop"), this, &HomeController::OnClickBtnShop);
    BindClick(FindButton(GetNode(), "Button Collection"), this, &HomeController::OnClickBtnRanking);
    for (const char* name :
         {"Progress", "Level Item UI", "Level Item UI (1)", "Level Item UI (2)", "Level Item UI (3)"})
        MakeCollectionShortcut(name);
    // The highlight is only decoration and must not catch touches meant for the tabs.
    if (auto* highlight = _selectedZoneRect ? _selectedZoneRect->GetNode().Get<Image>() : nullptr)
        highlight->SetReceivesTouches(false);
    if (!_shopCoinUi && _shopRect)
        _shopCoinUi = _shopRect->GetNode().FindInChildren<UIResource>();
    // Looked up now because the panel's own `OnStart` may move it to another parent, where a
    // search below this node would miss it. `OnDestroy` needs the handle for the same reason: the
    // moved panel does not go down with this node.
    _bottomPanel = GetNode().FindInChildren<BottomHomePanel>(Inactive::Include);
}

void HomeController::OnEnable() {
    if (!EnsureBootstrapReady())
        return;
    GameService::Instance().SetIsInHome(true);
    KeepMusicPlaying(MusicManagerOld::TryGetInstance());
}

void HomeController::OnStart() {
    EnsureBootstrapReady();
    Constant::Instance().ChangeState(HostState::HomeShown);
}

void HomeController::OnDisable() {
    GameService::Instance().SetIsInHome(false);
}

void HomeController::OnDestroy() {
    if (_bottomPanel)
        _bottomPanel->GetNode().Destroy();
}

bool HomeController::EnsureBootstrapReady() {
    // `OnEnable`, `OnStart` and `Init` can each come here while the redirect is pending. The flag
    // makes them load the entry scene once, and the answer stays false for this instance.
    if (_requestedBootstrapScene)
        return false;
    const DataManager* data = DataManager::TryGetInstance();
    if (data && data->IsDataLoaded())
        return true;
    _requestedBootstrapScene = true;
    LogWarning("[HomeController] DataManager is not ready in scene '{}', redirecting to '{}' for bootstrap.",
               Scenes().ActiveScene(), ENTRY_SCENE_NAME);
    Scenes().Load(ENTRY_SCENE_NAME);
    return false;
}

void HomeController::MakeCollectionShortcut(std::string_view name) {
    Node* node = GetNode().FindDescendant(name);
    if (!node)
        return;
    // Touches need an image to land on, so a node without one gets an invisible one. An image that
    // is already there keeps its look.
    if (!node->Get<Image>())
        node->Add<Image>().SetAlpha(0);
    node->Get<Image>()->SetReceivesTouches(true);
    auto& button = node->GetOrAdd<UIButton>();
    button.SetIsScale(false);
    button.SetIsPress(false);
    BindClick(&button, this, &HomeController::OnClickBtnRanking);
}

// The first item shows the player's current level and the rest follow on. An empty slot still uses
// up its number: at level 7 with the second slot empty, the items show 7 and 9.
void HomeController::InitLevelItems() {
    int level = UserLevelInfo::Instance().Level();
    for (LevelItemUi* item : _levelItems) {
        if (item)
            item->Init(level);
        ++level;
    }
}

} // namespace peelbox
