/*
 * Moves a roll along waypoints in its tape's space and clips the tape's mesh to match. The caller
 * steps the run once a frame until a step returns false, then snaps it to the end or back to the
 * start. Each step updates the distance travelled, the size and the spin, then places the roll and
 * shows the progress on the tape, so that both change in the same frame.
 */
#include "game/tape/roll/RollRun.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/roll/RollPath.h"
#include "game/tape/roll/TapeRollColor.h"

namespace peelbox {
namespace {

/// Null for a roll that is drawn by its root, which is turned as a whole.
engine::Node* GetRollVisualTransform(const engine::Node& roll) {
    const engine::MeshRenderer* renderer = GetRollRenderer(roll);
    return renderer && &renderer->GetNode() != &roll ? &renderer->GetNode() : nullptr;
}

engine::Vec3 GetRollRadiusDirection(const engine::Quat& rollRotation) {
    return rollRotation * engine::Right;
}

} // namespace

RollRun::RollRun(TapeView& tape, engine::Node& roll, std::vector<PeelWaypoint> path, bool clipFromEnd,
                 const Shape& shape)
    : _tape(&tape),
      _roll(&roll),
      _spinner(GetRollVisualTransform(roll)),
      _path(std::move(path)),
      _shape(shape),
      _fullScale(roll.LocalScale()),
      _length(PathLength(_path)),
      _clipFromEnd(clipFromEnd) {
    // The waypoints are in the tape's space, so the roll must be its child before it is placed.
    // The full scale was read above, before SetSize shrinks the roll.
    roll.SetParent(&tape.GetNode(), engine::Keep::LocalPose);
    SetSize(shape.startScale);
    SnapRollToWaypoint(_path.front(), shape.startScale);
    ShowProgress();
}

bool RollRun::StepForward(float speed) {
    // Finished and negligible segments are passed over within the same call, so they cost no
    // frame.
    for (; IsIntact() && _segment + 1 < _path.size(); ++_segment, _alongSegment = 0) {
        const PeelWaypoint& from = _path[_segment];
        const PeelWaypoint& to = _path[_segment + 1];
        const float length = glm::distance(from.position, to.position);
        if (length <= NegligibleLength || _alongSegment >= 1)
            continue;

        const float remaining = (1 - _alongSegment) * length;
        const float moved = std::min(engine::Time().delta * speed, remaining);
        // Arrival sets exactly 1 instead of adding up to it, so that rounding cannot leave a
        // sliver of the segment. What the frame had left over is not carried into the next
        // segment.
        _alongSegment = moved < remaining ? _alongSegment + moved / length : 1;
        _travelled = std::min(_length, _travelled + moved);
        const float size = Grow();
        _spinDegrees += GetRollSpinDegrees(moved, size);
        SnapRollToWaypoint(Interpolate(from, to, _alongSegment), size);
        ShowProgress();
        return true;
    }
    return false;
}

// Goes back by the distance travelled alone. The segment and the share along it stay at the
// turning point, so StepForward is not meant to follow.
bool RollRun::StepBack(float speed) {
    if (!IsIntact() || _travelled <= 0)
        return false;
    const float moved = std::min(engine::Time().delta * speed, _travelled);
    _travelled -= moved;
    // The way back is reckoned at full size. A roll that was still growing on the way out spun
    // faster there, so the angle need not come back to 0.
    _spinDegrees = std::max(0.0f, _spinDegrees - GetRollSpinDegrees(moved, 1));
    SetSize(1);
    SnapRollToWaypoint(PoseAlong(_path, _travelled));
    ShowProgress();
    return true;
}

void RollRun::SnapToEnd() {
    if (!IsIntact())
        return;
    SetSize(1);
    SnapRollToWaypoint(_path.back());
}

void RollRun::SnapToStart() {
    _travelled = 0;
    if (IsIntact()) {
        SetSize(1);
        SnapRollToWaypoint(_path.front());
    }
    // The tape is made whole even when the roll has vanished.
    if (_tape)
        ShowProgress();
}

float RollRun::Grow() {
    // A growing time of 0 leaves here, before the division below.
    if (_age >= _shape.scaleInSeconds)
        return 1;
    _age += engine::Time().delta;
    const float size = engine::Lerp(_shape.startScale, 1.0f, _age / _shape.scaleInSeconds);
    SetSize(size);
    return size;
}

void RollRun::SetSize(float share) {
    // Y is the axle, whose length fits the tape's width, so only the diameter changes. Scaling
    // from the full size keeps steps from adding up.
    _roll->SetLocalScale(_fullScale * engine::Vec3(share, 1, share));
}

void RollRun::SnapRollToWaypoint(const PeelWaypoint& pose, float size) {
    const engine::Quat rotation = GetRollRotation(pose.rotation);
    // The shift is half the missing diameter, towards the tape. At size 0.5 and diameter 0.51 it
    // is -0.1275 along the roll's +X.
    _roll->SetLocalPosition(pose.position + GetRollRadiusDirection(rotation) * ((size - 1) * _shape.diameter / 2));
    _roll->SetLocalRotation(rotation);
    ApplyRollVisualSpin();
}

void RollRun::ApplyRollVisualSpin() {
    // Only the drawn child spins. The root has to keep its rotation, because its +X gives the
    // direction of the shift.
    if (_spinner)
        _spinner->SetLocalRotation(engine::AngleAxis(_spinDegrees, engine::Up));
}

void RollRun::ShowProgress() {
    _tape->SetPeel(_travelled / _length, _clipFromEnd, true);
}

// One circumference is one full turn: at diameter 0.5 and full size, a distance of 0.785 gives
// about 180 degrees. The lower limits keep the divisor above zero.
float RollRun::GetRollSpinDegrees(float distance, float size) const {
    return distance / (engine::Pi * std::max(std::max(size, 0.01f) * _shape.diameter, 0.001f)) * 360;
}

} // namespace peelbox
