/*
 * Keeps redialling one target until a call is answered, refused or cancelled, or until the give-up
 * deadline passes. start resets the state and makes the first attempt. attempt either places a
 * call through CallController or, while another call holds the line or placing fails, waits and
 * arms an IScheduler timer. onCallChanged drives the rest: ringing marks the attempt as having
 * rung, an answer finishes the run, and an ended call either rearms the timer or finishes as
 * refused. Every change reaches the owner through the state callback, and finish is the one exit
 * that clears the timer and marks the run inactive.
 */
#include <array>
#include <utility>

#include "kelvane/core/calls/redial.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {

namespace {

// The order must match RedialOutcome's enumerator values, since toString and parseRedialOutcome
// map by index.
constexpr std::array<std::string_view, 4> kRedialOutcomeTexts = {"got-through", "cancelled", "refused", "gave-up"};

}  // namespace

std::string_view toString(RedialOutcome outcome) {
    // The value is widened to signed 64 bits so that a cast value outside the enum, whether
    // negative or large, is caught before indexing.
    const auto index = static_cast<std::int64_t>(outcome);
    if (index < 0 || index >= static_cast<std::int64_t>(kRedialOutcomeTexts.size())) return "unknown";
    return kRedialOutcomeTexts[static_cast<std::size_t>(index)];
}

std::optional<RedialOutcome> parseRedialOutcome(std::string_view text) {
    for (std::size_t i = 0; i < kRedialOutcomeTexts.size(); ++i)
        if (kRedialOutcomeTexts[i] == text) return static_cast<RedialOutcome>(i);
    return std::nullopt;
}

// Only these five reasons allow a retry; every other reason stops the run as refused.
bool worthRedialling(CallEndReason reason) {
    switch (reason) {
        case CallEndReason::busy:
        case CallEndReason::noAnswer:
        case CallEndReason::unavailable:
        case CallEndReason::serverError:
        case CallEndReason::unreachable:
            return true;
        default:
            return false;
    }
}

RedialController::RedialController(CallController& calls, IScheduler& scheduler, RedialPolicy policy,
                                   StateCallback onState)
    : calls_(calls), scheduler_(scheduler), policy_(policy), onState_(std::move(onState)) {}

RedialController::~RedialController() {
    disarm();
}

void RedialController::start(std::string accountId, std::string target, std::string dialed,
                             std::string callId) {
    // A timer left from a previous run is cancelled before the state is wiped, so it cannot fire
    // into the new run.
    disarm();
    state_ = State{};
    state_.active = true;
    state_.accountId = std::move(accountId);
    state_.target = std::move(target);
    state_.firstCallId = std::move(callId);
    // An empty dialled text falls back to the target, so place always gets something to show as
    // dialled.
    state_.dialed = dialed.empty() ? state_.target : std::move(dialed);
    // The deadline is fixed once here, and only setPolicy moves it later; for example, now 1000 ms
    // plus giveUpAfter 60000 ms gives 61000 ms.
    state_.giveUpAt = scheduler_.now() + policy_.giveUpAfter;
    log(LogLevel::info, "redialling " + state_.target + " until it gets through", state_.callId);
    attempt();
}

void RedialController::cancel() {
    // Ignored when idle, so a late cancel cannot overwrite the outcome already recorded.
    if (!state_.active) return;
    finish(RedialOutcome::cancelled);
}

void RedialController::attempt() {
    disarm();
    const auto now = scheduler_.now();
    // The deadline is checked only before an attempt, so a call already placed is never cut off;
    // only the next attempt is skipped.
    if (now >= state_.giveUpAt) {
        log(LogLevel::info,
            "giving up on " + state_.target + " after " + std::to_string(state_.attempts) + " attempts",
            state_.callId);
        finish(RedialOutcome::gaveUp);
        return;
    }
    // While another live call holds the line, nothing is placed and attempts is not counted; the
    // timer or an ended call retries later.
    if (lineIsBusy()) {
        state_.waiting = true;
    } else {
        state_.waiting = false;
        state_.nextAttemptAt.reset();
        state_.rang = false;
        ++state_.attempts;
        // place reports the new call before it returns; that report meets an empty callId and is let be.
        const std::string origin = state_.attempts == 1 ? state_.firstCallId : std::string();
        state_.callId =
            calls_.place(state_.accountId, state_.target, state_.dialed, state_.attempts, origin, {});
        // An empty id means place failed; the attempt still counts, and the code falls back to
        // waiting.
        if (!state_.callId.empty()) {
            state_.lastCallId = state_.callId;
            announce();
            // A placed call arms no timer; the next step comes from onCallChanged when this call
            // changes.
            return;
        }
        log(LogLevel::warning,
            "attempt " + std::to_string(state_.attempts) + " could not be placed; waiting for the line",
            state_.callId);
        state_.waiting = true;
    }
    // Reached both while waiting for the line and after a failed place, so a retry comes after one
    // interval even if no other call ends.
    armFor(policy_.interval);
    announce();
}

void RedialController::armFor(std::chrono::milliseconds delay) {
    disarm();
    state_.nextAttemptAt = scheduler_.now() + delay;
    // The timer id is known only after scheduleAfter returns, so it goes into a shared cell that
    // the callback reads later.
    auto self = std::make_shared<std::uint64_t>(0);
    // alive_ is held weakly so that a callback running after destruction sees it expired and
    // touches nothing.
    std::weak_ptr<bool> alive = alive_;
    const std::uint64_t id = scheduler_.scheduleAfter(delay, [this, alive, self] {
        // A cancelled timer the loop has already taken out still runs; it must find its own id.
        if (alive.expired() || timer_ == 0 || timer_ != *self) return;
        // Cleared before attempt, so attempt's disarm does not cancel the timer that is already
        // running.
        timer_ = 0;
        attempt();
    });
    *self = id;
    timer_ = id;
}

void RedialController::disarm() {
    // Zero means no timer is armed, so cancel is never called with a spent id.
    if (timer_ == 0) return;
    scheduler_.cancel(timer_);
    timer_ = 0;
}

void RedialController::onCallChanged(const CallInfo& call) {
    if (!state_.active) return;
    // Updates for other calls skip to the line-wait check at the end.
    if (!state_.callId.empty() && call.id == state_.callId) {
        switch (call.state) {
            case CallState::ringingOut:
                state_.rang = true;
                announce();
                return;
            case CallState::active:
                log(LogLevel::info,
                    "got through to " + state_.target + " on attempt " + std::to_string(state_.attempts),
                    state_.callId);
                finish(RedialOutcome::gotThrough);
                return;
            case CallState::ended: {
                // Cleared first, so a later report of the same ended call is not handled again as
                // this attempt's.
                state_.callId.clear();
                const CallEndReason reason = call.end.reason;
                // A call that rang out and then went unanswered counts as refused; a noAnswer that
                // never rang is retried like the other retryable reasons.
                if (reason == CallEndReason::noAnswer && state_.rang) {
                    log(LogLevel::info, "stopping: it rang and nobody picked up", call.id);
                    finish(RedialOutcome::refused);
                } else if (worthRedialling(reason)) {
                    armFor(policy_.interval);
                    announce();
                } else {
                    log(LogLevel::info,
                        "stopping: " + std::string(toString(reason)) +
                            " is not an outcome another call would change",
                        call.id);
                    finish(RedialOutcome::refused);
                }
                return;
            }
            default:
                return;
        }
    }
    // Another call has ended; if nothing else is live, a waiting controller tries now rather than
    // at the timer.
    if (state_.waiting && call.state == CallState::ended && !lineIsBusy()) attempt();
}

void RedialController::setPolicy(RedialPolicy policy) {
    // Shifts the running deadline by the difference: raising giveUpAfter from 60 s to 90 s moves
    // giveUpAt 30 s later.
    if (state_.active) state_.giveUpAt += policy.giveUpAfter - policy_.giveUpAfter;
    policy_ = policy;
}

// The only path that sets an outcome and ends the run; attempts and lastCallId stay for the
// callback to read.
void RedialController::finish(RedialOutcome outcome) {
    disarm();
    state_.outcome = outcome;
    state_.active = false;
    state_.waiting = false;
    state_.nextAttemptAt.reset();
    announce();
}

void RedialController::announce() {
    if (onState_) onState_(state_);
}

// The line is busy when any call other than the current attempt is not ended; with callId empty,
// every live call counts.
bool RedialController::lineIsBusy() const {
    for (const auto& call : calls_.calls())
        if (call.id != state_.callId && call.state != CallState::ended) return true;
    return false;
}

void RedialController::log(LogLevel level, const std::string& message, const std::string& callId) const {
    // Each log line is tagged with the account and the given call id, which may be empty.
    const LogAttribute attributes[] = {{"line", state_.accountId}, {"call", callId}};
    Logger::instance().log(level, "redial", message, attributes);
}

}  // namespace kelvane::core
