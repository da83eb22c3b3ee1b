/*
 * Turns one line of text into calls on the Playtest and one line of JSON. Run hands the line to
 * Dispatch, which finds the handler by the first word; the handler takes the other words and may
 * add fields to the answer. Whatever is thrown on the way becomes an answer with "ok" false.
 * Handlers with a fixed set of words call End before they touch the game, so a line with a word
 * too many changes nothing. Meanwhile the log sink fills `_lines` and `_errors`, which Log and
 * State report.
 */
#include "playtest/driver/Interpreter.h"

#include "playtest/driver/CommandLine.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/SnapshotJson.h"
#include "playtest/driver/Solving.h"

#include <nlohmann/json.hpp>

namespace peelbox {

using namespace engine;

namespace {

// 3,153,600,000 seconds, which is more than a 32-bit int holds.
constexpr double LongestAbsenceSeconds = 100 * 365 * 86'400.0;

/// The last word of a finger's command, which may be left out.
int TakeFinger(CommandLine& line) {
    // Finger 0 is also the default of Playtest's own gestures.
    const int finger = line.IsEmpty() ? 0 : line.Count("FINGER");
    line.End();
    return finger;
}

// The integer is tried first, then the text; a key that has neither reads as null.
Json ReadValue(const KeyValueStore& store, const std::string& key) {
    if (const std::optional<int> number = store.FindInt(key))
        return *number;
    const std::optional<std::string> text = store.FindString(key);
    return text ? Json(*text) : Json();
}

void WriteValue(KeyValueStore& store, const std::string& key, const Json& value) {
    // The comparison catches integers that `get<int>` would cut down: 4294967296 becomes 0, which
    // differs from the double, so it is refused. A fraction such as 1.5 is no integer and is
    // refused as well.
    if (value.is_string())
        store.SetString(key, value.get<std::string>());
    else if (value.is_number_integer() && value.get<double>() == value.get<int>())
        store.SetInt(key, value.get<int>());
    else
        throw std::runtime_error("VALUE must be a JSON string or a 32-bit integer");
    // The value is already set when a failed flush throws.
    if (!store.Flush())
        throw std::runtime_error("the store could not be written");
}

} // namespace

// The sink's callback writes to `_lines` and `_errors`. `_sink` is the last member, so it is made
// after them and destroyed before them, and no log line can reach a member that is not there.
Interpreter::Interpreter(Playtest& game)
    : _game(game), _sink([this](LogLevel level, std::string_view line) {
          _lines.emplace_back(line);
          if (level == LogLevel::Error) {
              ++_errors;
              fmt::print(stderr, "error: {}\n", line);
          }
      }) {}

std::string Interpreter::Run(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        CommandLine words(line);
        Dispatch(words, answer);
    } catch (const GameFailure& failure) {
        // The answer is replaced as a whole, so fields that the handler had already written do not
        // appear beside the error. GameFailure is caught ahead of `std::exception`, its base,
        // because it alone also ends the session.
        answer = {{"ok", false}, {"error", failure.what()}};
        _failure = failure.what();
        _hasQuit = true;
    } catch (const std::exception& failure) {
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // This runs outside the `try`, so it must not throw on text that is not valid UTF-8: `replace`
    // puts a substitute character there. Line breaks inside strings are escaped, which keeps the
    // answer on one line.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Interpreter::Dispatch(CommandLine& line, Json& answer) {
    using Command = void (Interpreter::*)(CommandLine&, Json&);
    static constexpr std::pair<std::string_view, Command> Commands[] = {
        {"store", &Interpreter::Store}, {"frames", &Interpreter::Frames},   {"down", &Interpreter::Down},
        {"move", &Interpreter::Move},   {"up", &Interpreter::Up},           {"tap", &Interpreter::Tap},
        {"press", &Interpreter::Press}, {"key", &Interpreter::Key},         {"type", &Interpreter::Type},
        {"away", &Interpreter::Away},   {"shot", &Interpreter::Shot},       {"log", &Interpreter::Log},
        {"solve", &Interpreter::Solve}, {"state", &Interpreter::State},     {"quit", &Interpreter::Quit},
        {"clock", &Interpreter::Clock}, {"restart", &Interpreter::Restart},
    };

    const std::string wanted = line.Word("the command");
    // A line starting with '#' is a remark: it is answered with "ok" true and the rest is not
    // looked at.
    if (wanted.starts_with('#'))
        return;
    for (const auto& [name, command] : Commands) {
        if (name == wanted) {
            (this->*command)(line, answer);
            return;
        }
    }
    throw std::runtime_error("unknown command " + wanted);
}

// A KEY alone reads, a KEY with a VALUE writes. Text needs its JSON quotes: bare letters such as
// abc parse to a discarded value, which WriteValue refuses as neither string nor integer.
void Interpreter::Store(CommandLine& line, Json& answer) {
    const std::string key = line.Word("KEY");
    if (line.IsEmpty())
        answer["value"] = ReadValue(_game.Store(), key);
    else
        WriteValue(_game.Store(), key, Json::parse(line.Rest("VALUE"), nullptr, /*allow_exceptions=*/false));
}

void Interpreter::Frames(CommandLine& line, Json& /*answer*/) {
    const int count = line.Count("N");
    line.End();
    // RunFrames starts the game even for a count of 0, so `frames 0` has to stop here to do
    // nothing.
    if (count > 0)
        _game.RunFrames(count);
}

void Interpreter::Down(CommandLine& line, Json& /*answer*/) {
    // The point is read in a statement of its own, because the arguments of one call are evaluated
    // in no fixed order and the finger's word comes after it.
    const Vec2 point = line.Point();
    _game.Down(point, TakeFinger(line));
}

void Interpreter::Move(CommandLine& line, Json& /*answer*/) {
    const Vec2 point = line.Point();
    _game.Move(point, TakeFinger(line));
}

void Interpreter::Up(CommandLine& line, Json& /*answer*/) {
    _game.Up(TakeFinger(line));
}

void Interpreter::Tap(CommandLine& line, Json& /*answer*/) {
    const Vec2 point = line.Point();
    line.End();
    _game.Tap(point);
}

void Interpreter::Press(CommandLine& line, Json& /*answer*/) {
    const std::string name = line.Rest("BUTTON");
    // FindButton looks into the current world, so it is not asked while there is none. A press
    // therefore fails before the game has started, where a tap would start it.
    const std::optional<Vec2> point = _game.IsRunning() ? FindButton(name) : std::nullopt;
    if (!point)
        throw std::runtime_error("no tap would reach a button named " + name);
    _game.Tap(*point);
}

void Interpreter::Key(CommandLine& line, Json& /*answer*/) {
    _game.Devices().input.PressKey(line.Rest("NAME"));
}

void Interpreter::Type(CommandLine& line, Json& /*answer*/) {
    _game.Devices().input.Type(line.Rest("TEXT"));
}

void Interpreter::Away(CommandLine& line, Json& /*answer*/) {
    const double seconds = line.Number("SECONDS", 0, LongestAbsenceSeconds);
    line.End();
    _game.Away(seconds);
}

void Interpreter::Clock(CommandLine& line, Json& /*answer*/) {
    const double seconds = line.Number("SECONDS", -LongestAbsenceSeconds, LongestAbsenceSeconds);
    line.End();
    // ShiftClock takes whole seconds: 1.5 becomes 2 and -1.5 becomes -2.
    _game.ShiftClock(std::llround(seconds));
}

void Interpreter::Restart(CommandLine& line, Json& /*answer*/) {
    line.End();
    _game.Restart();
}

void Interpreter::Shot(CommandLine& line, Json& /*answer*/) {
    _game.Shot(line.Rest("FILE"));
}

void Interpreter::Log(CommandLine& line, Json& answer) {
    line.End();
    // Taking the lines empties the list, so the next `log` answers with later ones. `_errors` is
    // left alone and keeps counting.
    answer["lines"] = std::exchange(_lines, {});
    answer["sounds"] = _game.TakeSounds();
}

void Interpreter::Solve(CommandLine& line, Json& answer) {
    line.End();
    answer["won"] = SolveLevel(_game).won;
}

void Interpreter::State(CommandLine& line, Json& answer) {
    line.End();
    // Without a world the default Snapshot is written, which has no profile fields and a null game
    // state.
    WriteSnapshot(_game.IsRunning() ? TakeSnapshot() : Snapshot(), answer);
    answer["errors"] = _errors;
}

void Interpreter::Quit(CommandLine& line, Json& /*answer*/) {
    line.End();
    _game.Quit();
    // `_failure` stays as it is, so a caller can tell a quit that was asked for from a game that
    // ended itself.
    _hasQuit = true;
}

} // namespace peelbox
