#include "kelvane/plugins/taxonomy/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::taxonomy {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return ::kelvane::storage::taxonomyCollection().ddl;
}

}  // namespace kelvane::plugins::taxonomy
