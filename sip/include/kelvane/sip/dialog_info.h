#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/line_watch_backend.h"

namespace kelvane::sip {

// One dialog of a watched line as a dialog-info document tells it.
struct WatchedDialog {
    std::string id;
    core::LineState state = core::LineState::unknown;

    bool operator==(const WatchedDialog&) const = default;
};

// One dialog-info document (RFC 4235): `full` when it lists every dialog of the line.
struct DialogInfoNotice {
    bool full = false;
    std::vector<WatchedDialog> dialogs;

    bool operator==(const DialogInfoNotice&) const = default;
};

// Documents larger than this are not read.
inline constexpr std::size_t kDialogInfoLimit = 8192;

// Reads the dialog-info document in the body of a whole SIP message (start line and headers
// included). Nothing when there is no body, the body is not a dialog-info document, is larger than
// the limit, or is not well-formed XML. Document type declarations are refused and no entity but
// XML's own five and character references is expanded; nothing is fetched.
std::optional<DialogInfoNotice> dialogInfoIn(const std::string& message);

}  // namespace kelvane::sip
