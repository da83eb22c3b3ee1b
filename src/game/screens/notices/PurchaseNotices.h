#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace peelbox {

class UIButton;

/// Tells of a purchase, and holds back its after-effects until it is closed.
class PurchaseSuccessController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "PurchaseSuccess";

    /// `actionOnClose` runs once the popup has left the stack.
    void Init(engine::Action actionOnClose) { _actionOnClose = std::move(actionOnClose); }
    void OnKeyBack() override { HideAndClose(_actionOnClose); }

private:
    void OnWake() override;

    engine::Handle<UIButton> _closeButton;
    engine::Action _actionOnClose;

    ENGINE_FIELDS(PurchaseSuccessController, BasePopup, _closeButton, OnKeyBack)
};

class PurchaseFailController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "PurchaseFail";

    void OnKeyBack() override { HideAndClose(); }

private:
    void OnWake() override;

    engine::Handle<UIButton> _closeButton;

    ENGINE_FIELDS(PurchaseFailController, BasePopup, _closeButton, OnKeyBack)
};

/// Turns a spinner once a second while it is enabled.
class PurchaseLoadingController : public engine::Component {
public:
    static constexpr const char* NAME = "PurchaseLoading";

private:
    void OnWake() override;
    void OnEnable() override { _rotateTween.Play(); }
    void OnDisable() override { _rotateTween.Pause(); }

    engine::Handle<engine::Node> _loadingImage;
    engine::Tween _rotateTween;

    ENGINE_FIELDS(PurchaseLoadingController, Component, _loadingImage)
};

} // namespace peelbox
