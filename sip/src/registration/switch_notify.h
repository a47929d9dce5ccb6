#pragma once

#include <linphone/core.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/calls/auto_answer.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "backend/core_listener.h"
#include "registration/switch_requests.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// Takes the switch's out-of-dialog NOTIFY "talk" and "hold" requests. The stack answers them 200
// itself (it cannot be made to answer 403 or 489), so a request is acted on only when it passes the
// checks and is otherwise just logged. The source is what the wire said (the trace reader), never a
// header. Runs on the loop's thread, where the stack's callbacks arrive.
class SwitchNotifies {
public:
    using Lines = std::function<std::vector<SwitchLine>()>;
    // Posted to the loop: the account, the request, the SIP Call-ID of the NOTIFY.
    using Deliver = std::function<void(const std::string& accountId, core::SwitchRequest request,
                                       const std::string& sipCallId)>;

    SwitchNotifies(core::EventLoop& loop, LinphoneStack& stack, TraceReader& trace, Lines lines,
                   Deliver deliver);
    ~SwitchNotifies();
    SwitchNotifies(const SwitchNotifies&) = delete;
    SwitchNotifies& operator=(const SwitchNotifies&) = delete;

    // After the stack started and before it stops.
    void attach();
    void detach();

private:
    static void onSubscription(LinphoneCore* core, LinphoneEvent* event, LinphoneSubscriptionState state);
    static void onNotify(LinphoneCore* core, LinphoneEvent* event, const char* name,
                         const LinphoneContent* body);
    void arrived(LinphoneEvent* event);

    LinphoneStack& stack_;
    TraceReader& trace_;
    Lines lines_;
    Deliver deliver_;
    CoreListener listener_{this};
    std::deque<std::string> seen_;  // Call-ID and CSeq of requests already taken
    LoopPoster poster_;
};

}  // namespace kelvane::sip
