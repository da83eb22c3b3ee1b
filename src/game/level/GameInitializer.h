#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

class GameController;
class GameManager;

/// Starts the level that is due, once each time the scene "Game" is loaded.
class GameInitializer : public engine::Component {
private:
    void OnWake() override;
    void OnStart() override;
    engine::Routine InitializeGameSequence();

    engine::Handle<GameManager> _gameManager;
    engine::Handle<GameController> _gameController;

    ENGINE_FIELDS(GameInitializer, Component, _gameManager, _gameController)
};

} // namespace peelbox
