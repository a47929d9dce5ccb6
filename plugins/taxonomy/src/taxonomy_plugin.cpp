/*
 * Connects the dictionaries to storage and the bus. initialize finds storage access, queues the
 * table declaration and the seeding, then offers the dictionary store and the plugin itself as
 * announcer. announceChange publishes only once context_ is set.
 */
#include "kelvane/plugins/taxonomy/taxonomy_plugin.h"

#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/plugins/taxonomy/collections.h"

namespace kelvane::plugins::taxonomy {
namespace {

constexpr char kStore[] = "taxonomy.store";
constexpr char kAnnouncer[] = "taxonomy.announcer";
// Both services are offered at 1.0.0, independent of the program version.
constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

TaxonomyPlugin::~TaxonomyPlugin() = default;

bool TaxonomyPlugin::initialize(container::PluginContext& context, std::string& error) {
    auto* access = context.find<storage::IStorageAccess>("storage.access", {});
    if (!access) {
        error = "the storage service is not there";
        return false;
    }
    // Both queued to the storage thread; what the database makes of them is the storage side's to report.
    access->declareCollections(std::string(kCollectionOwner), kCollectionVersion,
                               std::string(collectionsDdl()));
    access->seedShippedDictionaries();

    auto* store = access->taxonomy();
    if (!store) {
        error = "the store offers no dictionary repository";
        return false;
    }
    store_ = store;
    // A refusal here leaves store_ set but context_ null, so announceChange stays silent.
    if (!context.offer(kStore, kServiceVersion, store_)) {
        error = std::string("something else already offers ") + kStore;
        return false;
    }
    context_ = &context;
    // If this offer is refused, context_ is already set, so announceChange would still publish.
    if (!context.offer<IDictionaryAnnouncer>(kAnnouncer, kServiceVersion, this)) {
        error = std::string("something else already offers ") + kAnnouncer;
        return false;
    }
    return true;
}

void TaxonomyPlugin::announceChange() {
    if (context_) context_->publish(events::DictionariesChanged{});
}

}  // namespace kelvane::plugins::taxonomy
