#pragma once

#include <linphone/core.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "backend/core_listener.h"
#include "calls/stack_calls.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "media/call_media.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// Our transfers by REFER: blind (the seance inside the target) and attended (the other dialog in
// Replaces). A blind transfer asked while our hold or resume re-INVITE waits is held back until that
// offer settles, or for two seconds at most. Progress is read from the far end's NOTIFYs as the trace
// saw them and published as the stack reports them, before the call's own end. Loop's thread only.
class CallTransfers {
public:
    static constexpr auto kHoldBackLimit = std::chrono::milliseconds(2000);

    CallTransfers(core::EventLoop& loop, LinphoneStack& stack, StackCalls& calls, CallMedia& media,
                  TraceReader& trace);
    ~CallTransfers();
    CallTransfers(const CallTransfers&) = delete;
    CallTransfers& operator=(const CallTransfers&) = delete;

    // After the media attached, before they detach.
    void attach();
    void detach();

    void transferCall(const std::string& callId, const std::string& target);
    void transferCallToCall(const std::string& callId, const std::string& otherCallId);

private:
    struct Transfer {
        std::optional<std::string> heldBack;
        std::uint64_t releaseTimer = 0;
        std::uint64_t readUpTo = 0;  // the trace's last message read for its progress
        bool over = false;           // its final progress went out
    };

    static void onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char* message);
    static void onTransferState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state);
    void transferStateChanged(LinphoneCall* call, LinphoneCallState state);
    void sendHeldBack(const std::string& callId);
    void send(const CallEntry& entry, const std::string& target);
    void publish(core::TransferProgress progress);

    LinphoneStack& stack_;
    StackCalls& calls_;
    CallMedia& media_;
    TraceReader& trace_;
    CoreListener listener_{this};
    std::map<std::string, Transfer> transfers_;  // by the engine's id
    LoopPoster poster_;
};

}  // namespace kelvane::sip
