#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "kelvane/core/lines/watched_line.h"

namespace kelvane::sip {

using core::DialogInfoNotice;
using core::WatchedDialog;

// Documents larger than this are not read.
inline constexpr std::size_t kDialogInfoLimit = 8192;

// Reads the dialog-info document in the body of a whole SIP message (start line and headers
// included). Nothing when there is no body, the body is not a dialog-info document, is larger than
// the limit, or is not well-formed XML. Document type declarations are refused and no entity but
// XML's own five and character references is expanded; nothing is fetched.
std::optional<DialogInfoNotice> dialogInfoIn(const std::string& message);

}  // namespace kelvane::sip
