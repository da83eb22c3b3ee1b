/*
 * Finds the button on waking and routes its clicks to OnClick.
 */
#include "game/framework/widgets/BaseUIButton.h"

#include "game/framework/widgets/UIButton.h"

namespace peelbox {

void BaseUIButton::OnWake() {
    _button = GetNode().Get<UIButton>();
    BindClick(_button, this, &BaseUIButton::OnClick);
}

} // namespace peelbox
