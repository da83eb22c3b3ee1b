/*
 * Feeds the game what it keeps in its key-value store, either the player's record or loose
 * settings. Samples of both come from real play: a game is started at a level, won at once, and
 * its store read. The feeders that start a game fill its store before the first frame, so that it
 * loads from there, and then play through to a win; FeedRecord stays with parsing and writing.
 */
#include "soak/inputs/StoreLoaders.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Strings.h"
#include "game/data/save/SaveJson.h"
#include "game/framework/Core.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "playtest/driver/Snapshot.h"
#include "soak/harness/Watching.h"

namespace peelbox::soak {

using namespace engine;

namespace {

constexpr std::string_view RecordKey = "save:data:default:data";
constexpr std::string_view TunedLevels = R"(swap_level Level_4
spawn_point_test {"data":[{"Level":8,"Progresses":[{"Progress":0,"Minimum":1,"Maximum":4,"Priority":1}]}]}
)";

/// Each frame is as long as the engine lets one be, which gets through the waits several times as fast.
void HurryUntil(Playtest& game, std::string_view what, const std::function<bool()>& condition) {
    // Patience is still counted in frames, so longer frames also stretch the game time that a wait
    // allows.
    WaitFor(game, what, [&] {
        game.Devices().clock.Advance(World::MaxFrameSeconds);
        return condition();
    });
}

/// From the start, through Home, into a level, and on to its win.
void PlayThrough(Playtest& game) {
    HurryUntil(game, "the game to load", [] { return CurrentHoldings().has_value(); });
    game.RunFrames(2);
    // The game can also start straight in "Game"; then there is nothing to load.
    if (Scenes().ActiveScene() == "Home")
        Core::Load("Game");
    HurryUntil(game, "the level or its introduction to begin",
               [] { return IsGameState(GameStateEnum::Playing) || FindButton("btnClaim") || FindButton("btnUse"); });
    // The win is declared rather than played for, and gets two frames before the game quits.
    GameManager::Instance().HandleWin();
    game.RunFrames(2);
    game.Quit();
}

/// What the store holds after some play.
CachedStore::Values StoreAfterWinning(int level, const Content& content) {
    const ErrorLines quiet;
    Playtest game({.launch = {.contentFolders = content}});
    SkipToLevel(game.Store(), level);
    PlayThrough(game);
    return game.Devices().store.Entries();
}

std::string RemoteSettingLines(const Content& content) {
    std::string lines;
    const std::optional<Document> defaults = ResourceStore(content).ReadDocument("remoteconfig/RemoteConfigData");
    for (const Data& setting : defaults.value().Root().At("data").Items()) {
        const std::string_view value = setting.At("defaultValue").AsString();
        // A setting "true" is written as 1, which FeedSettings then stores as an integer.
        lines += fmt::format("{} {}\n", setting.At("variableName").AsString(), value == "true" ? "1" : value);
    }
    return lines;
}

} // namespace

std::vector<std::string> RecordSamples(const Content& content) {
    std::vector<std::string> records;
    for (const int level : {1, 8, 64})
        records.push_back(std::get<std::string>(StoreAfterWinning(level, content).find(RecordKey)->second));
    return records;
}

void FeedRecord(std::string_view input, const Content& /*content*/) {
    std::optional<UserData> record;
    try {
        record = ParseUserData(input);
    } catch (const std::exception&) {
        return;
    }
    if (!record)
        return;
    const std::string written = ToJson(*record);
    // Compared with the first writing and not with the input, which may be spaced differently and
    // still be sound.
    if (const std::optional<UserData> again = ParseUserData(written); !again || ToJson(*again) != written)
        throw Failure("this record does not read back as it was written: " + written);
}

void FeedSave(std::string_view input, const Content& content) {
    // Declared before the game, so that errors during its construction count too.
    ErrorLines errors;
    Playtest game({.launch = {.contentFolders = content}});
    game.Store().SetString(RecordKey, input);
    PlayThrough(game);
    errors.RequireNone();
}

std::vector<std::string> SettingsSamples(const Content& content) {
    std::string lines =
        RemoteSettingLines(content) + "LOSE_GAME 1\nMIDDLE_GAME 1\nrewarded_shop_offer_progress_10505 2\n";
    for (const auto& [key, value] : StoreAfterWinning(8, content)) {
        const int* number = std::get_if<int>(&value);
        // The record has loaders of its own, so the settings leave it out.
        if (!key.starts_with(RecordKey))
            lines += fmt::format("{} {}\n", key, number ? std::to_string(*number) : std::get<std::string>(value));
    }
    return {lines, lines + std::string(TunedLevels)};
}

void FeedSettings(std::string_view input, const Content& content) {
    ErrorLines errors;
    Playtest game({.launch = {.contentFolders = content}});
    for (const std::string_view line : Split(input, '\n')) {
        // Only the first space parts key from value, and a line without one is all key with an
        // empty value. "LOSE_GAME 1" stores the integer 1, "swap_level Level_4" a text.
        const std::string_view key = line.substr(0, line.find(' '));
        const std::string_view value = Trim(line.substr(key.size()));
        if (const std::optional<int> number = ParseInt(value))
            game.Store().SetInt(key, *number);
        else
            game.Store().SetString(key, value);
    }
    try {
        PlayThrough(game);
    } catch (const Failure&) {
        // A level that never comes is accepted if an error was logged; without one, the failure
        // goes on. Errors alone, with the level reached, are no failure here, unlike in FeedSave.
        if (errors.Take().empty())
            throw;
    }
}

} // namespace peelbox::soak
