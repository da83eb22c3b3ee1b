#pragma once

#include "engine/scene/Node.h"
#include "game/framework/stack/ScreenAnimation.h"

namespace peelbox {

/// How a screen is added. The defaults suit a popup that animates itself.
struct ScreenOptions {
    ScreenClip showAnimation;
    ScreenClip hideAnimation;
    /// The descendant that is given the clips instead of the root; the stack then plays none of them.
    std::string animationObjectName;
    /// An open screen with the same controller is set up again where it is, and no copy is made.
    bool useExistingScreen = true;
    bool hasShield = true;
    /// Only passed on to the listeners of `OnScreenAdded`.
    bool manually = true;
    /// The screen waits until this holds.
    std::function<bool()> addCondition;
    bool waitUntilNoScreen = false;
    /// Replaces the top screen.
    bool destroyTopScreen = false;
    /// Hides the top screen and takes over its shield; otherwise the new screen brings its own.
    bool hideTopScreen = true;
    /// Below 0 for the alpha of the shields' colour.
    float shieldAlpha = -1;
    /// Keeps `OnScreenAdded` from being raised.
    bool ignoreOnScreenAdded = false;
    /// Gives a routine that is run to its end before the screen is loaded.
    std::function<engine::Routine()> onScreenPreLoad;
    /// Puts the screen in the home container.
    bool homeParent = false;
};

/// A request for a screen, with its controller's type erased.
struct ScreenRequest {
    template <class T>
    static ScreenRequest For(std::string name, std::function<void(T&)> onLoad, ScreenOptions options) {
        return {std::move(name), std::move(options),
                [](const engine::Component& screen) { return dynamic_cast<const T*>(&screen) != nullptr; },
                [](engine::Node& root) -> engine::Component& { return root.GetOrAdd<T>(); },
                [onLoad = std::move(onLoad)](engine::Component& screen) {
                    if (onLoad)
                        onLoad(static_cast<T&>(screen));
                }};
    }

    std::string name;
    ScreenOptions options;
    bool (*isOfType)(const engine::Component& screen);
    engine::Component& (*getOrAddTo)(engine::Node& root);
    std::function<void(engine::Component&)> onLoad;
};

} // namespace peelbox
