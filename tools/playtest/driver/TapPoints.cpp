#include "playtest/driver/TapPoints.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/RollPath.h"
#include "playtest/driver/Playtest.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr int PointsEachSideOfMiddle = 12;

/// `share` is from 0 to 1, and the line is not empty.
Vec3 PointAlong(std::span<const Vec3> line, float share) {
    float distance = share * PathLength(line);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        if (distance < length)
            return Lerp(line[i - 1], line[i], distance / length);
        distance -= length;
    }
    return line.back();
}

bool PicksOnly(const TapeManager& model, const TapeView& tape, Vec2 screenPoint) {
    if (!Rect{Vec2(0), ScreenSize()}.Contains(screenPoint))
        return false;
    const std::vector<TapeManager::Pick> picks = model.FindCandidates(screenPoint);
    return picks.size() == 1 && picks.front().tape == &tape && !Events().IsOverUi(screenPoint);
}

} // namespace

std::optional<Vec2> FindTapPoint(const TapeManager& model, const TapeView& tape) {
    const Camera* camera = Camera::Main();
    const std::vector<Vec3> line = WorldPolyline(tape);
    if (!camera || line.empty())
        return std::nullopt;

    const Display& display = GetDevices().display;
    for (int attempt = 0; attempt <= 2 * PointsEachSideOfMiddle; ++attempt) {
        const int step = attempt % 2 == 0 ? attempt / 2 : -(attempt + 1) / 2;
        const float share = 0.5f + 0.5f * static_cast<float>(step) / (PointsEachSideOfMiddle + 0.5f);
        const Vec2 pixel = glm::round(ScreenToPicture(display, camera->WorldToScreenPoint(PointAlong(line, share))));
        if (PicksOnly(model, tape, PictureToScreen(display, pixel)))
            return pixel;
    }
    return std::nullopt;
}

} // namespace peelbox
