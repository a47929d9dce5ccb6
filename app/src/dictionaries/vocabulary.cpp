/*
 * Forwards each taxonomy, tag and red-flag call to the core::ITaxonomyStore the service registry
 * offers under name_, accepting any version. The store is looked up anew on every call, so a store
 * registered or withdrawn later is picked up at once. While none is offered, calls go to
 * fallback_, so callers always have a store to talk to.
 */
#include "kelvane/app/dictionaries/vocabulary.h"

#include <utility>

namespace kelvane::ui {

// Keeps a reference to the registry, which must outlive this object.
Vocabulary::Vocabulary(container::ServiceRegistry& registry, std::string name)
    : registry_(registry), name_(std::move(name)) {}

// Reports only whether the registry offers a store right now; the fallback does not count.
bool Vocabulary::isAvailable() const {
    return registry_.find<core::ITaxonomyStore>(name_, container::VersionRange{}) != nullptr;
}

// Nothing is cached: each call repeats the lookup and picks the registered store over fallback_.
core::ITaxonomyStore& Vocabulary::current() {
    core::ITaxonomyStore* offered = registry_.find<core::ITaxonomyStore>(name_, container::VersionRange{});
    return offered ? *offered : fallback_;
}

// Each forwarding method takes its store from current(), so the same call can reach different
// stores over time, and the status returned is the store's own.
core::StoreStatus Vocabulary::save(core::TaxonomyEntry& entry) {
    return current().save(entry);
}

core::StoreStatus Vocabulary::entries(core::TaxonomyKind kind, bool includeRetired,
                                      std::vector<core::TaxonomyEntry>& into) {
    return current().entries(kind, includeRetired, into);
}

core::StoreStatus Vocabulary::entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& into) {
    return current().entry(kind, code, into);
}

core::StoreStatus Vocabulary::retireEntry(const std::string& id, bool retire) {
    return current().retireEntry(id, retire);
}

core::StoreStatus Vocabulary::restoreShippedTaxonomy() {
    return current().restoreShippedTaxonomy();
}

core::StoreStatus Vocabulary::removeEntry(const std::string& id, bool& retiredInstead) {
    return current().removeEntry(id, retiredInstead);
}

core::StoreStatus Vocabulary::usedCodes(core::TaxonomyKind kind, std::vector<std::string>& into) {
    return current().usedCodes(kind, into);
}

core::StoreStatus Vocabulary::tags(const std::string& recordingId, std::vector<core::RecordingTag>& into) {
    return current().tags(recordingId, into);
}

core::StoreStatus Vocabulary::setTag(const std::string& recordingId, const core::RecordingTag& tag) {
    return current().setTag(recordingId, tag);
}

core::StoreStatus Vocabulary::clearTag(const std::string& recordingId, const std::string& code) {
    return current().clearTag(recordingId, code);
}

core::StoreStatus Vocabulary::clearTagsFrom(const std::string& recordingId, const std::string& templateCode) {
    return current().clearTagsFrom(recordingId, templateCode);
}

core::StoreStatus Vocabulary::redFlags(const std::string& recordingId, std::vector<core::RedFlagHit>& into) {
    return current().redFlags(recordingId, into);
}

core::StoreStatus Vocabulary::saveRedFlag(core::RedFlagHit& flag) {
    return current().saveRedFlag(flag);
}

core::StoreStatus Vocabulary::dismissRedFlag(const std::string& id, bool dismissed) {
    return current().dismissRedFlag(id, dismissed);
}

core::StoreStatus Vocabulary::clearRedFlagsFrom(const std::string& recordingId, const std::string& templateCode) {
    return current().clearRedFlagsFrom(recordingId, templateCode);
}

}  // namespace kelvane::ui
