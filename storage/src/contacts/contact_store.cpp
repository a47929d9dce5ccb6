/*
 * Lists, saves and deletes contacts in the contacts table. save either updates the row with the
 * contact's id or, when the id is empty, inserts a new row with a fresh id. Both paths store a
 * number_key derived from the number, which the call-log search matches against a call's own
 * number key and the key of its dialed number. Times are kept in whole seconds, and the caller's
 * contact is updated in place with the id and timestamps that were written.
 */
#include <sqlite3.h>

#include "kelvane/core/runtime/text.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "engine/statement.h"
#include "engine/time_columns.h"

namespace kelvane::storage {

using core::StoreStatus;

// Sorting by name case-insensitively, then by id, keeps contacts that share a name in a stable
// order between reads.
StoreStatus SqliteStore::contacts(std::vector<core::Contact>& out) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    Statement read(connection_,
                   "SELECT id, name, number, account_id, account_address, created_at, updated_at "
                   "FROM contacts ORDER BY name COLLATE NOCASE, id;");
    std::vector<core::Contact> found;
    int stepped = SQLITE_ROW;
    // Rows are built in place in a local vector, and out is replaced only after the read finishes
    // with SQLITE_DONE.
    while ((stepped = read.step()) == SQLITE_ROW) {
        core::Contact& contact = found.emplace_back();
        contact.id = read.text(0);
        contact.name = read.text(1);
        contact.number = read.text(2);
        contact.accountId = read.text(3);
        contact.accountAddress = read.text(4);
        contact.createdAt = read.integer(5);
        contact.updatedAt = read.integer(6);
    }
    if (stepped != SQLITE_DONE) return remember(stepped);
    out = std::move(found);
    return StoreStatus::ok;
}

StoreStatus SqliteStore::save(core::Contact& contact) {
    std::lock_guard lock(guard_);
    if (connection_ == nullptr) return StoreStatus::unavailable;
    const std::string key = core::numberKey(contact.number);
    // updatedAt is set on the caller's contact before the write, so it changes even when the save
    // fails.
    contact.updatedAt = wholeSeconds(std::chrono::system_clock::now());

    // A non-empty id always means update; an id that is no longer in the table is never inserted
    // again.
    if (!contact.id.empty()) {
        Statement update(connection_,
                         "UPDATE contacts SET name = ?, number = ?, number_key = ?, account_id = ?, "
                         "account_address = ?, updated_at = ? WHERE id = ?;");
        const int stepped = update.bind(contact.name)
                                .bind(contact.number)
                                .bind(key)
                                .bind(contact.accountId)
                                .bind(contact.accountAddress)
                                .bind(contact.updatedAt)
                                .bind(contact.id)
                                .step();
        if (stepped != SQLITE_DONE) return remember(stepped);
        // When no row has that id, nothing changed and the result is missing. For example, a
        // contact deleted elsewhere and then saved is not brought back.
        return sqlite3_changes(connection_) == 0 ? StoreStatus::missing : StoreStatus::ok;
    }

    // A new contact gets the same second for createdAt and updatedAt, and it always gets a fresh
    // id.
    contact.createdAt = contact.updatedAt;
    contact.id = core::makeUuid();
    Statement insert(connection_,
                     "INSERT INTO contacts (id, name, number, number_key, account_id, account_address, "
                     "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?);");
    const int stepped = insert.bind(contact.id)
                            .bind(contact.name)
                            .bind(contact.number)
                            .bind(key)
                            .bind(contact.accountId)
                            .bind(contact.accountAddress)
                            .bind(contact.createdAt)
                            .bind(contact.updatedAt)
                            .step();
    return stepped == SQLITE_DONE ? StoreStatus::ok : remember(stepped);
}

StoreStatus SqliteStore::removeContact(const std::string& id) {
    return removeById("DELETE FROM contacts WHERE id = ?;", id);
}

}  // namespace kelvane::storage
