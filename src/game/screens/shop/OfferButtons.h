#pragma once

#include "game/framework/widgets/BaseUIButton.h"

namespace peelbox {

/// Does away with adverts at one tap. It shows from level 2 at home, and from level 12 elsewhere.
class ButtonNoAds : public BaseUIButton {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnClick() override;
    void SetupVisibility() override;

    void ApplyScale();
    engine::Routine ApplyScaleOnceStoreIsOpen();

    bool _isInHome = false;

    engine::RoutineHandle _storeWait;

    ENGINE_FIELDS(ButtonNoAds, BaseUIButton, _isInHome)
};

/// Opens the special deal, from level 2 on.
class ButtonSpecialDeal : public BaseUIButton {
private:
    void SetupVisibility() override;
    void OnClick() override;

    ENGINE_FIELDS(ButtonSpecialDeal, BaseUIButton)
};

/// The cross on a banner advert, beside a button: it does away with adverts too.
class ButtonCloseBanner : public engine::Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnCloseBanner();

    ENGINE_FIELDS(ButtonCloseBanner, Component)
};

/// Keeps the banner advert's place free while one shows.
class AdsBannerPlaceHolder : public engine::Component {
private:
    void OnWake() override;
    void OnEnable() override;
    void ShowTarget(bool show);

    engine::Handle<engine::Node> _target;

    ENGINE_FIELDS(AdsBannerPlaceHolder, Component, _target)
};

} // namespace peelbox
