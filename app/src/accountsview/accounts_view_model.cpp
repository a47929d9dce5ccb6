/*
 * Holds what the accounts screen shows and edits: the stored accounts fed in by setAccounts, each
 * account's registration as the engine reports it, and one draft account under edit. Engine
 * reports are queued onto this object's thread before record stores them, so registrations_ is
 * touched from one thread only. Saving, removing, enabling, reordering and choosing the dial
 * account go out as signals for another part to apply, though reordering and the dial choice also
 * change the local copy at once. Connecting and disconnecting lines are posted to the engine as
 * closures holding copies.
 */
#include "kelvane/app/accountsview/accounts_view_model.h"

#include <QMetaType>

#include <algorithm>
#include <array>
#include <utility>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/desktop/rows.h"

namespace kelvane::ui {

namespace {

using State = AccountsViewModel::State;
using Problem = AccountsViewModel::Problem;

// Only 1..4 map onto State; any other number, 0 included, reads as Offline.
State stateFrom(int number) {
    return number >= 1 && number <= 4 ? static_cast<State>(number) : State::Offline;
}

// Categories 0..9 map one to one onto Problem; any other number becomes Unknown.
Problem problemFrom(int category) {
    return category >= 0 && category <= 9 ? static_cast<Problem>(category) : Problem::Unknown;
}

// Trimming goes through QString, so whitespace is judged by Qt's rules on the text read as UTF-8.
std::string trimmed(const std::string& text) {
    return QString::fromStdString(text).trimmed().toStdString();
}

}  // namespace

AccountsViewModel::AccountsViewModel(core::Engine& engine, Post post, QObject* parent)
    : QObject(parent), engine_(engine), post_(std::move(post)) {
    // Registered with Qt's meta-type system so AccountConfig can be carried by signals and queued
    // calls.
    qRegisterMetaType<core::AccountConfig>();
    // The engine reads its listener on its own thread; installing it there makes it visible before any report.
    if (post_) post_([engine = &engine_, listener = static_cast<core::EngineListener*>(this)] {
        engine->setListener(listener);
    });
}

// Cleared directly rather than posted, since a posted job would run after this object is gone.
AccountsViewModel::~AccountsViewModel() { engine_.setListener(nullptr); }

// --- Feeding.

void AccountsViewModel::setAccounts(std::vector<core::AccountConfig> accounts, std::string dialAccountId) {
    // An open editor whose account left the new list is closed; a new account's draft has an empty
    // id and stays open.
    accounts_ = std::move(accounts);
    dialAccount_ = std::move(dialAccountId);
    if (editing_ && !draft_.id.empty() && find(draft_.id) == nullptr) closeEditor();
    Q_EMIT accountsChanged();
}

// Accounts named by pending account-area changes are marked leaving in the rows. An unchanged
// list, order included, raises no signal.
void AccountsViewModel::showPending(const std::vector<core::SettingChange>& changes) {
    std::vector<std::string> leaving;
    for (const auto& change : changes)
        if (change.area == core::SettingArea::account && !change.account.empty()) leaving.push_back(change.account);
    if (leaving == leaving_) return;
    leaving_ = std::move(leaving);
    Q_EMIT accountsChanged();
}

void AccountsViewModel::setKeyring(Keyring keyring) {
    if (keyring == keyring_) return;
    keyring_ = keyring;
    Q_EMIT keyringChanged();
}

void AccountsViewModel::passwordUnavailable(const std::string& accountId, const std::string& status) {
    // Whether a retry waits is the engine thread's to know; a missing password waits for none.
    QMetaObject::invokeMethod(
        this,
        [this, accountId, status] {
            // Recorded as a failed registration in the passwordUnavailable category without retry;
            // status goes into the detail text, and the SIP status is 0.
            record(accountId, static_cast<int>(core::RegistrationState::failed),
                   static_cast<int>(core::RegistrationErrorCategory::passwordUnavailable), 0, status, false);
        },
        Qt::QueuedConnection);
}

// Returns a copy of the stored account, or a default one for an unknown id.
core::AccountConfig AccountsViewModel::configOf(const QString& accountId) const {
    const auto* account = find(accountId.toStdString());
    return account != nullptr ? *account : core::AccountConfig{};
}

std::vector<TrayLine> AccountsViewModel::trayLines() const {
    std::vector<TrayLine> lines;
    lines.reserve(accounts_.size());
    for (const auto& account : accounts_)
        lines.push_back(TrayLine{core::shortAccountLabel(account), account.enabled,
                                 static_cast<core::RegistrationState>(registrationOf(account.id).state)});
    return lines;
}

// Called by the engine as its listener. The pending retry is read on the calling side, and every
// value is copied into the queued call as plain integers and strings so that record runs on this
// object's thread.
void AccountsViewModel::onRegistrationChanged(const std::string& accountId, core::RegistrationState state,
                                              const core::RegistrationError& error) {
    const bool retrying = engine_.retryPending(accountId);
    QMetaObject::invokeMethod(
        this,
        [this, accountId, state = static_cast<int>(state), category = static_cast<int>(error.category),
         status = error.status, detail = error.text, retrying] {
            record(accountId, state, category, status, detail, retrying);
        },
        Qt::QueuedConnection);
}

// Creates the account's entry on its first report. Entries are never erased here, so a removed id
// keeps its last state.
void AccountsViewModel::record(const std::string& accountId, int state, int category, int status,
                               const std::string& detail, bool retrying) {
    auto& registration = registrations_[accountId];
    registration.state = stateFrom(state);
    registration.problem = problemFrom(category);
    registration.sipStatus = status;
    registration.detail = QString::fromStdString(detail);
    registration.retrying = retrying;
    Q_EMIT accountsChanged();
}

// --- Reading.

const core::AccountConfig* AccountsViewModel::find(const std::string& id) const {
    const auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& a) { return a.id == id; });
    return it != accounts_.end() ? &*it : nullptr;
}

// An account with no report yet reads as a default Registration.
AccountsViewModel::Registration AccountsViewModel::registrationOf(const std::string& id) const {
    const auto it = registrations_.find(id);
    return it != registrations_.end() ? it->second : Registration{};
}

// The uri joins username and domain with "@" even when one is empty; e.g. "100" and "" give
// "100@".
QVariantMap AccountsViewModel::rowOf(const core::AccountConfig& account) const {
    const Registration registration = registrationOf(account.id);
    return {
        {"id", QString::fromStdString(account.id)},
        {"label", QString::fromStdString(core::accountLabel(account))},
        {"shortLabel", QString::fromStdString(core::shortAccountLabel(account))},
        {"uri", QString::fromStdString(account.username + "@" + account.domain)},
        {"enabled", account.enabled},
        {"state", static_cast<int>(registration.state)},
        {"problem", static_cast<int>(registration.problem)},
        {"sipStatus", registration.sipStatus},
        {"detail", registration.detail},
        {"retrying", registration.retrying},
        {"dialsFrom", account.id == dialAccount_},
        {"leaving", std::find(leaving_.begin(), leaving_.end(), account.id) != leaving_.end()},
    };
}

QVariantList AccountsViewModel::accounts() const {
    QVariantList rows;
    for (const auto& account : accounts_) rows.push_back(rowOf(account));
    return rows;
}

// Counts enabled accounts whatever their registration state.
int AccountsViewModel::lineCount() const {
    return static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(), [](const auto& a) { return a.enabled; }));
}

bool AccountsViewModel::connected() const {
    return std::any_of(accounts_.begin(), accounts_.end(),
                       [this](const auto& a) { return registrationOf(a.id).state == State::Registered; });
}

// connected and busy look at every account, enabled or not, while failedCount counts enabled ones
// only.
bool AccountsViewModel::busy() const {
    return std::any_of(accounts_.begin(), accounts_.end(), [this](const auto& a) {
        const State state = registrationOf(a.id).state;
        return state == State::Registering || state == State::Unregistering;
    });
}

int AccountsViewModel::failedCount() const {
    return static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(), [this](const auto& a) {
        return a.enabled && registrationOf(a.id).state == State::Failed;
    }));
}

// Picks the account the status area speaks of: the first enabled account that failed, else the
// dial account if it is still listed (even when disabled), else the first enabled account, else
// none. E.g. when the second account is enabled and failed and the dial account is registered, the
// second account is chosen.
const core::AccountConfig* AccountsViewModel::spotlight() const {
    for (const auto& account : accounts_)
        if (account.enabled && registrationOf(account.id).state == State::Failed) return &account;
    if (!dialAccount_.empty())
        if (const auto* dial = find(dialAccount_)) return dial;
    for (const auto& account : accounts_)
        if (account.enabled) return &account;
    return nullptr;
}

AccountsViewModel::Registration AccountsViewModel::spotlightRegistration() const {
    const auto* account = spotlight();
    return account != nullptr ? registrationOf(account->id) : Registration{};
}

QString AccountsViewModel::spotlightLabel() const {
    const auto* account = spotlight();
    return account != nullptr ? QString::fromStdString(core::shortAccountLabel(*account)) : QString();
}

State AccountsViewModel::spotlightState() const { return spotlightRegistration().state; }
Problem AccountsViewModel::spotlightProblem() const { return spotlightRegistration().problem; }
int AccountsViewModel::spotlightSipStatus() const { return spotlightRegistration().sipStatus; }
QString AccountsViewModel::spotlightDetail() const { return spotlightRegistration().detail; }
bool AccountsViewModel::spotlightRetrying() const { return spotlightRegistration().retrying; }

// Empty when the dial account is unset or no longer listed.
QString AccountsViewModel::dialLabel() const {
    const auto* dial = find(dialAccount_);
    return dial != nullptr ? QString::fromStdString(core::shortAccountLabel(*dial)) : QString();
}

// A new draft's empty id has no entry, so it reads as a default Registration's state.
State AccountsViewModel::selectedState() const { return registrationOf(draft_.id).state; }

// An index outside 0..count()-1 gives an empty map.
QVariantMap AccountsViewModel::accountAt(int index) const {
    if (index < 0 || index >= count()) return {};
    return rowOf(accounts_[static_cast<std::size_t>(index)]);
}

AccountsViewModel::State AccountsViewModel::stateOf(const QString& accountId) const {
    return registrationOf(accountId.toStdString()).state;
}

QString AccountsViewModel::labelOf(const QString& accountId) const {
    const auto* account = find(accountId.toStdString());
    return account != nullptr ? QString::fromStdString(core::shortAccountLabel(*account)) : QString();
}

QVariantMap AccountsViewModel::chipPlaces(const QVariantList& widths, double available, double spacing,
                                          double rowHeight, double rowSpacing) const {
    return layOutInRows(widths, available, spacing, rowHeight, rowSpacing, Lines::Filled);
}

// --- The editor.

core::AccountConfig AccountsViewModel::editedAccount() const {
    // Text is trimmed only here, so the draft keeps what was typed, and the fault check and the
    // saved account see the same trimmed values.
    core::AccountConfig account = draft_;
    account.username = trimmed(account.username);
    account.domain = trimmed(account.domain);
    account.displayName = trimmed(account.displayName);
    account.authUser = trimmed(account.authUser);
    account.registrar = trimmed(account.registrar);
    account.outboundProxy = trimmed(account.outboundProxy);
    // The clamp makes the port fit 16 bits. save runs only when fault() has passed the port as
    // 1..65535, so on save the clamp changes nothing.
    account.port = static_cast<std::uint16_t>(std::clamp(port_, 0, 65535));
    account.expirySeconds = std::chrono::seconds(expiry_);
    return account;
}

// The port is checked before validate because editedAccount clamps it, which would turn e.g. 70000
// into a valid 65535. A missing id gets a placeholder so that a new account is not judged on its
// id. Problems validate reports that are not listed below fall through to None.
AccountsViewModel::Fault AccountsViewModel::fault() const {
    if (port_ < 1 || port_ > 65535) return Fault::InvalidPort;
    core::AccountConfig account = editedAccount();
    if (account.id.empty()) account.id = "unsaved";
    switch (account.validate()) {
    case core::ConfigProblem::missingUsername:
        return Fault::MissingUsername;
    case core::ConfigProblem::missingDomain:
        return Fault::MissingDomain;
    case core::ConfigProblem::invalidPort:
        return Fault::InvalidPort;
    case core::ConfigProblem::invalidExpiry:
        return Fault::InvalidExpiry;
    default:
        return Fault::None;
    }
}

// Port and expiry are held as plain ints beside the draft, so out-of-range values can be kept and
// reported as faults. The typed password is cleared on every open.
void AccountsViewModel::openEditor(core::AccountConfig draft) {
    editing_ = true;
    port_ = draft.port;
    expiry_ = static_cast<int>(draft.expirySeconds.count());
    draft_ = std::move(draft);
    password_.clear();
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

// Resets the draft and both numbers to a default account's values and drops the typed password.
void AccountsViewModel::closeEditor() {
    editing_ = false;
    draft_ = core::AccountConfig{};
    port_ = draft_.port;
    expiry_ = static_cast<int>(draft_.expirySeconds.count());
    password_.clear();
    Q_EMIT selectionChanged();
    Q_EMIT editorChanged();
}

// Choosing the account already open, or an id not in the list, closes the editor. Any other
// account opens in it and replaces an earlier unsaved draft.
void AccountsViewModel::select(const QString& accountId) {
    const auto* account = find(accountId.toStdString());
    if (account == nullptr || (editing_ && draft_.id == account->id)) {
        cancelEdit();
        return;
    }
    openEditor(*account);
}

void AccountsViewModel::addAccount() { openEditor(core::AccountConfig{}); }

void AccountsViewModel::cancelEdit() {
    if (editing_) closeEditor();
}

void AccountsViewModel::save() {
    // Nothing is emitted while a fault stands. cancelEdit then closes the editor, which clears
    // password_.
    if (!editing_ || fault() != Fault::None) return;
    // The signal carries its own copy of the text; ours goes with the editor.
    Q_EMIT accountSubmitted(editedAccount(), password_);
    cancelEdit();
}

// Writes one text field of the draft through a member pointer; an equal value raises no signal.
void AccountsViewModel::setText(std::string core::AccountConfig::*field, const QString& value) {
    std::string text = value.toStdString();
    if (draft_.*field == text) return;
    draft_.*field = std::move(text);
    Q_EMIT editorChanged();
}

void AccountsViewModel::setDisplayName(const QString& value) { setText(&core::AccountConfig::displayName, value); }
void AccountsViewModel::setUsername(const QString& value) { setText(&core::AccountConfig::username, value); }
void AccountsViewModel::setDomain(const QString& value) { setText(&core::AccountConfig::domain, value); }
void AccountsViewModel::setAuthUser(const QString& value) { setText(&core::AccountConfig::authUser, value); }
void AccountsViewModel::setRegistrar(const QString& value) { setText(&core::AccountConfig::registrar, value); }
void AccountsViewModel::setOutboundProxy(const QString& value) {
    setText(&core::AccountConfig::outboundProxy, value);
}

void AccountsViewModel::setPort(int value) {
    if (value == port_) return;
    port_ = value;
    Q_EMIT editorChanged();
}

void AccountsViewModel::setExpirySeconds(int value) {
    if (value == expiry_) return;
    expiry_ = value;
    Q_EMIT editorChanged();
}

AccountsViewModel::Dtmf AccountsViewModel::dtmfTransport() const {
    return draft_.dtmfTransport == core::DtmfTransport::sipInfo ? Dtmf::SipInfo : Dtmf::Rfc2833;
}

void AccountsViewModel::setDtmfTransport(Dtmf value) {
    const auto wanted = value == Dtmf::SipInfo ? core::DtmfTransport::sipInfo : core::DtmfTransport::rfc2833;
    if (wanted == draft_.dtmfTransport) return;
    draft_.dtmfTransport = wanted;
    Q_EMIT editorChanged();
}

void AccountsViewModel::setAutoAnswer(bool value) {
    if (value == draft_.autoAnswer) return;
    draft_.autoAnswer = value;
    Q_EMIT editorChanged();
}

// Clamped to 0..kMaxAutoAnswerAfterSeconds before comparing, so e.g. -5 stores 0.
void AccountsViewModel::setAutoAnswerAfterSeconds(int value) {
    const std::chrono::seconds wanted(std::clamp(value, 0, kMaxAutoAnswerAfterSeconds));
    if (wanted == draft_.autoAnswerAfterSeconds) return;
    draft_.autoAnswerAfterSeconds = wanted;
    Q_EMIT editorChanged();
}

// Any transport other than TCP or TLS reads as UDP.
AccountsViewModel::Transport AccountsViewModel::transport() const {
    switch (draft_.transport) {
    case core::SipTransport::tcp:
        return Transport::Tcp;
    case core::SipTransport::tls:
        return Transport::Tls;
    default:
        return Transport::Udp;
    }
}

// Any value other than Tcp or Tls selects UDP. E.g. coming from UDP with the port at UDP's
// default, choosing Tls moves the port to TLS's default; a port typed by hand stays.
void AccountsViewModel::setTransport(Transport value) {
    const auto wanted = value == Transport::Tcp   ? core::SipTransport::tcp
                        : value == Transport::Tls ? core::SipTransport::tls
                                                  : core::SipTransport::udp;
    if (wanted == draft_.transport) return;
    // A port left at the old transport's default follows to the new one's.
    if (port_ == core::AccountConfig::defaultPortFor(draft_.transport))
        port_ = core::AccountConfig::defaultPortFor(wanted);
    draft_.transport = wanted;
    Q_EMIT editorChanged();
}

void AccountsViewModel::setVerifyCertificate(bool value) {
    if (value == draft_.verifyCertificate) return;
    draft_.verifyCertificate = value;
    Q_EMIT editorChanged();
}

// Offered is the fallback in both directions, here and in setMediaEncryption.
AccountsViewModel::Encryption AccountsViewModel::mediaEncryption() const {
    switch (draft_.mediaEncryption) {
    case core::MediaEncryption::off:
        return Encryption::Off;
    case core::MediaEncryption::required:
        return Encryption::Required;
    default:
        return Encryption::Offered;
    }
}

void AccountsViewModel::setMediaEncryption(Encryption value) {
    const auto wanted = value == Encryption::Off        ? core::MediaEncryption::off
                        : value == Encryption::Required ? core::MediaEncryption::required
                                                        : core::MediaEncryption::offered;
    if (wanted == draft_.mediaEncryption) return;
    draft_.mediaEncryption = wanted;
    Q_EMIT editorChanged();
}

// --- Requests that change the stored configuration.

void AccountsViewModel::removeAccount(const QString& accountId) {
    // Only listed ids are asked for removal. The list itself changes when the next setAccounts
    // arrives.
    if (find(accountId.toStdString()) != nullptr) Q_EMIT accountDropped(accountId);
}

// Emits a copy of the stored account with only enabled changed; an unknown id or an unchanged flag
// emits nothing.
void AccountsViewModel::setAccountEnabled(const QString& accountId, bool enabled) {
    const auto* account = find(accountId.toStdString());
    if (account == nullptr || account->enabled == enabled) return;
    core::AccountConfig changed = *account;
    changed.enabled = enabled;
    Q_EMIT accountChanged(changed);
}

// Disabled or unknown accounts and the current choice are ignored. dialAccount_ is updated before
// the request goes out, so the rows show the choice before the stored change comes back.
void AccountsViewModel::chooseDialAccount(const QString& accountId) {
    const std::string id = accountId.toStdString();
    const auto* account = find(id);
    if (account == nullptr || !account->enabled || id == dialAccount_) return;
    dialAccount_ = id;
    Q_EMIT accountsChanged();
    Q_EMIT dialAccountChosen(accountId);
}

// Swaps the account with the one by places away, so by is a step rather than a target, and a move
// past either end or by 0 does nothing. E.g. a,b,c with moveAccount(c, -2) gives c,b,a, and that
// whole order is emitted.
void AccountsViewModel::moveAccount(const QString& accountId, int by) {
    const std::string id = accountId.toStdString();
    const auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& a) { return a.id == id; });
    if (it == accounts_.end() || by == 0) return;
    const auto from = static_cast<long long>(it - accounts_.begin());
    const long long to = from + by;
    if (to < 0 || to >= static_cast<long long>(accounts_.size())) return;
    std::swap(accounts_[static_cast<std::size_t>(from)], accounts_[static_cast<std::size_t>(to)]);
    QStringList ids;
    for (const auto& account : accounts_) ids.push_back(QString::fromStdString(account.id));
    Q_EMIT accountsChanged();
    Q_EMIT accountOrderChanged(ids);
}

// --- Requests to the engine, each a closure carrying copies and the engine alone.

void AccountsViewModel::postConnect(const core::AccountConfig& account) {
    if (!post_) return;
    // One job adds the account to the engine and then starts its registration.
    post_([engine = &engine_, account] {
        engine->addAccount(account);
        engine->startRegistration(account.id);
    });
}

// Disabled accounts are never connected from here.
void AccountsViewModel::connectAccount(const QString& accountId) {
    const auto* account = find(accountId.toStdString());
    if (account != nullptr && account->enabled) postConnect(*account);
}

// The id is not checked against the list, so any id is passed to the engine.
void AccountsViewModel::disconnectAccount(const QString& accountId) {
    if (!post_) return;
    post_([engine = &engine_, id = accountId.toStdString()] { engine->stopRegistration(id); });
}

// Posts a connect for each enabled account that is neither Registered nor Registering, judged by
// the last state recorded here, and logs the count when it is above zero. E.g. enabled accounts
// that are Registered, Registering and Failed give 1.
int AccountsViewModel::reconnectWhatIsDown() {
    int count = 0;
    for (const auto& account : accounts_) {
        if (!account.enabled) continue;
        const State state = registrationOf(account.id).state;
        if (state == State::Registered || state == State::Registering) continue;
        postConnect(account);
        ++count;
    }
    if (count > 0) {
        const std::string lines = std::to_string(count);
        const std::array attributes{core::LogAttribute("lines", lines)};
        core::Logger::instance().log(core::LogLevel::info, "registration",
                                     "something changed outside; asking the lines that are down to register again",
                                     attributes);
    }
    return count;
}

int AccountsViewModel::theAddressesMoved() {
    // The address-change job is posted before any reconnect that reconnectWhatIsDown posts.
    if (post_) post_([engine = &engine_] { engine->addressesChanged(); });
    return reconnectWhatIsDown();
}

}  // namespace kelvane::ui
