/*
 * Checks the SQLite store's automation rules and its notes of which rule fired for which
 * recording. The fixture empties the automations table so listings hold only each test's rules,
 * and it saves recordings r1 and r2 for run notes to point at. Rules are written with save and
 * read with automation and automations. Runs go through noteRun, hasRun, runsFor, forgetRuns and
 * removeAutomation. Some tests alter rows directly by SQL to see how damaged data is read and
 * refused.
 */
#include <gtest/gtest.h>

#include "file_store_fixture.h"
#include "line_catcher.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::storage {
namespace {

using core::Automation;
using core::AutomationRun;
using core::StoreStatus;
using std::chrono::system_clock;

system_clock::time_point automationStoreAt(std::int64_t seconds) {
    return system_clock::time_point(std::chrono::seconds(seconds));
}

class AutomationStore : public testing::FileStoreTest {
protected:
    void SetUp() override {
        FileStoreTest::SetUp();
        // Clears any rules the new store already holds, so counts and order below see only this
        // test's rules.
        run("DELETE FROM automations;");
        for (const char* id : {"r1", "r2"}) {
            core::Recording r;
            r.id = id;
            ASSERT_EQ(store.save(r), StoreStatus::ok);
        }
    }
    Automation saved(const std::string& name, std::int32_t ordinal, const std::string& code = {}) {
        Automation a;
        a.name = name;
        a.ordinal = ordinal;
        a.code = code;
        EXPECT_EQ(store.save(a), StoreStatus::ok) << store.lastError();
        return a;
    }
    bool ran(const std::string& rule, const std::string& recording) {
        // Starts true so that a hasRun which never writes its answer cannot pass a check for
        // false.
        bool result = true;
        EXPECT_EQ(store.hasRun(rule, recording, result), StoreStatus::ok);
        return result;
    }
};

TEST_F(AutomationStore, ListsByOrdinalThenCodeAndReadsOddRowsAsDefaults) {
    saved("second", 2, "b");
    saved("coded", 1, "a");
    auto plain = saved("hand-made", 1);
    // Re-saving with a condition and a creation time of 5 keeps the condition, but the listing
    // shows the creation time is not taken from the caller.
    plain.conditions = {{core::ConditionField::duration, core::ConditionOp::atLeast, "60"}};
    plain.createdAt = automationStoreAt(5);
    ASSERT_EQ(store.save(plain), StoreStatus::ok);
    std::vector<Automation> found;
    ASSERT_EQ(store.automations(found), StoreStatus::ok);
    ASSERT_EQ(found.size(), 3u);
    // Order is by ordinal, then code: at ordinal 1 the rule with an empty code comes before code
    // "a", and ordinal 2 comes last.
    EXPECT_EQ(found[0].name, "hand-made");
    EXPECT_EQ(found[0].conditions.size(), 1u);
    EXPECT_NE(found[0].createdAt, automationStoreAt(5));
    EXPECT_EQ(found[1].name, "coded");
    EXPECT_EQ(found[2].name, "second");

    auto clash = saved("other", 3);
    clash.code = "a";
    // Codes are unique, so a second rule taking "a" is refused.
    EXPECT_EQ(store.save(clash), StoreStatus::failed);

    // Conditions that are not JSON read as none, and an unknown action reads as generate, rather
    // than failing the read.
    run("UPDATE automations SET conditions = 'not json', action = 'dance' WHERE id = '" + plain.id + "';");
    Automation back;
    ASSERT_EQ(store.automation(plain.id, back), StoreStatus::ok);
    EXPECT_TRUE(back.conditions.empty());
    EXPECT_EQ(back.action, core::Action::generate);
    EXPECT_EQ(store.automation("nobody", back), StoreStatus::missing);
}

TEST_F(AutomationStore, NotesEachRunOnceAndForgetsExactlyWhatItNames) {
    const auto rule = saved("rule", 0);
    const auto other = saved("other", 1);
    EXPECT_FALSE(ran(rule.id, "r1"));
    EXPECT_EQ(store.noteRun({rule.id, "r1", automationStoreAt(10), "job-1"}), StoreStatus::ok);
    // A rule fires once per recording: the second note is answered missing, and the listing below
    // still shows the first note's time 10 and job-1.
    EXPECT_EQ(store.noteRun({rule.id, "r1", automationStoreAt(20), "job-2"}), StoreStatus::missing);
    EXPECT_EQ(store.noteRun({other.id, "r1", automationStoreAt(5), ""}), StoreStatus::ok);
    EXPECT_EQ(store.noteRun({rule.id, "r2", automationStoreAt(5), ""}), StoreStatus::ok);
    // A note for a recording that does not exist fails.
    EXPECT_EQ(store.noteRun({rule.id, "nowhere", automationStoreAt(5), ""}), StoreStatus::failed);
    EXPECT_TRUE(ran(rule.id, "r1"));

    std::vector<AutomationRun> runs;
    // Runs of r1 come oldest first: the other rule at 5, then this rule at 10.
    ASSERT_EQ(store.runsFor("r1", runs), StoreStatus::ok);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].automationId, other.id);
    EXPECT_EQ(runs[1].firedAt, automationStoreAt(10));
    EXPECT_EQ(runs[1].jobId, "job-1");

    ASSERT_EQ(store.forgetRuns("r2"), StoreStatus::ok);
    EXPECT_FALSE(ran(rule.id, "r2"));
    EXPECT_TRUE(ran(rule.id, "r1"));

    // Removing a rule also removes its run notes, leaving only the other rule's; removing or
    // forgetting an unknown id is not an error.
    ASSERT_EQ(store.removeAutomation(rule.id), StoreStatus::ok);
    EXPECT_EQ(sql("SELECT automation_id FROM automation_runs;"), other.id + "\n");
    EXPECT_EQ(store.removeAutomation("nobody"), StoreStatus::ok);
    EXPECT_EQ(store.forgetRuns("nobody"), StoreStatus::ok);
}

TEST_F(AutomationStore, AFailedRemovalLeavesBothTables) {
    const auto rule = saved("rule", 0);
    ASSERT_EQ(store.noteRun({rule.id, "r1", automationStoreAt(10), ""}), StoreStatus::ok);
    // The trigger refuses the rule's delete inside the database; both counts staying at 1 show the
    // run notes were not removed either.
    run("CREATE TRIGGER keep_rules BEFORE DELETE ON automations BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    EXPECT_EQ(store.removeAutomation(rule.id), StoreStatus::failed);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM automations; SELECT COUNT(*) FROM automation_runs;"), "1\n1\n");
}

}  // namespace
TEST_F(AutomationStore, ARuleWithDamagedConditionsIsReadSwitchedOffAndNotSavedBack) {
    auto rule = saved("sales only", 1, "sales-only");
    rule.conditions = {{core::ConditionField::category, core::ConditionOp::is, "sales"}};
    ASSERT_EQ(store.save(rule), StoreStatus::ok);
    // Five damages: text that is not JSON, an object instead of a list, a list holding a condition
    // with an unknown field and no value, an unknown operator, and an element that is not an
    // object.
    const std::vector<std::string> damages = {
        "not json",
        "{\"field\":\"category\",\"op\":\"is\",\"value\":\"sales\"}",
        "[{\"field\":\"category\",\"op\":\"is\",\"value\":\"sales\"},{\"field\":\"mood\",\"op\":\"is\"}]",
        "[{\"field\":\"category\",\"op\":\"resembles\",\"value\":\"sales\"}]",
        "[7]",
    };
    for (const auto& damage : damages) {
        // A fresh catcher for each damage, so find sees only the lines from this listing; the sink
        // is cleared right after the read.
        auto catcher = std::make_shared<core::testing::LineCatcher>();
        core::Logger::instance().setSink(catcher);
        // Switches the rule on by SQL, so the switched-off state below comes from the read alone.
        run("UPDATE automations SET conditions = '" + damage + "', enabled = 1 WHERE id = '" + rule.id + "';");
        std::vector<Automation> all;
        ASSERT_EQ(store.automations(all), StoreStatus::ok);
        core::Logger::instance().setSink(nullptr);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_FALSE(all[0].enabled) << damage;
        EXPECT_TRUE(all[0].damaged) << damage;
        const auto line = catcher->find("a rule's conditions could not be read whole; it is read switched off");
        ASSERT_TRUE(line.has_value()) << damage;
        EXPECT_EQ(line->level, core::LogLevel::warning);
        // The warning names the rule by its code.
        EXPECT_EQ(line->attributes, (decltype(line->attributes){{"rule", "sales-only"}}));

        all[0].enabled = true;
        // A damaged rule cannot be saved back even when the caller switches it on, and its stored
        // conditions stay exactly as damaged.
        EXPECT_EQ(store.save(all[0]), StoreStatus::malformed) << damage;
        EXPECT_EQ(sql("SELECT conditions FROM automations WHERE id = '" + rule.id + "';"), damage + "\n");
    }
    // Written anew by an editor, the rule saves and reads whole again.
    Automation rewritten;
    ASSERT_EQ(store.automation(rule.id, rewritten), StoreStatus::ok);
    // With new conditions and the damaged flag cleared, the save is accepted and the rule reads
    // back enabled and undamaged.
    rewritten.conditions = {{core::ConditionField::category, core::ConditionOp::is, "support"}};
    rewritten.damaged = false;
    rewritten.enabled = true;
    ASSERT_EQ(store.save(rewritten), StoreStatus::ok);
    Automation back;
    ASSERT_EQ(store.automation(rule.id, back), StoreStatus::ok);
    EXPECT_TRUE(back.enabled);
    EXPECT_FALSE(back.damaged);
}

}  // namespace kelvane::storage
