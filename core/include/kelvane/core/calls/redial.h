#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::core {

struct RedialPolicy {
    std::chrono::milliseconds interval{15000};       // from the end of one attempt to the next
    std::chrono::milliseconds giveUpAfter{1800000};  // from the start of redialling

    bool operator==(const RedialPolicy&) const = default;
};

enum class RedialOutcome : std::int32_t {
    gotThrough = 0,  // an attempt was answered
    cancelled = 1,   // the user stopped it
    refused = 2,     // an attempt ended in a way another call would not change, or rang unanswered
    gaveUp = 3,      // the give-up time passed
};
// "got-through", "cancelled", "refused", "gave-up"; "unknown" outside the list.
std::string_view toString(RedialOutcome outcome);
std::optional<RedialOutcome> parseRedialOutcome(std::string_view text);

// Busy, no answer, unavailable, server error and unreachable: ends another call might change.
bool worthRedialling(CallEndReason reason);

// Calls one target again and again through the call controller until it gets through, fails for good,
// is cancelled or the give-up time passes; never while another call is up. Reports its whole progress
// after every change. Everything runs on the scheduler's loop thread; the owner hands it every call
// change (onCallChanged) before its other listeners.
class RedialController {
public:
    struct State {
        bool active = false;
        std::string accountId;
        std::string target;
        std::string dialed;       // what the user had dialled, else the target
        int attempts = 0;         // an attempt that could not be placed counts
        bool rang = false;        // the current attempt was heard ringing at the far end
        std::string callId;       // the current attempt's call; empty between attempts
        std::string firstCallId;  // the call being repeated; goes with the first attempt only
        std::string lastCallId;   // the last call an attempt placed, kept after it ends
        std::optional<std::chrono::steady_clock::time_point> nextAttemptAt;  // empty while a call is up
        bool waiting = false;  // waits for the line: another call is up, or placing failed
        std::chrono::steady_clock::time_point giveUpAt{};
        std::optional<RedialOutcome> outcome;  // set once redialling ended

        bool operator==(const State&) const = default;
    };
    using StateCallback = std::function<void(const State&)>;

    // The controller and the scheduler must outlive this. onState may be empty.
    RedialController(CallController& calls, IScheduler& scheduler, RedialPolicy policy,
                     StateCallback onState);
    // Cancels the waiting timer; reports nothing.
    ~RedialController();
    RedialController(const RedialController&) = delete;
    RedialController& operator=(const RedialController&) = delete;

    // Starts afresh, also while active, and makes the first attempt at once.
    void start(std::string accountId, std::string target, std::string dialed, std::string callId);
    // Ends an active redial as cancelled; nothing when none is active.
    void cancel();
    void onCallChanged(const CallInfo& call);
    // A new interval applies from the next wait on; a new give-up span moves the give-up time.
    void setPolicy(RedialPolicy policy);

    const State& state() const { return state_; }
    const RedialPolicy& policy() const { return policy_; }

private:
    void attempt();
    void armFor(std::chrono::milliseconds delay);
    void disarm();
    void finish(RedialOutcome outcome);
    void announce();
    bool lineIsBusy() const;
    void log(LogLevel level, const std::string& message, const std::string& callId) const;

    CallController& calls_;
    IScheduler& scheduler_;
    RedialPolicy policy_;
    StateCallback onState_;
    State state_;
    std::uint64_t timer_ = 0;
    // A timer task the loop has already taken out checks it, so none runs on a destroyed controller.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kelvane::core
