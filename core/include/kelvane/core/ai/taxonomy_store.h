#pragma once

#include <string>
#include <vector>

#include "kelvane/core/ai/taxonomy.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// The dictionary, the tags on recordings and the red flags found in them. Every change to a
// recording's red flags leaves its red-flag count equal to its undismissed flags.
class ITaxonomyStore {
public:
    virtual ~ITaxonomyStore() = default;
    // failed for a code `validTaxonomyCode` refuses, writing nothing.
    virtual StoreStatus save(TaxonomyEntry& entry) = 0;
    virtual StoreStatus entries(TaxonomyKind kind, bool includeRetired, std::vector<TaxonomyEntry>& into) = 0;
    virtual StoreStatus entry(TaxonomyKind kind, const std::string& code, TaxonomyEntry& into) = 0;
    virtual StoreStatus retireEntry(const std::string& id, bool retire) = 0;
    virtual StoreStatus restoreShippedTaxonomy() = 0;
    // Deletes the entry, or retires it when recordings still use its code.
    virtual StoreStatus removeEntry(const std::string& id, bool& retiredInstead) = 0;
    virtual StoreStatus usedCodes(TaxonomyKind kind, std::vector<std::string>& into) = 0;
    virtual StoreStatus tags(const std::string& recordingId, std::vector<RecordingTag>& into) = 0;
    // A tag set by hand is never taken over by a model's.
    virtual StoreStatus setTag(const std::string& recordingId, const RecordingTag& tag) = 0;
    virtual StoreStatus clearTag(const std::string& recordingId, const std::string& code) = 0;
    // Only a model's tags from that template's artifacts of that recording.
    virtual StoreStatus clearTagsFrom(const std::string& recordingId, const std::string& templateCode) = 0;
    virtual StoreStatus redFlags(const std::string& recordingId, std::vector<RedFlagHit>& into) = 0;
    virtual StoreStatus saveRedFlag(RedFlagHit& flag) = 0;
    virtual StoreStatus dismissRedFlag(const std::string& id, bool dismissed) = 0;
    // Undismissed flags from that template's artifacts of that recording.
    virtual StoreStatus clearRedFlagsFrom(const std::string& recordingId,
                                          const std::string& templateCode) = 0;
};

}  // namespace kelvane::core
