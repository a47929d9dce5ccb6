/*
 * Starts the directory plugin in the container. It finds the storage access service and queues the
 * directory's collection definition with it. It then takes the store's contacts object and offers
 * it again as "directory.contacts" at 1.0.0. Each failing step writes a message to error and
 * returns false.
 */
#include "kelvane/plugins/directory/directory_plugin.h"

#include "kelvane/plugins/directory/collections.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::plugins::directory {
namespace {

constexpr char kContacts[] = "directory.contacts";
constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

DirectoryPlugin::~DirectoryPlugin() = default;

bool DirectoryPlugin::initialize(container::PluginContext& context, std::string& error) {
    auto* access = context.find<storage::IStorageAccess>("storage.access", {});
    if (!access) {
        error = "the storage service is not there";
        return false;
    }
    // Queued to the storage thread; what the database makes of it is the storage side's to report.
    access->declareCollections(std::string(kCollectionOwner), kCollectionVersion,
                               std::string(collectionsDdl()));

    // Asked only after the declaration is queued. A null answer fails with contacts_ left as it
    // was.
    auto* contacts = access->contacts();
    if (!contacts) {
        error = "the store offers no address book";
        return false;
    }
    // Stored before the offer is tried, so a refused offer still leaves the pointer held.
    contacts_ = contacts;
    if (!context.offer(kContacts, kServiceVersion, contacts_)) {
        error = std::string("something else already offers ") + kContacts;
        return false;
    }
    return true;
}

}  // namespace kelvane::plugins::directory
