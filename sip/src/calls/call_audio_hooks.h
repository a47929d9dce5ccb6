#pragma once

#include <linphone/core.h>

#include <string>

namespace kelvane::sip {

// What the audio side hears of the calls, on the loop's thread: a call the stack now has (before its
// stream starts; false when it cannot have audio), each state the stack reports, and its end.
class CallAudioHooks {
public:
    virtual ~CallAudioHooks() = default;
    virtual bool callBegins(const std::string& callId, LinphoneCall* call) = 0;
    virtual void callStateChanged(const std::string& callId, LinphoneCall* call, LinphoneCallState state) = 0;
    virtual void callEnds(const std::string& callId) = 0;
};

}  // namespace kelvane::sip
