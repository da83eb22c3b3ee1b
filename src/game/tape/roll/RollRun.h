#pragma once

#include "game/tape/model/TapePath.h"

namespace peelbox {

class TapeView;

/// A roll on its way along a tape, whose child it is meanwhile. It turns as it goes, and the tape behind it is gone.
class RollRun {
public:
    /// In the tape's units a second; a slower roll would never arrive.
    static constexpr float MinSpeed = 0.01f;

    struct Shape {
        float diameter = 0;
        /// From a waypoint's rotation to the roll's, whose +X points off the tape.
        engine::Quat rotationOffset;
        /// The share of its diameter that the roll starts with, and how long it takes to grow.
        float startScale = 1;
        float scaleInSeconds = 0;
    };

    /// Puts the roll on the first waypoint. The path must have a length.
    RollRun(TapeView& tape, engine::Node& roll, std::vector<PeelWaypoint> path, bool clipFromEnd, const Shape& shape);

    const engine::Handle<TapeView>& Tape() const { return _tape; }
    const engine::Handle<engine::Node>& Roll() const { return _roll; }
    /// Both the tape and the roll are still there; otherwise nothing moves.
    bool IsIntact() const { return _tape && _roll; }
    float Length() const { return _length; }

    /// One frame's move, which never passes a waypoint. False when there was nowhere left to go.
    bool StepForward(float speed);
    bool StepBack(float speed);

    /// At full size.
    void SnapToEnd();
    /// With the tape whole again.
    void SnapToStart();

private:
    /// Makes the roll a frame older, and returns the share of its diameter by which it is placed and turned.
    float Grow();
    void SetSize(float share);
    /// A roll that has not reached its full size is lowered, so that it rests on the tape.
    void SnapRollToWaypoint(const PeelWaypoint& pose, float size = 1);
    engine::Quat GetRollRotation(const engine::Quat& waypoint) const { return waypoint * _shape.rotationOffset; }
    void ApplyRollVisualSpin();
    void ShowProgress();
    float GetRollSpinDegrees(float distance, float size) const;

    engine::Handle<TapeView> _tape;
    engine::Handle<engine::Node> _roll;
    engine::Handle<engine::Node> _spinner;
    std::vector<PeelWaypoint> _path;
    Shape _shape;
    engine::Vec3 _fullScale;
    float _length;
    bool _clipFromEnd;

    std::size_t _segment = 0;
    /// From 0 to 1.
    float _alongSegment = 0;
    float _travelled = 0;
    float _spinDegrees = 0;
    float _age = 0;
};

} // namespace peelbox
