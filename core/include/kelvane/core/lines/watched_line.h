#pragma once

#include <string>
#include <vector>

#include "kelvane/core/lines/line_watch_backend.h"

namespace kelvane::core {

// One dialog of a watched line: ringing while set up, busy once confirmed, idle when it ended,
// unknown when the document said nothing.
struct WatchedDialog {
    std::string id;
    LineState state = LineState::unknown;

    bool operator==(const WatchedDialog&) const = default;
};

// One dialog-info document, already read from its XML body.
struct DialogInfoNotice {
    bool full = false;  // lists every dialog of the line; otherwise only the changed ones
    std::vector<WatchedDialog> dialogs;
};

// The dialogs of one watched line as its notices told them. No lock: its owner serialises use.
class WatchedLine {
public:
    // Folds the notice in and returns what the line shows now.
    LineState heard(const DialogInfoNotice& notice);
    // Busy when any dialog is confirmed, else ringing when any rings, else idle.
    LineState showing() const;
    void forget();

    // In order of first report.
    const std::vector<WatchedDialog>& dialogs() const { return dialogs_; }

private:
    std::vector<WatchedDialog> dialogs_;
};

}  // namespace kelvane::core
