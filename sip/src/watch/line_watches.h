#pragma once

#include <linphone/core.h>

#include <map>
#include <string>

#include "kelvane/core/lines/line_watch_backend.h"
#include "kelvane/core/lines/watched_line.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "backend/core_listener.h"
#include "registration/registration_accounts.h"

namespace kelvane::sip {

// Busy lamps: one dialog-event subscription per watched line, its notices folded into the line and
// its state posted to the observer. A stopped watch leaves the table before it is unsubscribed, so
// it publishes nothing more, not even its own end. Runs on the loop's thread, where the stack's
// callbacks arrive.
class LineWatches {
public:
    LineWatches(core::EventLoop& loop, LinphoneStack& stack, StackAccounts& accounts);
    ~LineWatches();
    LineWatches(const LineWatches&) = delete;
    LineWatches& operator=(const LineWatches&) = delete;

    // After the stack started; `detach` before it stops drops every watch without a word.
    void attach();
    void detach();

    void setObserver(core::ILineWatchBackend::Observer* observer) { observer_ = observer; }
    void watchLine(const std::string& watchId, const std::string& accountId, const std::string& address);
    void stopWatching(const std::string& watchId);

private:
    struct Watch {
        LinphoneEvent* event = nullptr;
        core::WatchedLine line;
        bool ended = false;  // its end was published
    };

    static void onSubscription(LinphoneCore* core, LinphoneEvent* event, LinphoneSubscriptionState state);
    static void onNotify(LinphoneCore* core, LinphoneEvent* event, const char* name, const LinphoneContent* body);
    void notified(LinphoneEvent* event, const LinphoneContent* body);
    void subscriptionChanged(LinphoneEvent* event, LinphoneSubscriptionState state);
    LinphoneEvent* subscribe(LinphoneCore* core, LinphoneAccount* account, const std::string& address);
    std::map<std::string, Watch>::iterator watchOf(LinphoneEvent* event);
    void publishState(const std::string& watchId, core::LineState state);
    void publishFailure(const std::string& watchId, int status);

    LinphoneStack& stack_;
    StackAccounts& accounts_;
    core::ILineWatchBackend::Observer* observer_ = nullptr;
    CoreListener listener_{this};
    std::map<std::string, Watch> watches_;
    LoopPoster poster_;
};

}  // namespace kelvane::sip
