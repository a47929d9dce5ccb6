#pragma once

#include <string>

#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/secrets/credential_store.h"

namespace kelvane::cli {

// The passwords a run hands its SIP stack: the one given for the run in memory, answered only for the
// run's own account (its credential name and its id), so that no other account ever signs with it;
// every other name is asked of the credential store.
class RunCredentials final : public core::ICredentialProvider {
public:
    // `store` must outlive the provider.
    RunCredentials(const core::ICredentialProvider& store, const core::AccountConfig& account, std::string password);

    std::optional<std::string> password(const std::string& name) const override;

private:
    const core::ICredentialProvider& store_;
    std::string credentialName_;
    std::string accountId_;
    std::string password_;
};

// Whether the store gives the account's password up, asked as the SIP stack asks it: under the account's
// credential name, then under its id. "not-found" only when neither holds one; any other failure is the
// store's own (a locked keyring answers "denied").
secrets::SecretStatus storedPasswordStatus(const secrets::ICredentialStore& store,
                                           const core::AccountConfig& account);

}  // namespace kelvane::cli
