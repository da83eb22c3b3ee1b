#pragma once

#include "engine/core/Log.h"

#include <string_view>

namespace peelbox {

struct QMUtils {
    /// The log line of the remote settings, tracking and advert wrappers.
    static void Log(std::string_view message, engine::LogLevel level = engine::LogLevel::Info) {
        engine::WriteLog(level, fmt::format("[QM] {}", message));
    }
    /// By number: 2 is a warning, and any other is information.
    static void Log(std::string_view message, int type) {
        Log(message, type == 2 ? engine::LogLevel::Warning : engine::LogLevel::Info);
    }
};

} // namespace peelbox
