#pragma once

namespace peelbox {

/// For an overlay that covers scene loads in place of the scene shield. Durations are in seconds of real time.
class ISceneLoading {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float ShowDuration() const = 0;
    virtual float HideDuration() const = 0;

protected:
    ~ISceneLoading() = default;
};

} // namespace peelbox
