/*
 * Runs caller-supplied work inside a SQLite transaction, the write form opening with BEGIN
 * IMMEDIATE and the read form with a deferred BEGIN, rolling back on any failure and returning the
 * first failing status.
 */
#pragma once

#include <sqlite3.h>

#include "engine/statement.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

// `work` returns the status of its statements; the guard is already held by the caller.
template <typename Work>
core::StoreStatus SqliteStore::inTransaction(Work&& work) {
    if (const auto begun = execute("BEGIN IMMEDIATE;"); begun != core::StoreStatus::ok) return begun;
    if (const auto done = work(); done != core::StoreStatus::ok) return rollBack(done);
    return commit();
}

template <typename Work>
core::StoreStatus SqliteStore::inReadTransaction(Work&& work) {
    // Already inside a transaction, the read work joins it instead of beginning another, which
    // SQLite would refuse.
    if (sqlite3_get_autocommit(connection_) == 0) return work();
    if (const int begun = kept("BEGIN;").step(); begun != SQLITE_DONE) return remember(begun);
    if (const auto done = work(); done != core::StoreStatus::ok) return rollBack(done);
    if (const int ended = kept("COMMIT;").step(); ended != SQLITE_DONE) return rollBack(remember(ended));
    return core::StoreStatus::ok;
}

}  // namespace kelvane::storage
