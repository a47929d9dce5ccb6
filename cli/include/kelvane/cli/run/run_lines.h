#pragma once

#include <string>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/lines/registration.h"

namespace kelvane::cli {

// The texts a server or a far end sent are shown `printable`.
// "[account] state", then " (category, SIP code: text)" for a failure; no line feed.
std::string registrationLine(const std::string& accountId, core::RegistrationState state,
                             const core::RegistrationError& error);
// "[call] state direction label <detail>", with the transfer, and the end or the hold and mute words;
// no line feed.
std::string describeCall(const core::CallInfo& call);

}  // namespace kelvane::cli
