#pragma once

#include "engine/core/Math.h"

#include <span>
#include <stdexcept>
#include <string>

namespace peelbox {

/// A command line that the program cannot follow.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks a command line, flag by flag. What does not fit throws a `UsageError`.
class Arguments {
public:
    Arguments(int count, char** values) : _rest(std::span(values, count).subspan(count > 0 ? 1 : 0)) {}

    /// Goes on to the next flag; false after the last.
    bool Next();
    bool Is(std::string_view flag) const { return _flag == flag; }

    /// These take the word after the present flag.
    std::string Value();
    engine::Size2 SizeValue();

    [[noreturn]] void FailNeeding(std::string_view what) const;
    [[noreturn]] void FailAsUnknown() const;

private:
    std::string Take();

    std::span<char*> _rest;
    std::string _flag;
};

/// Runs a program's body. A failure becomes one line on standard error, and an exit code of 2 for bad usage or else 1.
int RunProgram(std::string_view name, Arguments arguments, void (*body)(Arguments));

} // namespace peelbox
