/*
 * Writes an error-level line naming the failed callback and its exception text, or "an unknown
 * exception" when that text is null.
 */
#include "backend/stack_callback.h"

#include <string>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {

void sayCallbackFailed(std::string_view callback, const char* what) noexcept {
    // Building or logging the message may throw; a throw escaping a noexcept function would end
    // the program.
    try {
        core::Logger::instance().log(
            core::LogLevel::error, "sip",
            std::string(callback) +
                " failed: " + (what == nullptr ? std::string("an unknown exception") : std::string(what)) +
                "; the program goes on without it");
    } catch (...) {
        // Nothing is left to tell it with.
    }
}

}  // namespace kelvane::sip
