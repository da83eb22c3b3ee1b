#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

enum class SceneMode {
    /// Replaces everything that is not kept across scenes.
    Single,
    /// Adds to what is there.
    Additive,
};

/// One requested scene load.
struct SceneLoad {
    std::string name;
    SceneMode mode = SceneMode::Single;
    /// While false the load waits, at a progress of 0.9.
    bool allowActivation = true;
    float progress = 0;
    /// Also set when the scene turned out to be faulty, which is logged.
    bool isDone = false;
    /// Set with `isDone` when the scene turned out to be faulty, so that the old scene stays.
    bool hasFailed = false;
    /// After the loader's `Loaded`.
    Signal<> completed;
    /// In place of `completed`, for a scene that turned out to be faulty.
    Signal<> failed;
};

/// Changes scenes at the very end of a frame: the old scene is destroyed, `Unloaded` is raised, the new one's wake and
/// enable hooks run, and `Loaded` is raised. Its start hooks open the next frame.
class SceneLoader : public Object {
public:
    SceneLoader();

    /// Asks for the scene "Scenes/<name>". Null when there is no such scene; throws a `ContentError` when it is no
    /// JSON.
    std::shared_ptr<SceneLoad> Load(std::string_view name, SceneMode mode = SceneMode::Single);

    /// The last scene loaded in single mode; empty before the first.
    const std::string& ActiveScene() const { return _activeScene; }
    /// The roots that the last load made, in the file's order.
    const std::vector<Handle<Node>>& LastLoadedRoots() const { return _lastLoadedRoots; }

    /// With the scene's name.
    Signal<const std::string&>& Unloaded() { return _unloaded; }
    Signal<const std::string&>& Loaded() { return _loaded; }

private:
    struct Request {
        std::shared_ptr<SceneLoad> load;
        Asset<Template> scene;
    };

    void RunRequests();
    void Activate(const Request& request);

    std::vector<Request> _requests;
    std::string _activeScene;
    std::vector<Handle<Node>> _lastLoadedRoots;
    Signal<const std::string&> _unloaded;
    Signal<const std::string&> _loaded;
};

/// The current world's loader.
SceneLoader& Scenes();

} // namespace engine
