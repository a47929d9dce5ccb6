/*
 * Hands the SIP stack a password given for the run's account and passes every other name on to the
 * stored credentials. It also reports whether the store holds a password for an account.
 */
#include "kelvane/cli/run/run_credentials.h"

#include <utility>

#include "kelvane/core/lines/accounts.h"

namespace kelvane::cli {

RunCredentials::RunCredentials(const core::ICredentialProvider& store, const core::AccountConfig& account,
                               std::string password)
    : store_(store), credentialName_(core::credentialName(account)), accountId_(account.id),
      password_(std::move(password)) {}

std::optional<std::string> RunCredentials::password(const std::string& name) const {
    // The account may be asked for under its credential name or its bare id, and both get the
    // given password. An empty name never matches.
    if (!name.empty() && (name == credentialName_ || name == accountId_)) return password_;
    return store_.password(name);
}

secrets::SecretStatus storedPasswordStatus(const secrets::ICredentialStore& store,
                                           const core::AccountConfig& account) {
    std::string password;
    auto status = secrets::SecretStatus::notFound;
    // Tries the credential name first, then the id, skipping empty ones. The first answer other
    // than notFound decides, so a locked store reports its error instead of the lookup moving on.
    // If both are skipped or missing, the result stays notFound.
    for (const std::string& name : {core::credentialName(account), account.id}) {
        if (name.empty()) continue;
        status = store.fetch(name, password);
        if (status != secrets::SecretStatus::notFound) break;
    }
    return status;
}

}  // namespace kelvane::cli
