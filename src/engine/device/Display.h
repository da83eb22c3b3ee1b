#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// The game sees a screen this many pixels wide, whatever the window's size.
constexpr float ScreenWidth = 1080;

class Display {
public:
    virtual ~Display() = default;

    /// The drawn picture in real pixels: the window less its letterbox bars.
    virtual Size2 PictureSize() const = 0;
    /// The whole window in real pixels; the picture lies in its middle.
    virtual Size2 WindowSize() const = 0;
    /// The part of the virtual screen that no notch or rounded corner covers.
    virtual Rect SafeArea() const = 0;
    /// Virtual pixels per inch.
    virtual float Density() const = 0;

    virtual void SetFrameRate(int framesPerSecond) = 0;
    virtual void SetVerticalSync(bool on) = 0;
    virtual void SetKeepAwake(bool on) = 0;

    /// The virtual screen, whose origin is at the bottom left.
    Vec2 ScreenSize() const { return Vec2(PictureSize()) * ScreenWidth / static_cast<float>(PictureSize().x); }
};

} // namespace engine
