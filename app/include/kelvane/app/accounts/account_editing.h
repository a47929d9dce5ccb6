#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QPointer>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/setting_changes.h"
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

class AccountsViewModel;
class SettingsViewModel;

// The stored accounts in a new order: first those `ids` names, in that order (an id of no account is
// skipped, a repeated one counts once), then every account it does not name, in stored order.
std::vector<core::AccountConfig> accountsInOrder(std::vector<core::AccountConfig> accounts,
                                                 const std::vector<std::string>& ids);

// Turns the accounts editor's signals into settings requests on the telephone's thread. The editor never
// touches the configuration or the credential store itself; a typed password lives only in the posted job.
// Every job works on a copy of the settings controller's wanted configuration, requests it and publishes
// the settings, so the lists follow at once; a job that comes before the controller exists is dropped.
class AccountEditing {
public:
    struct Wiring {
        // Queues a job onto the engine thread.
        std::function<void(std::function<void()>)> post;
        // The settings controller's wanted configuration; null while there is no controller. Engine thread.
        std::function<const core::StoredConfiguration*()> wanted;
        // Requests the copy with the calls of the moment and answers the changes. Engine thread.
        std::function<std::vector<core::SettingChange>(core::StoredConfiguration)> request;
        // Shows the settings in force in the interface. Engine thread.
        std::function<void()> publishSettings;
        // Applies one account through the settings sink; does nothing while there is no sink. Engine thread.
        std::function<void(const core::AccountConfig&)> applyAccount;
    };

    // The host (its passwords and which store it chose) and the view models are borrowed and outlive this.
    AccountEditing(plugins::kelvane::EngineHost& host, Wiring wiring, AccountsViewModel& accounts,
                   SettingsViewModel& settings);
    AccountEditing(const AccountEditing&) = delete;
    AccountEditing& operator=(const AccountEditing&) = delete;

    // Connects the accounts view model's editing signals to the jobs below. GUI thread, once.
    void connect();

    // The jobs; engine thread.
    void submitAccount(core::AccountConfig account, std::string password);
    void changeAccount(const core::AccountConfig& account);
    void dropAccount(const std::string& id);
    void reorderAccounts(const std::vector<std::string>& ids);
    void chooseDialAccount(const std::string& id);
    // The settings sink's removed-account listener: the account's stored password goes with it.
    void forgetRemovedPassword(const core::AccountConfig& removed);

private:
    // Requests the copy and publishes the settings; answers the changes the request found.
    std::vector<core::SettingChange> requestAndPublish(core::StoredConfiguration copy);

    plugins::kelvane::EngineHost& host_;
    Wiring wiring_;
    QPointer<AccountsViewModel> accounts_;
    QPointer<SettingsViewModel> settings_;
};

}  // namespace kelvane::ui
