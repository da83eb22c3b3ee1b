#pragma once

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace peelbox {

class GeneralManager;

/// One of the managers behind `Core`: it outlives scene loads, and works on the general manager's canvas.
class Manager : public engine::Component {
public:
    void SetGeneralManager(GeneralManager* generalManager);

protected:
    void OnWake() override;

    /// Null when there is none.
    GeneralManager* General() const { return _generalManager; }

private:
    engine::Handle<GeneralManager> _generalManager;
};

/// Makes `node` the last child of `container`; a stretched node then fills it.
void AddToContainer(engine::Node& node, engine::RectTransform& container);

/// The resource path of `name` in `folder`, which may be empty.
std::string BuildResourcePath(std::string_view folder, std::string_view name);

} // namespace peelbox
