#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/secrets/credential_store.h"

namespace kelvane::ui {

// The standing of the credential store as the accounts page shows it; the same numbers as the accounts
// view model's Keyring.
enum class KeyringStanding : int { Working = 0, Sealed = 1, Locked = 2, Unreadable = 3, Unavailable = 4 };

// What a status of the store means for the person, given which store is in use (ChosenStore::Kind): the
// sealed file answering is Sealed and refusing is Unreadable, the keyring answering is Working and refusing
// Locked; a store that is not there or fails is Unavailable whichever it is.
KeyringStanding keyringStanding(secrets::SecretStatus status, int chosenStoreKind);

// The engine-thread look at the accounts' stored passwords: each account with a credential name is asked
// for, in order, and answered with its key and the store's status. The password read is dropped at once;
// a missing one is logged at info, any other failure at warning, naming the account key and the status.
// Engine thread only: a locked keyring keeps this waiting up to the store's own deadline.
std::vector<std::pair<std::string, secrets::SecretStatus>> storedPasswords(
    const std::vector<core::AccountConfig>& accounts, const secrets::ICredentialStore& store);

}  // namespace kelvane::ui
