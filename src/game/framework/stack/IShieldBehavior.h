#pragma once

namespace peelbox {

/// For a screen that wants to know of touches on the shield beneath it.
class IShieldBehavior {
public:
    virtual void OnShieldTap() = 0;
    virtual void OnShieldRelease() = 0;

protected:
    ~IShieldBehavior() = default;
};

} // namespace peelbox
