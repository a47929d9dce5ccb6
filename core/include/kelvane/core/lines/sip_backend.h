#pragma once

#include <cstdint>
#include <string>

#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// Why a registration could not reach its server; set only on failed outcomes.
enum class TransportFailure : std::int32_t {
    none = 0,
    timedOut = 1,               // status 408
    nameNotResolved = 2,        // the resolver failed
    unreachable = 3,            // status 502 or 0
    certificateNotTrusted = 4,  // the server's TLS certificate was refused
};

// The result of one registration or unregistration attempt.
struct RegistrationOutcome {
    bool registered = false;  // a 2xx answer with a non-zero expiry
    int status = 0;           // 0 when no answer came
    TransportFailure transportFailure = TransportFailure::none;
    std::string reason;  // the reason phrase or the stack's error text
    std::string server;  // the answer's "Server", else its "User-Agent"; empty when neither

    bool operator==(const RegistrationOutcome&) const = default;
};

// Registration of accounts with their servers.
class ISipBackend {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onRegistrationOutcome(const std::string& accountId,
                                           const RegistrationOutcome& outcome) = 0;
    };

    virtual ~ISipBackend() = default;
    // Null detaches.
    virtual void setObserver(Observer* observer) = 0;
    // Creates or updates the account in the stack and registers it.
    virtual void requestRegistration(const AccountConfig& account) = 0;
    // The outcome arrives like any other.
    virtual void requestUnregistration(const std::string& accountId) = 0;
    virtual void forgetAccount(const std::string& accountId) = 0;
    // The machine's network addresses changed: refresh transports and registrations.
    virtual void addressesChanged() = 0;
};

}  // namespace kelvane::core
