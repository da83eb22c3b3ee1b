/*
 * Collects error lines from the log, reads what the player holds from the profile services, and
 * drives a Playtest with waits that give up. The waits poll a condition over frames of play, not
 * wall time, and when patience runs out they throw a Failure that describes the scene, screens and
 * buttons at that moment.
 */
#include "soak/harness/Watching.h"

#include "engine/assets/SceneLoader.h"
#include "engine/scene/World.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "playtest/driver/Snapshot.h"
#include "soak/harness/Jobs.h"

#include <fmt/format.h>

namespace peelbox::soak {

using namespace engine;

namespace {

constexpr int Patience = 30 * Playtest::FramesPerSecond;
constexpr int FramesBetweenPresses = 20;

bool HasStarted() {
    return Scenes().ActiveScene() == "Home" || Scenes().ActiveScene() == "Game";
}

} // namespace

// The sink appends to `_lines`, which the class declares before `_sink`: it exists before the
// first line arrives and outlives the sink.
ErrorLines::ErrorLines()
    : _sink([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error)
              _lines.append(_lines.empty() ? "" : "\n").append(line);
      }) {}

void ErrorLines::RequireNone() {
    // Quoting goes through Take(), so the lines are gone after the throw and a later call
    // complains only of newer ones.
    if (!_lines.empty())
        throw Failure("an error was logged: " + Take());
}

std::optional<Holdings> CurrentHoldings() {
    const auto* user = World::Current().FindService<UserInfo>();
    const auto* progress = World::Current().FindService<UserLevelInfo>();
    if (!user || !progress || !HasStarted())
        return std::nullopt;
    // A resource without an entry counts as 0, and a fraction is cut off: 2.9 becomes 2.
    const auto held = [user](ID id) {
        const ResourceData* entry = user->Resources().Find(ToInt(id));
        return entry ? TruncateToInt(entry->value) : 0;
    };
    return Holdings{progress->Level(), held(ID::Coin), held(ID::Hammer), held(ID::Scissor), held(ID::Broom)};
}

std::string Describe(const Holdings& holdings) {
    return fmt::format("level {}, {} coins, {} hammers, {} scissors, {} brooms", holdings.level, holdings.coins,
                       holdings.hammers, holdings.scissors, holdings.brooms);
}

PlaytestOptions ShippedGame(std::uint64_t seed) {
    return {.launch = {.contentFolders = FindContentFolders()}, .seed = seed};
}

void SkipToLevel(KeyValueStore& store, int level) {
    store.SetInt("save_progress_level", level);
    store.SetInt("save_user_tutorial_done", 1);
    store.SetInt("tut_game_play", 1);
}

std::string DescribeWhatShows() {
    const Snapshot state = TakeSnapshot();
    std::vector<std::string> buttons;
    buttons.reserve(state.buttons.size());
    for (const ButtonSnapshot& button : state.buttons)
        buttons.push_back(button.name);
    return fmt::format("scene {}, level {}, state {}, {} of {} tapes, screens [{}], buttons [{}]", state.scene,
                       state.level, state.gameState, state.completedTapes, state.totalTapes,
                       fmt::join(state.screens, ", "), fmt::join(buttons, ", "));
}

void WaitFor(Playtest& game, std::string_view what, const std::function<bool()>& condition) {
    if (!game.RunUntil(condition, Patience))
        throw Failure(fmt::format("waited in vain for {}: {}", what, DescribeWhatShows()));
}

void WaitForStart(Playtest& game) {
    WaitFor(game, "the game to load", HasStarted);
    game.RunFrames();
}

void PressUntil(Playtest& game, std::string_view button, const std::function<bool()>& condition) {
    // The condition is polled for 20 frames before each tap, so nothing is tapped if it comes to
    // hold by itself. A button out of reach costs a round of 20 frames and is looked for again in
    // the next.
    for (int waited = 0; !game.RunUntil(condition, FramesBetweenPresses); waited += FramesBetweenPresses) {
        if (waited > Patience)
            throw Failure(fmt::format("pressing {} led nowhere: {}", button, DescribeWhatShows()));
        if (const std::optional<Vec2> point = FindButton(button))
            game.Tap(*point);
    }
}

} // namespace peelbox::soak
