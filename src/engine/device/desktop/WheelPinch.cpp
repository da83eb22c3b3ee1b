/*
 * Turns wheel notches into a two-finger pinch, reported as input events. Turn only adds to the
 * distance still to go; Step spends it over several calls, landing the fingers first, then moving
 * them, and lifting them after six calls at rest. End lifts them at once.
 */
#include "engine/device/desktop/WheelPinch.h"

namespace engine {
namespace {

constexpr float StartReach = 400;
constexpr float MinReach = 20;
constexpr float ReachPerNotch = 40;
constexpr float ShareMovedPerFrame = 0.3f;
constexpr float LeastMove = 0.5f;
constexpr int FramesBeforeLifting = 6;
/// Both fingers slide this far after landing, so that no pinch, however slight, is taken for a tap.
constexpr Vec2 Slide{0, 120};

} // namespace

void WheelPinch::Turn(float notches) {
    _remaining += notches * ReachPerNotch;
    _restingFrames = 0;
}

void WheelPinch::Step(Vec2 center, std::vector<InputEvent>& events) {
    const bool moving = std::abs(_remaining) > LeastMove;
    if (!moving) {
        if (_down && ++_restingFrames >= FramesBeforeLifting)
            End(events);
    } else if (!_down) {
        _down = true;
        _center = center - Slide;
        _reach = StartReach;
        Report(InputEvent::Kind::FingerDown, events);
    } else {
        // Each move covers a share of what is left, so the pinch eases out: one notch gives 40, of
        // which the first move takes 12 and leaves 28.
        const float move = _remaining * ShareMovedPerFrame;
        _remaining -= move;
        _center = center;
        _reach = std::max(_reach + move, MinReach);
        Report(InputEvent::Kind::FingerMove, events);
    }
}

// Also drops any distance not yet moved, so the next pinch starts afresh.
void WheelPinch::End(std::vector<InputEvent>& events) {
    if (_down)
        Report(InputEvent::Kind::FingerUp, events);
    *this = {};
}

void WheelPinch::Report(InputEvent::Kind kind, std::vector<InputEvent>& events) const {
    events.push_back({kind, WheelFingers[0], _center - Vec2(_reach, 0)});
    events.push_back({kind, WheelFingers[1], _center + Vec2(_reach, 0)});
}

} // namespace engine
