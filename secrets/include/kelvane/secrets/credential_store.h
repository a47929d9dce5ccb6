#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/lines/credential_provider.h"

namespace kelvane::secrets {

enum class SecretStatus {
    ok = 0,
    notFound = 1,
    serviceUnavailable = 2,
    denied = 3,
    failed = 4,
};

// "ok", "not-found", "service-unavailable", "denied", "failed"; "unknown" for anything else.
std::string_view toString(SecretStatus status);
std::optional<SecretStatus> parseSecretStatus(std::string_view text);

// Keys and secrets are byte strings; a store keeps the secret's bytes unchanged.
class ICredentialStore : public core::ICredentialProvider {
public:
    ~ICredentialStore() override = default;
    std::optional<std::string> password(const std::string& key) const override = 0;
    virtual bool available() const = 0;
    // Keeps the secret under the key, replacing an earlier one.
    virtual SecretStatus store(const std::string& key, const std::string& secret) = 0;
    virtual SecretStatus erase(const std::string& key) = 0;
    virtual SecretStatus fetch(const std::string& key, std::string& out) const = 0;
};

// The store chosen at start-up and which one it is.
struct ChosenStore {
    enum Kind { systemKeyring = 0, sealedFile = 1, none = 2 };

    ChosenStore() = default;
    ChosenStore(ChosenStore&&) = default;
    ChosenStore& operator=(ChosenStore&&) = default;
    ChosenStore(const ChosenStore&) = delete;
    ChosenStore& operator=(const ChosenStore&) = delete;

    std::unique_ptr<ICredentialStore> store;
    int kind = none;
};

// The name a keyring shows for the key: "Kelvane: " followed by the key.
std::string credentialTargetFor(const std::string& key);

// The desktop keyring (the Secret Service). Never null.
std::unique_ptr<ICredentialStore> makePlatformCredentialStore();

// The keyring when it answers, else the sealed file "credentials.sealed" beside its key in the
// configuration directory (one an earlier version left in the state directory is moved there once).
ChosenStore makeCredentialStore();

}  // namespace kelvane::secrets
