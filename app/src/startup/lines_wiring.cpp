/*
 * Spreads the stored accounts to the account, contact, history, button, automation and call view
 * models and to the engine. Afterwards it keeps the dial account and the registration lamps
 * following changes on the accounts page. Work on the engine host is posted onto its thread, and
 * results for the GUI return as queued calls on the application object, guarded by QPointers.
 * wire() starts with the stored accounts, then the followers and server listeners, then a keyring
 * guess that the engine thread later corrects, then the dial account. It ends by connecting
 * accounts that have stored passwords.
 */
#include "kelvane/app/startup/lines_wiring.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariantMap>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/lines/lamp_registrations.h"
#include "kelvane/app/lines/stored_passwords.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/telemetry_hosts.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/plugins/recording/consent_policy.h"

namespace kelvane::ui {

namespace {

AccountsViewModel::Keyring asKeyring(secrets::SecretStatus status, int chosenStoreKind) {
    // The cast keeps the numeric value, so keyringStanding's result has to line up with the
    // Keyring enumerators.
    return static_cast<AccountsViewModel::Keyring>(keyringStanding(status, chosenStoreKind));
}

void linesWiringLater(QObject* application, std::function<void()> work) {
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

}  // namespace

LinesWiring::LinesWiring(Parts parts) : parts_(std::move(parts)) {}

core::StoredConfiguration LinesWiring::current() const {
    // This returns a copy, read at call time, from the hook if one is set.
    return configuration ? configuration() : parts_.telephone.storedConfiguration;
}

void LinesWiring::wire() {
    const core::StoredConfiguration& stored = parts_.telephone.storedConfiguration;
    spreadAccounts(stored);
    // The followers hear the accounts page from its next change on; the start is handed over just below.
    followDialAccount();
    followLamps();
    installServerListeners();

    // The guess until the store has been asked, off this thread: a missing password reads as a working store.
    const int chosen = parts_.telephone.credentialStore.kind;
    parts_.accounts.setKeyring(asKeyring(secrets::SecretStatus::notFound, chosen));
    // With no accounts the store is never asked, and the guess above stays.
    if (!stored.accounts.empty()) {
        parts_.telephone.post([&telephone = parts_.telephone, application = &parts_.application, chosen,
                               accounts = QPointer<AccountsViewModel>(&parts_.accounts)] {
            // The password status is read on the engine thread, which owns the credential store.
            const auto keyring = asKeyring(telephone.storedPasswordStatus(), chosen);
            linesWiringLater(application, [accounts, keyring] {
                if (accounts) accounts->setKeyring(keyring);
            });
        });
    }

    // When the dialing account is not in the stored list, find gives null and the call view model
    // keeps its default.
    if (const core::AccountConfig* dial = core::find(stored, core::dialingAccount(stored)))
        parts_.calls.setDialAccount(*dial);

    // This reads current(), which can differ from the stored configuration used above when a
    // configuration hook is set.
    connectStoredAccounts();
}

void LinesWiring::spreadAccounts(const core::StoredConfiguration& config) {
    const std::string dial = core::dialingAccount(config);
    parts_.accounts.setAccounts(config.accounts, dial);
    parts_.contacts.setLines(config.accounts, dial);
    parts_.history.setLines(config.accounts, dial);
    parts_.buttons.setLines(config.accounts, QString::fromStdString(dial));

    AutomationsViewModel::Accounts labels;
    for (const auto& account : config.accounts)
        labels.append({QString::fromStdString(account.id), QString::fromStdString(core::shortAccountLabel(account))});
    parts_.automations.showAccounts(labels);

    // setKnownAccounts must see the list before it is moved into the consent policy; reversed, the
    // engine would get a moved-from vector.
    parts_.telephone.post(
        [&telephone = parts_.telephone, &services = parts_.services, accounts = config.accounts]() mutable {
            telephone.setKnownAccounts(accounts);
            // The consent policy is optional; without it only the engine learns the accounts.
            if (auto* consent = services.find<plugins::recording::IConsentPolicy>("recording.consent", {}))
                consent->accountsChanged(std::move(accounts));
        });

    parts_.calls.setLines(config.accounts);
}

void LinesWiring::connectStoredAccounts() {
    parts_.telephone.post([&telephone = parts_.telephone, application = &parts_.application,
                           accounts = QPointer<AccountsViewModel>(&parts_.accounts),
                           enabled = core::enabledAccounts(current())] {
        // Without a credential store no stored account connects.
        if (!telephone.credentialStore.store) return;
        for (const auto& [key, status] : storedPasswords(enabled, *telephone.credentialStore.store)) {
            // A missing password is skipped silently. Any status other than ok or notFound is
            // reported with its text, and ok connects the account.
            if (status == secrets::SecretStatus::notFound) continue;
            linesWiringLater(application, [accounts, key = key, status = status] {
                if (!accounts) return;
                if (status == secrets::SecretStatus::ok)
                    accounts->connectAccount(QString::fromStdString(key));
                else
                    accounts->passwordUnavailable(key, std::string(secrets::toString(status)));
            });
        }
    });
}

void LinesWiring::followDialAccount() {
    QObject::connect(&parts_.accounts, &AccountsViewModel::accountsChanged, &parts_.application,
                     [accounts = QPointer<AccountsViewModel>(&parts_.accounts),
                      calls = QPointer<CallViewModel>(&parts_.calls)] {
                         if (!accounts || !calls) return;
                         const QString dial = accounts->dialAccount();
                         for (const QVariant& row : accounts->accounts()) {
                             // If the dial account is not among the rows, the call view model
                             // keeps its previous account.
                             if (row.toMap().value(QStringLiteral("id")).toString() != dial) continue;
                             calls->setDialAccount(accounts->configOf(dial));
                             return;
                         }
                     });
}

void LinesWiring::followLamps() {
    QObject::connect(
        &parts_.accounts, &AccountsViewModel::accountsChanged, &parts_.application,
        [&telephone = parts_.telephone, accounts = QPointer<AccountsViewModel>(&parts_.accounts)] {
            if (!accounts) return;
            // The map is built from view-model state on the GUI thread, so only the map crosses to
            // the engine thread.
            std::map<std::string, bool> registered =
                lampRegistrations(accounts->accounts(), [&accounts](const QString& key) {
                    return accounts->stateOf(key) == AccountsViewModel::State::Registered;
                });
            telephone.post([&telephone, registered = std::move(registered)] {
                // Without a lamp controller the map is dropped.
                if (!telephone.lampController) return;
                for (const auto& [key, on] : registered) telephone.lampController->setAccountRegistered(key, on);
            });
        });
}

void LinesWiring::installServerListeners() {
    // Telemetry here needs an engine, because this listener is set on it, on the engine thread.
    const std::shared_ptr<core::TelemetryStore> telemetry = parts_.telephone.engine ? parts_.telemetry : nullptr;
    if (telemetry) {
        parts_.telephone.post([&telephone = parts_.telephone, telemetry] {
            telephone.engine->setServerListener([telemetry](const std::string&, const std::string& said) {
                const std::string kind = core::sipServerKind(said);
                telemetry->sawServer(kind);
                // Every report is counted and logged at debug level with both the raw text and the
                // kind taken from it.
                const core::LogAttribute attributes[] = {{"said", said}, {"sent", kind}};
                core::Logger::instance().log(core::LogLevel::debug, "telemetry", "a registrar said what it is",
                                             attributes);
            });
        });
    }
    // The backend's listener takes its own lock; it hears on the thread that iterates the stack.
    if (parts_.telemetry && parts_.telephone.backend) {
        // This is set from the calling thread, not posted, and reports whose kind comes out empty
        // are not counted.
        parts_.telephone.backend->setSwitchListener([telemetry = parts_.telemetry](const std::string& said) {
            if (const std::string kind = core::sipServerKind(said); !kind.empty()) telemetry->sawServer(kind);
        });
    }
}

}  // namespace kelvane::ui
