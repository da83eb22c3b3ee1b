#pragma once

#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"

namespace peelbox {

class UIButton;

/// Asks before a level in play is left or restarted, which costs one energy.
class YouSureController : public BasePopup, public IKeyBack {
public:
    static constexpr const char* NAME = "YouSure";

    void Init(bool isReplay);
    void Replay(bool isLoseEnergy);
    /// Only hides.
    void OnKeyBack() override { Hide(); }

private:
    void OnWake() override;
    void OnClickBtnX();
    void OnClickBtnReplay();

    engine::Handle<UIButton> _btnX;
    engine::Handle<UIButton> _btnBackHome;
    engine::Handle<UIButton> _btnReplay;

    ENGINE_FIELDS(YouSureController, BasePopup, _btnX, _btnBackHome, _btnReplay)
};

} // namespace peelbox
