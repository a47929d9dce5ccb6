#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/lines/registration.h"
#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// Told of every state a registration controller sets, also when it did not change (a refresh reports
// `registered` again, a new failure `failed` with the new error).
class EngineListener {
public:
    virtual ~EngineListener() = default;
    virtual void onRegistrationChanged(const std::string& accountId, RegistrationState state,
                                       const RegistrationError& error) = 0;
};

// The registration engine of one telephone: one RegistrationController per account, fed by the SIP
// backend's registration outcomes. It registers itself as the backend's observer for its whole life.
// Everything runs on the scheduler's loop thread.
class Engine final : public ISipBackend::Observer {
public:
    using ServerListener = std::function<void(const std::string& accountId, const std::string& server)>;

    // The backend and the scheduler must outlive the engine. An empty jitter source spreads nothing.
    Engine(ISipBackend& backend, IScheduler& scheduler, RegistrationPolicy policy = {},
           std::function<double()> jitterSource = defaultJitterSource());
    // Forgets every account in the backend (nothing is unregistered) and detaches from it.
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Refuses an invalid account and keeps what it had. An account with a known id replaces the old
    // one silently; the new one starts offline. Adding does not register.
    ConfigProblem addAccount(AccountConfig config);
    // Unregisters it when registered, then forgets it in the backend. False for an unknown id.
    bool removeAccount(const std::string& id);
    bool startRegistration(const std::string& id);
    bool stopRegistration(const std::string& id);
    void stopAll();

    // Unknown ids read as offline, no error, no retry.
    RegistrationState registrationState(const std::string& id) const;
    RegistrationError lastError(const std::string& id) const;
    bool retryPending(const std::string& id) const;
    bool hasAccount(const std::string& id) const;
    // In byte-wise order.
    std::vector<std::string> accountIds() const;

    // Whether the controllers refresh registrations themselves; the hosts leave that to the stack.
    void setSelfRefresh(bool on);
    // Not owned; null detaches.
    void setListener(EngineListener* listener);
    // Hears what a server says about itself on successful outcomes, before the controller does.
    void setServerListener(ServerListener listener);
    void addressesChanged();

private:
    void onRegistrationOutcome(const std::string& accountId, const RegistrationOutcome& outcome) override;
    const RegistrationController* find(const std::string& id) const;

    ServerListener serverListener_;
    ISipBackend& backend_;
    IScheduler& scheduler_;
    RegistrationPolicy policy_;
    std::function<double()> jitterSource_;
    EngineListener* listener_ = nullptr;
    bool selfRefresh_ = true;
    std::map<std::string, std::unique_ptr<RegistrationController>> controllers_;
};

}  // namespace kelvane::core
