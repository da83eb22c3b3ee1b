#pragma once

#include "playtest/driver/Interpreter.h"
#include "soak/play/Auditor.h"

#include <fstream>

namespace peelbox::soak {

/// One game under audit. All that is done to it is written down first, as a `playtest` script, so that even a crash
/// leaves the way to repeat it.
class Session : private PlaytestObserver {
public:
    /// With an empty `scriptPath` nothing is written.
    Session(std::uint64_t seed, engine::Size2 size, const std::string& scriptPath, Tally& tally);
    ~Session() override;

    Playtest& Game() { return _game; }
    std::int64_t Frames() const { return _frames; }

    void Store(std::string_view key, int value);
    /// Draws a picture, and notes it down with the state.
    void Look();
    /// One for each `Look`: the state, and a digest of the picture.
    const std::vector<std::string>& Sights() const { return _sights; }
    /// Carries out a line of a script, and throws when that fails. A shot is a `Look`, and writes no file.
    void Run(std::string_view line);
    void Quit();

private:
    void BeforeCommand(std::string_view command) override;
    void BeforeFrame() override;
    void AfterFrame() override { _auditor.CheckFrame(_game); }

    Playtest _game;
    Interpreter _interpreter{_game};
    /// After the interpreter, from which it takes the log.
    Auditor _auditor;
    std::vector<std::string> _sights;
    std::int64_t _frames = 0;

    std::ofstream _script;
    /// The script ends in a "frames" line, which starts here and is rewritten as it grows.
    std::streampos _framesLineAt;
    int _framesInLine = 0;
};

/// Repeats a script under audit, and answers its sights. Its first line is a comment that gives the seed and the size:
/// "# playtest --no-draw --seed 7 --size 540x960". With `playsOn`, it must end where a player can go on from.
std::vector<std::string> Replay(const std::string& scriptPath, bool playsOn, Tally& tally);

} // namespace peelbox::soak
