#include "kelvane/plugins/transcription/collections.h"

#include "kelvane/storage/engine/collections.h"

namespace kelvane::plugins::transcription {

std::string_view collectionsDdl() {
    // The storage library keeps every collection's text, made from the one schema description.
    return ::kelvane::storage::transcriptionCollection().ddl;
}

}  // namespace kelvane::plugins::transcription
