/*
 * Builds a booster button's controller when the component wakes, from the view and a model and
 * strategy made for its type.
 */
#include "game/screens/boosters/modular/BoosterButtonFacade.h"

#include "engine/assets/Registration.h"
#include "game/screens/boosters/modular/BoosterButtonView.h"

namespace peelbox {

ENGINE_COMPONENT(BoosterButtonFacade);

void BoosterButtonFacade::OnWake() {
    // Must come first, since the controller copies this handle.
    if (!_view)
        _view = GetNode().Get<BoosterButtonView>();
    InitializeBooster();
}

void BoosterButtonFacade::InitializeBooster() {
    _controller = BoosterController{BoosterFactory::CreateModel(_boosterType), _view,
                                    BoosterFactory::CreateStrategy(_boosterType)};
}

} // namespace peelbox
