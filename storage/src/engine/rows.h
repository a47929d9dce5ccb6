#pragma once

#include <vector>

#include "engine/statement.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

// The guard is already held by the caller; `convert` makes a record of the statement's current row.
template <typename Row, typename Convert>
core::StoreStatus SqliteStore::appendRows(Statement& read, std::vector<Row>& out, Convert convert) {
    int stepped = SQLITE_OK;
    while ((stepped = read.step()) == SQLITE_ROW) out.push_back(convert(read));
    return remember(stepped);
}

template <typename Row, typename Convert>
core::StoreStatus SqliteStore::readRow(Statement& read, Row& out, Convert convert) {
    const int stepped = read.step();
    if (stepped == SQLITE_DONE) return core::StoreStatus::missing;
    if (stepped != SQLITE_ROW) return remember(stepped);
    out = convert(read);
    return core::StoreStatus::ok;
}

}  // namespace kelvane::storage
