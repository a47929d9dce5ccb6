/*
 * Builds an AddressWatch owned by the application that tells the accounts model when addresses
 * move, skipping the call once the model is gone.
 */
#include "kelvane/app/startup/address_wiring.h"

#include <QPointer>

#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/lines/address_watch.h"

namespace kelvane::ui {

AddressWatch* watchAddresses(AccountsViewModel& accounts, QObject& application) {
    auto* watch = new AddressWatch(
        [model = QPointer<AccountsViewModel>(&accounts)] {
            if (model) model->theAddressesMoved();
        },
        {}, &application);
    watch->install();
    return watch;
}

}  // namespace kelvane::ui
