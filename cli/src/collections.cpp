/*
 * Declares the telephone collection with the plugin's DDL and five others with the DDL the storage
 * engine carries, each under its owner and version, then reports whether every declaration
 * answered ok.
 */
#include "kelvane/cli/collections.h"

#include <array>
#include <string>

#include "kelvane/plugins/kelvane/collections.h"
#include "kelvane/storage/engine/collections.h"

namespace kelvane::cli {

bool declareAllCollections(storage::SqliteStore& store) {
    // The telephone's text is the telephone plugin's; the other plugins do not exist as libraries yet.
    const auto telephone = storage::telephoneCollection();
    bool held = store.declareCollections(std::string(telephone.owner), telephone.version,
                                         std::string(plugins::kelvane::collectionsDdl())) == core::StoreStatus::ok;
    const std::array collections = {storage::directoryCollection(), storage::mediaStorageCollection(),
                                    storage::taxonomyCollection(), storage::transcriptionCollection(),
                                    storage::processingCollection()};
    // A failure only clears `held`, so each later collection is still declared.
    for (const auto& c : collections)
        if (store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)) != core::StoreStatus::ok)
            held = false;
    return held;
}

}  // namespace kelvane::cli
