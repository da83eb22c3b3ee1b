#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

// How a drag becomes a turn. A drag is in pixels of a 1080 x 1920 screen; a turn is in degrees about x and about y.
namespace peelbox {

/// A value of 0 switches its effect off.
struct TurnTuning {
    /// Degrees for each pixel.
    float rotationSpeed = 0;
    /// The most pixels that count in one frame.
    float maxSpeedValue = 0;
    /// The seconds over which a drag takes hold, and over which its momentum dies away.
    float startInertia = 0;
    float endInertia = 0;
    /// How much the turn grows in each second that a drag keeps its direction.
    float swipeAcceleration = 0;
    /// How many directions a drag snaps to, and from 0 to 1 how much its newest direction weighs in that.
    int directionSegments = 0;
    float directionSmoothing = 0;

    ENGINE_RECORD(TurnTuning, rotationSpeed, maxSpeedValue, startInertia, endInertia, swipeAcceleration,
                  directionSegments, directionSmoothing)
};

/// One drag of one finger.
class Swipe {
public:
    /// The turn for a frame's movement, `age` seconds into the drag.
    engine::Vec2 Turn(const TurnTuning& tuning, engine::Vec2 drag, float age, float frameSeconds);
    /// The last few frames' turns, averaged.
    engine::Vec2 SmoothedTurn() const { return _smoothedFrameRotation; }

private:
    engine::Vec2 SnapToSector(const TurnTuning& tuning, engine::Vec2 drag);
    float Accelerate(const TurnTuning& tuning, engine::Vec2 drag, float frameSeconds);

    engine::Vec2 _smoothedSwipeDir{0};
    engine::Vec2 _lastSwipeDirection{0};
    engine::Vec2 _smoothedFrameRotation{0};
    float _continuousSwipeTime = 0;
};

/// The turn that goes on after a drag. The default is at rest.
class Momentum {
public:
    Momentum() = default;
    /// In degrees a second; too slow a start leaves it at rest.
    explicit Momentum(engine::Vec2 velocity);

    bool IsRunning() const { return _velocity != engine::Vec2(0); }
    engine::Vec2 Velocity() const { return _velocity; }
    /// The turn for one frame.
    engine::Vec2 Advance(float endInertia, float frameSeconds);

private:
    engine::Vec2 _velocity{0};
    float _age = 0;
};

} // namespace peelbox
