#pragma once

#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {

// `work` returns the status of its statements; the guard is already held by the caller.
template <typename Work>
core::StoreStatus SqliteStore::inTransaction(Work&& work) {
    if (const auto begun = execute("BEGIN IMMEDIATE;"); begun != core::StoreStatus::ok) return begun;
    if (const auto done = work(); done != core::StoreStatus::ok) return rollBack(done);
    return commit();
}

}  // namespace kelvane::storage
