#pragma once

namespace peelbox {

/// A screen's answer to "back", which its close button usually gives.
class IKeyBack {
public:
    virtual void OnKeyBack() = 0;

protected:
    ~IKeyBack() = default;
};

} // namespace peelbox
