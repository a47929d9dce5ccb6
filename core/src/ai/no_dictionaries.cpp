/*
 * A dictionary store that holds nothing: every call reports unavailable. Output vectors are
 * emptied and retiredInstead is set false, so a caller that reads its results after the failure
 * finds nothing left over from earlier.
 */
#include "kelvane/core/ai/no_dictionaries.h"

namespace kelvane::core {

StoreStatus NoDictionaries::save(TaxonomyEntry&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::entries(TaxonomyKind, bool, std::vector<TaxonomyEntry>& into) {
    // Emptied even on failure, so the caller never sees entries left from an earlier call.
    into.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::entry(TaxonomyKind, const std::string&, TaxonomyEntry&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::retireEntry(const std::string&, bool) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::restoreShippedTaxonomy() {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::removeEntry(const std::string&, bool& retiredInstead) {
    // Nothing was retired, since nothing was removed either.
    retiredInstead = false;
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::usedCodes(TaxonomyKind, std::vector<std::string>& into) {
    into.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::tags(const std::string&, std::vector<RecordingTag>& into) {
    into.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::setTag(const std::string&, const RecordingTag&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::clearTag(const std::string&, const std::string&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::clearTagsFrom(const std::string&, const std::string&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::redFlags(const std::string&, std::vector<RedFlagHit>& into) {
    into.clear();
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::saveRedFlag(RedFlagHit&) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::dismissRedFlag(const std::string&, bool) {
    return StoreStatus::unavailable;
}

StoreStatus NoDictionaries::clearRedFlagsFrom(const std::string&, const std::string&) {
    return StoreStatus::unavailable;
}

}  // namespace kelvane::core
