#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

class UIButton;

/// The gear that opens the settings; the template is "Prefabs/ButtonSettings". The first level has none.
class ButtonSettings : public engine::Component {
public:
    /// Only with `isGray` does its look change too.
    void LockButton(bool isLock, bool isGray = false);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnClickBtnSettings() const;

    engine::Handle<UIButton> _btn;
    bool _isInHome = false;

    ENGINE_FIELDS(ButtonSettings, Component, _btn, _isInHome)
};

} // namespace peelbox
