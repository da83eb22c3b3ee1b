/*
 * Takes a request from its waits to a shown screen. `AddScreen` lets frames pass until the
 * request's condition holds and no other screen loads or plays its clip, runs the preload, and
 * then either wakes an open screen of the same type or builds a new one. `LoadScreen` makes the
 * new one, covering the old top screen and listing any shield first; `HandleNewScreen` then lists
 * the screen, sends the signals, removes the old top if asked to, and runs `onLoad` before the
 * clip. If loading fails, none of those later steps follow.
 */
#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/framework/GeneralManager.h"
#include "game/framework/scenes/SceneManager.h"
#include "game/framework/stack/ScreenController.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/framework/stack/ScreenReference.h"
#include "game/framework/stack/ShieldManager.h"

namespace peelbox {

using namespace engine;

Routine ScreenManager::AddScreen(ScreenRequest request) {
    const Tally::Mark pending = _pendingScreens.Hold();
    const ScreenOptions& options = request.options;
    if (options.addCondition)
        co_await Until(options.addCondition);
    while (IsAnyScreenLoading() || IsAnyScreenAnimating())
        co_await NextFrame();
    while (options.waitUntilNoScreen && (IsAnyScreenLoading() || IsAnyScreenActive()))
        co_await NextFrame();
    if (options.onScreenPreLoad)
        co_await options.onScreenPreLoad();

    // Looked up only after all the waits, during which screens can come and go.
    if (Component* existing = FindExistingScreen(request))
        HandleExistingScreen(*existing, request);
    else
        HandleNewScreen(request);
}

Component* ScreenManager::FindExistingScreen(const ScreenRequest& request) const {
    for (Component* screen : _screenList) {
        if (request.options.useExistingScreen && screen && !screen->IsDestroying() && request.isOfType(*screen))
            return screen;
    }
    return nullptr;
}

void ScreenManager::HandleExistingScreen(Component& screen, const ScreenRequest& request) {
    const Tally::Mark loading = _loadingScreens.Hold();
    const std::string fromScreen = FromScreenName();
    // The screen keeps its place in the stack and plays no clip.
    screen.GetNode().SetActive(true);
    request.onLoad(screen);
    if (!request.options.ignoreOnScreenAdded)
        _onScreenAdded.Emit(request.name, fromScreen, request.options.manually);
}

void ScreenManager::HandleNewScreen(const ScreenRequest& request) {
    const ScreenOptions& options = request.options;
    // Read before the new screen is listed, or it would name itself.
    const std::string fromScreen = FromScreenName();
    Component* screen = LoadScreen(request);
    if (!screen)
        return;
    Node& node = screen->GetNode();
    _screenList.emplace_back(screen);
    _screenShieldList.emplace_back(&node);
    _onScreenChanged.Emit(Count(_screenList));
    if (!options.ignoreOnScreenAdded)
        _onScreenAdded.Emit(request.name, fromScreen, options.manually);
    // The new screen has to be listed by now, since `DestroyCoveredScreen` takes the second from
    // the top.
    if (options.destroyTopScreen)
        DestroyCoveredScreen(options.hasShield);
    // Follows the removal, which can change the shield that lies nearest below.
    UpdateShieldUnder(node);
    // A throw is logged, and the screen still stays on the stack and plays its clip.
    CatchAndLog(request.name, [&] { request.onLoad(*screen); });
    PlayAnimation(node, options.showAnimation, FramesDelayBeforeShowAnimation);
}

std::string ScreenManager::FromScreenName() const {
    if (const Component* top = GetTopScreen())
        return top->Name();
    return _sceneManager ? _sceneManager->LastLoadedSceneName() : "";
}

Asset<Template> ScreenManager::LoadScreenPrefab(const std::string& name) const {
    const std::string path = BuildResourcePath(_screenPath.empty() ? "Screens" : _screenPath, name);
    // A `ScreenReference` at the path wins if it names a template; otherwise the path itself is
    // loaded as one.
    const Asset<ScreenReference> reference = Resources().Load<ScreenReference>(path);
    return reference && reference->screenPrefab ? reference->screenPrefab : Resources().Load<Template>(path);
}

Component* ScreenManager::LoadScreen(const ScreenRequest& request) {
    Component* screen = nullptr;
    {
        const Tally::Mark loading = _loadingScreens.Hold();
        BlockInput(true);
        CatchAndLog(request.name, [&] {
            if (const Asset<Template> prefab = LoadScreenPrefab(request.name))
                screen = &CreateScreen(*prefab, request);
            else
                LogWarning("Screen prefab not found: {}", request.name);
        });
    }
    // The mark above is released by now, so input opens again unless another load holds one.
    BlockInput(IsAnyScreenLoading());
    return screen;
}

Component& ScreenManager::CreateScreen(const Template& prefab, const ScreenRequest& request) {
    const ScreenOptions& options = request.options;
    RectTransform* container = nullptr;
    if (General())
        container = options.homeParent ? General()->HomeContainer() : General()->ScreenContainer();

    // The copy comes first: a faulty template throws here, before anything is hidden or dimmed.
    Node& node = prefab.Instantiate(container ? &container->GetNode() : nullptr);
    node.SetName(request.name);
    CoverTopScreen(options);
    Component& screen = request.getOrAddTo(node);
    AddAnimations(node, options);
    // `Close` and `RevealScreen` read the clips and the shield option back from this component.
    node.GetOrAdd<ScreenController>().Init(*this, screen, options);
    if (container)
        AddToContainer(node, *container);
    return screen;
}

void ScreenManager::CoverTopScreen(const ScreenOptions& options) {
    if (const Component* top = GetTopScreen()) {
        // No new shield here: `DestroyCoveredScreen` leaves the old one to the new screen if that
        // has `hasShield`.
        if (options.destroyTopScreen)
            return;
        if (options.hideTopScreen) {
            top->GetNode().SetActive(false);
            return;
        }
    }
    // With no screen open, `destroyTopScreen` and `hideTopScreen` change nothing and a shield is
    // still made.
    if (!options.hasShield || !_shieldManager)
        return;
    if (const ShieldController* shield = _shieldManager->CreateShield(/*showAfterCreate=*/true, options.shieldAlpha))
        _screenShieldList.emplace_back(&shield->GetNode());
}

void ScreenManager::DestroyCoveredScreen(bool keepShield) {
    const Component* covered = Get2ndScreen();
    if (!covered)
        return;
    // In A, shield, B, C, keeping the shield just drops B and sends no signal; otherwise
    // `OnScreenClosed` also hides the shield, reveals A and reports the new count.
    if (keepShield)
        RemoveScreenFromList(*covered);
    else
        OnScreenClosed(covered);
    covered->GetNode().Destroy();
}

void ScreenManager::BlockInput(bool blocked) {
    if (Node* cover = _shieldManager ? _shieldManager->TransparentTopShield() : nullptr)
        cover->SetActive(blocked);
}

} // namespace peelbox
