#pragma once

#include <linphone/core.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "backend/core_listener.h"
#include "registration/switch_requests.h"
#include "registration/tls_verdict.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// The numeric addresses a host resolves to (at most eight, sorted, no duplicates), with the host
// itself first in the list's order; just the host when it does not resolve.
using HostResolver = std::function<std::vector<std::string>(const std::string& host)>;
std::vector<std::string> resolveSwitchHost(const std::string& host);

// The accounts in the stack and their registrations. The registration engine decides when to
// register and retry; the stack's own retry is stopped after every failure, and each attempt is
// reported once as a `RegistrationOutcome`, always posted to the loop. Everything but `switchLines`
// runs on the loop's thread (the stack's callbacks arrive there too).
class StackAccounts {
public:
    using Publish = std::function<void(const std::string& accountId, const core::RegistrationOutcome&)>;

    StackAccounts(core::EventLoop& loop, LinphoneStack& stack, const core::ICredentialProvider* credentials,
                  TraceReader& trace, ConnectVerdicts& verdicts, Publish publish,
                  HostResolver resolve = resolveSwitchHost);
    ~StackAccounts();
    StackAccounts(const StackAccounts&) = delete;
    StackAccounts& operator=(const StackAccounts&) = delete;

    void requestRegistration(const core::AccountConfig& account);
    void requestUnregistration(const std::string& accountId);
    // Removes the account from the stack, which unregisters it when it was registered.
    void forgetAccount(const std::string& accountId);
    // The machine's addresses changed: every registration is sent again.
    void addressesChanged();
    // Drops every account (before the stack stops).
    void clear();
    // Hears the stack's requests for credentials while it runs.
    void attach();
    void detach();

    bool has(const std::string& accountId) const;
    // The account's object in the stack, null when unknown; loop's thread.
    LinphoneAccount* stackAccount(const std::string& accountId) const;
    // The accounts as the switch check needs them, in id order; any thread.
    std::vector<SwitchLine> switchLines() const;

private:
    struct Account {
        LinphoneAccount* stack = nullptr;
        LinphoneAccountCbs* callbacks = nullptr;
        LinphoneAuthInfo* auth = nullptr;
        core::AccountConfig config;
        std::string addressOfRecord;
        std::vector<std::string> switchAddresses;
        std::string resolvedHost;
        bool registered = false;
        bool unregistering = false;  // a Cleared state is reported only when asked for
        bool quiet = false;          // stopping the stack's retry: its state changes are not reported
    };

    static void onState(LinphoneAccount* account, LinphoneRegistrationState state, const char* message);
    void stateChanged(LinphoneAccount* account, LinphoneRegistrationState state, const char* message);
    void publish(const std::string& accountId, core::RegistrationOutcome outcome);
    LinphoneAccountParams* paramsFor(LinphoneCore* core, const core::AccountConfig& account) const;
    void setCredentials(LinphoneCore* core, Account& entry);
    static void dropCredentials(LinphoneCore* core, Account& entry);
    static void addCredentials(LinphoneCore* core, Account& entry, const char* password, const char* algorithm);
    static void onCredentialsAsked(LinphoneCore* core, LinphoneAuthInfo* asked, LinphoneAuthMethod method);
    void credentialsAsked(LinphoneCore* core, const LinphoneAuthInfo* asked);
    void stopStackRetry(Account& entry);
    void drop(LinphoneCore* core, Account& entry);

    LinphoneStack& stack_;
    const core::ICredentialProvider* credentials_;
    TraceReader& trace_;
    ConnectVerdicts& verdicts_;
    Publish publish_;
    HostResolver resolve_;
    CoreListener listener_{this};

    mutable std::mutex lock_;  // over `accounts_`, for `switchLines` on other threads
    std::map<std::string, Account> accounts_;
    LoopPoster poster_;
};

}  // namespace kelvane::sip
