#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

class UIButton;

/// Handles the clicks of the `UIButton` on its own node.
class BaseUIButton : public engine::Component {
protected:
    /// An override calls the base first.
    void OnWake() override;
    void OnEnable() override { SetupVisibility(); }

    /// Where a button decides whether it shows.
    virtual void SetupVisibility() {}
    virtual void OnClick() = 0;

    /// Null when the node has none.
    UIButton* GetButton() const { return _button; }

private:
    engine::Handle<UIButton> _button;
};

} // namespace peelbox
