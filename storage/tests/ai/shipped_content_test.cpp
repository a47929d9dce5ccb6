/*
 * Tests the installing and restoring of shipped content. installShippedPrompts writes the shipped
 * prompt templates and automation rules, and installShippedTaxonomy writes the shipped dictionary
 * entries. Each install records every key it offered in the seeded table, so a later call offers
 * only keys not yet there. An install that offers anything logs one info line from the storage
 * source with the count, and the fixture's storageLines reads the lines logged since its previous
 * call. The restore calls put the shipped rows back, drop the user's own rows of that kind and log
 * nothing. Other tests cover refilling blank built-in prompts, user rows that already use a
 * shipped code, rollback on failure, a closed store and a database without the tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "kelvane/core/ai/automation.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::StoreStatus;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::shell;

// Tails of the two info lines; each line starts with "offered N ".
constexpr const char* kPromptsLine = "shipped prompts and rules this database had not seen";
constexpr const char* kDictionaryLine = "shipped dictionary entries this database had not seen";

class ShippedContent : public testing::FileStoreTest {
protected:
    // Runs both installs in order; a failed ASSERT returns only from this helper.
    void installBoth() {
        ASSERT_EQ(store.installShippedPrompts(), StoreStatus::ok) << store.lastError();
        ASSERT_EQ(store.installShippedTaxonomy(), StoreStatus::ok) << store.lastError();
    }

    // The store's own lines since the last call.
    std::vector<std::string> storageLines() {
        std::vector<std::string> found;
        const auto all = log->lines();
        // Only info lines from the storage source count, and seen then moves to the end so the
        // next call returns only newer lines.
        for (std::size_t i = seen; i < all.size(); ++i)
            if (all[i].source == "storage" && all[i].level == core::LogLevel::info)
                found.push_back(all[i].message);
        seen = all.size();
        return found;
    }

    testing::LogRemover removeLog;
    std::shared_ptr<testing::LogCapture> log = testing::LogCapture::install();
    // Index into the captured lines up to which storageLines has already looked.
    std::size_t seen = 0;
};

// One fresh install offers 23 prompts and rules (15 templates plus 8 rules) and 24 dictionary
// entries.
TEST_F(ShippedContent, FreshDatabaseReceivesTheCatalogueOnceWithOneLinePerCall) {
    const auto before = std::chrono::system_clock::now();
    installBoth();
    EXPECT_THAT(storageLines(), ElementsAre(std::string("offered 23 ") + kPromptsLine,
                                            std::string("offered 24 ") + kDictionaryLine));

    // The shipped list gives the expected positions, code by code, in the same order as the table.
    const auto templates = core::shippedTemplates("en");
    std::string positions;
    for (const auto& t : templates) positions += t.code + "|" + std::to_string(t.position) + "\n";
    EXPECT_EQ(sql("SELECT code, position FROM prompt_templates ORDER BY position;"), positions);
    // All 15 templates are built in, at version 1, tied to no provider, enabled, with 36-character
    // ids and equal creation and update times.
    EXPECT_EQ(sql("SELECT COUNT(*), MIN(built_in), MAX(built_in), MIN(version), MAX(version), "
                  "SUM(provider_id <> '' OR asr_provider_id <> ''), SUM(enabled), SUM(length(id) = 36), "
                  "SUM(created_at <> updated_at) FROM prompt_templates;"),
              "15|1|1|1|1|0|15|15|0\n");
    EXPECT_EQ(sql("SELECT kind, shape, language_policy, realtime_mode, realtime_near, turn_policy, params, "
                  "instructions FROM prompt_templates WHERE code IN ('super-summary', 'rt-subtitles') "
                  "ORDER BY position;"),
              "super_summary|plain|interface|subtitles|0|provider||\n"
              "realtime|plain|interface|subtitles|1|provider||\n");
    // The earliest creation time in seconds must not come before the start of the test.
    const auto installedAt = std::stoll(sql("SELECT MIN(created_at) FROM prompt_templates;"));
    EXPECT_GE(installedAt,
              std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count());

    // The expected rule rows are built from the shipped list, each ending in built_in 1 and an
    // empty tag_code.
    const auto rules = core::shippedAutomations("en");
    std::string ruleRows;
    for (const auto& r : rules)
        ruleRows += r.code + "|" + std::to_string(r.ordinal) + "|" + std::string(core::toString(r.action)) +
                    "|" + r.templateCode + "|" + core::encodeConditions(r.conditions) + "|1|\n";
    EXPECT_EQ(sql("SELECT code, ordinal, action, template_code, conditions, built_in, tag_code "
                  "FROM automations ORDER BY ordinal;"),
              ruleRows);
    EXPECT_THAT(ruleRows, HasSubstr(R"(sales-quality|60|generate|sales-quality|)"
                                    R"([{"field":"category","op":"is","value":"sales"}]|1|)"));

    // retired_at 0 marks an entry that is not retired; in this sample only the red flags carry a
    // severity.
    EXPECT_EQ(sql("SELECT kind, code, severity, ordinal, built_in, retired_at, colour FROM taxonomy_entries "
                  "WHERE code IN ('other', 'vip', 'angry-customer', 'competitor', 'language-named') "
                  "ORDER BY kind, ordinal;"),
              "category|other||3|1|0|\n"
              "instruction|language-named||10|1|0|\n"
              "red_flag|angry-customer|high|0|1|0|\n"
              "red_flag|competitor|low|4|1|0|\n"
              "tag|vip||3|1|0|\n");

    // A taxonomy key in seeded joins kind and code with a slash, as in tag/vip, and no key
    // predates the install.
    EXPECT_EQ(sql("SELECT kind, COUNT(*) FROM seeded GROUP BY kind ORDER BY kind;"),
              "automation|8\ntaxonomy|24\ntemplate|15\n");
    EXPECT_EQ(sql("SELECT kind FROM seeded WHERE code = 'tag/vip'; "
                  "SELECT COUNT(*) FROM seeded WHERE seeded_at < " +
                  std::to_string(installedAt) + ";"),
              "taxonomy\n0\n");

    // Snapshot of every table, so the second install can be shown to change nothing and log
    // nothing.
    const std::string everything =
        sql("SELECT * FROM prompt_templates; SELECT * FROM automations; SELECT * FROM taxonomy_entries; "
            "SELECT * FROM seeded;");
    installBoth();
    EXPECT_TRUE(storageLines().empty());
    EXPECT_EQ(
        sql("SELECT * FROM prompt_templates; SELECT * FROM automations; SELECT * FROM taxonomy_entries; "
            "SELECT * FROM seeded;"),
        everything);
}

// Install does not bring back a deleted shipped template, because its key is still in seeded.
// restoreShippedTemplates rebuilds all 15, drops the user's template, leaves the 8 rules alone and
// keeps 15 template keys.
TEST_F(ShippedContent, DeletedTemplateStaysGoneUntilTheCatalogueIsRestored) {
    installBoth();
    run("DELETE FROM prompt_templates WHERE code = 'summary';"
        "INSERT INTO prompt_templates (id, name, body) VALUES ('mine', 'My own', 'Tell me {{transcript}}');");
    EXPECT_EQ(store.installShippedPrompts(), StoreStatus::ok);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM prompt_templates WHERE code = 'summary';"), "0\n");

    ASSERT_EQ(store.restoreShippedTemplates(), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(
        sql("SELECT COUNT(*), SUM(built_in), SUM(id = 'mine'), SUM(code = 'summary') FROM prompt_templates; "
            "SELECT COUNT(*) FROM seeded WHERE kind = 'template';"),
        "15|15|0|1\n15\n");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM automations;"), "8\n");
}

// Restoring rules clears every run, drops the user's rule and re-enables the disabled one.
// Restoring the taxonomy drops the user's billing tag and brings vip back.
TEST_F(ShippedContent, RestoringRulesForgetsEveryRunAndRestoringTheTaxonomyEveryOwnEntry) {
    installBoth();
    run("INSERT INTO recordings (id) VALUES ('r1');"
        "INSERT INTO automation_runs (automation_id, recording_id) SELECT id, 'r1' FROM automations;"
        "INSERT INTO automations (id, name) VALUES ('mine', 'My rule');"
        "UPDATE automations SET enabled = 0 WHERE code = 'summary';"
        "INSERT INTO taxonomy_entries (id, kind, code, title) VALUES ('billing', 'tag', 'billing', "
        "'Billing');"
        "DELETE FROM taxonomy_entries WHERE code = 'vip';");

    ASSERT_EQ(store.restoreShippedAutomations(), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(sql("SELECT COUNT(*) FROM automation_runs; SELECT COUNT(*), SUM(enabled), SUM(built_in) FROM "
                  "automations;"),
              "0\n8|8|8\n");
    ASSERT_EQ(store.restoreShippedTaxonomy(), StoreStatus::ok) << store.lastError();
    EXPECT_EQ(sql("SELECT COUNT(*), SUM(code = 'billing'), SUM(code = 'vip') FROM taxonomy_entries;"),
              "24|0|1\n");
    EXPECT_EQ(storageLines().size(), 2u);  // the two installations only: restoring says nothing
}

// Removing a key from seeded together with its row makes the next install offer just that key. qa
// returns at position 8, and churn-risk returns with severity high and ordinal 1.
TEST_F(ShippedContent, KeyMissingFromSeededIsInstalledAlone) {
    installBoth();
    // Reads and discards the first install's lines so that only the second install's lines are
    // checked.
    storageLines();
    run("DELETE FROM prompt_templates WHERE code = 'qa'; DELETE FROM seeded WHERE kind = 'template' AND code "
        "= 'qa';"
        "DELETE FROM taxonomy_entries WHERE code = 'churn-risk';"
        "DELETE FROM seeded WHERE code = 'red_flag/churn-risk';");
    installBoth();
    EXPECT_THAT(storageLines(), ElementsAre(std::string("offered 1 ") + kPromptsLine,
                                            std::string("offered 1 ") + kDictionaryLine));
    EXPECT_EQ(sql("SELECT position, built_in FROM prompt_templates WHERE code = 'qa';"
                  "SELECT severity, ordinal FROM taxonomy_entries WHERE code = 'churn-risk';"),
              "8|1\nhigh|1\n");
}

// Refilling touches only rows with built_in 1 and an empty body. qa and topics get both texts
// back, while summary (built_in 0) and entities (built_in 2) stay blank. tags kept its body, so
// its emptied system stays empty.
TEST_F(ShippedContent, OnlyBuiltInTemplatesWithAnEmptyBodyAreFilled) {
    installBoth();
    storageLines();
    run("UPDATE prompt_templates SET system = '', body = '' WHERE code IN ('qa', 'topics');"
        "UPDATE prompt_templates SET body = '', built_in = 0 WHERE code = 'summary';"
        "UPDATE prompt_templates SET body = '', built_in = 2 WHERE code = 'entities';"
        "UPDATE prompt_templates SET system = '' WHERE code = 'tags';");
    ASSERT_EQ(store.installShippedPrompts(), StoreStatus::ok);
    EXPECT_THAT(storageLines(),
                ElementsAre("filled in 2 shipped prompt(s) that had been seeded with no words"));

    // qa is index 8 of the shipped list, matching its position 8.
    const auto qa = core::shippedTemplates("en")[8];
    EXPECT_EQ(sql("SELECT code, system <> '', body <> '' FROM prompt_templates "
                  "WHERE code IN ('qa', 'topics', 'summary', 'entities', 'tags') ORDER BY code;"),
              "entities|1|0\nqa|1|1\nsummary|1|0\ntags|0|1\ntopics|1|1\n");
    EXPECT_EQ(sql("SELECT body FROM prompt_templates WHERE code = 'qa';"), qa.body + "\n");
}

// A user's row already holding a shipped code is kept as it is, and no shipped row is added beside
// it. The offered counts drop by the clashing rows, 21 instead of 23 and 23 instead of 24. seeded
// still gets keys for those codes, so a second install offers nothing and logs nothing.
TEST_F(ShippedContent, UsersOwnRowWithAShippedCodeIsKeptAndCountsAsOffered) {
    run("INSERT INTO taxonomy_entries (id, kind, code, title) VALUES ('mine', 'tag', 'vip', 'Very "
        "important');"
        "INSERT INTO prompt_templates (id, code, name, body) VALUES ('my-qa', 'qa', 'Ask it', 'Q: "
        "{{question}}');"
        "INSERT INTO automations (id, code, name, action) VALUES ('my-tags', 'tags', 'My labels', 'stop');");
    installBoth();
    EXPECT_THAT(storageLines(), ElementsAre(std::string("offered 21 ") + kPromptsLine,
                                            std::string("offered 23 ") + kDictionaryLine));
    EXPECT_EQ(sql("SELECT id, title, built_in FROM taxonomy_entries WHERE code = 'vip';"
                  "SELECT id, name, body, built_in FROM prompt_templates WHERE code = 'qa';"
                  "SELECT id, action FROM automations WHERE code = 'tags';"
                  "SELECT COUNT(*) FROM seeded WHERE code IN ('tag/vip', 'qa', 'tags');"
                  "SELECT COUNT(*) FROM prompt_templates; SELECT COUNT(*) FROM taxonomy_entries;"),
              "mine|Very important|0\nmy-qa|Ask it|Q: {{question}}|0\nmy-tags|stop\n4\n15\n24\n");
    installBoth();
    EXPECT_TRUE(storageLines().empty());
}

// The triggers abort inserting the tags rule and the vip entry. Each install then fails as a whole
// and leaves no row, no seeded key and no log line.
TEST_F(ShippedContent, FailureHalfWayLeavesNoRowAndNoKey) {
    run("CREATE TRIGGER refuse_rule BEFORE INSERT ON automations WHEN NEW.code = 'tags' "
        "BEGIN SELECT RAISE(ABORT, 'forced failure'); END;"
        "CREATE TRIGGER refuse_entry BEFORE INSERT ON taxonomy_entries WHEN NEW.code = 'vip' "
        "BEGIN SELECT RAISE(ABORT, 'forced failure'); END;");
    EXPECT_EQ(store.installShippedPrompts(), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), HasSubstr("forced failure"));
    EXPECT_EQ(store.installShippedTaxonomy(), StoreStatus::failed);
    EXPECT_TRUE(storageLines().empty());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM prompt_templates; SELECT COUNT(*) FROM automations;"
                  "SELECT COUNT(*) FROM taxonomy_entries; SELECT COUNT(*) FROM seeded;"),
              "0\n0\n0\n0\n");

    // With the triggers dropped a full install works. A restore of the rules that then fails keeps
    // the 8 rules and their 8 keys.
    run("DROP TRIGGER refuse_entry; DROP TRIGGER refuse_rule;");
    installBoth();
    run("CREATE TRIGGER refuse_rule BEFORE INSERT ON automations WHEN NEW.code = 'tags' "
        "BEGIN SELECT RAISE(ABORT, 'forced failure'); END;");
    EXPECT_EQ(store.restoreShippedAutomations(), StoreStatus::failed);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM automations; SELECT COUNT(*) FROM seeded WHERE kind = 'automation';"),
              "8\n8\n");
}

// A store that was never opened answers unavailable to every install and restore.
TEST(ShippedContentClosed, EveryOperationAnswersUnavailable) {
    SqliteStore store;
    EXPECT_EQ(store.installShippedPrompts(), StoreStatus::unavailable);
    EXPECT_EQ(store.installShippedTaxonomy(), StoreStatus::unavailable);
    EXPECT_EQ(store.restoreShippedTemplates(), StoreStatus::unavailable);
    EXPECT_EQ(store.restoreShippedTaxonomy(), StoreStatus::unavailable);
    EXPECT_EQ(store.restoreShippedAutomations(), StoreStatus::unavailable);
}

// A plugin may offer its content before (or without) declaring the tables that hold it.
TEST(ShippedContentWithoutTables, AnswersFailedAndInstallsNothing) {
    // A fresh file opened without the content tables makes both installs fail with SQLite's "no
    // such table". The seeded table, read through the shell after close, stays empty.
    testing::TempDir dir;
    SqliteStore store;
    ASSERT_EQ(store.open(dir.file("kelvane.db")), StoreStatus::ok);
    EXPECT_EQ(store.installShippedPrompts(), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), HasSubstr("no such table"));
    EXPECT_EQ(store.installShippedTaxonomy(), StoreStatus::failed);
    EXPECT_THAT(store.lastError(), HasSubstr("no such table"));
    store.close();
    EXPECT_EQ(shell(dir.file("kelvane.db"), "SELECT COUNT(*) FROM seeded;"), "0\n");
}

}  // namespace
}  // namespace kelvane::storage
