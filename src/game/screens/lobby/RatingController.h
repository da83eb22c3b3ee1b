#pragma once

#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace peelbox {

class UIButton;

/// Asks the player to rate the game. Being asked counts as having reviewed.
class RatingController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "Rating";

    /// Runs as the popup begins to close.
    void SetCloseAction(engine::Action action) { _closeAction = std::move(action); }
    void OnRate();
    void OnClose() { OnKeyBack(); }
    void OnKeyBack() override;

private:
    void OnWake() override;
    void OnEnable() override;

    engine::Handle<UIButton> _closeButton;
    engine::Handle<UIButton> _rateButton;

    engine::Action _closeAction;

    ENGINE_FIELDS(RatingController, BasePopup, _closeButton, _rateButton)
};

} // namespace peelbox
