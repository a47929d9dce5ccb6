/*
 * Turns the accounts view's requests into changes of the stored configuration, each done as a job
 * handed to wiring_.post. A job copies the configuration wiring_.wanted gives, edits the copy, and
 * passes it to requestAndPublish, which asks wiring_.request to apply it and then republishes the
 * settings; with nothing wanted the job does nothing. A submitted account also has its password
 * moved and stored through host_, and the view is then told on its own thread which account to
 * select and how the keyring stands. connect wires the view's signals; until it runs, no request
 * arrives here.
 */
#include "kelvane/app/accounts/account_editing.h"

#include <QMetaObject>
#include <QStringList>

#include <algorithm>
#include <set>

#include "kelvane/app/accounts/refiling.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/lines/stored_passwords.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/settings/configuration_edits.h"

namespace kelvane::ui {

// Puts accounts in the order of ids, then appends those ids did not name, in their old order.
// Unknown ids are skipped, and taken stops one account from being moved twice. E.g. accounts a,b,c
// with ids c,x,a give c,a,b.
std::vector<core::AccountConfig> accountsInOrder(std::vector<core::AccountConfig> accounts,
                                                 const std::vector<std::string>& ids) {
    std::vector<core::AccountConfig> ordered;
    ordered.reserve(accounts.size());
    std::vector<bool> taken(accounts.size(), false);
    for (const std::string& id : ids) {
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            if (taken[i] || accounts[i].id != id) continue;
            taken[i] = true;
            ordered.push_back(std::move(accounts[i]));
            break;
        }
    }
    for (std::size_t i = 0; i < accounts.size(); ++i)
        if (!taken[i]) ordered.push_back(std::move(accounts[i]));
    return ordered;
}

AccountEditing::AccountEditing(plugins::kelvane::EngineHost& host, Wiring wiring, AccountsViewModel& accounts,
                               SettingsViewModel& settings)
    : host_(host), wiring_(std::move(wiring)), accounts_(&accounts), settings_(&settings) {}

// Does nothing without the view or a post function. The view is the connections' context, so they
// end when it is destroyed. Each lambda copies what it needs into the job, because the job runs
// later, wherever post runs it, and the signal's arguments are gone by then.
void AccountEditing::connect() {
    AccountsViewModel* accounts = accounts_.data();
    if (accounts == nullptr || !wiring_.post) return;
    QObject::connect(accounts, &AccountsViewModel::accountSubmitted, accounts,
                     [this](core::AccountConfig account, const QString& password) {
                         // The password leaves the interface here, as UTF-8, and lives only in the job.
                         wiring_.post([this, account = std::move(account), typed = password.toStdString()]() mutable {
                             submitAccount(std::move(account), std::move(typed));
                         });
                     });
    QObject::connect(accounts, &AccountsViewModel::accountChanged, accounts, [this](core::AccountConfig account) {
        wiring_.post([this, account = std::move(account)] { changeAccount(account); });
    });
    QObject::connect(accounts, &AccountsViewModel::accountDropped, accounts, [this](const QString& id) {
        wiring_.post([this, id = id.toStdString()] { dropAccount(id); });
    });
    QObject::connect(accounts, &AccountsViewModel::accountOrderChanged, accounts, [this](const QStringList& ids) {
        std::vector<std::string> order;
        order.reserve(static_cast<std::size_t>(ids.size()));
        for (const QString& id : ids) order.push_back(id.toStdString());
        wiring_.post([this, order = std::move(order)] { reorderAccounts(order); });
    });
    QObject::connect(accounts, &AccountsViewModel::dialAccountChosen, accounts, [this](const QString& id) {
        wiring_.post([this, id = id.toStdString()] { chooseDialAccount(id); });
    });
}

// The changes are empty when there is no request function; the settings are published even then.
std::vector<core::SettingChange> AccountEditing::requestAndPublish(core::StoredConfiguration copy) {
    std::vector<core::SettingChange> changes;
    if (wiring_.request) changes = wiring_.request(std::move(copy));
    if (wiring_.publishSettings) wiring_.publishSettings();
    return changes;
}

// With nothing wanted, the password is blanked and the submission is dropped. A new account (empty
// id) gets an id minted against the copy, and any account without a uuid gets one. If the id is
// already stored and its credential name differs, the stored password is moved to the new name
// before any typed password is remembered.
void AccountEditing::submitAccount(core::AccountConfig account, std::string password) {
    const core::StoredConfiguration* wanted = wiring_.wanted ? wiring_.wanted() : nullptr;
    if (wanted == nullptr) {
        password.assign(password.size(), '\0');
        return;
    }
    core::StoredConfiguration copy = *wanted;
    const bool isNew = account.id.empty();
    if (isNew) account.id = core::mintAccountId(copy);
    if (account.uuid.empty()) account.uuid = core::makeUuid();
    if (const core::AccountConfig* stored = core::find(copy, account.id)) {
        // A failed move is not reported: the account is saved under its new address all the same.
        if (auto refiling = refilingFor(core::credentialName(*stored), account)) (void)host_.refilePassword(*refiling);
    }
    const bool typed = !password.empty();
    secrets::SecretStatus status = secrets::SecretStatus::ok;
    if (typed) status = host_.rememberPassword(account, password);
    // Overwritten before the memory is given back, so the password does not linger in the heap.
    password.assign(password.size(), '\0');
    core::upsert(copy, account);
    const std::vector<core::SettingChange> changes = requestAndPublish(std::move(copy));
    if (typed) {
        const bool accountChanged = std::any_of(changes.begin(), changes.end(), [&](const core::SettingChange& c) {
            return c.area == core::SettingArea::account && c.account == account.id;
        });
        // Only the password changed: the request applied nothing, so the stack registers again from here.
        if (!accountChanged && wiring_.applyAccount) wiring_.applyAccount(account);
    }
    const auto standing = static_cast<AccountsViewModel::Keyring>(keyringStanding(status, host_.credentialStore.kind));
    QPointer<AccountsViewModel> accounts = accounts_;
    QPointer<SettingsViewModel> settings = settings_;
    // QPointer copies are taken so the queued call can check again whether the view and settings
    // still exist when it runs.
    if (accounts == nullptr) return;
    // Queued onto the view's thread: a new account is selected by its id, the keyring standing is
    // shown, and the first run is marked over.
    QMetaObject::invokeMethod(
        accounts.data(),
        [accounts, settings, standing, isNew, id = QString::fromStdString(account.id)] {
            if (accounts == nullptr) return;
            if (isNew) accounts->select(id);
            accounts->setKeyring(standing);
            if (settings != nullptr) settings->setFirstRun(false);
        },
        Qt::QueuedConnection);
}

void AccountEditing::changeAccount(const core::AccountConfig& account) {
    const core::StoredConfiguration* wanted = wiring_.wanted ? wiring_.wanted() : nullptr;
    if (wanted == nullptr) return;
    core::StoredConfiguration copy = *wanted;
    core::upsert(copy, account);
    requestAndPublish(std::move(copy));
}

void AccountEditing::dropAccount(const std::string& id) {
    const core::StoredConfiguration* wanted = wiring_.wanted ? wiring_.wanted() : nullptr;
    if (wanted == nullptr) return;
    core::StoredConfiguration copy = *wanted;
    // The password goes when the sink removes the account (forgetRemovedPassword).
    core::remove(copy, id);
    requestAndPublish(std::move(copy));
}

// Accounts that ids does not name keep their relative order at the end.
void AccountEditing::reorderAccounts(const std::vector<std::string>& ids) {
    const core::StoredConfiguration* wanted = wiring_.wanted ? wiring_.wanted() : nullptr;
    if (wanted == nullptr) return;
    core::StoredConfiguration copy = *wanted;
    copy.accounts = accountsInOrder(std::move(copy.accounts), ids);
    requestAndPublish(std::move(copy));
}

void AccountEditing::chooseDialAccount(const std::string& id) {
    const core::StoredConfiguration* wanted = wiring_.wanted ? wiring_.wanted() : nullptr;
    if (wanted == nullptr) return;
    core::StoredConfiguration copy = *wanted;
    copy.settings.calls.dialAccount = id;
    requestAndPublish(std::move(copy));
}

// Runs once an account has left the configuration. A password already absent counts as gone; any
// other failure is only logged, so the removal still stands.
void AccountEditing::forgetRemovedPassword(const core::AccountConfig& removed) {
    const secrets::SecretStatus status = host_.forgetPassword(removed);
    if (status == secrets::SecretStatus::ok || status == secrets::SecretStatus::notFound) return;
    core::Logger::instance().log(core::LogLevel::warning, "ui",
                                 "the keyring kept the password of the account " + removed.id +
                                     " that was just removed");
}

}  // namespace kelvane::ui
