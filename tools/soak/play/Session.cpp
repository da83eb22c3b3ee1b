/*
 * Runs one game under audit and keeps a script from which it can be repeated. As the game's
 * observer, a `Session` writes each command to the script before it takes effect, and counts the
 * frames after it in a line that it rewrites in place. `Replay` feeds such a script to a new
 * session that writes none, and its sights can then be compared with the first game's.
 */
#include "soak/play/Session.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "soak/play/SoberPlayer.h"

#include <cinttypes>

namespace peelbox::soak {

using namespace engine;

Session::Session(std::uint64_t seed, Size2 size, const std::string& scriptPath, Tally& tally)
    : _game(ShippedGame(seed)), _auditor(tally) {
    _game.Devices().display.size = size;
    _game.SetObserver(this);
    if (scriptPath.empty())
        return;
    WriteFile(scriptPath, fmt::format("# playtest --no-draw --seed {} --size {}x{}\n", seed, size.x, size.y));
    // Opening for output alone would empty the file, and appending would force every write to its
    // end, where `BeforeFrame` has to go back.
    _script.open(scriptPath, std::ios::in | std::ios::ate);
}

Session::~Session() {
    // While the log is still being kept.
    _game.Kill();
}

void Session::Store(std::string_view key, int value) {
    const std::string command = fmt::format("store {} {}", key, value);
    BeforeCommand(command);
    Run(command);
}

void Session::Look() {
    BeforeCommand("shot soak.png");
    const Bitmap picture = _game.Capture();
    // `std::hash` promises equal results only within one run of the program, so digests are for
    // comparing there.
    const std::string_view bytes(reinterpret_cast<const char*>(picture.Pixels()),
                                 sizeof(Color32) * picture.Size().x * picture.Size().y);
    _sights.push_back(fmt::format("frame {}, picture {:x}, {}", _frames, std::hash<std::string_view>()(bytes),
                                  _interpreter.Run("state")));
}

void Session::Run(std::string_view line) {
    if (line.starts_with("shot "))
        Look();
    else if (const std::string answer = _interpreter.Run(line); !answer.starts_with(R"({"ok":true)"))
        throw Failure(fmt::format("\"{}\" at frame {} answered {}", line, _frames, answer));
}

void Session::Quit() {
    _game.Quit();
    _auditor.CheckLog();
}

void Session::BeforeCommand(std::string_view command) {
    if (command == "restart")
        _auditor.ExpectRestart();
    // The next frame then starts a new "frames" line after this command.
    _framesInLine = 0;
    _script << command << '\n' << std::flush;
}

void Session::BeforeFrame() {
    if (++_frames % Playtest::FramesPerSecond == 0)
        ReportProgress();
    if (_framesInLine == 0)
        _framesLineAt = _script.tellp();
    // The number only grows, so the new line always covers the old one: "frames 10" over "frames
    // 9". Without a script the stream was never opened, and the writes do nothing.
    _script.seekp(_framesLineAt) << "frames " << ++_framesInLine << '\n' << std::flush;
}

std::vector<std::string> Replay(const std::string& scriptPath, bool playsOn, Tally& tally) {
    const std::string script = ReadFile(scriptPath);
    std::uint64_t seed = 0;
    Size2 size;
    if (std::sscanf(script.c_str(), "# playtest --no-draw --seed %" SCNu64 " --size %dx%d", &seed, &size.x, &size.y) !=
        3)
        throw std::runtime_error(scriptPath + " does not begin with its seed and size");

    Session session(seed, size, "", tally);
    for (const std::string_view line : Split(script, '\n')) {
        if (!IsBlank(line))
            session.Run(line);
    }
    if (Random dice(seed); playsOn)
        PlayOn(session.Game(), dice);
    session.Quit();
    return session.Sights();
}

} // namespace peelbox::soak
