#pragma once

#include <string>
#include <vector>

#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// The configured providers. Whoever removes one also erases its token from the credential store.
class IProviderStore {
public:
    virtual ~IProviderStore() = default;
    // Inserts or replaces by id in one transaction, giving an empty id a UUID, an unset creation time
    // and the update time the clock's time (written back into the record). A default, or a realtime
    // default, takes that flag from every other provider of its kind.
    virtual StoreStatus save(ProviderConfig& config) = 0;
    // Appends the kind's providers, oldest first, ties by id.
    virtual StoreStatus providers(ProviderKind kind, std::vector<ProviderConfig>& out) = 0;
    virtual StoreStatus provider(const std::string& id, ProviderConfig& out) = 0;
    // The oldest provider of the kind that is both default and enabled.
    virtual StoreStatus defaultProvider(ProviderKind kind, ProviderConfig& out) = 0;
    virtual StoreStatus removeProvider(const std::string& id) = 0;
};

}  // namespace kelvane::core
