/*
 * Backs a test panel whose handlers change the player's profile, the level progress or the state
 * of the running game. Handlers that need input read it through `ReadText` and the `TryRead`
 * helpers, which log a warning and give nothing when a field is missing, blank or malformed, so
 * the handler can simply stop. Level changes all pass through `GoToLevel`, which keeps the level
 * in range. The vibration handlers either build a waveform for the device or hand their texts to
 * the tape manager.
 */
#include "game/devtools/CheatTools.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Vibrator.h"
#include "engine/ui/input/TextInput.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/services/GameService.h"
#include "game/tape/TapeManager.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(CheatTools);

namespace {

using engine::LogWarning;
using Numbers = std::vector<std::int64_t>;

/// Leaves the game room to count on from there.
constexpr int FullAmplitude = 255;

// A missing field and a blank one get different warnings, but look the same to the caller. The
// text is returned untrimmed.
std::optional<std::string_view> ReadText(const engine::TextInput* field, std::string_view name) {
    if (!field)
        LogWarning("CheatTools {} is not assigned.", name);
    else if (engine::IsBlank(field->GetText()))
        LogWarning("CheatTools {} is empty.", name);
    else
        return field->GetText();
    return std::nullopt;
}

std::optional<int> TryReadInt(const engine::TextInput* field, std::string_view name) {
    const std::optional<std::string_view> text = ReadText(field, name);
    // Parsed only when there is text, so a missing or blank field gets the one warning from
    // `ReadText` and not a second one below.
    const std::optional<int> number = text ? engine::ParseInt(*text) : std::nullopt;
    if (text && !number)
        LogWarning("CheatTools {} is not a valid integer: {}", name, *text);
    return number;
}

/// `kind` names what `parse` reads, for the warning.
template <class Parser>
std::optional<Numbers> TryReadArray(const engine::TextInput* field, std::string_view name, std::string_view kind,
                                    Parser parse) {
    const std::optional<std::string_view> text = ReadText(field, name);
    if (!text)
        return std::nullopt;
    Numbers numbers;
    // All or nothing: "10,x,30" warns about "x" and gives no list at all, not 10 and 30.
    for (const std::string_view piece : engine::Split(*text, ',')) {
        const auto number = parse(piece);
        if (!number) {
            LogWarning("CheatTools {} contains an invalid {} value: {}", name, kind, engine::Trim(piece));
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Numbers> TryReadLongArray(const engine::TextInput* field, std::string_view name) {
    return TryReadArray(field, name, "long", engine::ParseInt64);
}

std::optional<Numbers> TryReadIntArray(const engine::TextInput* field, std::string_view name) {
    // `ParseInt` holds each piece to the range of an int, though the list stores 64 bits so that
    // both readers share one type. `Waveform` relies on this when it narrows the amplitudes.
    return TryReadArray(field, name, "integer", engine::ParseInt);
}

/// Without amplitudes, the timings are pauses and full buzzes in turn.
std::vector<engine::VibrationStep> Waveform(const Numbers& timings, const Numbers& amplitudes) {
    std::vector<engine::VibrationStep> steps;
    for (std::size_t i = 0; i < timings.size(); ++i) {
        // Amplitudes must be empty or as many as the timings, which `SetHaptic` sees to. Without
        // them, "100,200,50" is a pause of 100, a buzz of 200 at 255 and a pause of 50.
        const std::int64_t amplitude = !amplitudes.empty() ? amplitudes[i] : i % 2 == 0 ? 0 : FullAmplitude;
        // Values out of range are pulled in, not refused: a timing of -5 becomes 0, and an
        // amplitude of 300 becomes 255.
        steps.push_back({std::max(engine::TruncateToInt(static_cast<double>(timings[i])), 0),
                         std::clamp(static_cast<int>(amplitude), 0, FullAmplitude)});
    }
    return steps;
}

void GoToLevel(std::int64_t level) {
    UserLevelInfo& progress = UserLevelInfo::Instance();
    // Clamped while still 64 bits wide, and only then narrowed. Level 1 is the floor, so a step
    // back from it stays there.
    progress.SetLevel(static_cast<int>(std::clamp<std::int64_t>(level, 1, HighestCount)));
    progress.UpdateLastLevel();
}

void StepLevel(int step) {
    // Widened before the addition, so that a step from the largest int cannot overflow before
    // `GoToLevel` clamps it.
    GoToLevel(std::int64_t{UserLevelInfo::Instance().Level()} + step);
}

void LogLoopHistory() {
    std::string entries;
    // Entries 12 to 3 and 13 to 4 are logged as "[12, 3],[13, 4]"; the comma goes before each
    // entry but the first.
    for (const auto& [level, realLevel] : UserLevelInfo::Instance().LoopLevelHistory().Entries())
        entries += fmt::format("{}[{}, {}]", entries.empty() ? "" : ",", level, realLevel);
    engine::LogInfo("LoopLevelHistory:{}", entries);
}

void SetAllTutorialCompleted() {
    UserInfo::Instance().Tutorial().isDoneTutorial = true;
}

void ForceState(GameStateEnum state) {
    // `OutOfMove` is passed for a win too, as the call takes a cause whatever the state. Without a
    // `GameStateManager` nothing happens.
    if (GameStateManager* states = GameStateManager::TryGetInstance())
        states->ChangeState(state, ELoseBy::OutOfMove);
}

} // namespace

void CheatTools::OnWake() {
    // The lines below set the starting look whatever the scene has saved: body closed, button
    // shown.
    GetNode().SetActive(_isTest);
    if (_content)
        _content->SetActive(false);
    if (_btnCheat)
        _btnCheat->SetActive(true);
}

void CheatTools::ChangeState() {
    if (_content)
        _content->SetActive(!_content->IsActive());
    else
        LogWarning("CheatTools content is not assigned.");
}

void CheatTools::AddCoin() {
    // A float holds whole numbers exactly up to 16777216; larger amounts may be rounded.
    if (const std::optional<int> coins = TryReadInt(_coinInput, "coinInput"))
        UserInfo::Instance().UpdateResource(ID::Coin, static_cast<float>(*coins));
}

void CheatTools::SetEnergy() {
    if (const std::optional<int> energy = TryReadInt(_energyInput, "energyInput"))
        UserInfo::Instance().SetEnergy(*energy);
}

void CheatTools::SetLevel() {
    const std::optional<int> level = TryReadInt(_levelInput, "levelInput");
    if (!level)
        return;
    GoToLevel(*level);
    LogLoopHistory();
    // Plays the level as stored, not as typed: 0 in the field is clamped by `GoToLevel` and plays
    // level 1.
    GameService::Instance().PlayGameMode(GamePlayMode::Normal, UserLevelInfo::Instance().Level());
}

void CheatTools::NextLevel() {
    StepLevel(1);
    // Published after the step, so that a subscriber that reads the level gets the new one.
    engine::Bus().Publish(BottomHomePanelEvent{.destroy = true});
    LogLoopHistory();
}

void CheatTools::PreviousLevel() {
    StepLevel(-1);
    engine::Bus().Publish(BottomHomePanelEvent{.destroy = true});
}

void CheatTools::TestNextLevelLoop() {
    // Unlike `NextLevel`, this publishes no panel event; its outcome shows in the log.
    StepLevel(1);
    const UserLevelInfo& progress = UserLevelInfo::Instance();
    engine::LogInfo("Set Level to {}", progress.Level());
    for (const LevelLoopInfo& info : progress.GetNearbyLevelsInfo(5, 5)) {
        engine::LogInfo("Level: {}, Difficulty: {}, Loop: {}", info.level, engine::EnumName(info.difficulty),
                        engine::BoolText(info.isLoopLevel));
    }
}

void CheatTools::OnWin() {
    // Forced while the level is still the one being played. Stepping first would show the next
    // level to whatever reacts to the win at once. The step follows even when there is no game
    // state to change.
    ForceState(GameStateEnum::Win);
    StepLevel(1);
    LogLoopHistory();
}

void CheatTools::OnLose() {
    ForceState(GameStateEnum::Lose);
}

void CheatTools::SetLevelTutorial() {
    TryReadInt(_tutorialInput, "tutorialInput");
}

void CheatTools::FinishAllTutorial() {
    SetAllTutorialCompleted();
}

void CheatTools::SetHaptic() {
    const std::optional<Numbers> timings = TryReadLongArray(_hapticInput, "hapticInput");
    if (!timings)
        return;
    // An empty list means that no amplitudes were given, which is allowed. Null is kept for a
    // field that was filled in but could not be read, and that stops the handler.
    std::optional<Numbers> amplitudes = Numbers();
    if (_hapticAmpInput && !engine::IsBlank(_hapticAmpInput->GetText()))
        amplitudes = TryReadIntArray(_hapticAmpInput, "hapticAmpInput");
    if (!amplitudes)
        return;
    // `Waveform` indexes the amplitudes by timing, so a shorter list would be read past its end.
    // Any mismatch falls back to pauses and full buzzes: 3 timings with 2 amplitudes use neither
    // amplitude.
    if (!amplitudes->empty() && amplitudes->size() != timings->size()) {
        LogWarning("CheatTools haptic amplitudes length does not match timings length; amplitudes will be ignored.");
        amplitudes->clear();
    }

    engine::Vibrator& vibrator = engine::GetDevices().vibrator;
    // Ends a waveform that may still be running from an earlier try before the new one plays.
    vibrator.Cancel();
    vibrator.Play(Waveform(*timings, *amplitudes), -1);
}

void CheatTools::SetHapticTape() {
    // The checks below run in order and stop at the first that fails, so one warning is logged and
    // `game` is known to be there before its tape manager is asked for.
    const GameManager* game = GameManager::TryGetInstance();
    if (!_hapticTapeInput || !_hapticTapeAmpInput) {
        LogWarning("CheatTools haptic tape inputs are not assigned.");
    } else if (!game) {
        LogWarning("CheatTools cannot set tape haptic because GameManager is not available.");
    } else if (!game->GetTapeManager()) {
        LogWarning("CheatTools cannot set tape haptic because TapeManager is not available.");
    } else {
        // Only lowercased, not parsed: unlike in `SetHaptic`, blank or malformed text raises no
        // warning here and goes on to the tape manager as it is.
        const std::string timings = engine::ToLower(_hapticTapeInput->GetText());
        const std::string amplitudes = engine::ToLower(_hapticTapeAmpInput->GetText());
        game->GetTapeManager()->SetTestVibrate(timings, amplitudes);
        engine::LogInfo("SetHapticTape: {} / {}", timings, amplitudes);
    }
}

} // namespace peelbox
