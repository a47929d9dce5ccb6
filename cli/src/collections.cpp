#include "kelvane/cli/collections.h"

#include <array>
#include <string>

#include "kelvane/storage/engine/collections.h"

namespace kelvane::cli {

void declareAllCollections(storage::SqliteStore& store) {
    const std::array collections = {storage::telephoneCollection(),     storage::directoryCollection(),
                                    storage::mediaStorageCollection(),  storage::taxonomyCollection(),
                                    storage::transcriptionCollection(), storage::processingCollection()};
    for (const auto& c : collections)
        store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl));
}

}  // namespace kelvane::cli
