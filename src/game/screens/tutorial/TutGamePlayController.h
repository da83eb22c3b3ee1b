#pragma once

#include "game/framework/Singleton.h"

namespace peelbox {

/// Lies in the first level's model, and tells the tutorial what to point at. Reach it through `TryGetInstance`.
class TutGamePlayController : public Singleton<TutGamePlayController> {
public:
    /// Starts the tutorial, when the scene has its view.
    void Init();

    /// Each is null when the level names none.
    const engine::Node* ClickPosition(int index) const;
    const engine::Node* AllowedTape(int step) const;
    /// The carton that the hold lesson lights up.
    engine::Node* HeldPart() const;

private:
    /// Where the three taps go, and then the hold.
    std::vector<engine::Handle<engine::Node>> _posClick;
    /// The one tape that may be tapped, step by step.
    std::vector<engine::Handle<engine::Node>> _tapes;

    ENGINE_FIELDS(TutGamePlayController, Singleton<TutGamePlayController>, _posClick, _tapes)
};

} // namespace peelbox
