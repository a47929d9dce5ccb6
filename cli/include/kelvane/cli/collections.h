#pragma once

#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::cli {

// Declares, on an open store, every collection whose tables the program reads or writes, as the
// plugins that own them do, since the program loads none of them. A declaration that fails is left
// for the first read or write of its tables to report; the answer says whether every one held (on a
// store opened read-only: whether every collection is there already).
bool declareAllCollections(storage::SqliteStore& store);

}  // namespace kelvane::cli
