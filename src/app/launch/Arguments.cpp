/*
 * Walks the command line word by word and turns what escapes a program's body into an exit code.
 * `Next` keeps the flag, so that a later complaint can name it, and `Value` or `SizeValue` then
 * takes the word behind it.
 */
#include "app/launch/Arguments.h"

#include "engine/device/desktop/Window.h"

#include <fmt/core.h>

namespace peelbox {

bool Arguments::Next() {
    if (_rest.empty())
        return false;
    _flag = Take();
    return true;
}

std::string Arguments::Value() {
    // An empty word counts as missing, just like the end of the line.
    if (_rest.empty() || *_rest.front() == '\0')
        FailNeeding("a value");
    return Take();
}

engine::Size2 Arguments::SizeValue() {
    const std::optional<engine::Size2> size = engine::ParseWindowSize(Value());
    if (!size)
        FailNeeding("a size such as 540x960, from 64 to 8192 a side");
    return *size;
}

void Arguments::FailNeeding(std::string_view what) const {
    throw UsageError(fmt::format("{} needs {}", _flag, what));
}

void Arguments::FailAsUnknown() const {
    throw UsageError("unknown flag " + _flag);
}

std::string Arguments::Take() {
    const char* word = _rest.front();
    _rest = _rest.subspan(1);
    return word;
}

int RunProgram(std::string_view name, Arguments arguments, void (*body)(Arguments)) {
    try {
        body(std::move(arguments));
        return 0;
    } catch (const UsageError& error) {
        // This handler has to come first: a `UsageError` is a `std::exception` too, and would
        // otherwise exit with 1.
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

} // namespace peelbox
