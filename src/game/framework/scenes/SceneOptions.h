#pragma once

#include "engine/assets/SceneLoader.h"
#include "engine/scene/Node.h"

namespace peelbox {

/// How a scene is loaded.
struct SceneOptions {
    /// An additive load starts at once, uncovered, and looks at no other option.
    engine::SceneMode mode = engine::SceneMode::Single;
    bool clearAllScreens = true;
    /// Gives a routine that is run to its end, behind the cover, before the load starts.
    std::function<engine::Routine()> onScenePreLoad;
};

/// The first `T` in the scene that was loaded last, active or not.
template <class T>
T* GetSceneComponent() {
    for (const engine::Node* root : engine::Scenes().LastLoadedRoots()) {
        if (T* found = root ? root->FindInChildren<T>(engine::Inactive::Include) : nullptr)
            return found;
    }
    return nullptr;
}

/// A request for a scene, with the type of the component it asks for erased.
struct SceneRequest {
    template <class T>
    static SceneRequest For(std::string name, std::function<void(T*)> onLoaded, SceneOptions options) {
        return {std::move(name), std::move(options), [onLoaded = std::move(onLoaded)] {
                    if (onLoaded)
                        onLoaded(GetSceneComponent<T>());
                }};
    }

    std::string name;
    SceneOptions options;
    engine::Action onLoaded;
};

} // namespace peelbox
