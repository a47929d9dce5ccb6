/*
 * Decides whether a capture ends: enough quiet wins over reaching the ceiling, and a limit of zero
 * or less turns its check off.
 */
#include "kelvane/capture/session/endings.h"

namespace kelvane::capture {

Ending endingFor(const Endings& endings, std::chrono::milliseconds elapsed, std::chrono::milliseconds quiet) {
    if (endings.quietLimit > 0 && quiet.count() >= endings.quietLimit) return Ending::tooQuiet;
    if (endings.ceiling > 0 && elapsed.count() >= endings.ceiling) return Ending::reachedCeiling;
    return Ending::goOn;
}

}  // namespace kelvane::capture
