#include "kelvane/plugins/kelvane/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::kelvane {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return storage::telephoneCollection().ddl;
}

}  // namespace kelvane::plugins::kelvane
