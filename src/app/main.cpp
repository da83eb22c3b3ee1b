/*
 * Runs the desktop game from its command line to its exit code. `main` hands `Play` to
 * `RunProgram`; `Play` reads the flags and then stops after a printed text, runs the smoke test,
 * or opens the devices and plays. In play, a world is launched and stepped frame by frame until
 * the player leaves or the world fails. A failure is shown in a box and thrown on, so that
 * standard error and the exit code tell of it too.
 */
#include "app/launch/Arguments.h"
#include "app/launch/Launch.h"
#include "app/launch/SmokeTest.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Strings.h"
#include "engine/device/desktop/DesktopDevices.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <random>

namespace {

using namespace engine;
using namespace peelbox;

constexpr std::string_view Usage = R"(usage: peelbox [FLAG...]
  --data-dir DIR   keep the saved game in DIR, not in $XDG_DATA_HOME/peelbox
  --size WxH       the window's size in pixels, such as 540x960
  --fullscreen     fill the screen
  --dev            turn the developer tools on
  --scene NAME     with --dev, start in dev/LevelDemo or dev/TweenTest
  --smoke-test     play through the screens without a window or your saved game, and print a report
  --version        print the version
  --help           print this text

Drag to turn the model, turn the wheel to zoom, and click a tape to peel it.
)";

/// For the player, when the game cannot go on: its own files, which would hold such texts, are what is damaged.
constexpr std::string_view DamagedGameText = "游戏文件已损坏，请重新安装游戏。";

/// A message box does not wrap its lines.
constexpr std::size_t BoxLineLength = 56;

// What the command line asks for. `ReadOptions` fills in the data folder, when no flag names one,
// and the content folders.
struct Options {
    std::string dataFolder;
    WindowOptions window{.title = "Peelbox"};
    LaunchOptions launch;
    bool isSmokeTest = false;
};

/// Nothing when a flag only asked for a text.
std::optional<Options> ReadOptions(Arguments arguments) {
    Options options;
    while (arguments.Next()) {
        // Acts as soon as the flag is met: a wrong flag before it still fails, while those after
        // it are not looked at.
        if (arguments.Is("--help") || arguments.Is("--version")) {
            fmt::print("{}", arguments.Is("--help") ? Usage : "peelbox " VERSION "\n");
            return std::nullopt;
        }
        if (arguments.Is("--data-dir"))
            options.dataFolder = arguments.Value();
        else if (arguments.Is("--size"))
            options.window.size = arguments.SizeValue();
        else if (arguments.Is("--fullscreen"))
            options.window.fullscreen = true;
        else if (arguments.Is("--dev"))
            options.launch.developerTools = true;
        else if (arguments.Is("--scene"))
            options.launch.scene = arguments.Value();
        else if (arguments.Is("--smoke-test"))
            options.isSmokeTest = true;
        else
            arguments.FailAsUnknown();
    }
    // Checked after the loop, so that `--dev` may stand on either side of `--scene`. Naming the
    // default scene passes without it.
    if (options.launch.scene != LaunchOptions().scene && !options.launch.developerTools)
        throw UsageError("--scene needs --dev");
    if (options.dataFolder.empty())
        options.dataFolder = UserDataFolder("peelbox");
    // Throws when there is no content, which is before a window opens.
    options.launch.contentFolders = FindContentFolders();
    return options;
}

// Reads from the resource store, so it has to run after `Launch`. Without the file the window's
// icon is left alone.
void ShowIcon(Window& window) {
    constexpr Size2 Size(128);
    if (const std::optional<std::string> svg = Resources().ReadBytes("peelbox.svg")) {
        const Bitmap icon = RasterizeSvg(*svg, Size);
        window.SetIcon(Size, {&icon.Pixels()->r, sizeof(Color32) * Size.x * Size.y});
    }
}

void RunUntilClosed(World& world, DesktopDevices& devices) {
    WindowInput& input = devices.input;
    for (input.Poll(); !input.IsQuitRequested() && !world.HasQuit() && world.Failure().empty(); input.Poll()) {
        world.SetFocused(input.IsFocused());
        world.SetPaused(input.IsMinimized());
        // A paused world gets no frames. `continue` still polls, so that a request to quit or a
        // restored window is noticed.
        if (world.IsPaused()) {
            input.Wait();
            continue;
        }
        world.RunFrame();
        devices.vibrator.Update();
        devices.window.Present();
        devices.window.WaitForNextFrame();
    }
    // Reached on each way out of the loop, also after a failure, whose text `RunGame` then throws.
    world.Quit();
}

/// Breaks `text` between words into lines of at most `length` characters, where the words allow.
std::string WrapWords(std::string_view text, std::size_t length) {
    std::string wrapped;
    std::size_t lineStart = 0;
    for (const std::string_view word : Split(text, ' ')) {
        // The 1 is for the space. With a length of 10, "the game" and "is" would need 8 + 1 + 2 =
        // 11, so "is" opens a new line. An empty line takes whatever word comes, so a word that is
        // too long gets a line to itself.
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > length) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (!wrapped.empty()) {
            wrapped += ' ';
        }
        wrapped += word;
    }
    return wrapped;
}

/// Throws when the game cannot go on from its files.
void RunGame(DesktopDevices& devices, const LaunchOptions& launch) {
    // The devices belong to the caller, so they outlive this world, and the window is still there
    // to show an error.
    World world(devices.All(), std::random_device()());
    Launch(world, launch);
    GetRenderer().SetBackend(MakeGlesBackend());
    ShowIcon(devices.window);
    RunUntilClosed(world, devices);
    if (!world.Failure().empty())
        throw std::runtime_error(world.Failure());
}

void Play(Arguments arguments) {
    const std::optional<Options> options = ReadOptions(std::move(arguments));
    if (!options)
        return;
    if (options->isSmokeTest) {
        RunSmokeTest(options->launch);
        return;
    }
    // Made outside the `try`, since the error box needs the window: if this fails, only standard
    // error tells.
    DesktopDevices devices(options->dataFolder, options->window);
    try {
        RunGame(devices, options->launch);
    } catch (const std::exception& failure) {
        // Whoever started the game from the desktop sees no standard error.
        devices.window.ShowErrorBox("Peelbox",
                                    fmt::format("{}\n\n{}", DamagedGameText, WrapWords(failure.what(), BoxLineLength)));
        // Passes the same exception on to `RunProgram`, which prints it and picks the exit code.
        throw;
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("peelbox", {argc, argv}, Play);
}
