/*
 * Plays the game with random input under audit, so that one seed decides a whole run. `Play` opens
 * a `Session`, stores a starting profile and lets a `RandomPlayer` act until the frames are used
 * up, breaking off at intervals for `PlayOn` to prove that a player can still get ahead. A single
 * `Random` is shared by all of these, so an added or moved draw changes what a seed plays.
 * `PlayTwice` also repeats the written script and compares what both games showed, and the tally
 * gathers names that `FindUnreached` holds against `Goals`.
 */
#include "soak/play/RandomPlay.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/level/GameManager.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/RollPath.h"
#include "game/trays/ColorTraySystem.h"
#include "playtest/driver/Snapshot.h"
#include "soak/play/Session.h"
#include "soak/play/SoberPlayer.h"

#include <algorithm>
#include <filesystem>

namespace peelbox::soak {

using namespace engine;

namespace {

// Width over height is 0.5625, 0.45 and 0.75, so the layout is met in a common, a narrow and a
// wide shape.
constexpr Size2 Sizes[] = {{540, 960}, {540, 1200}, {720, 960}};
/// From a fresh install, through the levels that introduce a booster or an offer, to the late and the looping ones.
constexpr std::pair<int, int> FirstLevels[] = {{1, 1}, {2, 7}, {8, 15}, {16, 57}, {58, 61}, {62, 500}};
constexpr int CoinsAtStart[] = {0, 90, 200, 5000};
// Upper bounds in seconds, from one second to 400 days. `AnyDuration` picks one of them first and
// then a time below it.
constexpr int Durations[] = {1, 20, 600, 1800, 7200, 86'400, 400 * 86'400};
// Counted from the end of the last proof, not from its start.
constexpr int FramesBetweenProofs = 1500;
// A run shorter than this gets no looks at all, since the division in `PlayAtRandom` rounds down
// to 0.
constexpr int FramesBetweenLooks = 4000;
constexpr int FramesBetweenComparisons = 750;

// Each must match a tally key letter for letter, or it is reported as unreached however often the
// thing happens. "restarts" is also the name of a gesture in `Fidget`, which counts it.
constexpr std::string_view Goals[] = {"wins",
                                      "losses",
                                      "revives",
                                      "payments",
                                      "restarts",
                                      "levels begun",
                                      "loop levels begun",
                                      "booster broom",
                                      "booster hammer",
                                      "booster scissors",
                                      "screen BuyBooster",
                                      "screen CollectionBig",
                                      "screen IntroduceBooster",
                                      "screen Lose",
                                      "screen NoAds",
                                      "screen PurchaseSuccess",
                                      "screen Rating",
                                      "screen RefillLife",
                                      "screen Revive",
                                      "screen Settings",
                                      "screen Shop",
                                      "screen SpecialDeals",
                                      "screen Win",
                                      "screen YouSure"};

// The seed picks the range of levels directly, and the dice pick the level within it: seed 8 gives
// 8 % 6 = 2, so a level from 8 to 15. This must come before the first frame that the session runs.
void ChooseProfile(Session& session, std::uint64_t seed, Random& dice) {
    const auto [lowest, highest] = FirstLevels[seed % std::size(FirstLevels)];
    // Every sixth seed stores nothing and draws nothing here, which leaves the game as a fresh
    // install.
    if (highest == 1)
        return;
    session.Store("save_progress_level", dice.Range(lowest, highest + 1));
    session.Store("save_user_tutorial_done", 1);
    session.Store("tut_game_play", 1);
    session.Store("start_coin", 1);
    session.Store("save_user_coin", CoinsAtStart[dice.Range(0, std::ssize(CoinsAtStart))]);
    // `Range` excludes its upper end, so this is 0 to 5, and the boosters below are 0 to 3. Zero
    // is wanted too, as the player then starts without any.
    session.Store("save_user_energy", dice.Range(0, 6));
    for (const char* booster : {"save_user_hammer", "save_user_scissor", "save_user_broom"})
        session.Store(booster, dice.Range(0, 4));
}

/// The moments in which a popup that the player opens meets one that the level does.
bool IsLevelAboutToEnd() {
    GameManager& level = GameManager::Instance();
    const TapeManager* model = level.GetTapeManager();
    const ColorTraySystem* trays = level.GetColorTraySystem();
    return model && trays && IsBusy() &&
           (model->GetRemainingTapeCount() <= 1 || trays->GetAvailableQueueSlotCount() == 0);
}

/// Does whatever fingers, a window and a clock can do. Its moods decide how much of that makes sense.
class RandomPlayer {
public:
    RandomPlayer(Playtest& game, Random& dice, Tally& tally) : _game(game), _dice(dice), _tally(tally) {}

    // One act, and mostly a wait after it. The mood decides whether it goes to the model, and
    // whether it is a sensible tap there. Over an open screen one act in ten presses onward, and
    // the rest fidget.
    void Act() {
        if (Chance(0.01f))
            ChangeMood();
        const bool isAtModel = GameManager::HasInstance() && OpenScreens().empty();
        if (isAtModel && IsLevelAboutToEnd() && Chance(0.5f))
            Chance(0.5f) ? TapButton() : TapTwoAtOnce();
        else if (isAtModel && Chance(_diligence))
            Chance(_skill) ? PeelSensibly(_game, _dice) : TapAnyTape();
        else if (!isAtModel && Chance(0.1f))
            PressOnward(_game, _dice);
        else
            Fidget();
        // The wait is 1 to 19 frames, or in one case of ten 1 to 89. When it is skipped, the next
        // act meets the game in whatever state this one left it.
        if (!Chance(_haste))
            _game.RunFrames(_dice.Range(1, Chance(0.1f) ? 90 : 20));
    }

private:
    // The weight is a share of the sum of all weights, not a percentage.
    struct Gesture {
        std::string_view name;
        int weight;
        void (RandomPlayer::*make)();
    };

    bool Chance(float probability) { return _dice.Value() < probability; }
    Vec2 AnyPoint() { return glm::floor(Vec2{_dice.Value(), _dice.Value()} * Vec2(_game.Devices().display.size)); }
    // Choosing the bound first makes short and long times come up alike, where one draw up to 400
    // days would hardly ever give seconds. A bound of 20 gives 1 to 20, and the 1 added keeps the
    // result from being 0.
    int AnyDuration() { return _dice.Range(0, Durations[_dice.Range(0, std::ssize(Durations))]) + 1; }

    // The three are drawn apart from each other, so a player can be skilled and hasty, or diligent
    // and clumsy.
    void ChangeMood() {
        _diligence = Chance(0.2f) ? 0.5f : 0.95f;
        _skill = Chance(0.3f) ? 0.1f : 0.95f;
        _haste = Chance(0.3f) ? 0.9f : 0.1f;
    }

    void Fidget() {
        // The weights add up to 267, so a restart is one fidget in 267 and a tap on a button
        // nearly one in two.
        static constexpr Gesture Gestures[] = {
            {"taps on buttons", 120, &RandomPlayer::TapButton},
            {"taps anywhere", 24, &RandomPlayer::TapAnywhere},
            {"double taps", 30, &RandomPlayer::DoubleTap},
            {"taps with two fingers", 24, &RandomPlayer::TapTwoAtOnce},
            {"drags", 30, &RandomPlayer::Drag},
            {"pinches", 10, &RandomPlayer::Pinch},
            {"long presses", 16, &RandomPlayer::HoldOrRelease},
            {"pauses", 6, &RandomPlayer::Pause},
            {"clock jumps", 6, &RandomPlayer::JumpClock},
            {"restarts", 1, &RandomPlayer::Restart},
        };
        int total = 0;
        for (const Gesture& gesture : Gestures)
            total += gesture.weight;
        int roll = _dice.Range(0, total);
        // The roll is used up weight by weight: 130 less 120 leaves 10, and 10 less 24 falls below
        // 0, which chooses "taps anywhere". As the roll is below the total, the search always
        // finds a gesture. The predicate changes `roll`, so it has to see the gestures once each
        // and in order.
        const Gesture& chosen =
            *std::ranges::find_if(Gestures, [&](const Gesture& g) { return (roll -= g.weight) < 0; });
        // Counted before it is made, so a gesture that ends in a failure is in the tally too.
        ++_tally[std::string(chosen.name)];
        (this->*chosen.make)();
    }

    /// Where a button is, or now and then where one was a moment ago.
    Vec2 ButtonPoint() {
        // With no button in reach, or in one case of ten, the list from before stays and the tap
        // goes where a button used to be. A random point is used only until the first buttons have
        // been seen.
        std::vector<ButtonSnapshot> buttons = ButtonsInReach();
        if (!buttons.empty() && (_knownButtons.empty() || Chance(0.9f)))
            _knownButtons = std::move(buttons);
        return _knownButtons.empty() ? AnyPoint() : _dice.Pick(_knownButtons).at;
    }

    /// On a tape, be it blocked, hidden or on its way.
    Vec2 TapePoint() {
        const GameManager* level = GameManager::TryGetInstance();
        const TapeManager* model = level ? level->GetTapeManager() : nullptr;
        // The picked tape itself may be null, which ends in a random point like a missing level or
        // camera.
        const TapeView* tape = model && !model->Tapes().empty() ? _dice.Pick(model->Tapes()).Get() : nullptr;
        const std::vector<Vec3> line = tape ? TryGetAuthoredPolylineWorld(*tape) : std::vector<Vec3>();
        if (line.empty() || !Camera::Main())
            return AnyPoint();
        return glm::round(
            ScreenToPicture(_game.Devices().display, Camera::Main()->WorldToScreenPoint(_dice.Pick(line))));
    }

    Vec2 AnyTarget() { return Chance(0.7f) ? ButtonPoint() : TapePoint(); }

    void TapButton() { _game.Tap(ButtonPoint()); }
    void TapAnyTape() { _game.Tap(TapePoint()); }
    void TapAnywhere() { _game.Tap(AnyPoint()); }

    // Two to four taps on one point, even if what lay there goes away after the first. With 0
    // frames between down and up, the finger is lifted before any frame has seen it.
    void DoubleTap() {
        const Vec2 point = AnyTarget();
        for (int taps = _dice.Range(2, 5); taps > 0; --taps) {
            _game.Down(point);
            _game.RunFrames(_dice.Range(0, 3));
            _game.Up();
            _game.RunFrames(_dice.Range(1, 8));
        }
    }

    // Finger 0 goes down first and up first, while finger 1 is still held. The second target is
    // chosen after the frames between, so it may belong to a screen that has only just opened.
    // Half the time both fingers lift with no frame between.
    void TapTwoAtOnce() {
        _game.Down(AnyTarget());
        _game.RunFrames(_dice.Range(0, 2));
        _game.Down(AnyTarget(), 1);
        _game.RunFrames(_dice.Range(1, 4));
        _game.Up();
        _game.RunFrames(Chance(0.5f) ? 0 : _dice.Range(1, 20));
        _game.Up(1);
        _game.RunFrames();
    }

    void Drag() {
        const Vec2 from = Chance(0.3f) ? AnyTarget() : AnyPoint();
        // Nothing holds the end within the display, so a drag may leave it.
        const Vec2 to = from + glm::round(_dice.InsideUnitCircle() * 500.0f);
        _game.Drag(from, to, _dice.Range(1, 16));
    }

    // The fingers mirror each other about the middle. Their start and end are drawn separately, so
    // the pair turns as well as closing or spreading.
    void Pinch() {
        const Vec2 middle = AnyPoint();
        const Vec2 from = _dice.InsideUnitCircle() * 200.0f;
        const Vec2 to = _dice.InsideUnitCircle() * 200.0f;
        const int frames = _dice.Range(2, 20);
        _game.Down(middle + from);
        _game.Down(middle - from, 1);
        for (int frame = 1; frame <= frames; ++frame) {
            _game.RunFrames();
            // Frame 1 of 20 has gone a twentieth of the way, and the last frame arrives exactly at
            // `to`.
            const Vec2 reach = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
            _game.Move(middle + reach);
            _game.Move(middle - reach, 1);
        }
        _game.Up();
        _game.Up(1);
        _game.RunFrames();
    }

    /// A third finger stays down through whatever comes next, or for long enough to count as a hold.
    void HoldOrRelease() {
        // Fingers 0 and 1 belong to the other gestures, which would otherwise lift this one. The
        // acts below can come back here and then find it down, in which case they only lift it.
        // That is why it is looked at again before the end.
        constexpr int Finger = 2;
        if (!_game.Devices().input.IsDown(Finger)) {
            _game.Down(AnyTarget(), Finger);
            _game.RunFrames(_dice.Range(1, 150));
            for (int acts = _dice.Range(0, 4); acts > 0; --acts)
                Act();
        }
        if (_game.Devices().input.IsDown(Finger))
            _game.Up(Finger);
    }

    void Pause() { _game.Away(AnyDuration()); }
    void JumpClock() {
        const int seconds = AnyDuration();
        _game.ShiftClock(Chance(0.5f) ? seconds : -seconds);
    }
    void Restart() { _game.Restart(); }

    Playtest& _game;
    Random& _dice;
    Tally& _tally;
    // Kept across screens and restarts.
    std::vector<ButtonSnapshot> _knownButtons;
    /// The chances that it attends to the model, that it picks a good tape there, and that it does not wait after.
    float _diligence = 0.95f;
    float _skill = 0.95f;
    float _haste = 0.1f;
};

// The order of draws is the size, the profile and then the play. The loop ends only with a proof,
// so a run that returns has shown that its last state could be played on from.
std::vector<std::string> Play(std::uint64_t seed, int frames, int looks, const std::string& scriptPath, Tally& tally) {
    // The game's own dice start from the seed itself.
    Random dice(~seed);
    Session session(seed, Sizes[dice.Range(0, std::ssize(Sizes))], scriptPath, tally);
    ChooseProfile(session, seed, dice);
    session.Game().RunFrames();

    RandomPlayer player(session.Game(), dice, tally);
    for (std::int64_t provenAt = 0; provenAt < frames;) {
        player.Act();
        // Spreads the looks evenly without a counter of its own: with 8000 frames and 2 looks,
        // they fall due at frames 4000 and 8000.
        if (session.Frames() * looks >= (std::ssize(session.Sights()) + 1) * frames)
            session.Look();
        // With 4000 frames and a first proof that ends at 1700, the next is due at 3200, and the
        // one after at 4000 at the latest.
        if (session.Frames() >= std::min<std::int64_t>(provenAt + FramesBetweenProofs, frames)) {
            PlayOn(session.Game(), dice);
            ++tally["ways on found"];
            provenAt = session.Frames();
        }
    }
    session.Quit();
    return session.Sights();
}

} // namespace

void PlayAtRandom(std::uint64_t seed, int frames, const std::string& scriptPath, Tally& tally) {
    Play(seed, frames, /*looks=*/frames / FramesBetweenLooks, scriptPath, tally);
    // A failure is thrown past this line, which is what leaves the script behind.
    std::filesystem::remove(scriptPath);
}

// The counts of both games go to a tally of their own, from which only the frames are passed on.
void PlayTwice(std::uint64_t seed, int frames, const std::string& scriptPath, Tally& tally) {
    Tally reached;
    const std::vector<std::string> first =
        Play(seed, frames, /*looks=*/frames / FramesBetweenComparisons + 1, scriptPath, reached);
    const std::vector<std::string> second = Replay(scriptPath, /*playsOn=*/false, reached);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // `at` throws if the second game has fewer sights than the first.
        if (first[i] != second.at(i))
            throw Failure(fmt::format("the first game showed\n{}\nand the second\n{}", first[i], second[i]));
    }
    tally["frames"] = reached["frames"];
    tally["states and pictures compared"] = Count(first);
    std::filesystem::remove(scriptPath);
}

// A key counts as reached by being there, whatever its number. The views point into `Goals`, so
// they outlive the tally.
std::vector<std::string_view> FindUnreached(const Tally& tally) {
    std::vector<std::string_view> unreached;
    std::ranges::copy_if(Goals, std::back_inserter(unreached),
                         [&](std::string_view goal) { return !tally.contains(goal); });
    return unreached;
}

} // namespace peelbox::soak
