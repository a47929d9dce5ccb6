/*
 * Starts the plugin by finding the storage plugin's "storage.access" service and queuing the table
 * declaration. It then takes that service's recording store and offers it to other plugins as
 * "mediastorage.recordings" at version 1.0.0. library_ only points at a store that the storage
 * plugin owns.
 */
#include "kelvane/plugins/mediastorage/mediastorage_plugin.h"

#include "kelvane/plugins/mediastorage/collections.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::plugins::mediastorage {
namespace {

constexpr char kRecordings[] = "mediastorage.recordings";
// This is the version of the service offered under kRecordings, not the plugin's.
constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

MediaStoragePlugin::~MediaStoragePlugin() = default;

bool MediaStoragePlugin::initialize(container::PluginContext& context, std::string& error) {
    auto* access = context.find<storage::IStorageAccess>("storage.access", {});
    if (!access) {
        error = "the storage service is not there";
        return false;
    }
    // Queued to the storage thread ahead of the transcripts' and artifacts' tables, which point at these.
    access->declareCollections(std::string(kCollectionOwner), kCollectionVersion,
                               std::string(collectionsDdl()));

    // The declaration is already queued, so a store without a recording repository still receives
    // the tables.
    auto* library = access->library();
    if (!library) {
        error = "the store offers no recording repository";
        return false;
    }
    library_ = library;
    // offer returning false is reported as the name being taken, and library_ stays set.
    if (!context.offer(kRecordings, kServiceVersion, library_)) {
        error = std::string("something else already offers ") + kRecordings;
        return false;
    }
    return true;
}

}  // namespace kelvane::plugins::mediastorage
