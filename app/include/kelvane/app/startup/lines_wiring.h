#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/container/service_registry.h"
#include "kelvane/core/runtime/telemetry_store.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/ui/calls/call_view_model.h"

namespace kelvane::ui {

// The accounts handed to everything that shows or uses them, the passwords looked for at start, the
// keyring's standing, the followers of the accounts page (the dial account, the busy lamps' registrations)
// and the kinds of SIP servers counted for the usage report.
//
// The credential store is asked on the engine thread only. What the engine thread is given holds copies,
// the engine host and shared owners, never this object; what comes back is queued on the application
// object and reaches the view models through guarded pointers, so nothing here has to be taken back at the
// end. The listeners stay with the engine and the SIP backend until they go.
class LinesWiring {
public:
    struct Parts {
        plugins::kelvane::EngineHost& telephone;
        // Where "recording.consent" is looked up, at every hand-over of the accounts.
        const container::ServiceRegistry& services;
        AccountsViewModel& accounts;
        ContactsViewModel& contacts;
        HistoryViewModel& history;
        ButtonsViewModel& buttons;
        AutomationsViewModel& automations;
        CallViewModel& calls;
        std::shared_ptr<core::TelemetryStore> telemetry;  // may be null: no server kinds are counted
        QObject& application;
    };

    explicit LinesWiring(Parts parts);
    LinesWiring(const LinesWiring&) = delete;
    LinesWiring& operator=(const LinesWiring&) = delete;

    // The configuration in force, read on the GUI thread: the settings controller's once it exists. Empty:
    // the engine host's stored configuration.
    std::function<core::StoredConfiguration()> configuration;

    // GUI thread, once: the accounts of the engine host's stored configuration handed over, then the
    // followers and the server listeners, the keyring's guess and its check, the call card's dial account,
    // and the accounts whose passwords are stored connected.
    void wire();

    // Hands the configuration's accounts to the view models, then (posted) to the engine host and the consent
    // policy. GUI thread; the settings wiring calls it again after every stored configuration.
    void spreadAccounts(const core::StoredConfiguration& config);
    // Looks, on the engine thread, for the stored password of each enabled account of the configuration in
    // force and connects those that have one; a store that failed marks the account failed. GUI thread; the
    // telephone's restart calls it again once the stack is up.
    void connectStoredAccounts();

private:
    core::StoredConfiguration current() const;
    void followDialAccount();
    void followLamps();
    void installServerListeners();

    Parts parts_;
};

}  // namespace kelvane::ui
