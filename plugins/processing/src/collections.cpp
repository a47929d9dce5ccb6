#include "kelvane/plugins/processing/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::processing {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return ::kelvane::storage::processingCollection().ddl;
}

}  // namespace kelvane::plugins::processing
