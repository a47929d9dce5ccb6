#pragma once

#include <linphone/core.h>

#include <string>

#include "calls/call_entry.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {

inline const std::string kConnectionLost = "the signalling connection went away";
inline const std::string kNoAudioDevice = "no audio device";

// Log lines about calls: source "sip", with the call's id and its line where known.
void noteCallOnLine(core::LogLevel level, const std::string& callId, const std::string& lineId,
                    const std::string& text);
void noteCall(core::LogLevel level, const std::string& callId, const std::string& text);
void note(core::LogLevel level, const CallEntry& entry, const std::string& text);
// "the stack refused (status N)"
std::string refused(int status);

// The SIP Call-ID of the call's dialog; empty before the stack has one.
std::string sipCallIdOf(LinphoneCall* call);
// An ended progress of the backend's own, with no status.
core::CallProgress ended(const std::string& callId, std::string reason);

}  // namespace kelvane::sip
