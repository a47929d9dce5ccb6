#pragma once

#include <optional>
#include <string>

namespace kelvane::core {

// What the SIP backend needs of a credential store: the password kept under a key.
class ICredentialProvider {
public:
    virtual ~ICredentialProvider() = default;
    // The secret, or nothing when there is none or it cannot be read.
    virtual std::optional<std::string> password(const std::string& key) const = 0;
};

}  // namespace kelvane::core
