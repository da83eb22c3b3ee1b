#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Signal.h"
#include "game/framework/Manager.h"
#include "game/framework/stack/ScreenOptions.h"
#include "game/framework/stack/Tally.h"

namespace peelbox {

class SceneManager;
class ScreenController;
class ShieldController;
class ShieldManager;

/// The stack of open screens, and of the shields between them. The game reaches it through `Core`.
class ScreenManager : public Manager {
public:
    static constexpr int FramesDelayBeforeShowAnimation = 4;

    static bool IsScreen(const engine::Node& node);
    static bool IsShield(const engine::Node& node);
    /// -1 when `child` is no direct child of `parent`.
    static int FindChildIndex(const engine::Node& parent, const engine::Node& child);

    void Setup(std::string screenPath, std::string screenAnimationPath, bool showAnimationOneTime);
    void SetManagers(SceneManager* sceneManager, ShieldManager* shieldManager);

    /// Screens are made one at a time, and none while a screen's clip plays.
    engine::Routine AddScreen(ScreenRequest request);

    /// See `Core::Close`.
    void Close(engine::Component* screen, engine::Action onScreenClosed = {},
               std::optional<ScreenClip> hideAnimation = {});
    /// Takes a listed screen off the stack and shows what it hid, without destroying it.
    void OnScreenClosed(const engine::Component* screen);
    /// Closes without a clip.
    void TryDestroyScreen(engine::Component* screen) { Close(screen, {}, ScreenAnimation::None); }
    void TryDestroyTopScreen() { TryDestroyScreen(GetTopScreen()); }
    /// Destroys every screen and shield, without clips or signals.
    void ClearAllScreens();
    void ActivateTopScreen();
    /// Leaves "back" to the top screen, and closes one that has no answer to it.
    void HandleEscapeKey();

    /// Bottom first, hidden ones included.
    const std::vector<engine::Handle<engine::Component>>& Screens() const { return _screenList; }
    engine::Component* GetTopScreen() const;
    engine::Component* Get2ndScreen() const;
    bool IsScreenOpened(const engine::Component* screen) const;
    bool IsAnyScreenActive() const { return !_screenList.empty(); }
    bool IsAnyScreenLoading() const { return _loadingScreens.Count() > 0; }
    bool IsAnyScreenAnimating() const { return _animatingScreens.Count() > 0; }
    bool IsAnyScreenPending() const { return PendingScreens() > 0; }
    bool IsNoMoreScreen() const { return !IsAnyScreenActive() && !IsAnyScreenLoading() && !IsAnyScreenAnimating(); }
    /// Requests that have not got their screen yet.
    int PendingScreens() const { return _pendingScreens.Count(); }

    /// With the screen's name, the name of the screen or scene it came from, and the option `manually`.
    engine::Signal<const std::string&, const std::string&, bool>& OnScreenAdded() { return _onScreenAdded; }
    /// With the new number of screens.
    engine::Signal<int>& OnScreenChanged() { return _onScreenChanged; }

private:
    engine::Component* FindExistingScreen(const ScreenRequest& request) const;
    void HandleExistingScreen(engine::Component& screen, const ScreenRequest& request);
    void HandleNewScreen(const ScreenRequest& request);
    std::string FromScreenName() const;
    engine::Asset<engine::Template> LoadScreenPrefab(const std::string& name) const;
    /// Null when the template is missing or faulty; the stack is then as it was.
    engine::Component* LoadScreen(const ScreenRequest& request);
    void CoverTopScreen(const ScreenOptions& options);
    engine::Component& CreateScreen(const engine::Template& prefab, const ScreenRequest& request);
    void DestroyCoveredScreen(bool keepShield);
    void BlockInput(bool blocked);

    /// Answers the place that the screen had among the screens and shields.
    int RemoveScreenFromList(const engine::Component& screen);
    void RevealUnderlyingScreenOrShield(int index);
    void RevealScreen(ScreenController& controller);
    void UpdateShieldUnder(engine::Node& screen);

    void AddAnimations(engine::Node& screen, const ScreenOptions& options) const;
    void PlayAnimation(engine::Node& screen, const ScreenClip& clip, int delayFrames = 0,
                       engine::Action onAnimationEnd = {});
    engine::Routine CoPlayAnimation(engine::Handle<engine::Node> screen, std::string clip, int delayFrames,
                                    engine::Action onAnimationEnd);

    std::string _screenPath = "Screens";
    std::string _screenAnimationPath = "Animations";
    bool _showAnimationOneTime = false;

    engine::Handle<SceneManager> _sceneManager;
    engine::Handle<ShieldManager> _shieldManager;
    std::vector<engine::Handle<engine::Component>> _screenList;
    /// The nodes of the screens and of the shown shields, in drawing order.
    std::vector<engine::Handle<engine::Node>> _screenShieldList;
    Tally _pendingScreens;
    Tally _loadingScreens;
    Tally _animatingScreens;
    engine::Signal<const std::string&, const std::string&, bool> _onScreenAdded;
    engine::Signal<int> _onScreenChanged;

    ENGINE_FIELDS(ScreenManager, Manager, _screenPath, _screenAnimationPath, _showAnimationOneTime)
};

} // namespace peelbox
