/*
 * Tracks the live dialogs of a watched line from dialog-info notices and condenses them into one
 * lamp state. heard merges a notice into the list, and showing ranks busy above ringing above
 * idle.
 */
#include "kelvane/core/lines/watched_line.h"

#include <algorithm>

namespace kelvane::core {

// A full notice replaces the list. A partial notice updates dialogs by id, adds new ones, and
// removes any reported as idle or unknown.
LineState WatchedLine::heard(const DialogInfoNotice& notice) {
    if (notice.full) dialogs_.clear();
    for (const auto& dialog : notice.dialogs) {
        auto known = std::find_if(dialogs_.begin(), dialogs_.end(),
                                  [&](const WatchedDialog& d) { return d.id == dialog.id; });
        const bool over = dialog.state == LineState::unknown || dialog.state == LineState::idle;
        if (over) {
            if (known != dialogs_.end()) dialogs_.erase(known);
        } else if (known != dialogs_.end()) {
            known->state = dialog.state;
        } else {
            dialogs_.push_back(dialog);
        }
    }
    return showing();
}

LineState WatchedLine::showing() const {
    auto any = [this](LineState state) {
        return std::any_of(dialogs_.begin(), dialogs_.end(),
                           [state](const WatchedDialog& d) { return d.state == state; });
    };
    if (any(LineState::busy)) return LineState::busy;
    if (any(LineState::ringing)) return LineState::ringing;
    // An empty list, or one holding no busy or ringing dialog, shows idle.
    return LineState::idle;
}

void WatchedLine::forget() {
    dialogs_.clear();
}

}  // namespace kelvane::core
