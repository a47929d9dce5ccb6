#pragma once

#include <string>
#include <vector>

#include "kelvane/container/service_registry.h"
#include "kelvane/core/ai/no_dictionaries.h"
#include "kelvane/core/ai/taxonomy_store.h"

namespace kelvane::ui {

// The dictionary store the long-lived services are built with, while the dictionaries plugin may come
// and go: every call looks the plugin's store up in the registry and hands the call over unchanged, or
// answers from `NoDictionaries` when nothing is offered under the name as an `ITaxonomyStore` right
// then. No pointer to a plugin's store is kept past the call that found it. Takes no lock of its own
// (the registry has one), so any thread may call it; the registry must outlive it.
class Vocabulary final : public core::ITaxonomyStore {
public:
    Vocabulary(container::ServiceRegistry& registry, std::string name);

    // Whether a store is offered under the name at this moment.
    bool isAvailable() const;

    core::StoreStatus save(core::TaxonomyEntry& entry) override;
    core::StoreStatus entries(core::TaxonomyKind kind, bool includeRetired,
                              std::vector<core::TaxonomyEntry>& into) override;
    core::StoreStatus entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& into) override;
    core::StoreStatus retireEntry(const std::string& id, bool retire) override;
    core::StoreStatus restoreShippedTaxonomy() override;
    core::StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override;
    core::StoreStatus usedCodes(core::TaxonomyKind kind, std::vector<std::string>& into) override;
    core::StoreStatus tags(const std::string& recordingId, std::vector<core::RecordingTag>& into) override;
    core::StoreStatus setTag(const std::string& recordingId, const core::RecordingTag& tag) override;
    core::StoreStatus clearTag(const std::string& recordingId, const std::string& code) override;
    core::StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override;
    core::StoreStatus redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& into) override;
    core::StoreStatus saveRedFlag(core::RedFlagHit& flag) override;
    core::StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override;
    core::StoreStatus clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) override;

private:
    // The store that answers this one call: the offered one, else the fallback.
    core::ITaxonomyStore& current();

    container::ServiceRegistry& registry_;
    std::string name_;
    core::NoDictionaries fallback_;
};

}  // namespace kelvane::ui
