#include "playtest/driver/Steering.h"

#include "engine/render/Camera.h"
#include "game/level/touch/CustomTouchController.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/TapPoints.h"

namespace peelbox {

using namespace engine;

namespace {

/// In pixels of the virtual screen. The first move of a drag is fast enough to cancel the tape that its press chose.
constexpr float FirstMove = 20;
constexpr float FastestMove = 110;
constexpr int SteeringFrames = 12;
/// A finger that rests this long before it lifts leaves no momentum.
constexpr int RestingFrames = 24;
constexpr int MostFramesToStop = 240;
constexpr int SidesToTry = 12;

CustomTouchController& Touch() {
    return *Handle(CustomTouchController::TryGetInstance());
}

Node& Turntable() {
    return *Handle(Touch().GetRotationTarget());
}

Vec2 ModelCenterOnScreen() {
    return Handle(Camera::Main())->WorldToScreenPoint(Turntable().Position());
}

Vec2 ToPicture(Vec2 screen) {
    return ScreenToPicture(GetDevices().display, screen);
}

/// The drag that turns `side`, a direction in the turntable's own space, from where it is heading to face the camera.
Vec2 DragToFace(const Vec3& side) {
    constexpr Vec2 ReferenceSize{1080, 1920};
    const Vec3 now = Touch().TargetRotation() * side;
    const Vec3 axis = Normalized(glm::cross(now, -Forward));
    const Vec2 direction = axis == Vec3(0) ? Vec2(1, 0) : Vec2(-axis.y, axis.x);
    return direction * AngleBetween(now, -Forward) / Touch().Tuning().rotationSpeed * ScreenSize() / ReferenceSize;
}

/// The controller turns the model ahead of a press being picked, so a tap is only certain once it has quite stopped.
void WaitUntilStill(Playtest& game) {
    for (int frame = 0; frame < MostFramesToStop && Turntable().LocalRotation() != Touch().TargetRotation(); ++frame) {
        const Quat before = Turntable().LocalRotation();
        game.RunFrames();
        if (Turntable().LocalRotation() == before)
            return;
    }
}

void TurnToFace(Playtest& game, const Vec3& side) {
    Vec2 finger = ModelCenterOnScreen() - DragToFace(side) / 2.0f;
    game.Down(ToPicture(finger));
    game.RunFrames();
    for (int frame = 0; frame < SteeringFrames; ++frame) {
        const Vec2 left = DragToFace(side);
        finger += frame == 0 ? Vec2(FirstMove, 0) : Normalized(left) * std::min(glm::length(left), FastestMove);
        game.Move(ToPicture(finger));
        game.RunFrames();
    }
    game.RunFrames(RestingFrames);
    game.Up();
    game.RunFrames();
}

} // namespace

std::optional<Vec2> BringIntoView(Playtest& game, const TapeManager& model, const TapeView& tape) {
    WaitUntilStill(game);
    std::optional<Vec2> point = FindTapPoint(model, tape);
    std::vector<Vec3> tried;
    while (!point && tried.size() < SidesToTry) {
        const std::optional<Vec3> side = FindOpenSide(tape, Turntable(), tried);
        if (!side)
            break;
        TurnToFace(game, tried.emplace_back(*side));
        WaitUntilStill(game);
        point = FindTapPoint(model, tape);
    }
    return point;
}

void Nudge(Playtest& game) {
    const Vec2 center = ModelCenterOnScreen();
    game.Drag(ToPicture(center), ToPicture(center + Vec2(2 * FirstMove, 0)), 2);
}

} // namespace peelbox
