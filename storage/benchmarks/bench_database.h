// The database file both search benchmarks fill: every collection declared, as the program's store would have it.
#pragma once

#include <filesystem>
#include <string>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage::bench {

inline void makeDatabase(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::filesystem::create_directories(folder);
    SqliteStore store;
    store.open(file);
    for (const auto& c : allCollections())
        store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl));
    store.close();
}

}  // namespace kelvane::storage::bench
