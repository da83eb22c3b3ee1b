#pragma once

#include "engine/core/Data.h"
#include "engine/core/Log.h"

namespace peelbox {

class CommandLine;
class Playtest;

/// Carries out the commands of docs/playtest.md. It collects the log for as long as it lives.
class Interpreter {
public:
    explicit Interpreter(Playtest& game);

    /// Answers with one line of JSON, also when the command is bad or fails.
    std::string Run(std::string_view line);
    /// Also once the game has ended itself.
    bool HasQuit() const { return _hasQuit; }
    /// Why the game ended itself; empty while it has not.
    const std::string& Failure() const { return _failure; }

private:
    void Dispatch(CommandLine& line, engine::Json& answer);
    void Store(CommandLine& line, engine::Json& answer);
    void Frames(CommandLine& line, engine::Json& answer);
    void Down(CommandLine& line, engine::Json& answer);
    void Move(CommandLine& line, engine::Json& answer);
    void Up(CommandLine& line, engine::Json& answer);
    void Tap(CommandLine& line, engine::Json& answer);
    void Press(CommandLine& line, engine::Json& answer);
    void Key(CommandLine& line, engine::Json& answer);
    void Type(CommandLine& line, engine::Json& answer);
    void Away(CommandLine& line, engine::Json& answer);
    void Clock(CommandLine& line, engine::Json& answer);
    void Restart(CommandLine& line, engine::Json& answer);
    void Shot(CommandLine& line, engine::Json& answer);
    void Log(CommandLine& line, engine::Json& answer);
    void Solve(CommandLine& line, engine::Json& answer);
    void State(CommandLine& line, engine::Json& answer);
    void Quit(CommandLine& line, engine::Json& answer);

    Playtest& _game;
    std::vector<std::string> _lines;
    int _errors = 0;
    bool _hasQuit = false;
    std::string _failure;
    engine::LogSink _sink;
};

} // namespace peelbox
