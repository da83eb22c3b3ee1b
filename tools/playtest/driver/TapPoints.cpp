/*
 * Finds where to tap a tape, and from which direction it can be seen. Both searches sample points
 * on the tape's line in the world. FindTapPoint projects them through the present camera and
 * accepts a pixel only if the game's picking yields that tape alone, while FindOpenSide casts rays
 * from many directions and ignores the camera. A side it finds therefore helps only once the model
 * has been turned, after which a tap point must be looked for again.
 */
#include "playtest/driver/TapPoints.h"

#include "engine/collision/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/input/EventSystem.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/RollPath.h"
#include "playtest/driver/Playtest.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

namespace {

constexpr int PointsEachSideOfMiddle = 12;
constexpr int Sides = 300;
constexpr int SightLines = 7;
constexpr int AmpleSightLines = 3;
constexpr float SameSideDegrees = 12;
// Sight lines start this far from the tape, so what lies farther out does not block them.
constexpr float EyeDistance = 15;

/// `share` is from 0 to 1, and the line is not empty.
Vec3 PointAlong(std::span<const Vec3> line, float share) {
    // With segments of 2 and 6, a share of 0.5 gives 4: the first segment uses up 2, and the point
    // lies 2/6 along the second. The strict comparison below passes over segments of no length, so
    // nothing is divided by zero.
    float distance = share * PathLength(line);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        if (distance < length)
            return Lerp(line[i - 1], line[i], distance / length);
        distance -= length;
    }
    return line.back();
}

// Two candidates at one point fail even when this tape is among them.
bool PicksOnly(const TapeManager& model, const TapeView& tape, Vec2 screenPoint) {
    if (!Rect{Vec2(0), ScreenSize()}.Contains(screenPoint))
        return false;
    const std::vector<TapeManager::Pick> picks = model.FindCandidates(screenPoint);
    return picks.size() == 1 && picks.front().tape == &tape && !Events().IsOverUi(screenPoint);
}

/// Spread evenly over all directions, the nearest to `facing` first.
std::vector<Vec3> SidesAround(const Vec3& facing) {
    constexpr float GoldenAngle = 2.39996323f;
    const Quat toFacing = FromToRotation(Forward, facing);
    std::vector<Vec3> sides(Sides);
    for (int i = 0; i < Sides; ++i) {
        // Equal steps in z cover equal areas of the sphere: 0 gives z = 1, `facing` itself, 150
        // gives 0, square to it, and 299 about -0.99, almost opposite.
        const float z = 1 - 2 * static_cast<float>(i) / Sides;
        const float around = GoldenAngle * static_cast<float>(i);
        sides[i] = toFacing * Vec3(Vec2(std::cos(around), std::sin(around)) * std::sqrt(1 - z * z), z);
    }
    return sides;
}

/// In the world.
Vec3 Facing(const TapeView& tape) {
    Vec3 sum(0);
    if (const auto* renderer = tape.GetNode().Get<MeshRenderer>(); renderer && renderer->GetMesh()) {
        for (const Vec3& normal : renderer->GetMesh()->Geometry().normals)
            sum += normal;
    }
    // Normals that cancel out, or a missing mesh, leave no direction, and Up stands in as the
    // start of the search.
    return Normalized(sum) == Vec3(0) ? Up : tape.GetNode().TransformDirection(Normalized(sum));
}

int CountSightLines(const TapeView& tape, std::span<const Vec3> line, const Vec3& side) {
    const LayerMask layers = LayerMask::Of(tape.GetNode().GetLayer()) | LayerMask::Of(LayerNamed("ModelParts"));
    int count = 0;
    for (int i = 0; i < SightLines; ++i) {
        // The half puts the points in the middle of seven equal stretches, from 1/14 to 13/14, so
        // the very ends are not tested.
        const Vec3 point = PointAlong(line, (static_cast<float>(i) + 0.5f) / SightLines);
        const std::optional<Hit> hit = CastRay({point + side * EyeDistance, -side}, Unlimited, layers);
        count += hit && &hit->collider->GetNode() == &tape.GetNode() ? 1 : 0;
    }
    return count;
}

} // namespace

std::optional<Vec3> FindOpenSide(const TapeView& tape, const Node& frame, std::span<const Vec3> tried) {
    const std::vector<Vec3> line = TryGetAuthoredPolylineWorld(tape);
    std::optional<Vec3> best;
    int most = 0;
    for (const Vec3& side : SidesAround(Facing(tape))) {
        // Kept in the frame's space so that sides already tried can still be compared after the
        // model has turned.
        const Vec3 local = frame.InverseTransformDirection(side);
        const auto isSame = [&](const Vec3& other) { return AngleBetween(local, other) < SameSideDegrees; };
        const int seen = line.empty() || std::ranges::any_of(tried, isSame) ? 0 : CountSightLines(tape, line, side);
        if (seen >= AmpleSightLines)
            return local;
        // The exchange raises `most` but returns its old value, so a tie keeps the earlier side,
        // the one nearer to the way the tape faces. Sides with no clear line are not chosen.
        if (seen > std::exchange(most, std::max(most, seen)))
            best = local;
    }
    return best;
}

std::optional<Vec2> FindTapPoint(const TapeManager& model, const TapeView& tape) {
    const Camera* camera = Camera::Main();
    const std::vector<Vec3> line = TryGetAuthoredPolylineWorld(tape);
    if (!camera || line.empty())
        return std::nullopt;

    const Display& display = GetDevices().display;
    for (int attempt = 0; attempt <= 2 * PointsEachSideOfMiddle; ++attempt) {
        // Runs 0, -1, 1, -2, 2 and so on to 12, which gives shares of 0.5, 0.46, 0.54 and at last
        // 0.02 and 0.98.
        const int step = attempt % 2 == 0 ? attempt / 2 : -(attempt + 1) / 2;
        const float share = 0.5f + 0.5f * static_cast<float>(step) / (PointsEachSideOfMiddle + 0.5f);
        const Vec2 pixel = glm::round(ScreenToPicture(display, camera->WorldToScreenPoint(PointAlong(line, share))));
        // The rounded pixel is converted back and tested, because that is the point the caller
        // will tap.
        if (PicksOnly(model, tape, PictureToScreen(display, pixel)))
            return pixel;
    }
    return std::nullopt;
}

} // namespace peelbox
