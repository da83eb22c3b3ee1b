#pragma once

#include "engine/scene/World.h"
#include "game/framework/Core.h"
#include "game/framework/stack/ScreenManager.h"

namespace peelbox {

/// Reaches screens by the type of their controller.
class UIScreen {
public:
    UIScreen() = delete;

    /// The lowest `T` on the stack, also when another screen hides it; never one that is part of a scene.
    template <class T>
    static T* Find() {
        if (const ScreenManager* manager = Core::GetScreenManager()) {
            for (engine::Component* screen : manager->Screens()) {
                if (T* match = dynamic_cast<T*>(screen))
                    return match;
            }
        }
        return nullptr;
    }

    template <class T>
    static void CloseIfExists() {
        if (T* screen = Find<T>())
            Core::Close(screen);
    }

    /// Destroys the node of the first active `T`, on the stack or not.
    template <class T>
    static void DestroyIfExists() {
        if (T* screen = engine::FindInScene<T>())
            screen->GetNode().Destroy();
    }

    /// Whether the first active `T` is on the stack; without one, whether the stack is idle and empty.
    template <class T>
    static bool IsScreenOpened() {
        const T* screen = engine::FindInScene<T>();
        return screen ? Core::IsScreenOpened(screen) : Core::IsNoMoreScreen();
    }

    /// The device is online, the player has reviewed the game, and no screen is in the way.
    static bool CanShowDailyReward();
};

} // namespace peelbox
