/*
 * Routes each log line to one place: the newest living sink, or a colored console on standard
 * error when there is none. Sinks join a shared list when built and leave it when destroyed.
 * Nothing here locks, so logging and sink changes must not overlap between threads.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace engine {
namespace {

constinit std::vector<const LogSink*> sinks;

spdlog::logger MakeConsole() {
    spdlog::logger console("console", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    console.set_pattern("%T.%e %^%L%$ %v");
    return console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (!sinks.empty()) {
        sinks.back()->_receiver(level, line);
        return;
    }
    static spdlog::logger console = MakeConsole();
    console.log(ConsoleLevel(level), spdlog::string_view_t(line.data(), line.size()));
}

LogSink::LogSink(Receiver receiver) : _receiver(std::move(receiver)) {
    sinks.push_back(this);
}

// Erases by address, not from the back, so sinks may end in any order.
LogSink::~LogSink() {
    std::erase(sinks, this);
}

// Call it only while an exception is being handled: without one, the bare throw terminates the
// program.
void LogCurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& exception) {
        LogError("Failure in {}: {}", where, exception.what());
    } catch (...) {
        LogError("Unknown failure in {}", where);
    }
}

} // namespace engine
