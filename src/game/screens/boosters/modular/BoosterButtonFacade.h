#pragma once

#include "engine/scene/Component.h"
#include "game/screens/boosters/modular/BoosterFactory.h"

namespace peelbox {

class BoosterButtonView;

/// Holds one button's three parts together.
struct BoosterController {
    std::unique_ptr<IBoosterModel> model;
    engine::Handle<BoosterButtonView> view;
    std::unique_ptr<IBoosterStrategy> strategy;
};

/// Puts a booster button together when it wakes, which fails unless its type's factories are registered.
class BoosterButtonFacade : public engine::Component {
public:
    const std::optional<BoosterController>& Controller() const { return _controller; }

private:
    void OnWake() override;
    void InitializeBooster();

    /// The one on this node, unless another is named.
    engine::Handle<BoosterButtonView> _view;
    EBoosterType _boosterType = EBoosterType::Hammer;
    std::optional<BoosterController> _controller;

    ENGINE_FIELDS(BoosterButtonFacade, Component, _view, _boosterType)
};

} // namespace peelbox
