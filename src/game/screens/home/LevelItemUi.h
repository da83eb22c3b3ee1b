#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Text;
}

namespace peelbox {

/// One level on the home screen's road: locked, or in the look of its difficulty.
class LevelItemUi : public engine::Component {
public:
    void Init(int level);

private:
    /// The parent of `slotNormal` holds all three unlocked looks.
    engine::Handle<engine::Node> _slotNormal;
    engine::Handle<engine::Node> _slotHard;
    engine::Handle<engine::Node> _slotSuperHard;
    engine::Handle<engine::Node> _slotLocked;
    std::vector<engine::Handle<engine::Text>> _levelTxt;

    ENGINE_FIELDS(LevelItemUi, Component, _slotNormal, _slotHard, _slotSuperHard, _slotLocked, _levelTxt)
};

} // namespace peelbox
