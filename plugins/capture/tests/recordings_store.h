#pragma once

#include <filesystem>
#include <string>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::capture::testing {

// Opens a database file with every table the plugins declare, as the program has it, the recordings
// library's among them.
inline core::StoreStatus openWithTheRecordings(storage::SqliteStore& store, const std::filesystem::path& file) {
    if (const auto opened = store.open(file); opened != core::StoreStatus::ok) return opened;
    for (const auto& collection : storage::allCollections()) {
        const auto declared = store.declareCollections(std::string(collection.owner), collection.version,
                                                       std::string(collection.ddl));
        if (declared != core::StoreStatus::ok) return declared;
    }
    return core::StoreStatus::ok;
}

}  // namespace kelvane::plugins::capture::testing
