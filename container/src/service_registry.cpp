/*
 * Keeps the services that plugins offer as one list of entries, each holding the offer (name,
 * version, owner), the offered type and an untyped pointer, with every access under one mutex. A
 * name can be recorded once. A lookup succeeds only when the name, the type and the allowed
 * version range all match. Withdrawing removes every entry of one owner.
 */
#include "kelvane/container/service_registry.h"

#include <algorithm>

namespace kelvane::container {

bool ServiceRegistry::record(ServiceOffer offer, std::type_index type, void* service) {
    std::lock_guard guard(lock_);
    for (const auto& entry : entries_)
        if (entry.offer.name == offer.name) return false;
    entries_.push_back(Entry{std::move(offer), type, service});
    return true;
}

void* ServiceRegistry::lookUp(std::string_view name, std::type_index type, const VersionRange& range) const {
    std::lock_guard guard(lock_);
    for (const auto& entry : entries_) {
        if (entry.offer.name != name) continue;
        // A name that matches with the wrong type or version ends the search with null; record
        // keeps names unique, so no later entry could match.
        if (entry.type != type || !range.allows(entry.offer.version)) return nullptr;
        return entry.service;
    }
    return nullptr;
}

std::vector<ServiceOffer> ServiceRegistry::offered() const {
    std::lock_guard guard(lock_);
    std::vector<ServiceOffer> offers;
    offers.reserve(entries_.size());
    for (const auto& entry : entries_) offers.push_back(entry.offer);
    return offers;
}

void ServiceRegistry::withdraw(std::string_view owner) {
    std::lock_guard guard(lock_);
    std::erase_if(entries_, [&](const Entry& entry) { return entry.offer.owner == owner; });
}

}  // namespace kelvane::container
