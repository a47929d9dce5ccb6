#pragma once

// The log lines of the generation service, all under the source "generation".

#include <initializer_list>
#include <span>
#include <string_view>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core::generation_log {

inline void line(LogLevel level, std::string_view message, std::initializer_list<LogAttribute> attributes) {
    Logger::instance().log(level, "generation", message,
                           std::span<const LogAttribute>(attributes.begin(), attributes.size()));
}

}  // namespace kelvane::core::generation_log
