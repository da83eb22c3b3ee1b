/*
 * Plays as someone who wants to get ahead, with single steps that random play borrows too.
 * `PressOnward` gets through screens, `PeelSensibly` taps a useful tape, and `PlayOn` takes one or
 * the other until the count of completed tapes rises or its steps run out. Each step reads the
 * game's state afresh, because a tap may have opened a screen or ended the level.
 */
#include "soak/play/SoberPlayer.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/TimeStamps.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/boosters/IntroduceBoosterManager.h"
#include "game/screens/popups/RefillLifeController.h"
#include "game/screens/tutorial/TutGamePlayView.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/Steering.h"
#include "playtest/driver/TapPoints.h"
#include "soak/harness/Jobs.h"
#include "soak/harness/Watching.h"

#include <algorithm>

namespace peelbox::soak {

using namespace engine;

namespace {

// With 20 frames after each, 300 steps are up to 6000 frames, besides those that the taps and
// waits take.
constexpr int MostSteps = 300;
constexpr int FramesPerStep = 20;
constexpr int MostFingers = 10;
/// Energy comes back by itself.
constexpr int StepsBeforeWaiting = MostSteps / 2;
constexpr double WaitingSeconds = 30 * 86'400.0;
/// The buttons that lead to a level most directly.
constexpr std::string_view WaysOn[] = {"Button Play", "btnX", "btnClose", "btnClaim", "btnClaimCoin", "btnRestart"};

/// Hearts are bought with coins where the player has enough, and else with a video.
std::string_view RefillButton() {
    UserInfo& user = UserInfo::Instance();
    return user.IsUnlimitedEnergy() || user.Coin() >= RefillLifeController::GetRefillPrice() ? "btnRefillByCoin"
                                                                                             : "btnRefillByAds";
}

bool IsWayOn(const ButtonSnapshot& button) {
    // The check for an instance comes first, because `RefillButton` needs one.
    return Contains(WaysOn, button.name) || (UserInfo::HasInstance() && button.name == RefillButton());
}

/// Long enough for energy to come back, also where the clock was put back behind the time that it counts from.
double SecondsToWait() {
    // If the energy's time stamp lies 1000 seconds ahead of the clock, the wait is 30 days and
    // 1000 seconds. One in the past adds nothing.
    const UserInfo* user = UserInfo::TryGetInstance();
    const ResourceData* energy = user ? user->Resources().Find(static_cast<int>(ID::Energy)) : nullptr;
    return WaitingSeconds + std::max(0.0, energy ? energy->lastTimeBonus - GetTimeStamp() : 0.0);
}

// Null unless a level is being played with no screen over it, so callers need no other check
// before they touch tapes.
TapeManager* ModelInPlay() {
    const GameManager* level = GameManager::TryGetInstance();
    return level && IsGameState(GameStateEnum::Playing) && OpenScreens().empty() ? level->GetTapeManager() : nullptr;
}

int CompletedTapes() {
    const GameManager* level = GameManager::TryGetInstance();
    return level && level->GetLevelState() ? level->GetLevelState()->CompletedTapes() : 0;
}

bool IsInTutorial() {
    const TutGamePlayView* view = TutGamePlayView::TryGetInstance();
    return view && view->IsTutorial();
}

// The tapes that can be peeled now and whose colour is in a tray, or all that can be peeled if
// none matches. Empty when each one is blocked or moving.
std::vector<const TapeView*> BestTapes(const TapeManager& model) {
    const std::vector<TapeColorName> wanted = GameManager::Instance().GetColorTraySystem()->GetColorsInTray();
    std::vector<const TapeView*> free;
    std::vector<const TapeView*> fitting;
    for (const TapeView* tape : model.Tapes()) {
        if (!tape || tape->IsBlocked() || model.IsTapeAnimating(tape))
            continue;
        free.push_back(tape);
        if (Contains(wanted, tape->ColorId()))
            fitting.push_back(tape);
    }
    return fitting.empty() ? free : fitting;
}

/// Or there is nothing that they would be needed for. The first level has none.
bool CanUseButtons() {
    constexpr int FirstBoosterLevel = 3;
    const int level = CurrentHoldings().value_or(Holdings()).level;
    if (!ModelInPlay() || level <= 1)
        return true;
    // Level 2 needs only the settings button, and from level 3 on a booster's button must be there
    // as well.
    return FindButton("Button Settings") && (FindButton("btnUse") || FindButton("addBtn") || level < FirstBoosterLevel);
}

void StepInLevel(Playtest& game, Random& dice) {
    const IntroduceBoosterManager* introduction = IntroduceBoosterManager::TryGetInstance();
    // While touches are locked for the introduction, the booster's button is the only thing
    // tapped. If it is not there yet, the step does nothing and `PlayOn` lets frames pass.
    if (introduction && introduction->IsInTutorial() && GameManager::Instance().IsLockedTouch()) {
        if (const std::optional<Vec2> use = FindButton("btnUse"))
            game.Tap(*use);
    } else if (IsInTutorial() && dice.Value() < 0.3f) {
        Nudge(game);
    } else {
        PeelSensibly(game, dice);
    }
}

} // namespace

void PressOnward(Playtest& game, Random& dice) {
    std::vector<ButtonSnapshot> buttons = ButtonsInReach();
    const auto isDetour = [](const ButtonSnapshot& button) { return !IsWayOn(button); };
    // In three cases of ten the detours stay in the choice, so a way on that leads nowhere cannot
    // hold the player for good.
    if (!std::ranges::all_of(buttons, isDetour) && dice.Value() < 0.7f)
        std::erase_if(buttons, isDetour);
    // Some popups close at a tap anywhere.
    game.Tap(buttons.empty() ? Vec2(game.Devices().display.size) * Vec2(0.5f, 0.9f) : dice.Pick(buttons).at);
}

void PeelSensibly(Playtest& game, Random& dice) {
    const Handle<TapeManager> model = ModelInPlay();
    if (!model)
        return;
    std::vector<const TapeView*> tapes = BestTapes(*model);
    dice.Shuffle(tapes);
    // In shuffled order, the first tape with a point to tap is taken, so repeated calls do not
    // insist on the same one.
    for (const TapeView* tape : tapes) {
        if (const std::optional<Vec2> point = FindTapPoint(*model, *tape)) {
            game.Tap(*point);
            return;
        }
    }
    // Whatever is in view next time is tapped then, because this tape may be gone after any number of frames.
    const Vec2 middle = Vec2(game.Devices().display.size) / 2.0f;
    game.Drag(middle, middle + dice.InsideUnitCircle() * 200.0f, 3);
}

// Gets the game out of any screen and peels one tape, as proof that play can continue. Fingers
// that are still down are lifted first, since they would mix with the taps.
void PlayOn(Playtest& game, Random& dice) {
    for (int finger = 0; finger < MostFingers; ++finger) {
        if (game.Devices().input.IsDown(finger))
            game.Up(finger);
    }
    // A tape that is on its way already proves nothing.
    game.RunFrames(FramesPerStep);
    WaitFor(game, "the trays to come to rest", [] { return !IsBusy(); });

    for (int step = 0; step < MostSteps; ++step) {
        // Read anew in each step, since the count belongs to the current level and is 0 without
        // one.
        const int before = CompletedTapes();
        if (GameManager::HasInstance() && OpenScreens().empty())
            StepInLevel(game, dice);
        else
            PressOnward(game, dice);
        if (game.RunUntil([before] { return CompletedTapes() > before; }, FramesPerStep)) {
            // The caller gets the game back only once the level's buttons can be used.
            WaitFor(game, "the level's buttons", CanUseButtons);
            return;
        }
        // Happens once, at step 150, which leaves the other half of the steps to use the energy
        // that has come back.
        if (step == StepsBeforeWaiting)
            game.Away(SecondsToWait());
    }
    throw Failure("the player cannot go on from here: " + DescribeWhatShows());
}

} // namespace peelbox::soak
