#pragma once

#include <string>
#include <vector>

#include "kelvane/core/ai/taxonomy_store.h"

namespace kelvane::core {

// The dictionary store while no dictionaries are offered: every operation answers unavailable, every
// output list comes back empty and `removeEntry` reports nothing retired, so a caller never reads what
// an earlier call left in its variables. Holds nothing, so any thread may call it.
class NoDictionaries final : public ITaxonomyStore {
public:
    StoreStatus save(TaxonomyEntry& entry) override;
    StoreStatus entries(TaxonomyKind kind, bool includeRetired, std::vector<TaxonomyEntry>& into) override;
    // The entry is left exactly as the caller had it.
    StoreStatus entry(TaxonomyKind kind, const std::string& code, TaxonomyEntry& into) override;
    StoreStatus retireEntry(const std::string& id, bool retire) override;
    StoreStatus restoreShippedTaxonomy() override;
    StoreStatus removeEntry(const std::string& id, bool& retiredInstead) override;
    StoreStatus usedCodes(TaxonomyKind kind, std::vector<std::string>& into) override;
    StoreStatus tags(const std::string& recordingId, std::vector<RecordingTag>& into) override;
    StoreStatus setTag(const std::string& recordingId, const RecordingTag& tag) override;
    StoreStatus clearTag(const std::string& recordingId, const std::string& code) override;
    StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) override;
    StoreStatus redFlags(const std::string& recordingId, std::vector<RedFlagHit>& into) override;
    StoreStatus saveRedFlag(RedFlagHit& flag) override;
    StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override;
    StoreStatus clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) override;
};

}  // namespace kelvane::core
