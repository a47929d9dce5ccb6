#pragma once

#include <QObject>

namespace kelvane::ui {

class AccountsViewModel;
class AddressWatch;

// Installs the network and sleep watch, owned by the application object (so it lives until the application
// goes): the network coming back online, or a tick that shows the machine was away, tells the accounts view
// model that the addresses moved. GUI thread, once; nothing happens after the view model has gone.
AddressWatch* watchAddresses(AccountsViewModel& accounts, QObject& application);

}  // namespace kelvane::ui
