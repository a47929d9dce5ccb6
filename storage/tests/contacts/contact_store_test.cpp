/*
 * Checks how SqliteStore saves, lists and removes directory contacts in a temporary database file.
 * The fixture opens the file and declares only the directory collection, and saved() stores a new
 * contact and returns it with its filled-in id and times. storedByKey() closes the store, reads
 * contact names by number_key through the sqlite shell, then reopens the store. This lets tests
 * see the key the store derived from a number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::storage {
namespace {

using core::Contact;
using core::StoreStatus;
using testing::shell;

class ContactStore : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
        const auto directory = directoryCollection();
        ASSERT_EQ(store.declareCollections(std::string(directory.owner), directory.version,
                                           std::string(directory.ddl)),
                  StoreStatus::ok);
    }

    Contact saved(const std::string& name, const std::string& number) {
        Contact contact;
        contact.name = name;
        contact.number = number;
        EXPECT_EQ(store.save(contact), StoreStatus::ok) << store.lastError();
        return contact;
    }

    std::string storedByKey(const std::string& key) {
        store.close();
        const auto found = shell(file, "SELECT name FROM contacts WHERE number_key = '" + key + "';");
        EXPECT_EQ(store.open(file), StoreStatus::ok);
        return found;
    }

    testing::TempDir dir;
    std::filesystem::path file = dir.file("kelvane.db");
    SqliteStore store;
};

TEST_F(ContactStore, NewContactGetsAnIdAndOneSecondForBothTimes) {
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Contact contact = saved("Alice", "+49 (30) 1234-5");
    // A new contact gets a 36-character id, and createdAt and updatedAt share one second that is
    // not earlier than before.
    EXPECT_EQ(contact.id.size(), 36u);
    EXPECT_GE(contact.createdAt, before);
    EXPECT_EQ(contact.createdAt, contact.updatedAt);

    std::vector<Contact> all;
    ASSERT_EQ(store.contacts(all), StoreStatus::ok);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], contact);
    // Spaces, parentheses and the dash are dropped from the key: "+49 (30) 1234-5" becomes
    // "+493012345".
    EXPECT_EQ(storedByKey("+493012345"), "Alice\n");
}

TEST_F(ContactStore, ChangingAContactKeepsItsCreationAndRekeysItsNumber) {
    Contact contact = saved("Alice", "+49 30 12345");
    const auto created = contact.createdAt;
    contact.name = "Alice Smith";
    contact.number = "sip:alice@pbx.example";
    contact.createdAt = 0;  // not written by a change
    // Saving an existing id is a change: the stored creation time stays, as the list read below
    // shows.
    ASSERT_EQ(store.save(contact), StoreStatus::ok);
    EXPECT_GE(contact.updatedAt, created);

    std::vector<Contact> all;
    ASSERT_EQ(store.contacts(all), StoreStatus::ok);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, "Alice Smith");
    EXPECT_EQ(all[0].createdAt, created);
    // A sip address is keyed by its user part, and the old key is gone along with the old number.
    EXPECT_EQ(storedByKey("alice"), "Alice Smith\n");
    EXPECT_EQ(storedByKey("+493012345"), "");
}

TEST_F(ContactStore, ChangingAnUnknownContactStoresNothing) {
    Contact ghost;
    ghost.id = "0b7c3c2e-1111-4222-8333-444455556666";
    ghost.name = "Ghost";
    ghost.number = "1";
    // A change to an id that is not stored answers missing and inserts nothing.
    EXPECT_EQ(store.save(ghost), StoreStatus::missing);
    std::vector<Contact> all;
    ASSERT_EQ(store.contacts(all), StoreStatus::ok);
    EXPECT_TRUE(all.empty());
}

TEST_F(ContactStore, ListIsByNameWithoutCaseThenById) {
    // Chosen ids, which only another writer can give.
    ASSERT_EQ(
        testing::runSql(file,
                        "INSERT INTO contacts VALUES ('id-3', 'bob', '1', '1', '', '', 1, 1),"
                        "('id-1', 'Carol', '2', '2', '', '', 1, 1), ('id-2', 'Bob', '3', '3', '', '', 1, 1),"
                        "('id-4', 'alice', '4', '4', '', '', 1, 1);"),
        SQLITE_OK);
    std::vector<Contact> all;
    ASSERT_EQ(store.contacts(all), StoreStatus::ok);
    std::vector<std::string> order;
    for (const auto& c : all) order.push_back(c.name + "/" + c.id);
    // Names compare without case, and equal names fall back to id order, so Bob/id-2 comes before
    // bob/id-3.
    EXPECT_THAT(order, ::testing::ElementsAre("alice/id-4", "Bob/id-2", "bob/id-3", "Carol/id-1"));
}

TEST_F(ContactStore, RemovingTakesTheContactAndTellsWhenThereWasNone) {
    const Contact contact = saved("Alice", "123");
    EXPECT_EQ(store.removeContact(contact.id), StoreStatus::ok);
    EXPECT_EQ(store.removeContact(contact.id), StoreStatus::missing);
    // The vector is prefilled so the check shows that contacts() clears the output on success.
    std::vector<Contact> all{Contact{}};
    ASSERT_EQ(store.contacts(all), StoreStatus::ok);
    EXPECT_TRUE(all.empty());
    store.close();
    // The file must still pass an integrity check after the delete.
    EXPECT_EQ(shell(file, "PRAGMA integrity_check;"), "ok\n");
}

}  // namespace
}  // namespace kelvane::storage
