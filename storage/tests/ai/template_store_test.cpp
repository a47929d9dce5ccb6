/*
 * Checks how SqliteStore saves, reads back, orders and removes prompt templates in the file
 * database of the FileStoreTest fixture. saved() stores a template and returns it with the fields
 * the store filled in, and names() lists names in the order store.templates() returns them. sql()
 * and run() read or change rows directly, to see what a save wrote and how odd stored values read
 * back.
 */
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::PromptTemplate;
using core::StoreStatus;
using Names = std::vector<std::string>;

class TemplateStore : public testing::FileStoreTest {
protected:
    void SetUp() override {
        FileStoreTest::SetUp();
        // Empties the table so each test sees only the templates it saves itself.
        run("DELETE FROM prompt_templates;");
    }
    PromptTemplate saved(const std::string& name, std::int32_t position, const std::string& code = {}) {
        PromptTemplate t;
        t.name = name;
        t.position = position;
        t.code = code;
        EXPECT_EQ(store.save(t), StoreStatus::ok) << store.lastError();
        return t;
    }
    Names names() {
        std::vector<PromptTemplate> found;
        EXPECT_EQ(store.templates(found), StoreStatus::ok);
        Names result;
        for (const auto& t : found) result.push_back(t.name);
        return result;
    }
};

TEST_F(TemplateStore, EverySaveRaisesTheVersionAndKeepsTheCreatedTime) {
    PromptTemplate t;
    t.version = 0;
    t.name = "Summary";
    t.params = {{"tone", "brief"}};
    t.instructions = {"be-kind", "Bad Code"};
    t.languagePolicy = core::LanguagePolicy::fixed;
    ASSERT_EQ(store.save(t), StoreStatus::ok);
    // A first save from version 0 yields version 2, and each later save adds one.
    EXPECT_EQ(t.version, 2);
    const auto created = sql("SELECT created_at FROM prompt_templates;");
    // A changed createdAt is not written on a later save: created_at keeps the value from the
    // first save.
    t.createdAt = std::chrono::system_clock::time_point(std::chrono::seconds(5));
    ASSERT_EQ(store.save(t), StoreStatus::ok);
    EXPECT_EQ(t.version, 3);
    // Only "be-kind" lands in the instructions column, so "Bad Code" is dropped on save.
    EXPECT_EQ(sql("SELECT version, params, instructions FROM prompt_templates;"),
              "3|{\"tone\":\"brief\"}|be-kind\n");
    EXPECT_EQ(sql("SELECT created_at FROM prompt_templates;"), created);

    PromptTemplate back;
    ASSERT_EQ(store.prompt(t.id, back), StoreStatus::ok);
    EXPECT_EQ(back.params, t.params);
    EXPECT_EQ(back.languagePolicy, core::LanguagePolicy::fixed);
    // Stored texts the store does not know read back as defaults: the language policy as interface
    // and the kind as custom.
    run("UPDATE prompt_templates SET language_policy = 'sometimes', kind = 'poem';");
    ASSERT_EQ(store.prompt(t.id, back), StoreStatus::ok);
    EXPECT_EQ(back.languagePolicy, core::LanguagePolicy::interface);
    EXPECT_EQ(back.kind, core::ArtifactKind::custom);

    saved("First", 0, "shared");
    PromptTemplate clash;
    clash.code = "shared";
    EXPECT_EQ(store.save(clash), StoreStatus::failed);
    EXPECT_EQ(clash.version, 2);
}

TEST_F(TemplateStore, OrdersAllOrNothing) {
    const auto b = saved("B", 1);
    const auto a = saved("A", 1);
    const auto c = saved("C", 0);
    // The ties at position 1 come out A before B, although B was saved first.
    EXPECT_EQ(names(), (Names{"C", "A", "B"}));
    ASSERT_EQ(store.orderTemplates({}), StoreStatus::ok);
    // An empty list changes nothing, the unknown id is skipped, and the negative position moves B
    // ahead of C at 0.
    ASSERT_EQ(store.orderTemplates({{b.id, -1}, {"nobody", 0}}), StoreStatus::ok);
    EXPECT_EQ(names(), (Names{"B", "C", "A"}));

    run("CREATE TRIGGER no_c BEFORE UPDATE OF position ON prompt_templates WHEN old.name = 'C' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The trigger refuses C's move, and A's move in the same call is undone too, so the order
    // stays as it was.
    EXPECT_EQ(store.orderTemplates({{a.id, -5}, {c.id, 9}}), StoreStatus::failed);
    EXPECT_EQ(names(), (Names{"B", "C", "A"}));

    EXPECT_EQ(store.removeTemplate(a.id), StoreStatus::ok);
    EXPECT_EQ(store.removeTemplate(a.id), StoreStatus::missing);
    PromptTemplate gone;
    EXPECT_EQ(store.prompt(a.id, gone), StoreStatus::missing);
}

}  // namespace
}  // namespace kelvane::storage
