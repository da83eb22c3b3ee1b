/*
 * Runs the tests and ties the engine's log to their results. One watcher, registered with
 * googletest, keeps the lines of the running test, and the two query functions search them.
 */
#include "support/TestLog.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

namespace {

constexpr std::size_t LinesShownOnFailure = 40;

class LogWatcher : public testing::EmptyTestEventListener {
public:
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    // Runs after the fixture is destroyed, so errors logged while the world ends count too. They
    // are reported first, because such a failure is also a reason to print the log.
    void OnTestEnd(const testing::TestInfo& test) override {
        for (const std::string& error : std::span(errors).first(std::min(errors.size(), LinesShownOnFailure)))
            ADD_FAILURE() << "Unexpected error line: " << error;
        if (test.result()->Failed()) {
            for (const std::string& line : std::span(lines).last(std::min(lines.size(), LinesShownOnFailure)))
                fmt::print("  log: {}\n", line);
        }
        lines.clear();
        errors.clear();
    }

    // An error goes into both lists, so taking it from one leaves it countable in the other.
    engine::LogSink _sink{[this](engine::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == engine::LogLevel::Error)
            errors.emplace_back(line);
    }};
};

LogWatcher* watcher = nullptr;

auto Containing(std::string_view part) {
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

} // namespace

int TakeErrors(std::string_view part) {
    return static_cast<int>(std::erase_if(watcher->errors, Containing(part)));
}

int CountLogLines(std::string_view part) {
    return static_cast<int>(std::ranges::count_if(watcher->lines, Containing(part)));
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    watcher = new LogWatcher;
    listeners.Append(watcher);
    const int result = RUN_ALL_TESTS();
    // The listeners own the watcher once it is appended, so it is released before it is deleted.
    delete listeners.Release(watcher);
    return result;
}
