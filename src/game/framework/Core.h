#pragma once

#include "engine/core/Color.h"
#include "game/framework/scenes/SceneOptions.h"
#include "game/framework/stack/ScreenOptions.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace peelbox {

class GeneralManager;
class LoadingManager;
class PurchaseLoadingManager;
class SceneManager;
class ScreenManager;
class TooltipManager;

/// The templates that the managers are made from.
struct ManagerPaths {
    std::string general = "Prefabs/GeneralManager";
    std::string screen = "Prefabs/ScreenManager";
    std::string scene = "Prefabs/SceneManager";
    std::string shield = "Prefabs/ShieldManager";
    std::string tooltip = "Prefabs/TooltipManager";
    std::string loading = "Prefabs/LoadingManager";
    std::string purchaseLoading = "Prefabs/PurchaseLoadingManager";
};

/// How the managers behave. Overlays and tooltips lie in the screens' folder; an empty name means none.
struct CoreSettings {
    /// Without one, shields keep the colour they have.
    std::optional<engine::Color> screenShieldColor;
    std::string screenPath = "Screens";
    std::string screenAnimationPath = "Animations";
    std::string sceneLoadingName;
    std::string loadingName;
    std::string tooltipName;
    std::string purchaseLoadingName;
    /// Of the shields' clips.
    float animationSpeed = 1;
    /// A screen that another has hidden stays hidden when that one closes.
    bool showAnimationOneTime = false;
    bool closeOnTappingShield = false;

    ENGINE_RECORD(CoreSettings, screenShieldColor, screenPath, screenAnimationPath, sceneLoadingName, loadingName,
                  tooltipName, purchaseLoadingName, animationSpeed, showAnimationOneTime, closeOnTappingShield)
};

/// The way to open and close screens and to load scenes. Any call makes the managers that are missing.
///
/// A callback may run frames later: one that captures an object goes through that object's `Guarded`.
///
///     Core::Add<ShopController>("Shop", Guarded([this](ShopController& shop) { shop.Init(_placement); }),
///                               {.showAnimation = ScreenAnimation::FadeShow});
class Core {
public:
    Core() = delete;

    /// Keeps the managers that live, adopts those placed in the scene, and makes the rest.
    static void Init(const ManagerPaths& paths = {});
    static void Set(const CoreSettings& settings);

    /// Opens the screen of that name, whose controller is a `T`, and hands it to `onScreenLoad`. That happens inside
    /// this call unless the options, a loading screen or a screen's clip make it wait.
    template <class T>
    static void Add(std::string screenName, std::function<void(T&)> onScreenLoad = {}, ScreenOptions options = {}) {
        Add(ScreenRequest::For<T>(std::move(screenName), std::move(onScreenLoad), std::move(options)));
    }

    /// Takes `screen` off the stack, shows what it hid, plays its hide clip, runs the callback and destroys it. The
    /// callback may still use the screen, and runs even when the screen is not open, which is then left alone.
    static void Close(engine::Component* screen, engine::Action onScreenClosed = {},
                      std::optional<ScreenClip> hideAnimation = {});
    /// The same for the top screen.
    static void Close(engine::Action onScreenClosed = {}, std::optional<ScreenClip> hideAnimation = {});
    /// Destroys every screen and shield, without clips.
    static void CloseAll();

    /// Also true while another screen hides it.
    static bool IsScreenOpened(const engine::Component* screen);
    /// No screen is open, loading or playing a clip.
    static bool IsNoMoreScreen();
    static int PendingScreensCount();

    /// With the screen's name, the name of the screen or scene it came from, and the option `manually`.
    using OnScreenAddedDelegate = std::function<void(const std::string&, const std::string&, bool)>;
    /// With the new number of screens.
    using OnScreenChangedDelegate = std::function<void(int)>;
    /// A listener ends with its owner.
    static void AddListener(const engine::Object* owner, OnScreenAddedDelegate listener);
    static void AddListener(const engine::Object* owner, OnScreenChangedDelegate listener);
    /// Removes the owner's listeners of both kinds.
    static void RemoveListener(const engine::Object* owner);

    /// Changes the scene behind the scene shield, and hands `onSceneLoaded` the new scene's first `T`, or null.
    /// A single load destroys the caller's own scene first.
    template <class T>
    static void Load(std::string sceneName, std::function<void(T*)> onSceneLoaded, SceneOptions options = {}) {
        Load(SceneRequest::For<T>(std::move(sceneName), std::move(onSceneLoaded), std::move(options)));
    }
    static void Load(std::string sceneName, SceneOptions options = {});
    /// Of the last scene load, from 0 to 1.
    static float AsyncOperationProgress();

    /// Closes the curtain and then runs the action. While the curtain is in use, the request is dropped.
    static void StartTransition(engine::Action actionOnComplete = {});
    static void EndTransition();

    /// The overlay appears after `timeout` seconds.
    static void Loading(bool isShow, float timeout = 0);
    /// The overlay goes by itself after `timeout` seconds, if that is above 0.
    static void PurchaseLoading(bool isShow, float timeout = 0);
    /// The tooltip rises by `targetY` canvas units.
    static void ShowTooltip(const std::string& text, const engine::Vec3& worldPosition, float targetY = 100);
    static void HideTooltip();

    /// The canvas that outlives scenes, and its layers; null without the general manager.
    static engine::Canvas* Canvas();
    static engine::RectTransform* Top();
    static engine::RectTransform* HomeContainer();
    static engine::RectTransform* BottomNavigation();

    /// Null when the manager's template is missing.
    static GeneralManager* GetGeneralManager();
    static ScreenManager* GetScreenManager();
    static SceneManager* GetSceneManager();
    static TooltipManager* GetTooltipManager();
    static LoadingManager* GetLoadingManager();
    static PurchaseLoadingManager* GetPurchaseLoadingManager();

private:
    static void Add(ScreenRequest request);
    static void Load(SceneRequest request);
};

} // namespace peelbox
