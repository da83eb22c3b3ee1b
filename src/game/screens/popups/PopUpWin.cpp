/*
 * Relays the presses of two buttons through one signal, shared by all panels, that carries the
 * pressed button's position.
 */
#include "game/screens/popups/PopUpWin.h"

#include "engine/assets/Registration.h"
#include "game/framework/widgets/UIButton.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(PopUpWin);

namespace {

struct WinPanelPresses {
    Signal<const Vec3&> signal;
};

} // namespace

Signal<const Vec3&>& PopUpWin::OnPublish() {
    return Service<WinPanelPresses>().signal;
}

void PopUpWin::OnWake() {
    // The pointer is captured by value, since the loop variable is gone before a press.
    for (Button* button : {_buttonContinue, _buttonAds})
        BindClick(button, this, [button] { OnPublish().Emit(button->GetNode().Position()); });
}

} // namespace peelbox
