#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

template <class... Values>
void LogInfo(fmt::format_string<Values...> format, Values&&... values) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void LogWarning(fmt::format_string<Values...> format, Values&&... values) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void LogError(fmt::format_string<Values...> format, Values&&... values) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}

/// Takes the log away from standard error for as long as it lives. The newest sink gets the lines.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogSink(Receiver receiver);
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

private:
    friend void WriteLog(LogLevel level, std::string_view line);

    Receiver _receiver;
};

/// Logs the exception being handled as an error in `where`.
void LogCurrentException(std::string_view where);

/// Runs a hook or callback whose failure must not take the frame with it.
template <class Function>
void CatchAndLog(std::string_view where, Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(where);
    }
}

} // namespace engine
