#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace peelbox {

/// The clips that come with the game, by their names in the animation folder.
enum class ScreenAnimation {
    None,
    BottomHide,
    BottomShow,
    FadeHide,
    FadeShow,
    LeftHide,
    LeftShow,
    RightHide,
    RightShow,
    RotateHide,
    RotateShow,
    ScaleHide,
    ScaleShow,
    TopHide,
    TopShow,
    FadeOut = FadeHide,
    FadeIn = FadeShow,
};
ENGINE_ENUM(ScreenAnimation, None, BottomHide, BottomShow, FadeHide, FadeShow, LeftHide, LeftShow, RightHide, RightShow,
            RotateHide, RotateShow, ScaleHide, ScaleShow, TopHide, TopShow, FadeOut, FadeIn)

/// A screen's show or hide clip, given by name or as a `ScreenAnimation`.
class ScreenClip {
public:
    ScreenClip() = default;
    ScreenClip(ScreenAnimation animation);
    ScreenClip(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    bool IsNone() const { return _name.empty() || _name == "None"; }

private:
    std::string _name;
};

} // namespace peelbox
