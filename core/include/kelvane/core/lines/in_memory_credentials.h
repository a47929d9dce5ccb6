#pragma once

#include <map>
#include <optional>
#include <string>

#include "kelvane/core/lines/credential_provider.h"

namespace kelvane::core {

// Passwords held in memory, for a program that obtained them itself. No lock: one thread uses it.
class InMemoryCredentialProvider final : public ICredentialProvider {
public:
    // Inserts, or replaces the password of a known name.
    void set(std::string name, std::string password) { passwords_[std::move(name)] = std::move(password); }
    void erase(const std::string& name) { passwords_.erase(name); }
    // An empty stored password comes back as an empty text, not as nothing.
    std::optional<std::string> password(const std::string& name) const override {
        auto it = passwords_.find(name);
        if (it == passwords_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, std::string> passwords_;
};

}  // namespace kelvane::core
