/*
 * Turns the command line into options, builds a game without a window on top of a store, and then
 * answers commands from standard input line by line. The loop ends when a command quits, the input
 * runs out or the output fails. Size and clock are set on the game's devices after it is built but
 * before the first command. A failure that the interpreter has recorded is thrown only after the
 * game has quit, so that the shutdown still takes place.
 */
#include "app/launch/Arguments.h"
#include "engine/core/Strings.h"
#include "engine/device/desktop/SqliteStore.h"
#include "engine/device/desktop/Window.h"
#include "playtest/driver/Interpreter.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/TemporaryFolder.h"

#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace {

using namespace engine;
using namespace peelbox;

constexpr std::string_view Usage = R"(usage: playtest [FLAG...] < commands
Runs the game without a window. It reads one command a line and answers each with a line of JSON: see docs/playtest.md.
  --data-dir DIR   keep the saved game in DIR, not in a throw-away folder
  --assets DIR     use DIR in place of assets/
  --overlay DIR    look for content here first; may be repeated
  --scene NAME     start with this scene, not with Entry
  --size WxH       the picture's size (540x960)
  --seed N         of the game's random numbers (1)
  --clock TIME     the date and time at the start (2026-01-01T12:00:00)
  --no-draw        draw only for a shot
  --dev            turn the developer tools on
)";

// An empty `dataFolder` asks for a throw-away one. `size` and `clock` stay unset unless their
// flags are given, and the game's own values then stand.
struct Options {
    PlaytestOptions game{.drawsFrames = true};
    std::string dataFolder;
    std::optional<Size2> size;
    std::optional<std::int64_t> clock;
};

std::int64_t TimeValue(Arguments& arguments) {
    const std::string text = arguments.Value();
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // Saved first because timegm corrects the fields in place: 2026-02-30 becomes 2 March, so 30
    // no longer equals 2 and the time is refused. timegm also reads the time as UTC, whatever the
    // machine's time zone.
    const int day = time.tm_mday;
    const std::int64_t seconds = timegm(&time);
    // A day that the month does not have spills over into the next.
    if (!end || *end != '\0' || time.tm_mday != day)
        arguments.FailNeeding("a time such as 2026-01-01T12:00:00");
    return seconds;
}

// A negative seed is accepted and wraps round: -1 becomes the largest 64-bit value.
std::uint64_t SeedValue(Arguments& arguments) {
    const std::optional<std::int64_t> seed = ParseInt64(arguments.Value());
    if (!seed)
        arguments.FailNeeding("a whole number");
    return static_cast<std::uint64_t>(*seed);
}

std::string FolderValue(Arguments& arguments) {
    std::string folder = arguments.Value();
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("there is no folder " + folder);
    return folder;
}

/// Nothing when a flag only asked for a text.
std::optional<Options> ReadOptions(Arguments arguments) {
    Options options;
    LaunchOptions& launch = options.game.launch;
    std::string assetFolder;
    while (arguments.Next()) {
        if (arguments.Is("--help")) {
            // Flags after this one are not read, so mistakes in them go unreported.
            std::cout << Usage;
            return std::nullopt;
        }
        if (arguments.Is("--data-dir"))
            options.dataFolder = arguments.Value();
        else if (arguments.Is("--assets"))
            assetFolder = FolderValue(arguments);
        else if (arguments.Is("--overlay"))
            launch.contentFolders.push_back(FolderValue(arguments));
        else if (arguments.Is("--scene"))
            launch.scene = arguments.Value();
        else if (arguments.Is("--size"))
            options.size = LetterboxedSize(arguments.SizeValue());
        else if (arguments.Is("--seed"))
            options.game.seed = SeedValue(arguments);
        else if (arguments.Is("--clock"))
            options.clock = TimeValue(arguments);
        else if (arguments.Is("--no-draw"))
            options.game.drawsFrames = false;
        else if (arguments.Is("--dev"))
            launch.developerTools = true;
        else
            arguments.FailAsUnknown();
    }
    // Done after the loop because --assets may stand anywhere among the flags. Adding these
    // folders last leaves the overlays ahead of them, in the order given.
    for (std::string& folder : FindContentFolders(assetFolder))
        launch.contentFolders.push_back(std::move(folder));
    return options;
}

void Serve(Arguments arguments) {
    const std::optional<Options> options = ReadOptions(std::move(arguments));
    if (!options)
        return;
    // A reader that has gone must not keep the game from quitting in good order.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared before the store and the game so that it is destroyed after both; otherwise the
    // folder would vanish while the store still used it.
    std::optional<TemporaryFolder> throwAway;
    SqliteStore store(options->dataFolder.empty() ? throwAway.emplace().Path() : options->dataFolder);
    // The game gets a pointer to the store, which must outlive it.
    Playtest game(options->game, &store);
    if (options->size)
        game.Devices().display.size = *options->size;
    if (options->clock)
        game.Devices().clock.SetUniversalSeconds(*options->clock);

    Interpreter interpreter(game);
    // HasQuit is asked before reading, so no line is taken after the one that quits. Each answer
    // is flushed, since a program at the other end may wait for it before it sends more.
    for (std::string line; !interpreter.HasQuit() && std::cout && std::getline(std::cin, line);)
        std::cout << interpreter.Run(line) << '\n' << std::flush;
    game.Quit();
    if (!interpreter.Failure().empty())
        throw std::runtime_error(interpreter.Failure());
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("playtest", {argc, argv}, Serve);
}
