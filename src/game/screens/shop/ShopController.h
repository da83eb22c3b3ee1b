#pragma once

#include "engine/scene/Component.h"
#include "game/framework/stack/IKeyBack.h"

namespace engine {
class RectTransform;
class ScrollView;
class VerticalLayout;
} // namespace engine

namespace peelbox {

class UIButton;

/// The shop's root, both as a page of the home screen and as a screen over a level.
class ShopController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "Shop";

    void CloseShop();
    void OnKeyBack() override { CloseShop(); }
    /// Scrolls the coin packs to the middle.
    void OnSelectCoinRect();

private:
    void OnWake() override;
    void OnEnable() override;

    engine::Handle<UIButton> _closeBtn;
    engine::Handle<engine::ScrollView> _scroll;
    engine::Handle<engine::VerticalLayout> _contentLayout;
    engine::Handle<engine::RectTransform> _coinContainerRect;

    ENGINE_FIELDS(ShopController, Component, _closeBtn, _scroll, _contentLayout, _coinContainerRect, OnSelectCoinRect)
};

} // namespace peelbox
