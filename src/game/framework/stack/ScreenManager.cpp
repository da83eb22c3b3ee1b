/*
 * Keeps two lists in step: the open screens, and the same screens mixed with the shields between
 * them. Closing takes the screen off both, tells listeners the new count, and walks down the mixed
 * list to hide shields no longer needed and show the screen beneath. Only then does the clip play
 * and the node go. A screen destroyed from elsewhere comes in through `ScreenController` at
 * `OnScreenClosed`; one that is no longer listed is ignored there, so nothing is done twice.
 */
#include "game/framework/stack/ScreenManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Lists.h"
#include "game/framework/scenes/SceneManager.h"
#include "game/framework/stack/IKeyBack.h"
#include "game/framework/stack/ScreenController.h"
#include "game/framework/stack/ShieldManager.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ScreenManager);

namespace {

// The list can still hold a node that is being destroyed; it counts as having no such component.
template <class T>
T* Living(const Node* entry) {
    return entry && !entry->IsDestroying() ? entry->Get<T>() : nullptr;
}

bool TryHandleKeyBack(const Component& screen) {
    auto* keyBack = screen.GetNode().Get<IKeyBack>();
    if (keyBack)
        keyBack->OnKeyBack();
    return keyBack != nullptr;
}

} // namespace

bool ScreenManager::IsScreen(const Node& node) {
    return node.Get<ScreenController>() != nullptr;
}

bool ScreenManager::IsShield(const Node& node) {
    return node.Get<ShieldController>() != nullptr;
}

int ScreenManager::FindChildIndex(const Node& parent, const Node& child) {
    return child.Parent() == &parent ? child.SiblingIndex() : -1;
}

void ScreenManager::Setup(std::string screenPath, std::string screenAnimationPath, bool showAnimationOneTime) {
    _screenPath = std::move(screenPath);
    _screenAnimationPath = std::move(screenAnimationPath);
    _showAnimationOneTime = showAnimationOneTime;
}

void ScreenManager::SetManagers(SceneManager* sceneManager, ShieldManager* shieldManager) {
    _sceneManager = sceneManager;
    _shieldManager = shieldManager;
}

void ScreenManager::Close(Component* screen, Action onScreenClosed, std::optional<ScreenClip> hideAnimation) {
    if (IsScreenOpened(screen)) {
        Node& node = screen->GetNode();
        const ScreenClip clip = std::move(hideAnimation).value_or(node.Get<ScreenController>()->HideAnimation());
        // Comes before the clip, so that the screen beneath shows while this one leaves, and a
        // second `Close` goes straight to its callback.
        OnScreenClosed(screen);
        if (!clip.IsNone()) {
            // The node can be destroyed while the clip plays, hence a handle in place of a bare
            // pointer.
            PlayAnimation(node, clip, 0, [closed = Handle(&node), onScreenClosed = std::move(onScreenClosed)] {
                if (closed)
                    closed->Destroy();
                CallIfSet(onScreenClosed);
            });
            return;
        }
        node.Destroy();
    }
    // Also reached for a screen that is null or not open.
    CallIfSet(onScreenClosed);
}

void ScreenManager::OnScreenClosed(const Component* screen) {
    if (!IsScreenOpened(screen))
        return;
    const int index = RemoveScreenFromList(*screen);
    _onScreenChanged.Emit(Count(_screenList));
    RevealUnderlyingScreenOrShield(index);
}

void ScreenManager::ClearAllScreens() {
    // The list is emptied first, so each screen's `OnDestroy` finds it unlisted and neither
    // signals nor reveals anything.
    for (const Component* screen : std::exchange(_screenList, {})) {
        if (screen)
            screen->GetNode().Destroy();
    }
    if (_shieldManager)
        _shieldManager->DestroyAllShields();
    _screenShieldList.clear();
    _animatingScreens.Reset();
    _pendingScreens.Reset();
}

void ScreenManager::ActivateTopScreen() {
    if (const Component* top = GetTopScreen())
        top->GetNode().SetActive(true);
}

void ScreenManager::HandleEscapeKey() {
    Component* top = GetTopScreen();
    if (top && !TryHandleKeyBack(*top))
        Close(top);
}

Component* ScreenManager::GetTopScreen() const {
    return _screenList.empty() ? nullptr : _screenList.back().Get();
}

Component* ScreenManager::Get2ndScreen() const {
    return _screenList.size() < 2 ? nullptr : _screenList[_screenList.size() - 2].Get();
}

bool ScreenManager::IsScreenOpened(const Component* screen) const {
    return screen && Contains(_screenList, screen);
}

int ScreenManager::RemoveScreenFromList(const Component& screen) {
    // Looked up before the removal; afterwards the same index holds whatever stood just above the
    // screen, or is past the end.
    const int index = IndexOf(_screenShieldList, &screen.GetNode());
    RemoveFirst(_screenList, &screen);
    RemoveFirst(_screenShieldList, &screen.GetNode());
    return index;
}

void ScreenManager::RevealUnderlyingScreenOrShield(int index) {
    // A screen just above with `hasShield` takes over the shield below: with A, shield, B, C in
    // the list, closing B leaves the rest untouched.
    if (IsValidIndex(_screenShieldList, index)) {
        const auto* above = Living<ScreenController>(_screenShieldList[index]);
        if (above && above->HasShield())
            return;
    }
    // Closing B in A, shield, B gives index 2: the shield at 1 is dropped and hidden, then A at 0
    // is revealed and ends the walk.
    for (int below = index - 1; IsValidIndex(_screenShieldList, below); --below) {
        const Node* entry = _screenShieldList[below];
        auto* shield = Living<ShieldController>(entry);
        if (!shield) {
            if (auto* controller = Living<ScreenController>(entry))
                RevealScreen(*controller);
            return;
        }
        _screenShieldList.erase(_screenShieldList.begin() + below);
        if (_shieldManager)
            _shieldManager->HideShield(*shield);
    }
}

void ScreenManager::RevealScreen(ScreenController& controller) {
    Node& node = controller.GetNode();
    if (node.IsActive() || _showAnimationOneTime)
        return;
    node.SetActive(true);
    PlayAnimation(node, controller.ShowAnimation());
    UpdateShieldUnder(node);
}

void ScreenManager::UpdateShieldUnder(Node& screen) {
    // Finds the nearest shield beneath, past any screens between.
    for (int below = IndexOf(_screenShieldList, &screen) - 1; below >= 0 && _shieldManager; --below) {
        if (auto* shield = Living<ShieldController>(_screenShieldList[below])) {
            _shieldManager->UpdateShield(*shield, screen);
            return;
        }
    }
}

} // namespace peelbox
