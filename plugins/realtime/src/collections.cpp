#include "kelvane/plugins/realtime/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::realtime {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return storage::realtimeCollection().ddl;
}

}  // namespace kelvane::plugins::realtime
