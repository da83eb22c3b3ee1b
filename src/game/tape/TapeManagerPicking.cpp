/*
 * Turns a press on the screen into a tape that is peeled or shown to be blocked. The work is split
 * in two: `OnUpdate` takes the press, casts a grid of rays and leaves the winner in
 * `_choosingTape`, and `ChoosedTape` later takes it from there, checks it anew and acts. Between
 * the two, further presses are ignored. The press also records which end of the tape was hit, and
 * `PeelsFromEnd` reads that when the peel starts.
 */
#include "engine/collision/Queries.h"
#include "engine/core/Lists.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/TouchGate.h"
#include "game/screens/tutorial/TutGamePlayView.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/RollPath.h"
#include "game/trays/ColorTraySystem.h"

#include <algorithm>

namespace peelbox {
namespace {

using Pick = TapeManager::Pick;

/// A finger is wider than a tape, so a press is a square of rays.
struct RayGrid {
    /// In pixels of the virtual screen.
    float halfWidth = 12;
    int raysPerAxis = 3;

    // Spreads the rays evenly from one edge to the other: with a half width of 12 and 3 rays, the
    // offsets are -12, 0 and 12. A single ray goes through the centre, which also avoids dividing
    // by zero.
    float Offset(int index) const {
        return raysPerAxis < 2 ? 0
                               : halfWidth * (2 * static_cast<float>(index) / static_cast<float>(raysPerAxis - 1) - 1);
    }
};

RayGrid CurrentRayGrid() {
    const CustomTouchController* touch = CustomTouchController::TryGetInstance();
    // The touch size is a full width, hence the half. At least one ray per axis is kept, or a
    // press could never hit anything.
    return touch ? RayGrid{touch->HandleClickSize() / 2, std::max(touch->RaysPerAxis(), 1)} : RayGrid{};
}

/// The tapes that most rays hit, in the order they were first hit.
std::vector<Pick> MostHitTapes(const engine::Camera& camera, engine::Vec2 center, float distance,
                               engine::LayerMask layers) {
    const RayGrid grid = CurrentRayGrid();
    // A list and not a map, because its order is what keeps the tapes in the order of their first
    // hit.
    std::vector<std::pair<Pick, int>> tallies;
    int most = 0;
    for (int row = 0; row < grid.raysPerAxis; ++row) {
        for (int column = 0; column < grid.raysPerAxis; ++column) {
            const engine::Vec2 point = center + engine::Vec2(grid.Offset(column), grid.Offset(row));
            const std::optional<engine::Hit> hit = CastRay(camera.ScreenPointToRay(point), distance, layers);
            TapeView* tape = hit ? hit->collider->GetNode().Get<TapeView>() : nullptr;
            if (!tape)
                continue;
            auto tally = std::ranges::find(tallies, tape, [](const auto& entry) { return entry.first.tape; });
            // The count starts at 0 and is raised below with the others. The pick keeps the point
            // of the first ray that hit the tape, and later hits only add to the count.
            if (tally == tallies.end())
                tally = tallies.insert(tally, {{tape, hit->point}, 0});
            most = std::max(most, ++tally->second);
        }
    }

    std::vector<Pick> picks;
    // Ties all stay: if 9 rays give 4, 4 and 1 hits, the first two tapes are returned.
    for (const auto& [pick, hits] : tallies) {
        if (hits == most)
            picks.push_back(pick);
    }
    return picks;
}

// A preference, not a filter: when no pick has a wanted colour, the list is left as it was, so the
// press still finds a tape.
void PreferColors(std::vector<Pick>& picks, const std::vector<TapeColorName>& colors) {
    const auto isUnwanted = [&](const Pick& pick) { return !engine::Contains(colors, pick.tape->ColorId()); };
    if (!std::ranges::all_of(picks, isUnwanted))
        std::erase_if(picks, isUnwanted);
}

// A hit at 0.7 of the path is near the end, and one at exactly 0.5 counts as the end too. A tape
// without a usable path gives `Unknown`, which `PeelsFromEnd` treats like the start.
TapeManager::HitEndBias TryGetHitEndBias(const Pick& pick) {
    using enum TapeManager::HitEndBias;
    const std::optional<float> share = NearestShareAlong(TryGetAuthoredPolylineWorld(*pick.tape), pick.point);
    if (!share)
        return Unknown;
    return *share >= 0.5f ? NearEnd : NearStart;
}

bool IsLevelOver() {
    return IsGameState(GameStateEnum::Win) || IsGameState(GameStateEnum::Lose);
}

} // namespace

void TapeManager::OnUpdate() {
    const std::span<const engine::Finger> fingers = engine::GetInput().Fingers();
    // A press that no release will confirm must choose nothing, or the next tap would peel that tape.
    if (!_enableRuntimeClickPeel || fingers.empty() || !IsTouchOpen())
        return;
    // Only the first finger is looked at, so a second one cannot choose a tape.
    if (const engine::Finger& first = fingers.front(); first.pressed && !first.overUi && !first.IsFromWheel())
        HandleScreenClick(first.position);
}

void TapeManager::HandleScreenClick(engine::Vec2 screenPosition) {
    const ColorTraySystem* trays = ResolveTraySystem();
    // Without a tray system nothing can forbid the press here; with one, it has to allow input.
    if (!_choosingTape && (!trays || trays->CanUseUI()))
        NewHandleScreenClick(screenPosition);
}

void TapeManager::NewHandleScreenClick(engine::Vec2 screenPosition) {
    const std::vector<Pick> candidates = FindCandidates(screenPosition);
    if (candidates.empty())
        return;
    const Pick& pick = candidates.size() > 1 ? engine::Dice().Pick(candidates) : candidates.front();
    // Must describe the same pick that is then chosen, since `PeelsFromEnd` compares the tape as
    // well as the end.
    UpdateLastHitInfo(pick);
    TryPeel(*pick.tape);
}

std::vector<Pick> TapeManager::FindCandidates(engine::Vec2 screenPosition) const {
    const engine::Camera* camera = _clickCamera ? _clickCamera.Get() : engine::Camera::Main();
    if (!camera)
        return {};
    std::vector<Pick> picks = MostHitTapes(*camera, screenPosition, _clickRayDistance, _tapeClickMask);
    // Dropped after the count, not before: if a moving tape took 6 rays and a resting one 3, the
    // press chooses nothing instead of falling to the runner-up.
    std::erase_if(picks, [this](const Pick& pick) { return IsTapeAnimating(pick.tape); });
    if (const ColorTraySystem* trays = picks.size() > 1 ? ResolveTraySystem() : nullptr)
        PreferColors(picks, trays->GetColorsInTray());
    return picks;
}

void TapeManager::UpdateLastHitInfo(const Pick& pick) {
    _lastHitTape = pick.tape;
    _lastHitBias = TryGetHitEndBias(pick);
}

// Only marks the tape; the peel itself starts in `ChoosedTape`.
void TapeManager::TryPeel(TapeView& tape) {
    if (!_choosingTape && !IsTapeAnimating(&tape))
        _choosingTape = &tape;
}

// A tape other than the last one hit peels from its start.
bool TapeManager::PeelsFromEnd(const TapeView& tape) const {
    return _lastHitTape == &tape && _lastHitBias == HitEndBias::NearEnd;
}

void TapeManager::ChoosedTape() {
    // Since the press, the scissors may have taken the tape, or the level may have been lost.
    TapeView* tape = std::exchange(_choosingTape, nullptr);
    if (!tape || IsTapeAnimating(tape) || !engine::Contains(_tapes, tape) || IsLevelOver())
        return;
    TutGamePlayView* tutorial = RunningTutorial();
    if (tutorial && !tutorial->CheckClickTapeValid(&tape->GetNode()))
        return;
    // Tested before room is reserved, so a blocked attempt takes no place in the trays and is not
    // reported to the game as a move.
    if (tape->IsBlocked()) {
        PlayStuckAnim(*tape);
        return;
    }

    if (tutorial)
        tutorial->DoneStep1();
    ColorTraySystem* trays = ResolveTraySystem();
    TapeReservation reservation = trays ? trays->ReserveRoomFor(tape->ColorId()) : TapeReservation();
    // With no room for the colour, the tape stays where it is and no move is reported.
    if (!reservation)
        return;
    Peel(*tape, std::move(reservation));
    if (GameManager* game = GameManager::TryGetInstance())
        game->OnOperateLevel();
}

} // namespace peelbox
