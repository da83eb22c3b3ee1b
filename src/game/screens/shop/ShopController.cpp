/*
 * Fits one shop layout to where it is shown, and handles its closing and the jump to the coin
 * packs. The close button and the room at the bottom are set on each enable, not once on waking.
 */
#include "game/screens/shop/ShopController.h"

#include "engine/assets/Registration.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/input/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/ScrollViewFocusFunctions.h"
#include "game/framework/widgets/UIButton.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ShopController);

namespace {

/// Room below the list's last entry; at home the tab bar needs its share.
constexpr float BottomInsetInHome = 600;
constexpr float BottomInsetInLevel = 400;

} // namespace

void ShopController::CloseShop() {
    Core::Close(this);
}

void ShopController::OnSelectCoinRect() {
    FocusOnItem(_scroll, _coinContainerRect);
}

void ShopController::OnWake() {
    BindClick(_closeBtn, this, &ShopController::CloseShop);
}

void ShopController::OnEnable() {
    // At home the shop is a page with nothing to close, hence the hidden button.
    const bool isInHome = Scenes().ActiveScene() == "Home";
    if (_closeBtn)
        _closeBtn->GetNode().SetActive(!isInHome);
    if (_contentLayout) {
        // Changes a copy and hands it back, so that the other three sides keep their values.
        Insets padding = _contentLayout->Padding();
        padding.bottom = isInHome ? BottomInsetInHome : BottomInsetInLevel;
        _contentLayout->SetPadding(padding);
    }
}

} // namespace peelbox
