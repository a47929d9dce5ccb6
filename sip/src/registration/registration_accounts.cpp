/*
 * Keeps one stack account per configured line and turns the stack's registration callbacks into
 * one reported outcome per attempt. requestRegistration stores the line's settings, resolves its
 * switch host, sets credentials and creates or updates the stack account. The stack then calls
 * onState, which finds the entry by its stack object and gathers the status, the traced REGISTER
 * answer and, for unanswered failures, the connect verdicts. It then posts the outcome to the
 * loop. After a failure the stack's own retry is switched off quietly, so retries come only from
 * the caller. Credentials carry a realm of the account's own and are replaced when a challenge
 * asks for another algorithm.
 */
#include "registration/registration_accounts.h"

#include <linphone/factory.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"
#include "registration/registration_outcome.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kRegistrationAccountsSource = "sip";

void logLine(core::LogLevel level, const std::string& accountId, const std::string& message) {
    const core::LogAttribute attributes[] = {{"line", accountId}};
    core::Logger::instance().log(level, kRegistrationAccountsSource, message, attributes);
}

// Example: registrar "pbx.example.org" on port 5061 over a non-UDP transport gives
// "sip:pbx.example.org:5061;transport=" followed by the transport's name; UDP adds no parameter.
std::string registrarUri(const core::AccountConfig& account) {
    std::string uri = "sip:" + account.effectiveRegistrar() + ":" + std::to_string(account.port);
    if (account.transport != core::SipTransport::udp) {
        uri += ";transport=" + std::string(core::toString(account.transport));
    }
    return uri;
}

// Every state other than Ok, Cleared and Failed counts as progress, which stateChanged never
// reports.
StackRegistrationState stateOf(LinphoneRegistrationState state) {
    switch (state) {
        case LinphoneRegistrationOk:
            return StackRegistrationState::ok;
        case LinphoneRegistrationCleared:
            return StackRegistrationState::cleared;
        case LinphoneRegistrationFailed:
            return StackRegistrationState::failed;
        default:
            return StackRegistrationState::progress;
    }
}

}  // namespace

// The host itself is always in the result, so an empty host or a failed lookup still gives one
// element. The host and its numeric forms are then sorted and duplicates removed, so a host given
// as a numeric address appears once.
std::vector<std::string> resolveSwitchHost(const std::string& host) {
    std::vector<std::string> addresses{host};
    if (host.empty()) return addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the lookup gives one entry per socket type for each address; fixing it
    // keeps one entry per address, and the set merges any duplicates that remain.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    std::set<std::string> numeric;
    for (addrinfo* at = found; at != nullptr && numeric.size() < 8; at = at->ai_next) {
        char text[NI_MAXHOST] = {};
        if (::getnameinfo(at->ai_addr, at->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
            numeric.insert(text);
        }
    }
    ::freeaddrinfo(found);
    addresses.insert(addresses.end(), numeric.begin(), numeric.end());
    std::sort(addresses.begin(), addresses.end());
    addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
    return addresses;
}

StackAccounts::StackAccounts(core::EventLoop& loop, LinphoneStack& stack,
                             const core::ICredentialProvider* credentials, TraceReader& trace,
                             ConnectVerdicts& verdicts, Publish publish, HostResolver resolve)
    : stack_(stack),
      credentials_(credentials),
      trace_(trace),
      verdicts_(verdicts),
      publish_(std::move(publish)),
      resolve_(std::move(resolve)),
      poster_(loop) {
    // Only the credentials callback is set here; the listener hears it once attach adds it to a
    // core.
    linphone_core_cbs_set_authentication_requested(listener_.callbacks(), &StackAccounts::onCredentialsAsked);
}

StackAccounts::~StackAccounts() {
    // Accounts and credentials leave the core before the listener is removed from it.
    clear();
    detach();
}

void StackAccounts::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    // Attaching again to the same core does nothing; a different core first has the old listener
    // removed.
    if (core == nullptr || listener_.core() == core) return;
    detach();
    listener_.add(core);
}

void StackAccounts::detach() {
    listener_.remove(stack_);
}

void StackAccounts::publish(const std::string& accountId, core::RegistrationOutcome outcome) {
    // Outcomes always reach the publisher through the loop, never from inside a stack callback;
    // the id and outcome are copied into the task.
    poster_.post([this, accountId, outcome = std::move(outcome)] {
        if (publish_) publish_(accountId, outcome);
    });
}

LinphoneAccountParams* StackAccounts::paramsFor(LinphoneCore* core,
                                                const core::AccountConfig& account) const {
    LinphoneFactory* factory = linphone_factory_get();
    LinphoneAccountParams* params = linphone_core_create_account_params(core);
    // A SIP URI the factory cannot parse leaves the params without an identity address.
    if (LinphoneAddress* identity = linphone_factory_create_address(factory, account.sipUri().c_str())) {
        linphone_account_params_set_identity_address(params, identity);
        linphone_address_unref(identity);
    }
    linphone_account_params_set_server_addr(params, registrarUri(account).c_str());
    const std::string proxy = account.effectiveOutboundProxy();
    if (!proxy.empty()) {
        if (LinphoneAddress* route = linphone_factory_create_address(factory, proxy.c_str())) {
            bctbx_list_t* routes = bctbx_list_append(nullptr, route);
            linphone_account_params_set_routes_addresses(params, routes);
            // The local route list and its address reference are released once handed to the
            // params.
            bctbx_list_free_with_data(routes, reinterpret_cast<bctbx_list_free_func>(linphone_address_unref));
        }
    }
    linphone_account_params_set_expires(params, static_cast<int>(account.expirySeconds.count()));
    linphone_account_params_set_register_enabled(params, TRUE);
    return params;
}

void StackAccounts::dropCredentials(LinphoneCore* core, Account& entry) {
    if (entry.auth == nullptr) return;
    // Only while the stack still holds ours: its removal would otherwise take another account's
    // credential of the same user and domain, which replaced ours when it was added.
    const char* realm = linphone_auth_info_get_realm(entry.auth);
    for (const bctbx_list_t* held = core == nullptr ? nullptr : linphone_core_get_auth_info_list(core);
         held != nullptr; held = held->next) {
        const char* heldRealm = linphone_auth_info_get_realm(static_cast<const LinphoneAuthInfo*>(held->data));
        // Matching is by realm alone; our realm embeds the account id, so no other account's
        // credential matches it.
        if (heldRealm != nullptr && std::strcmp(heldRealm, realm) == 0) {
            linphone_core_remove_auth_info(core, entry.auth);
            break;
        }
    }
    // Our reference is released whether or not the stack still held the credential.
    linphone_auth_info_unref(entry.auth);
    entry.auth = nullptr;
}

// The stack looks credentials up by the challenge's realm before the domain, and writes the first
// realm it meets into a credential that has no realm or no algorithm: a second account with the same
// user name at a server of the same realm would then be answered with the first account's password.
// A realm of our own that no server names, with the algorithm given, leaves only the account's
// domain to match. Another algorithm than MD5 is handed over when a server asks for it.
void StackAccounts::addCredentials(LinphoneCore* core, Account& entry, const char* password,
                                   const char* algorithm) {
    // Example: account id "office" gives realm "kelvane-account:office".
    const std::string realm = "kelvane-account:" + entry.config.id;
    LinphoneAuthInfo* auth = linphone_factory_create_auth_info_2(
        linphone_factory_get(), entry.config.username.c_str(), entry.config.effectiveAuthUser().c_str(), password,
        nullptr, realm.c_str(), entry.config.domain.c_str(), algorithm);
    // The new credential is built before the old one is dropped; the entry then owns the reference
    // made by the factory.
    dropCredentials(core, entry);
    linphone_core_add_auth_info(core, auth);
    entry.auth = auth;
}

// Each call first drops the old credential, so a line whose password is gone registers without
// one. The password is looked up under the credential name, then under the account id; MD5 is the
// algorithm given first.
void StackAccounts::setCredentials(LinphoneCore* core, Account& entry) {
    dropCredentials(core, entry);
    if (credentials_ == nullptr) return;
    const std::string name = core::credentialName(entry.config);
    std::optional<std::string> password;
    if (!name.empty()) password = credentials_->password(name);
    if (!password) password = credentials_->password(entry.config.id);
    if (!password) return;
    addCredentials(core, entry, password->c_str(), "MD5");
}

void StackAccounts::onCredentialsAsked(LinphoneCore* core, LinphoneAuthInfo* asked, LinphoneAuthMethod method) {
    shielded("the credentials callback", [&] {
        // Only digest challenges that name the credentials asked for are handled; the owner is the
        // object whose listener was added to this core.
        if (method != LinphoneAuthHttpDigest || asked == nullptr) return;
        auto* self = CoreListener::owner<StackAccounts>(core);
        if (self != nullptr) self->credentialsAsked(core, asked);
    });
}

// A challenge without an algorithm is left to the stack. Otherwise the first entry with
// credentials whose user name and domain match is used. If its algorithm already matches, nothing
// changes. Otherwise the same password is added again under the asked algorithm.
void StackAccounts::credentialsAsked(LinphoneCore* core, const LinphoneAuthInfo* asked) {
    const auto text = [](const char* value) { return std::string(value == nullptr ? "" : value); };
    const std::string algorithm = text(linphone_auth_info_get_algorithm(asked));
    if (algorithm.empty()) return;
    // The loop's thread, the only one that changes the accounts; no lock, as adding credentials may ask again.
    for (auto& [id, entry] : accounts_) {
        if (entry.auth == nullptr || entry.config.username != text(linphone_auth_info_get_username(asked)) ||
            entry.config.domain != text(linphone_auth_info_get_domain(asked)))
            continue;
        if (text(linphone_auth_info_get_algorithm(entry.auth)) == algorithm) return;
        // Copied before addCredentials drops the entry's credential, which would release the
        // object this password belongs to.
        const std::string password = text(linphone_auth_info_get_password(entry.auth));
        addCredentials(core, entry, password.c_str(), algorithm.c_str());
        return;
    }
}

void StackAccounts::requestRegistration(const core::AccountConfig& account) {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    // Without a running stack the request is answered at once with an unreachable outcome, posted
    // like any other.
    if (core == nullptr || !stack_.running()) {
        publish(account.id, {false, 0, core::TransportFailure::unreachable, "SIP stack not started", {}});
        return;
    }
    std::unique_lock<std::mutex> guard(lock_);
    // An existing entry keeps its stack account and credentials; its settings are refreshed, and a
    // pending unregistration or quiet retry stop is cancelled.
    auto [found, added] = accounts_.try_emplace(account.id);
    Account& entry = found->second;
    entry.config = account;
    entry.addressOfRecord = addressOfRecord(account.sipUri());
    entry.unregistering = false;
    entry.quiet = false;
    // Resolves only for a new entry or a changed host. The lock is released during the lookup so
    // that switchLines on other threads is not held up by it. The entry reference stays valid
    // because a map reference survives other insertions and entries are erased only on the loop
    // thread.
    if (const std::string host = core::switchHost(account); added || host != entry.resolvedHost) {
        entry.resolvedHost = host;
        guard.unlock();
        auto addresses = resolve_ ? resolve_(host) : std::vector<std::string>{host};
        guard.lock();
        entry.switchAddresses = std::move(addresses);
    }
    guard.unlock();

    if (account.transport == core::SipTransport::tls && !account.verifyCertificate) {
        // The stack checks certificates for all accounts or none; checking stays on for every one.
        logLine(core::LogLevel::warning, account.id,
                "this line asks not to check the server's certificate, but the stack checks every "
                "server's; give its authority as the certificate-authority file instead");
    }
    setCredentials(core, entry);
    LinphoneAccountParams* params = paramsFor(core, account);
    // The first request creates the stack account; later ones update its params.
    if (entry.stack == nullptr) {
        entry.stack = linphone_core_create_account(core, params);
        if (entry.stack != nullptr) {
            // Callbacks of its own: the stack switches off a callbacks object removed from any account.
            entry.callbacks = linphone_factory_create_account_cbs(linphone_factory_get());
            linphone_account_cbs_set_registration_state_changed(entry.callbacks, &StackAccounts::onState);
            linphone_account_cbs_set_user_data(entry.callbacks, this);
            linphone_account_add_callbacks(entry.stack, entry.callbacks);
            // A non-zero result means the core refused the account; the object is released and the
            // failure path below drops its callbacks and credentials.
            if (linphone_core_add_account(core, entry.stack) != 0) {
                linphone_account_unref(entry.stack);
                entry.stack = nullptr;
            }
        }
    } else if (linphone_account_set_params(entry.stack, params) == 0) {
        // No second REGISTER is sent while one is pending; that answer produces the report.
        if (linphone_account_get_state(entry.stack) == LinphoneRegistrationProgress) {
            logLine(core::LogLevel::debug, account.id,
                    "a REGISTER is already on the wire; its answer is this one's too");
        } else {
            // Unchanged parameters send nothing by themselves.
            linphone_account_refresh_register(entry.stack);
        }
    }
    // Released in every branch.
    linphone_account_params_unref(params);
    if (entry.stack == nullptr) {
        logLine(core::LogLevel::warning, account.id,
                "the stack would not take the account " + account.sipUri());
        // The entry is torn down, erased under the lock and reported unreachable, so the next
        // request starts fresh.
        drop(core, entry);
        {
            std::lock_guard<std::mutex> relock(lock_);
            accounts_.erase(account.id);
        }
        publish(account.id,
                {false, 0, core::TransportFailure::unreachable, "the stack would not take the account", {}});
    }
}

void StackAccounts::requestUnregistration(const std::string& accountId) {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    // Looked up without the lock: only the loop's thread changes the map.
    const auto found = accounts_.find(accountId);
    if (core == nullptr || !stack_.running() || found == accounts_.end() || found->second.stack == nullptr) {
        publish(accountId, {false, 0, core::TransportFailure::none, "not registered", {}});
        return;
    }
    Account& entry = found->second;
    const LinphoneRegistrationState state = linphone_account_get_state(entry.stack);
    // A line neither registered nor registering gets no un-REGISTER; its stack retry is stopped
    // quietly and "not registered" is reported at once.
    if (state != LinphoneRegistrationOk && state != LinphoneRegistrationProgress) {
        stopStackRetry(entry);
        publish(accountId, {false, 0, core::TransportFailure::none, "not registered", {}});
        return;
    }
    // The flag lets the coming Cleared state be reported; quiet is reset so a retry stop does not
    // swallow it. Registration is switched off on a clone of the current params.
    entry.unregistering = true;
    entry.quiet = false;
    LinphoneAccountParams* params = linphone_account_params_clone(linphone_account_get_params(entry.stack));
    linphone_account_params_set_register_enabled(params, FALSE);
    linphone_account_set_params(entry.stack, params);
    linphone_account_params_unref(params);
}

void StackAccounts::stopStackRetry(Account& entry) {
    if (entry.stack == nullptr) return;
    // Registration already off means nothing to stop, and quiet stays as it is.
    if (!linphone_account_params_get_register_enabled(linphone_account_get_params(entry.stack))) return;
    // Set before the params change, so the state changes that change causes go unreported.
    entry.quiet = true;
    LinphoneAccountParams* params = linphone_account_params_clone(linphone_account_get_params(entry.stack));
    linphone_account_params_set_register_enabled(params, FALSE);
    linphone_account_set_params(entry.stack, params);
    linphone_account_params_unref(params);
}

void StackAccounts::drop(LinphoneCore* core, Account& entry) {
    if (entry.stack != nullptr) {
        // Callbacks come off before the account leaves the core, so no state change during removal
        // reaches stateChanged.
        linphone_account_remove_callbacks(entry.stack, entry.callbacks);
        if (core != nullptr) linphone_core_remove_account(core, entry.stack);
        linphone_account_unref(entry.stack);
        entry.stack = nullptr;
    }
    if (entry.callbacks != nullptr) {
        linphone_account_cbs_unref(entry.callbacks);
        entry.callbacks = nullptr;
    }
    dropCredentials(core, entry);
}

void StackAccounts::forgetAccount(const std::string& accountId) {
    std::unique_lock<std::mutex> guard(lock_);
    auto found = accounts_.find(accountId);
    if (found == accounts_.end()) return;
    // The entry is moved out and erased under the lock, then torn down in the stack without it.
    Account entry = std::move(found->second);
    accounts_.erase(found);
    guard.unlock();
    drop(StackCoreAccess::core(stack_), entry);
}

void StackAccounts::addressesChanged() {
    if (LinphoneCore* core = StackCoreAccess::core(stack_); core != nullptr && stack_.running()) {
        linphone_core_refresh_registers(core);
    }
}

void StackAccounts::clear() {
    std::map<std::string, Account> gone;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // Swapped out under the lock so that the stack calls below run without it.
        gone.swap(accounts_);
    }
    LinphoneCore* core = StackCoreAccess::core(stack_);
    for (auto& [id, entry] : gone) drop(core, entry);
}

bool StackAccounts::has(const std::string& accountId) const {
    std::lock_guard<std::mutex> guard(lock_);
    return accounts_.contains(accountId);
}

LinphoneAccount* StackAccounts::stackAccount(const std::string& accountId) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = accounts_.find(accountId);
    return found == accounts_.end() ? nullptr : found->second.stack;
}

std::vector<SwitchLine> StackAccounts::switchLines() const {
    std::vector<SwitchLine> lines;
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& [id, entry] : accounts_) {
        SwitchLine line;
        line.accountId = id;
        line.username = entry.config.username;
        line.transport = entry.config.transport;
        line.registered = entry.registered;
        // Switch addresses and the registrar flow are filled in only for registered lines; the
        // others leave them empty.
        if (entry.registered) {
            line.switchAddresses = entry.switchAddresses;
            line.registrarFlow = trace_.registrarFlow(entry.addressOfRecord);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void StackAccounts::onState(LinphoneAccount* account, LinphoneRegistrationState state, const char* message) {
    shielded("the registration state callback", [&] {
        // The owner comes from the user data of the callbacks set on this account, not from the
        // core listener.
        LinphoneAccountCbs* cbs = linphone_account_get_current_callbacks(account);
        auto* self =
            static_cast<StackAccounts*>(cbs == nullptr ? nullptr : linphone_account_cbs_get_user_data(cbs));
        if (self != nullptr) self->stateChanged(account, state, message == nullptr ? "" : message);
    });
}

void StackAccounts::stateChanged(LinphoneAccount* account, LinphoneRegistrationState state,
                                 const char* message) {
    // Found by its stack object; a state for an account already dropped is ignored.
    const auto found = std::find_if(accounts_.begin(), accounts_.end(),
                                    [account](const auto& item) { return item.second.stack == account; });
    if (found == accounts_.end()) return;
    const std::string& id = found->first;
    Account& entry = found->second;

    RegistrationReport report;
    report.state = stateOf(state);
    if (report.state == StackRegistrationState::progress) return;
    // Quiet entries, and Cleared states nobody asked for, report nothing, but their REGISTER
    // answer is still taken from the trace so it is not left for a later report.
    if (entry.quiet || (report.state == StackRegistrationState::cleared && !entry.unregistering)) {
        trace_.takeRegisterAnswer(entry.addressOfRecord);
        return;
    }
    if (const LinphoneErrorInfo* error = linphone_account_get_error_info(account)) {
        report.stackStatus = linphone_error_info_get_protocol_code(error);
        if (const char* phrase = linphone_error_info_get_phrase(error)) report.stackPhrase = phrase;
    }
    // The stack's error phrase wins; the callback's message is used only when there is none.
    if (report.stackPhrase.empty()) report.stackPhrase = message;
    report.answer = trace_.takeRegisterAnswer(entry.addressOfRecord);
    // Connect verdicts for the switch's addresses are taken only for a failure that got no traced
    // answer.
    if (report.state == StackRegistrationState::failed && !report.answer) {
        report.refusedCertificate = verdicts_.takeCertificateRefusal(entry.switchAddresses);
        report.unresolved = verdicts_.takeUnresolved(entry.switchAddresses);
        report.timedOut = verdicts_.takeTimedOut(entry.switchAddresses);
    }
    auto outcome = outcomeOf(report);
    // outcomeOf may give nothing for this report, and then nothing is published.
    if (!outcome) return;
    if (outcome->transportFailure == core::TransportFailure::certificateNotTrusted) {
        logLine(core::LogLevel::warning, id,
                "the switch's certificate was refused: " + *report.refusedCertificate);
    }
    {
        // Under the lock because switchLines reads the registered flag from other threads.
        std::lock_guard<std::mutex> guard(lock_);
        entry.registered = outcome->registered;
        // A reported Cleared ends the unregistration, so later Cleared states are ignored again.
        if (report.state == StackRegistrationState::cleared) entry.unregistering = false;
    }
    // The registration engine owns every retry.
    if (report.state == StackRegistrationState::failed) stopStackRetry(entry);
    publish(id, std::move(*outcome));
}

}  // namespace kelvane::sip
