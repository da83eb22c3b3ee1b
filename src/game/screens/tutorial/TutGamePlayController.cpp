/*
 * Gives the tutorial view its anchors in the level's model: an index outside a list yields null,
 * and Init does nothing without a view.
 */
#include "game/screens/tutorial/TutGamePlayController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "game/screens/tutorial/TutGamePlayView.h"

namespace peelbox {

ENGINE_COMPONENT(TutGamePlayController);

void TutGamePlayController::Init() {
    if (TutGamePlayView* view = TutGamePlayView::TryGetInstance())
        view->Init(*this);
}

const engine::Node* TutGamePlayController::ClickPosition(int index) const {
    return engine::IsValidIndex(_posClick, index) ? _posClick[index].Get() : nullptr;
}

// Indexed by the view's step number, so entries 0, 1 and 2 serve the three taps.
const engine::Node* TutGamePlayController::AllowedTape(int step) const {
    return engine::IsValidIndex(_tapes, step) ? _tapes[step].Get() : nullptr;
}

engine::Node* TutGamePlayController::HeldPart() const {
    return GetNode().FindDescendant("Center_3");
}

} // namespace peelbox
