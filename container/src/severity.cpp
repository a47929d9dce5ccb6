/*
 * Gives the printed name of each Severity, and "unknown" for a value outside the four listed.
 */
#include "kelvane/container/severity.h"

namespace kelvane::container {

std::string_view toString(Severity severity) {
    switch (severity) {
        case Severity::error:
            return "error";
        case Severity::warning:
            return "warning";
        case Severity::info:
            return "info";
        case Severity::trace:
            return "trace";
    }
    return "unknown";
}

}  // namespace kelvane::container
