/*
 * Plays a level through simulated touches under the guidance of a solver. Once the introduction
 * and the lessons are over, play goes in rounds: wait for rest, build the solver's position from
 * the live model and trays, then peel tapes in the planned order. The predicted position advances
 * with each peel and is compared with the game. A mismatch or a tape out of reach ends the round,
 * and the next one plans afresh from what the game then shows. Between rounds only the tapes out
 * of reach and the count of mismatches are kept.
 */
#include "playtest/driver/Solving.h"

#include "engine/core/Lists.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Core.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/touch/TouchGate.h"
#include "game/screens/boosters/IntroduceBoosterManager.h"
#include "game/screens/tutorial/TutGamePlayController.h"
#include "game/screens/tutorial/TutGamePlayView.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/QueueSlot.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/Steering.h"
#include "solver/Players.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

namespace {

constexpr int Patience = 20 * Playtest::FramesPerSecond;
/// The queue is reported, and a loss found, only after several quiet frames.
constexpr int QuietFrames = 8;
/// The interface's mask outlasts the start of play by a little.
constexpr int BreatherFrames = Playtest::FramesPerSecond;
/// A carton hides what lay under it until it has fallen clear.
constexpr int FallFrames = 2 * Playtest::FramesPerSecond;
// Bounds the rounds in Play, so that a level whose plans keep going wrong still comes to an end.
constexpr int MostSetbacks = 100;

using Queue = std::vector<std::optional<TapeColorName>>;

GameManager& Level() {
    return *Handle(GameManager::TryGetInstance());
}

TapeManager& Model() {
    return *Handle(Level().GetTapeManager());
}

ColorTraySystem& Trays() {
    return *Handle(Level().GetColorTraySystem());
}

bool IsUnderWay() {
    return IsGameState(GameStateEnum::Preparing) || IsGameState(GameStateEnum::Playing);
}

// Locked trays are left out, so an index counts open trays only. A full tray is given as a default
// TrayState, and GameShows expects the solver's position to hold it in that form too.
std::vector<TrayState> OpenTrays() {
    std::vector<TrayState> trays;
    for (const ColorTraySystem::Tray& tray : Trays().ActiveTrays()) {
        if (!tray->IsLocked())
            trays.push_back(tray->IsFull() ? TrayState() : TrayState{tray->Color(), tray->CurrentTapeCount()});
    }
    return trays;
}

// An empty slot stays in the list as nullopt, so the length still tells how many slots can be
// used.
Queue UsableSlots() {
    Queue queue;
    for (const QueueSlot* slot : Trays().QueueSlots()) {
        if (const TapeVisual* tape = slot->OccupyingTape(); slot->IsUsable())
            queue.push_back(tape ? std::optional(tape->Color()) : std::nullopt);
    }
    return queue;
}

// Order counts: the same colours in other trays or slots are a mismatch.
bool GameShows(const solver::Position& position) {
    const auto isSame = [](const TrayState& a, const TrayState& b) { return a.color == b.color && a.count == b.count; };
    return std::ranges::equal(OpenTrays(), position.trays, isSame) && UsableSlots() == position.queue;
}

class Player {
public:
    explicit Player(Playtest& game) : _game(game) {}

    SolveResult Play() {
        // A level that exists but is not under way, such as one already won, is no error: nothing
        // is peeled, and the result tells whether the state is Win.
        if (!_game.RunUntil(IsUnderWay, Patience) && !GameStateManager::HasInstance())
            throw std::runtime_error("no level is being played");
        GetPastIntroduction();
        TakeLessons();
        for (int setbacks = 0; setbacks < MostSetbacks; ++setbacks) {
            Settle();
            // Settle also returns when the level has ended, so that is checked again before
            // planning.
            if (!IsUnderWay() || !Model().HasRemainingTapes() || !PlanAndPlay())
                break;
        }
        // The last tape leaves the model before the level is decided, so reading the state at once
        // could miss the win. A round that stopped for want of a plan skips this wait.
        if (!Model().HasRemainingTapes())
            WaitFor("the level to end", [] { return !IsUnderWay(); });
        return {IsGameState(GameStateEnum::Win), _surprises};
    }

private:
    void WaitFor(std::string_view what, const std::function<bool()>& condition) {
        if (!_game.RunUntil(condition, Patience))
            throw std::runtime_error("waited in vain for " + std::string(what));
    }

    // Any busy check sets the count back to 0, so it takes nine idle checks in a row to pass the
    // limit of eight.
    void Settle() {
        int quiet = 0;
        WaitFor("the trays to come to rest", [&] {
            quiet = IsBusy() ? 0 : quiet + 1;
            return quiet > QuietFrames || !IsUnderWay();
        });
    }

    void GetPastIntroduction() {
        const auto canPlay = [] { return !IsUnderWay() || (IsTouchOpen() && Core::IsNoMoreScreen()); };
        // The condition acts as well as tests: a check may press a button and run frames of its
        // own before it answers.
        WaitFor("the level to take touches", [&] {
            const IntroduceBoosterManager* introduction = IntroduceBoosterManager::TryGetInstance();
            if (introduction && introduction->IsInTutorial() && !IsBusy())
                PressIfInReach(Core::IsNoMoreScreen() && Level().IsLockedTouch() ? "btnUse" : "btnClaim");
            return canPlay();
        });
        _game.RunFrames(BreatherFrames);
    }

    // A button that is not found is no error, as the caller's next check looks again. The pause
    // after a tap keeps the same button from being pressed on every check.
    void PressIfInReach(std::string_view button) {
        if (const std::optional<Vec2> point = FindButton(button)) {
            _game.Tap(*point);
            _game.RunFrames(BreatherFrames);
        }
    }

    // One action is taken per check, chosen by the step that the view shows. Steps between
    // ThirdTap and Closing that ask for neither nudge nor tap are waited out.
    void TakeLessons() {
        WaitFor("the lessons to end", [this] {
            const TutGamePlayView* view = TutGamePlayView::TryGetInstance();
            if (!view || !view->IsTutorial() || view->Index() >= TutorialStep::Closing || !IsUnderWay())
                return true;
            if (view->Index() == TutorialStep::Hold || view->Index() == TutorialStep::Swipe) {
                Nudge(_game);
            } else if (view->Index() <= TutorialStep::ThirdTap) {
                const Node* pointedAt = TutGamePlayController::Instance().AllowedTape(static_cast<int>(view->Index()));
                if (!pointedAt || !Peel(pointedAt->Get<TapeView>()))
                    throw std::runtime_error("the lesson's tape cannot be peeled");
            }
            return false;
        });
    }

    /// Plays until the model is bare or the plan goes wrong. False when there is no plan.
    bool PlanAndPlay() {
        // The solver knows tapes by number, and `views` turns a number back into a tape. The
        // numbers belong to this graph alone, which is why _outOfReach keeps tapes and not
        // numbers.
        TapeManager::NumberedGraph model = Model().BuildGraph();
        const TapeList views(model.views.begin(), model.views.end());
        solver::Referee referee(
            {.graph = std::move(model.graph),
             .stuckPoints = DataManager::Instance().GetLevelProgressByLevel(UserLevelInfo::Instance().Level()),
             .quota = Model().SpSampleCountPerColor(),
             .tapesAlreadyDone = Level().GetLevelState()->CompletedTapes()});
        solver::Position position = referee.Resume(OpenTrays(), UsableSlots());
        std::vector<int> shunned;
        for (const TapeView* tape : _outOfReach)
            shunned.push_back(IndexOf(views, tape));

        // Without a plan the loop has nothing to do and the return empties _outOfReach. If that
        // held tapes, the result is true and the next round plans with none shunned; if that finds
        // no plan either, the result is false and Play stops.
        const std::optional<std::vector<int>> order = FindWinningOrder(referee, position, shunned);
        for (const int tape : order.value_or(std::vector<int>())) {
            // Must be worked out before referee.Peel changes the position: a tray one short of
            // TapesPerTray is about to be filled.
            const std::optional<int> tray = ChooseTrayForTape(position.trays, referee.ColorOf(tape));
            const bool fillsTray = tray && position.trays[*tray].count == TapesPerTray - 1;
            if (!Peel(views[tape])) {
                _outOfReach.push_back(views[tape]);
                break;
            }
            // A peel can uncover others, so earlier failures no longer count.
            _outOfReach.clear();
            referee.Peel(position, tape);
            // Other tapes may fly on while the next is peeled, but the next tray's colour must not be disturbed.
            if (fillsTray)
                Settle();
            // The winning position is not compared, so the last peel cannot count as a surprise.
            if (!position.IsWon() && !GameShows(position)) {
                ++_surprises;
                break;
            }
        }
        // A tape may only have been hidden by a falling carton, so one that cannot be done without is tried again.
        return order.has_value() || !std::exchange(_outOfReach, {}).empty();
    }

    /// Returns when the tape has left the model, or with false when it stays.
    bool Peel(const Handle<TapeView>& tape) {
        std::optional<Vec2> point = BringIntoView(_game, Model(), *tape);
        if (!point) {
            _game.RunFrames(FallFrames);
            point = BringIntoView(_game, Model(), *tape);
        }
        if (!point)
            return false;
        _game.Tap(*point);
        // The tape may be destroyed while this waits, so the handle is tested before each use. A
        // tape still listed after its animation was not peeled.
        WaitFor("the peel to end", [&] { return !tape || !Model().IsTapeAnimating(tape); });
        return !tape || !Contains(Model().Tapes(), tape.Get());
    }

    Playtest& _game;
    /// Since the last peel: free tapes that no tap could be found for.
    TapeList _outOfReach;
    // Counts mismatches only; a tape out of reach also ends a round but is not added here.
    int _surprises = 0;
};

} // namespace

SolveResult SolveLevel(Playtest& game) {
    game.Start();
    return Player(game).Play();
}

} // namespace peelbox
