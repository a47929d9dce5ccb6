#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

enum class RegistrationState : std::int32_t {
    offline = 0,
    registering = 1,
    registered = 2,
    failed = 3,
    unregistering = 4,
};
std::string_view toString(RegistrationState state);  // "unknown" outside the list
std::optional<RegistrationState> parseRegistrationState(std::string_view text);

enum class RegistrationErrorCategory : std::int32_t {
    none = 0,
    invalidConfiguration = 1,
    passwordUnavailable = 2,
    authenticationRejected = 3,
    forbidden = 4,
    accountNotFound = 5,
    registrarUnreachable = 6,
    domainNotResolved = 7,
    serverUnavailable = 8,
    certificateNotTrusted = 9,
    unknown = 10,
};
// "none", "invalid-configuration", ... "unknown"; "unknown" outside the list as well.
std::string_view toString(RegistrationErrorCategory category);
std::optional<RegistrationErrorCategory> parseRegistrationErrorCategory(std::string_view text);

struct RegistrationError {
    RegistrationErrorCategory category = RegistrationErrorCategory::none;
    int status = 0;    // the SIP status of the answer, 0 when none came
    std::string text;  // the reason phrase or the stack's error text

    // A failure that may go away by itself: unreachable, unresolved, server trouble or unknown.
    bool isTransient() const;
    bool operator==(const RegistrationError&) const = default;
};

// The error a raw outcome stands for; `none` for a successful one.
RegistrationError classify(const RegistrationOutcome& outcome);

struct RegistrationPolicy {
    BackoffPolicy backoff{std::chrono::milliseconds(2000), std::chrono::milliseconds(300000), 2.0, 0.2};
    // How long one REGISTER may stay unanswered; 0 or less: no limit.
    std::chrono::milliseconds attemptTimeout{15000};
    // The life of a non-INVITE transaction (64 x T1). After a timed-out attempt the next one waits at
    // least this minus attemptTimeout, so that it leaves after the stack has given up the old one.
    std::chrono::milliseconds transactionTimeout{32000};
};

// Keeps one account registered: sends the REGISTER, bounds the wait for its answer, refreshes it when
// told to and paces retries. Runs on the scheduler's loop thread; reports every state it sets.
class RegistrationController {
public:
    using ChangeFunction =
        std::function<void(const std::string& accountId, RegistrationState, const RegistrationError&)>;

    // The backend and the scheduler must outlive the controller. Both functions may be empty.
    RegistrationController(AccountConfig account, ISipBackend& backend, IScheduler& scheduler,
                           RegistrationPolicy policy, std::function<double()> jitterSource,
                           ChangeFunction onChange);
    // Cancels the timers; sends and reports nothing.
    ~RegistrationController();
    RegistrationController(const RegistrationController&) = delete;
    RegistrationController& operator=(const RegistrationController&) = delete;

    void start();
    void stop();
    void onOutcome(const RegistrationOutcome& outcome);
    // Off cancels a waiting refresh; on arms nothing until the next success.
    void setSelfRefresh(bool on);

    RegistrationState state() const { return state_; }
    const RegistrationError& lastError() const { return lastError_; }
    bool retryPending() const { return retryTimer_ != 0; }

private:
    using Fired = void (RegistrationController::*)();

    void beginRegistration();
    void armAttemptTimeout();
    void attemptTimedOut();
    void refreshDue();
    void retryDue();
    void setState(RegistrationState state, const RegistrationError& error);
    void arm(std::uint64_t& timer, std::chrono::milliseconds delay, Fired fired);
    void disarm(std::uint64_t& timer);
    void disarmAll();
    void log(LogLevel level, const std::string& message) const;

    AccountConfig account_;
    ISipBackend& backend_;
    IScheduler& scheduler_;
    RegistrationPolicy policy_;
    std::function<double()> jitterSource_;
    ChangeFunction onChange_;
    RegistrationState state_ = RegistrationState::offline;
    RegistrationError lastError_;
    bool selfRefresh_ = true;
    bool everRegistered_ = false;
    bool timedOut_ = false;
    std::uint32_t attempts_ = 0;
    std::uint64_t retryTimer_ = 0;
    std::uint64_t refreshTimer_ = 0;
    std::uint64_t attemptTimer_ = 0;
    // Timer tasks the loop has already taken out check it, so none runs on a destroyed controller.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kelvane::core
