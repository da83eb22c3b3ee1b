/*
 * Forwards static calls to managers whose handles sit in one shared record. A getter first checks
 * that the record is complete and otherwise runs Init, which finds or instantiates what is missing
 * and links the managers to one another, so even a plain query can create objects. When a manager
 * still can't be had, queries answer null, zero or an empty state, some actions log a warning, and
 * the callbacks of Close and StartTransition run at once. Init with custom paths has to come
 * before the other calls, because they would build from the default ones.
 */
#include "game/framework/Core.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/framework/GeneralManager.h"
#include "game/framework/overlays/LoadingManager.h"
#include "game/framework/overlays/TooltipManager.h"
#include "game/framework/scenes/SceneManager.h"
#include "game/framework/scenes/SceneTransitionController.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/framework/stack/ShieldManager.h"

namespace peelbox {

using namespace engine;

namespace {

struct Managers {
    Handle<GeneralManager> general;
    Handle<ScreenManager> screen;
    Handle<SceneManager> scene;
    Handle<ShieldManager> shield;
    Handle<TooltipManager> tooltip;
    Handle<LoadingManager> loading;
    Handle<PurchaseLoadingManager> purchaseLoading;

    // One missing manager makes the whole record incomplete, so Init is tried again on each access
    // until all seven are there.
    bool IsComplete() const { return general && screen && scene && shield && tooltip && loading && purchaseLoading; }
};

// Tries three sources in turn: the handle already held, a manager placed in the scene, and a copy
// of the template at the path. The handle stays empty when all three fail.
template <class T>
void ResolveManager(Handle<T>& manager, std::string_view typeName, const std::string& path) {
    if (!manager)
        manager = FindInScene<T>();
    // A manager already at hand skips the load, and the empty asset then ends the function.
    const Asset<Template> prefab = manager ? nullptr : Resources().Load<Template>(path);
    if (!prefab)
        return;
    Node& copy = prefab->Instantiate();
    manager = copy.Get<T>();
    // A template without the component is useless here. Its copy is destroyed, or each further
    // attempt would leave another one in the scene.
    if (!manager) {
        LogWarning("Zolvin.UI.Core could not find component {} on prefab {}.", typeName, prefab->Name());
        copy.Destroy();
    }
}

// Runs after every Init, not just the first, so that managers which lived on are linked to any
// that were made anew.
void WireManagers(const Managers& all) {
    if (all.screen)
        all.screen->SetManagers(all.scene, all.shield);
    if (all.scene)
        all.scene->SetScreenManager(all.screen);
    if (all.shield)
        all.shield->SetScreenManager(all.screen);
    if (all.shield && !all.general)
        LogError("GeneralManager cannot be null");
    for (Manager* manager : std::initializer_list<Manager*>{all.screen, all.scene, all.shield, all.tooltip, all.loading,
                                                            all.purchaseLoading}) {
        if (manager)
            manager->SetGeneralManager(all.general);
    }
}

const Managers& EnsureInitialized() {
    // Init fills the same record that this reference names, so the result is current without
    // fetching it again.
    const Managers& all = Service<Managers>();
    if (!all.IsComplete())
        Core::Init();
    return all;
}

// Passes the pointer through unchanged, so a caller can test it and log its absence in one
// condition.
template <class T>
T* OrWarn(T* manager, std::string_view operation, std::string_view typeName) {
    if (!manager)
        LogWarning("Zolvin.UI.Core.{} failed: {} is not available.", operation, typeName);
    return manager;
}

// Takes the accessor as a member pointer, so the curtain, the canvas and its layers share one null
// check.
template <class T>
T* FromGeneralManager(T* (GeneralManager::*part)() const) {
    const GeneralManager* general = Core::GetGeneralManager();
    return general ? (general->*part)() : nullptr;
}

} // namespace

void Core::Init(const ManagerPaths& paths) {
    Managers& all = Service<Managers>();
    // The others look for this one as they wake.
    ResolveManager(all.general, "GeneralManager", paths.general);
    ResolveManager(all.screen, "ScreenManager", paths.screen);
    ResolveManager(all.scene, "SceneManager", paths.scene);
    ResolveManager(all.shield, "ShieldManager", paths.shield);
    ResolveManager(all.tooltip, "TooltipManager", paths.tooltip);
    ResolveManager(all.loading, "LoadingManager", paths.loading);
    ResolveManager(all.purchaseLoading, "PurchaseLoadingManager", paths.purchaseLoading);
    // Linking waits for the last lookup, because the screen manager needs the scene and shield
    // managers, which are resolved after it.
    WireManagers(all);
}

// No copy of the settings is kept here, so Init does not pass them on to a manager that it makes
// later.
void Core::Set(const CoreSettings& settings) {
    const Managers& all = EnsureInitialized();
    if (all.general)
        all.general->Setup(settings.animationSpeed);
    if (all.screen)
        all.screen->Setup(settings.screenPath, settings.screenAnimationPath, settings.showAnimationOneTime);
    if (all.scene)
        all.scene->Setup(settings.sceneLoadingName, settings.screenPath);
    if (all.shield)
        all.shield->Setup(settings.screenShieldColor, settings.closeOnTappingShield);
    if (all.tooltip)
        all.tooltip->Setup(settings.tooltipName, settings.screenPath);
    if (all.loading)
        all.loading->Setup(settings.loadingName, settings.screenPath);
    if (all.purchaseLoading)
        all.purchaseLoading->Setup(settings.purchaseLoadingName, settings.screenPath);
}

void Core::Add(ScreenRequest request) {
    if (ScreenManager* manager = OrWarn(GetScreenManager(), "Add", "ScreenManager"))
        manager->StartRoutine(manager->AddScreen(std::move(request)));
}

void Core::Close(Component* screen, Action onScreenClosed, std::optional<ScreenClip> hideAnimation) {
    if (ScreenManager* manager = GetScreenManager())
        manager->Close(screen, std::move(onScreenClosed), std::move(hideAnimation));
    else if (onScreenClosed)
        onScreenClosed();
}

void Core::Close(Action onScreenClosed, std::optional<ScreenClip> hideAnimation) {
    const ScreenManager* manager = GetScreenManager();
    // With no manager this passes null on, and the overload above then just runs the callback.
    Close(manager ? manager->GetTopScreen() : nullptr, std::move(onScreenClosed), std::move(hideAnimation));
}

void Core::CloseAll() {
    if (ScreenManager* manager = GetScreenManager())
        manager->ClearAllScreens();
}

bool Core::IsScreenOpened(const Component* screen) {
    const ScreenManager* manager = GetScreenManager();
    return manager && manager->IsScreenOpened(screen);
}

bool Core::IsNoMoreScreen() {
    const ScreenManager* manager = GetScreenManager();
    // A missing manager counts as an empty stack, so code that waits for the last screen to close
    // can go on.
    return !manager || manager->IsNoMoreScreen();
}

int Core::PendingScreensCount() {
    const ScreenManager* manager = GetScreenManager();
    return manager ? manager->PendingScreens() : 0;
}

void Core::AddListener(const Object* owner, OnScreenAddedDelegate listener) {
    // Without a manager the listener is dropped, not kept until one exists.
    if (ScreenManager* manager = GetScreenManager())
        manager->OnScreenAdded().Connect(owner, std::move(listener));
}

void Core::AddListener(const Object* owner, OnScreenChangedDelegate listener) {
    if (ScreenManager* manager = GetScreenManager())
        manager->OnScreenChanged().Connect(owner, std::move(listener));
}

void Core::RemoveListener(const Object* owner) {
    if (ScreenManager* manager = GetScreenManager()) {
        manager->OnScreenAdded().Disconnect(owner);
        manager->OnScreenChanged().Disconnect(owner);
    }
}

void Core::Load(std::string sceneName, SceneOptions options) {
    Load(SceneRequest{std::move(sceneName), std::move(options), {}});
}

void Core::Load(SceneRequest request) {
    if (SceneManager* manager = OrWarn(GetSceneManager(), "Load", "SceneManager"))
        manager->LoadScene(std::move(request));
}

float Core::AsyncOperationProgress() {
    const SceneManager* manager = GetSceneManager();
    return manager ? manager->AsyncOperationProgress() : 0;
}

void Core::StartTransition(Action actionOnComplete) {
    if (SceneTransitionController* curtain = FromGeneralManager(&GeneralManager::TransitionScreen))
        curtain->Transition(std::move(actionOnComplete));
    else if (actionOnComplete)
        actionOnComplete();
}

void Core::EndTransition() {
    if (SceneTransitionController* curtain = FromGeneralManager(&GeneralManager::TransitionScreen))
        curtain->EndTransition();
}

void Core::Loading(bool isShow, float timeout) {
    if (LoadingManager* manager = OrWarn(GetLoadingManager(), "Loading", "LoadingManager"))
        manager->ShowLoading(isShow, timeout);
}

void Core::PurchaseLoading(bool isShow, float timeout) {
    if (auto* manager = OrWarn(GetPurchaseLoadingManager(), "PurchaseLoading", "PurchaseLoadingManager"))
        manager->ShowLoading(isShow, timeout);
}

void Core::ShowTooltip(const std::string& text, const Vec3& worldPosition, float targetY) {
    if (TooltipManager* manager = GetTooltipManager())
        manager->LoadAndShowTooltip(text, worldPosition, targetY);
}

void Core::HideTooltip() {
    if (TooltipManager* manager = GetTooltipManager())
        manager->HideTooltipImmediately();
}

Canvas* Core::Canvas() {
    return FromGeneralManager(&GeneralManager::MainCanvas);
}

RectTransform* Core::Top() {
    return FromGeneralManager(&GeneralManager::TopContainer);
}

RectTransform* Core::HomeContainer() {
    return FromGeneralManager(&GeneralManager::HomeContainer);
}

RectTransform* Core::BottomNavigation() {
    return FromGeneralManager(&GeneralManager::BottomNavigationContainer);
}

// This getter and those below answer plain pointers. Fetch them again when needed instead of
// storing them, as a manager that is destroyed gets replaced by a new one.
GeneralManager* Core::GetGeneralManager() {
    return EnsureInitialized().general;
}

ScreenManager* Core::GetScreenManager() {
    return EnsureInitialized().screen;
}

SceneManager* Core::GetSceneManager() {
    return EnsureInitialized().scene;
}

TooltipManager* Core::GetTooltipManager() {
    return EnsureInitialized().tooltip;
}

LoadingManager* Core::GetLoadingManager() {
    return EnsureInitialized().loading;
}

PurchaseLoadingManager* Core::GetPurchaseLoadingManager() {
    return EnsureInitialized().purchaseLoading;
}

} // namespace peelbox
