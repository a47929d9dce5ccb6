/*
 * Judges the state of the password store and checks which accounts have a password in it.
 * keyringStanding turns a fetch status and the chosen kind of store into a standing.
 * storedPasswords fetches each account's credential, overwrites it at once, logs any absence, and
 * returns one id and status pair for each account that has a credential name.
 */
#include "kelvane/app/lines/stored_passwords.h"

#include <algorithm>

#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

KeyringStanding keyringStanding(secrets::SecretStatus status, int chosenStoreKind) {
    const bool sealed = chosenStoreKind == secrets::ChosenStore::sealedFile;
    switch (status) {
    case secrets::SecretStatus::ok:
    case secrets::SecretStatus::notFound:
        // notFound still counts as a store that answers; it just holds nothing under that name.
        return sealed ? KeyringStanding::Sealed : KeyringStanding::Working;
    case secrets::SecretStatus::denied:
        // A refusal means a locked keyring, but for the sealed file it means the file cannot be
        // read.
        return sealed ? KeyringStanding::Unreadable : KeyringStanding::Locked;
    default:
        return KeyringStanding::Unavailable;
    }
}

std::vector<std::pair<std::string, secrets::SecretStatus>> storedPasswords(
    const std::vector<core::AccountConfig>& accounts, const secrets::ICredentialStore& store) {
    std::vector<std::pair<std::string, secrets::SecretStatus>> out;
    for (const auto& account : accounts) {
        const std::string name = core::credentialName(account);
        // An account without a credential name is left out of the result, not reported as missing.
        if (name.empty()) continue;
        secrets::SecretStatus status;
        {
            std::string password;
            status = store.fetch(name, password);
            // Only whether it is there matters; the text goes before anything else happens.
            std::fill(password.begin(), password.end(), '\0');
        }
        if (status != secrets::SecretStatus::ok)
            core::Logger::instance().log(
                status == secrets::SecretStatus::notFound ? core::LogLevel::info : core::LogLevel::warning, "accounts",
                "no password for " + account.id + ": " + std::string(secrets::toString(status)));
        out.emplace_back(account.id, status);
    }
    return out;
}

}  // namespace kelvane::ui
