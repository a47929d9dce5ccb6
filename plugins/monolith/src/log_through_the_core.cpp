/*
 * Gives the container's loader and host a log function that feeds the process-wide core logger;
 * the returned lambda keeps no state and only swaps the severity for a core level.
 */
#include "kelvane/plugins/monolith/log_through_the_core.h"

#include "kelvane/core/runtime/logging.h"

namespace kelvane::plugins::monolith {

namespace {

// A value outside the four named severities matches no case and falls through to info, exactly as
// info itself does.
core::LogLevel levelFor(container::Severity severity) {
    switch (severity) {
        case container::Severity::error:
            return core::LogLevel::error;
        case container::Severity::warning:
            return core::LogLevel::warning;
        case container::Severity::trace:
            return core::LogLevel::trace;
        case container::Severity::info:
            break;
    }
    return core::LogLevel::info;
}

}  // namespace

container::LogFunction logThroughTheCore() {
    return [](container::Severity severity, std::string_view source, std::string_view message) {
        core::Logger::instance().log(levelFor(severity), source, message);
    };
}

}  // namespace kelvane::plugins::monolith
