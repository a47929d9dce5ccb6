#include "kelvane/plugins/capture/capture_controller.h"

namespace kelvane::plugins::capture {

// The capture runs at 16 kHz.
CaptureController::Drawings::Drawings() : signals_(16000) {}

void CaptureController::Drawings::watchSignals(const std::string& callId) {
    const bool wanted = !callId.empty();
    if (watching_.exchange(wanted) == wanted) return;
    if (!wanted) signals_.clear();
    std::function<void()> changed;
    {
        std::lock_guard guard(changedLock_);
        changed = changed_;
    }
    if (changed) changed();
}

void CaptureController::Drawings::setChanged(std::function<void()> changed) {
    std::lock_guard guard(changedLock_);
    changed_ = std::move(changed);
}

}  // namespace kelvane::plugins::capture
