#pragma once

#include <linphone/core.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/core_listener.h"
#include "calls/call_audio_hooks.h"
#include "calls/call_entry.h"
#include "calls/dialog_transports.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "registration/registration_accounts.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// The calls in the stack: placing, answering, rejecting and ending them, numbering and refusing the
// ones that arrive, and turning the stack's call states into the engine's events. The stack's call
// callback only posts; everything else runs on the loop's thread, and every event reaches the
// observer through a closure posted to the loop. The operations are in stack_calls.cpp, what the
// stack reports in call_events.cpp.
class StackCalls {
public:
    static constexpr auto kStrandedDelay = std::chrono::milliseconds(1000);

    StackCalls(core::EventLoop& loop, LinphoneStack& stack, StackAccounts& accounts, TraceReader& trace,
               DialogTransports& transports);
    ~StackCalls();
    StackCalls(const StackCalls&) = delete;
    StackCalls& operator=(const StackCalls&) = delete;

    // After the stack started and before it stops; detaching drops every call.
    void attach();
    void detach();

    void setObserver(core::ICallBackend::Observer* observer) { observer_ = observer; }
    core::ICallBackend::Observer* observer() const { return observer_; }
    // Null detaches; must outlive the calls while set.
    void setAudioHooks(CallAudioHooks* hooks) { audio_ = hooks; }

    void placeCall(const std::string& callId, const std::string& lineId, const std::string& target);
    void noteSeance(const std::string& callId, const std::string& seance);
    void answerCall(const std::string& callId);
    void rejectCall(const std::string& callId, int status);
    void hangUpCall(const std::string& callId);
    void refuseIncomingCalls(bool refuse) { refuseIncoming_ = refuse; }
    void refuseSecondCalls(bool refuse) { refuseSecond_ = refuse; }

    // The calls held, by the engine's id; an entry lives until the stack releases its call. Loop's
    // thread only.
    const std::map<std::string, CallEntry>& entries() const { return calls_; }
    const CallEntry* entry(const std::string& callId) const;
    const CallEntry* entryOf(const LinphoneCall* call) const;

    // The engine's id of the call whose dialog has that SIP Call-ID; empty for none.
    std::string callWithSipCallId(const std::string& sipCallId) const;
    // Ends the calls still being set up on these dialogs, whose connection went away.
    void endCallsStrandedBy(const std::vector<std::string>& sipCallIds);

private:
    static void onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char* message);
    static void postState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state);
    void stateChanged(LinphoneCall* call, LinphoneCallState state);
    void arrived(LinphoneCall* call);
    // Calls handed over to us (hand_overs.cpp): the new call of a REFER from the far end, and an
    // INVITE with Replaces taking over one of our calls.
    void transferredCallBegins(LinphoneCall* call, LinphoneCall* transferer);
    void arrivedToReplace(LinphoneCall* call, LinphoneCall* replaced);
    void decline(LinphoneCall* call, int status);
    std::string referredByOf(const CallEntry& transferer);
    int accept(LinphoneCore* core, CallEntry& entry);
    void progressed(CallEntry& entry, LinphoneCallState state);
    void forget(const std::string& callId);
    void readWire(CallEntry& entry);
    void readIdentity(CallEntry& entry, const DialogMessage& message, const std::optional<SwitchLine>& line);
    core::CallProgress endOf(CallEntry& entry);
    // The INVITE that opened the dialog, as it arrived.
    std::optional<DialogMessage> invitationOf(const std::string& sipCallId) const;
    std::string lineOfInvitation(const std::optional<DialogMessage>& invite) const;
    std::optional<SwitchLine> switchLine(const std::string& lineId) const;
    bool giveAudio(CallEntry& entry);
    void connectionLost(const std::string& transport, const std::string& far, std::vector<std::string> callIds);

    CallEntry* find(const std::string& callId);
    CallEntry* find(LinphoneCall* call);
    void publish(core::CallProgress progress);
    void publishIncoming(core::IncomingCall call);
    void publishIdentity(const std::string& callId, core::SipAddress address);
    void publishTransferRequested(const std::string& callId, const std::string& newCallId, const std::string& target,
                                  const std::string& referredBy);
    void publishCallReplaced(const std::string& replacedCallId, const std::string& newCallId);

    LinphoneStack& stack_;
    StackAccounts& accounts_;
    TraceReader& trace_;
    DialogTransports& transports_;
    CoreListener listener_{this};

    core::ICallBackend::Observer* observer_ = nullptr;
    CallAudioHooks* audio_ = nullptr;
    std::map<std::string, CallEntry> calls_;       // by the engine's id
    std::map<std::string, std::string> pendingSeances_;
    std::atomic<bool> refuseIncoming_{false};
    std::atomic<bool> refuseSecond_{false};
    std::uint32_t incomingCount_ = 0;
    std::uint32_t handOverCount_ = 0;  // numbers "xfer-" and "repl-" calls alike
    // Calls the stack's callback holds a reference to until its closure runs; dropped on detach.
    // Guarded: stop may detach from the owner's shutdown thread.
    std::mutex flightLock_;
    std::multiset<LinphoneCall*> inFlight_;
    std::uint64_t generation_ = 0;  // counts detaches; closures from before one do nothing
    LoopPoster poster_;
};

}  // namespace kelvane::sip
