#include "kelvane/plugins/directory/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::directory {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return ::kelvane::storage::directoryCollection().ddl;
}

}  // namespace kelvane::plugins::directory
