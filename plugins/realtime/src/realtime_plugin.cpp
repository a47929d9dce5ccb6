/*
 * On initialize, finds the storage access service under the name storage.access with an unbounded
 * version range and declares this plugin's collections through it, giving the collection owner,
 * version and DDL text; without the service it fails and writes the reason into why.
 */
#include "kelvane/plugins/realtime/realtime_plugin.h"

#include "kelvane/plugins/realtime/collections.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::plugins::realtime {

bool RealtimePlugin::initialize(container::PluginContext& context, std::string& why) {
    auto* access = context.find<storage::IStorageAccess>("storage.access", container::VersionRange{});
    if (access == nullptr) {
        why = "the storage service is not there";
        return false;
    }
    access->declareCollections(std::string(kCollectionOwner), kCollectionVersion, std::string(collectionsDdl()));
    return true;
}

}  // namespace kelvane::plugins::realtime
