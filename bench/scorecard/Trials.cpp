/*
 * Drives the real game, a bare window or a saving player to a known point, then times or counts
 * the work there and returns it as named figures. Session moves the game along by running frames
 * until a condition holds, and throws when that takes too long. Its steps depend on order: a level
 * must be loaded before play is reached, and play must be reached before tapes are peeled. The
 * renderer's backend and its drawing switch are shared state that several steps change, so a trial
 * sets them just before it measures.
 */
#include "scorecard/Trials.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/device/desktop/Window.h"
#include "engine/render/Renderer.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/tape/TapeManager.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Snapshot.h"
#include "scorecard/BareFrame.h"
#include "support/HeaviestLevel.h"
#include "support/Memory.h"
#include "support/SavingPlayer.h"

#include <algorithm>
#include <chrono>

namespace {

using namespace engine;
using namespace peelbox;

// Counted in frames: thirty seconds' worth at the playtest's rate.
constexpr int Patience = 30 * Playtest::FramesPerSecond;
constexpr int PeelsAtOnce = 3;
constexpr int Rounds = 30;
constexpr int LevelLoads = 200;
constexpr int SavesARound = 20;

template <class Work>
double MillisecondsOf(Work work) {
    const double start = NowMilliseconds();
    work();
    return NowMilliseconds() - start;
}

// Sorts its own copy and takes the sample at the rounded-down index: of 200 samples, the 99th
// percentile is index 198 and the median index 100. With no samples, `at` throws.
double Percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

/// The real game, for a player who has come as far as the heaviest level.
class Session {
public:
    // The progress is written before any frame has run.
    Session() {
        _game.Store().SetInt("save_progress_level", HeaviestLevel);
        _game.Store().SetInt("tut_game_play", 1);
    }

    void RunFrames(int count = 1) { _game.RunFrames(count); }

    void ReachFirstPicture() {
        Require(_game.RunUntil([] { return GetRenderer().DrawCalls() > 0; }, Patience));
    }

    void ReachHome() {
        Skip([] { return Scenes().ActiveScene() == "Home"; });
        RunFrames(2 * Playtest::FramesPerSecond);
    }

    /// Up to the end of the first frame that shows its model and trays.
    void LoadLevel(int level) {
        UserLevelInfo::Instance().SetLevel(level);
        const auto load = Scenes().Load("Game");
        Require(_game.RunUntil([&] { return load->isDone; }, Patience));
        // As the game's own scene changes do, behind their fades.
        Resources().ReleaseUnused();
        // A finished scene load does not yet mean that there is a model, hence the second wait.
        Require(_game.RunUntil([] { return Model() != nullptr; }, Patience));
        RunFrames();
    }

    void ReachPlay() {
        // Play must have begun and four seconds of the game's time must have passed, whichever
        // comes later.
        const double restedAt = Time().now + 4;
        Skip([=] { return IsGameState(GameStateEnum::Playing) && Time().now > restedAt; });
    }

    /// Taps three tapes, and turns the model for as long as they all peel. Returns what each of those frames took.
    std::vector<double> TurnWhilePeeling() {
        std::vector<TapeSnapshot> tapes = TakeSnapshot().tapes;
        // Only tapes that are free and have a point on the screen can be tapped. If fewer than
        // three are left, `at` below throws.
        std::erase_if(tapes, [](const TapeSnapshot& tape) { return tape.blocked || !tape.at; });
        Dice().Shuffle(tapes);
        for (int tape = 0; tape < PeelsAtOnce; ++tape)
            _game.Tap(*tapes.at(tape).at);

        std::vector<double> frames;
        // The finger starts near the left edge, at (16.2, 768) in a picture of 540 by 960, and
        // moves 10 to the right each frame.
        Vec2 finger = Vec2(PictureSize) * Vec2(0.03f, 0.8f);
        _game.Down(finger);
        // The loop ends as soon as one of the three is done, so each sample has the same load. If
        // they are not all peeling after the taps, no samples come back.
        while (PeelingTapes() == PeelsAtOnce) {
            _game.Move(finger += Vec2(10, 0));
            frames.push_back(MillisecondsOf([&] { RunFrames(); }));
        }
        _game.Up();
        return frames;
    }

    double AllocationsInAnIdleFrame() {
        constexpr int Frames = 120;
        // These frames are not counted; they let one-time allocations happen first.
        RunFrames(Frames);
        // The driver allocates for itself, so the frames are put together but not handed to it.
        GetRenderer().SetBackend(MakeNullBackend());
        const std::int64_t before = AllocationCount();
        RunFrames(Frames);
        const std::int64_t allocations = AllocationCount() - before;
        // The real backend returns and draws one frame, so a caller that reads the draw calls next
        // gets those of a real frame.
        GetRenderer().SetBackend(MakeGlesBackend());
        RunFrames();
        // An average, so that rare allocations show too: 6 over 120 frames give 0.05.
        return static_cast<double>(allocations) / Frames;
    }

private:
    static void Require(bool hasHappened) {
        if (!hasHappened)
            throw std::runtime_error("the game did not get to where it is measured");
    }

    // Null until the level's manager exists and has its tapes' manager; LoadLevel waits on exactly
    // this.
    static const TapeManager* Model() {
        const GameManager* level = GameManager::TryGetInstance();
        return level ? level->GetTapeManager() : nullptr;
    }

    // Needs a loaded model, as it does not check for null.
    static std::ptrdiff_t PeelingTapes() {
        return std::ranges::count_if(Model()->Tapes(),
                                     [](const TapeView* tape) { return Model()->IsTapeAnimating(tape); });
    }

    /// Runs frames without drawing them.
    void Skip(const std::function<bool()>& until) {
        // One session skips many times, so Start is called again on a game that is already
        // running.
        _game.Start();
        GetRenderer().SetDrawsFrames(false);
        Require(_game.RunUntil(until, Patience));
        // Drawing is on after every successful skip, whatever it was before. Whoever wants undrawn
        // frames must switch it off afterwards.
        GetRenderer().SetDrawsFrames(true);
    }

    // Declared before the game, so that it is in place while the game is built and outlives it.
    LogSink _errorsOnly{[](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            fmt::print(stderr, "{}\n", line);
    }};
    Playtest _game{{.launch = {.contentFolders = FindContentFolders()}, .drawsFrames = true}};
};

void Append(std::vector<double>& samples, const std::vector<double>& more) {
    samples.insert(samples.end(), more.begin(), more.end());
}

} // namespace

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The braces evaluate in order, so the time is taken before the memory is read and does not
// include that.
Figures StartBareWindow() {
    const Window window({.size = PictureSize, .offscreen = true});
    BareFrame().Draw();
    return {{"firstFrameAt", NowMilliseconds()}, {"peakMemory", PeakMegabytes()}};
}

Figures StartGame() {
    Session session;
    session.ReachFirstPicture();
    return {{"firstFrameAt", NowMilliseconds()}};
}

Figures PlayHeaviestLevel() {
    Figures figures;
    Session session;
    session.ReachHome();
    figures["homeAllocations"] = session.AllocationsInAnIdleFrame();
    figures["homeDrawCalls"] = GetRenderer().DrawCalls();

    // Another level comes first each time, so that nothing of this one is left in memory.
    for (const bool draws : {true, false}) {
        // LoadLevel leaves this switch alone, so it holds for both loads. The last pass leaves
        // drawing off, and ReachPlay turns it on again.
        GetRenderer().SetDrawsFrames(draws);
        session.LoadLevel(2);
        figures[draws ? "drawnLoad" : "load"] = MillisecondsOf([&] { session.LoadLevel(HeaviestLevel); });
    }
    session.ReachPlay();
    figures["levelAllocations"] = session.AllocationsInAnIdleFrame();

    // The three kinds of frame take turns, so that whatever else the machine does weighs on all alike.
    const BareFrame bareFrame;
    std::vector<double> bare;
    std::vector<double> drawn;
    std::vector<double> undrawn;
    // Sixty rounds: the even ones are drawn and the odd ones are not, which makes thirty of each,
    // and ten bare frames after each round make 600.
    for (int round = 0; round < 2 * Rounds; ++round) {
        const bool draws = round % 2 == 0;
        session.LoadLevel(HeaviestLevel);
        session.ReachPlay();
        // This has to follow ReachPlay, which ends with drawing switched on.
        GetRenderer().SetDrawsFrames(draws);
        Append(draws ? drawn : undrawn, session.TurnWhilePeeling());
        // The entry starts at zero and keeps the highest count that any round ended with.
        figures["levelDrawCalls"] = std::max<double>(figures["levelDrawCalls"], GetRenderer().DrawCalls());
        for (int frame = 0; frame < 10; ++frame)
            bare.push_back(MillisecondsOf([&] { bareFrame.Draw(); }));
    }
    figures["bareFrame"] = Percentile(bare, 50);
    figures["frame"] = Percentile(drawn, 50);
    figures["slowFrame"] = Percentile(drawn, 99);
    figures["undrawnFrame"] = Percentile(undrawn, 50);
    return figures;
}

Figures LoadManyLevels() {
    Session session;
    session.ReachHome();
    const auto peakOver = [&](int loads) {
        // Levels go round from 1 to 60: load 0 is level 1, load 59 is level 60, and load 60 is
        // level 1 again.
        for (int load = 0; load < loads; ++load)
            session.LoadLevel(load % HeaviestLevel + 1);
        return PeakMegabytes();
    };
    // A peak never falls, so after one pass over every level, whatever the next 200 loads add is
    // growth beyond what the levels need once.
    const double afterEachOnce = peakOver(HeaviestLevel);
    const double peak = peakOver(LevelLoads);
    return {{"peakMemory", peak}, {"growth", peak - afterEachOnce}};
}

Figures SaveAtLevels() {
    // The two levels take turns, so that whatever else the machine does weighs on both alike.
    std::map<int, std::vector<double>> saves;
    // Ten rounds of twenty saves give 200 samples for each level. Every round has a new player,
    // whose way up to the level is not timed.
    for (int round = 0; round < Rounds / 3; ++round) {
        for (const int level : {1000, 5000}) {
            SavingPlayer player;
            player.AdvanceTo(level);
            for (int save = 0; save < SavesARound; ++save)
                saves[level].push_back(MillisecondsOf([&] { player.EarnACoin(); }));
        }
    }
    return {{"saveAt1000", Percentile(saves[1000], 50)}, {"saveAt5000", Percentile(saves[5000], 50)}};
}
