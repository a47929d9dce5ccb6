/*
 * Drives one account through offline, registering, registered, failed and unregistering. It sends
 * requests to the backend and uses three scheduler timers: one for the attempt timeout, one for
 * the retry and one for the refresh. Engine feeds it backend answers through onOutcome, and a
 * missing answer turns into a synthetic timeout outcome. Every state write goes through setState,
 * which logs changes and calls onChange. Timers and the report are arranged so that a listener
 * removing the account from inside onChange finds nothing left to run.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "kelvane/core/lines/registration.h"
#include "kelvane/core/services/metrics.h"

namespace kelvane::core {

namespace {

constexpr std::string_view kRegistrationControllerSource = "registration";

}  // namespace

RegistrationController::RegistrationController(AccountConfig account, ISipBackend& backend,
                                               IScheduler& scheduler, RegistrationPolicy policy,
                                               std::function<double()> jitterSource, ChangeFunction onChange)
    : account_(std::move(account)),
      backend_(backend),
      scheduler_(scheduler),
      policy_(policy),
      jitterSource_(std::move(jitterSource)),
      onChange_(std::move(onChange)) {}

RegistrationController::~RegistrationController() {
    disarmAll();
}

void RegistrationController::start() {
    // From failed, offline or unregistering this starts afresh with the attempt count at zero.
    if (state_ == RegistrationState::registering || state_ == RegistrationState::registered) return;
    log(LogLevel::info, "switched on, registering as " + account_.sipUri());
    disarmAll();
    attempts_ = 0;
    beginRegistration();
}

void RegistrationController::stop() {
    log(LogLevel::info, "switched off");
    disarmAll();
    attempts_ = 0;
    switch (state_) {
        case RegistrationState::registered:
            // Only a registered line sends an unregistration, and its answer, whatever it is,
            // moves the line to offline.
            setState(RegistrationState::unregistering, {});
            backend_.requestUnregistration(account_.id);
            break;
        case RegistrationState::registering:
        case RegistrationState::failed:
        case RegistrationState::unregistering:
            // Nothing is sent: a late answer meets the offline state and is ignored.
            setState(RegistrationState::offline, {});
            break;
        case RegistrationState::offline:
            break;
    }
}

void RegistrationController::onOutcome(const RegistrationOutcome& outcome) {
    if (state_ == RegistrationState::unregistering) {
        setState(RegistrationState::offline, {});
        return;
    }
    // Late answers after stop, or before any start, are dropped.
    if (state_ == RegistrationState::offline) return;
    // An answer has arrived, so the pending attempt timeout must not fire as well.
    disarmAll();

    if (outcome.registered) {
        attempts_ = 0;
        everRegistered_ = true;
        metrics::registrationsSucceeded().add(1);
        // Armed before the report, which is the last thing this controller does here: a listener may
        // remove the account.
        if (selfRefresh_) {
            // Refresh at 90% of the expiry: 3600 s gives 3,240,000 ms (54 minutes) and 30 s gives
            // 27,000 ms.
            const double ms = static_cast<double>(account_.expirySeconds.count()) * 1000.0 * 0.9;
            arm(refreshTimer_, std::chrono::milliseconds(static_cast<std::int64_t>(ms)),
                &RegistrationController::refreshDue);
        }
        setState(RegistrationState::registered, {});
        return;
    }

    metrics::registrationsFailed().add(1);
    const RegistrationError error = classify(outcome);
    const bool timedOut = std::exchange(timedOut_, false);
    const bool credentialsRefused = error.category == RegistrationErrorCategory::passwordUnavailable ||
                                    error.category == RegistrationErrorCategory::authenticationRejected;
    // Retries follow transient errors, and follow any error other than refused credentials once
    // the line has registered at least once. For example, a 403 on the first try leaves the line
    // failed with no timer, but a 403 after an earlier success is retried.
    if (error.isTransient() || (everRegistered_ && !credentialsRefused)) {
        // Without a jitter source the middle value 0.5 is used.
        const double u = jitterSource_ ? jitterSource_() : 0.5;
        auto delay = backoffDelay(policy_.backoff, attempts_, u);
        ++attempts_;
        // With a 10 s attempt timeout and a 32 s transaction timeout, a retry after a timeout
        // waits at least 22 s.
        if (timedOut && policy_.transactionTimeout > policy_.attemptTimeout)
            delay = std::max(delay, policy_.transactionTimeout - policy_.attemptTimeout);
        arm(retryTimer_, delay, &RegistrationController::retryDue);
    }
    // Set after the timer is armed, so the failure log's "trying again" reflects the retry just
    // scheduled.
    setState(RegistrationState::failed, error);
}

void RegistrationController::setSelfRefresh(bool on) {
    selfRefresh_ = on;
    if (!on) disarm(refreshTimer_);
}

void RegistrationController::beginRegistration() {
    setState(RegistrationState::registering, {});
    armAttemptTimeout();
    backend_.requestRegistration(account_);
}

void RegistrationController::armAttemptTimeout() {
    disarm(attemptTimer_);
    // A zero or negative attemptTimeout means attempts never time out here.
    if (policy_.attemptTimeout.count() > 0)
        arm(attemptTimer_, policy_.attemptTimeout, &RegistrationController::attemptTimedOut);
}

void RegistrationController::attemptTimedOut() {
    // onOutcome reads this flag and resets it, so it affects only the retry delay for this one
    // failure.
    timedOut_ = true;
    RegistrationOutcome outcome;
    outcome.transportFailure = TransportFailure::timedOut;
    outcome.reason = "the SIP stack did not answer in time";
    onOutcome(outcome);
}

void RegistrationController::refreshDue() {
    // The state stays registered during a refresh; only the attempt timeout guards it.
    armAttemptTimeout();
    backend_.requestRegistration(account_);
}

void RegistrationController::retryDue() {
    beginRegistration();
}

void RegistrationController::setState(RegistrationState state, const RegistrationError& error) {
    // lastError_ is overwritten and onChange is called on every call. Only the log depends on an
    // actual change.
    const bool changed = state != state_;
    state_ = state;
    lastError_ = error;
    if (changed) {
        if (state == RegistrationState::failed) {
            std::string message = "failed: " + std::string(toString(error.category));
            if (error.status != 0) message += " (" + std::to_string(error.status) + ")";
            if (!error.text.empty()) message += " \u2014 " + error.text;
            message += retryPending() ? ", trying again" : ", not trying again";
            log(LogLevel::warning, message);
        } else {
            log(LogLevel::info, std::string(toString(state)));
        }
    }
    if (onChange_) {
        // Copies: a listener may remove the account, and this controller with it.
        const std::string accountId = account_.id;
        const RegistrationError reported = lastError_;
        onChange_(accountId, state_, reported);
    }
}

void RegistrationController::arm(std::uint64_t& timer, std::chrono::milliseconds delay, Fired fired) {
    disarm(timer);
    // A cancelled timer the loop has already taken out still runs; it must find its own id in place.
    auto self = std::make_shared<std::uint64_t>(0);
    std::weak_ptr<bool> alive = alive_;
    std::uint64_t* slot = &timer;
    const std::uint64_t id = scheduler_.scheduleAfter(delay, [this, alive, self, slot, fired] {
        if (alive.expired() || *slot == 0 || *slot != *self) return;
        *slot = 0;
        (this->*fired)();
    });
    *self = id;
    timer = id;
}

void RegistrationController::disarm(std::uint64_t& timer) {
    // Zero means not armed. The slot is also zeroed before fired runs, so fired can re-arm it.
    if (timer == 0) return;
    scheduler_.cancel(timer);
    timer = 0;
}

void RegistrationController::disarmAll() {
    disarm(retryTimer_);
    disarm(refreshTimer_);
    disarm(attemptTimer_);
}

void RegistrationController::log(LogLevel level, const std::string& message) const {
    const LogAttribute attributes[] = {{"line", account_.id}};
    Logger::instance().log(level, kRegistrationControllerSource, message, attributes);
}

}  // namespace kelvane::core
