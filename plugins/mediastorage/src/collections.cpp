#include "kelvane/plugins/mediastorage/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::mediastorage {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return ::kelvane::storage::mediaStorageCollection().ddl;
}

}  // namespace kelvane::plugins::mediastorage
