#pragma once

// The log lines of the transcriber and the transcription service, all under the source "asr".

#include <initializer_list>
#include <span>
#include <string_view>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core::asr_log {

inline void line(LogLevel level, std::string_view message, std::initializer_list<LogAttribute> attributes) {
    Logger::instance().log(level, "asr", message,
                           std::span<const LogAttribute>(attributes.begin(), attributes.size()));
}

}  // namespace kelvane::core::asr_log
