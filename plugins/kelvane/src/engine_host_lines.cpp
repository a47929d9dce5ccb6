/*
 * Handles the host's lines, lamps, tones, stored passwords and media reports. Lamp changes and
 * media polling are posted to the event loop, while the account list, tones and passwords act at
 * once on the caller's thread. Passwords are read through the credential store, and each secret
 * read into memory is overwritten before it is released.
 */
#include <chrono>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/sip/backend/stack_log.h"

namespace kelvane::plugins::kelvane {

// Replaces the list behind accountById and addressToWatch; the lamps are not reapplied.
void EngineHost::setKnownAccounts(std::vector<core::AccountConfig> accounts) {
    knownAccounts_ = std::move(accounts);
}

// The first account with the id wins; the pointer is into knownAccounts_ and is no longer valid
// after setKnownAccounts replaces it.
const core::AccountConfig* EngineHost::accountById(const std::string& id) const {
    for (const auto& account : knownAccounts_)
        if (account.id == id) return &account;
    return nullptr;
}

// Applied at once on the calling thread, unlike armLamps, which posts.
void EngineHost::setButtons(std::vector<core::PhoneButton> buttons, std::string account) {
    buttons_ = std::move(buttons);
    buttonsAccount_ = std::move(account);
    applyLamps();
}

void EngineHost::armLamps(bool on) {
    post([this, on] {
        // Setting the same state twice does nothing.
        if (on == lampsArmed_) return;
        lampsArmed_ = on;
        applyLamps();
    });
}

// Disarmed, the controller is given no buttons, while buttons_ stay stored so that arming again
// restores them.
void EngineHost::applyLamps() {
    if (!lampController) return;
    if (lampsArmed_)
        lampController->setButtons(buttons_, buttonsAccount_);
    else
        lampController->setButtons({}, {});
}

// An unknown line is logged and yields an empty address.
std::string EngineHost::addressToWatch(const std::string& target, const std::string& accountId) const {
    if (const core::AccountConfig* account = accountById(accountId)) return core::dialTarget(target, *account);
    const core::LogAttribute attributes[] = {{"line", accountId}};
    core::Logger::instance().log(core::LogLevel::warning, "sip",
                                 "cannot complete " + target + ": no such line is known", attributes);
    return {};
}

void EngineHost::startTone(const std::string& file, bool looping, core::ToneOutput output, core::ToneLevel level) {
    backend->startTone(file, looping, output, level);
}

void EngineHost::stopTone() {
    backend->stopTone();
}

void EngineHost::setToneEndedCallback(std::function<void()> callback) {
    backend->setToneEndedCallback(std::move(callback));
}

secrets::SecretStatus EngineHost::rememberPassword(const core::AccountConfig& account, const std::string& password) {
    const std::string name = core::credentialName(account);
    // With no credential name the store is not touched: storing reports failed and forgetting
    // reports notFound.
    if (name.empty()) return secrets::SecretStatus::failed;
    return credentialStore.store->store(name, password);
}

secrets::SecretStatus EngineHost::forgetPassword(const core::AccountConfig& account) {
    const std::string name = core::credentialName(account);
    if (name.empty()) return secrets::SecretStatus::notFound;
    return credentialStore.store->erase(name);
}

// Fetches from the old name, stores under the new one, and erases the old entry only if both steps
// succeeded, so on any failure the old password stays where it was.
secrets::SecretStatus EngineHost::refilePassword(const Refiling& refiling) {
    std::string secret;
    secrets::SecretStatus status = credentialStore.store->fetch(refiling.from, secret);
    if (status == secrets::SecretStatus::ok) status = credentialStore.store->store(refiling.to, secret);
    // Overwritten before the memory is given back, so the password does not linger in the heap.
    secret.assign(secret.size(), '\0');
    if (status != secrets::SecretStatus::ok) return status;
    return credentialStore.store->erase(refiling.from);
}

// Only the first enabled account is checked.
secrets::SecretStatus EngineHost::storedPasswordStatus() const {
    const auto enabled = core::enabledAccounts(storedConfiguration);
    if (enabled.empty()) return secrets::SecretStatus::notFound;
    const std::string name = core::credentialName(enabled.front());
    if (name.empty()) return secrets::SecretStatus::notFound;
    std::string secret;
    const secrets::SecretStatus status = credentialStore.store->fetch(name, secret);
    secret.assign(secret.size(), '\0');
    return status;
}

void EngineHost::pollMedia(std::function<void(std::vector<core::CallMedia>)> report) {
    if (!report) return;
    // Runs on the loop thread, and report receives a snapshot of every call taken there.
    post([this, report = std::move(report)] {
        std::vector<core::CallMedia> media;
        const auto now = loop.now();
        for (const auto& call : callController->calls()) {
            core::CallMedia item;
            item.callId = call.id;
            item.number = core::sipUserPart(call.remoteUri);
            item.name = call.remoteName;
            item.state = call.state;
            item.direction = call.direction;
            if (call.connectedAt) {
                const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - *call.connectedAt).count();
                // Clamped, so a connect time later than now reads as 0 s; calls not yet connected
                // keep the default.
                item.connectedSeconds = seconds < 0 ? 0 : seconds;
            }
            if (auto stats = backend->callMediaStats(call.id)) {
                item.hasStats = true;
                item.stats = std::move(*stats);
            }
            media.push_back(std::move(item));
        }
        report(std::move(media));
    });
}

// Kept so start can hand the sink to the backend again.
void EngineHost::setTraceSink(core::ISipTraceSink* sink) {
    traceSink_ = sink;
    backend->setTraceSink(sink);
}

void EngineHost::setStackLogLevel(core::LogLevel level) {
    // Sets the stack's own log level directly; nothing here stores it.
    sip::setStackLogLevel(core::stackLogLevelFor(level));
}

void EngineHost::setCallListener(std::function<void(const core::CallInfo&)> listener) {
    callListener_ = std::move(listener);
}

void EngineHost::setLampListener(std::function<void(const std::string&, core::LampState)> listener) {
    lampListener_ = std::move(listener);
}

void EngineHost::setRedialListener(std::function<void(const core::RedialController::State&)> listener) {
    redialListener_ = std::move(listener);
}

}  // namespace kelvane::plugins::kelvane
