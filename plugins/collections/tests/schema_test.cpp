/*
 * Starts the program's plugin side once per test on a temporary profile's database and closes it
 * again, then inspects the SQLite schema that the five collection plugins left, through the shell
 * helpers. The tests cover column lists, indexes, foreign keys, triggers and the two full-text
 * tables. Other tests write rows with foreign keys on to show the schema at work: the full-text
 * indexes follow inserts, updates and deletes, deleting a recording cascades to some tables and
 * spares others, and codes are unique only where given. One test runs every DDL text twice by
 * hand, and the last rolls processing back to version 1 and starts again to check that raising it
 * indexes the existing artifacts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "program_start.h"

namespace kelvane::plugins::collections::testing {
namespace {

using kelvane::storage::testing::lines;
using kelvane::storage::testing::shell;
using ::testing::HasSubstr;

// The tables of the five collections.
constexpr const char* kTables =
    "('taxonomy_entries', 'contacts', 'recordings', 'recording_calls', 'recording_stems', 'access_log', "
    "'recording_tags', 'red_flags', 'providers', 'jobs', 'transcripts', 'transcript_segments', "
    "'prompt_templates', 'artifacts', 'code_suggestions', 'automations', 'automation_runs', 'usage_ledger')";

// Expected lists are written in reading order and sorted here to match queries ordered by name.
// For ASCII names, std::sort's byte order and SQLite's default binary collation agree.
std::vector<std::string> sorted(std::vector<std::string> items) {
    std::sort(items.begin(), items.end());
    return items;
}

// A database the five plugins made in one start of the program, closed again.
class CollectionSchema : public storage::testing::TemporaryProfile {
protected:
    // The ProgramStart lives only inside SetUp, so its destructor has unloaded the plugins and
    // closed the database before any test reads the file through the shell.
    void SetUp() override {
        TemporaryProfile::SetUp();
        ProgramStart start(database());
        // A start that reported problems would leave a partial schema, so the test stops here.
        ASSERT_TRUE(start.report.clean());
    }

    // Splits the shell's output into one string per row.
    std::vector<std::string> rows(const std::string& query) const { return lines(sql(query)); }
    // Runs `commands` on a connection with foreign keys on, as every store connection has them.
    std::string write(const std::string& commands) const {
        return sql("PRAGMA foreign_keys = ON;\n" + commands);
    }
    // `table` is pasted in as written, so a WHERE clause may follow the name.
    std::string count(const std::string& table) const { return sql("SELECT count(*) FROM " + table + ";"); }
};

// Each expected line lists a table's columns in declaration order, with the type, "not null", the
// default as its SQL text after "=", and "key" for primary-key columns. A composite key marks
// every part, as in recording_calls, where both recording_id and call_id show "key".
TEST_F(CollectionSchema, EveryTableHasItsColumnsInOrderWithTypesDefaultsAndKeys) {
    const std::vector<std::string> expected = {
        "table taxonomy_entries: id TEXT key, kind TEXT not null = 'category', code TEXT not null = '', "
        "title TEXT not null = '', description TEXT not null = '', severity TEXT not null = '', colour TEXT "
        "not null = '', ordinal INTEGER not null = 0, built_in INTEGER not null = 0, retired_at INTEGER not "
        "null = 0, created_at INTEGER not null = 0, updated_at INTEGER not null = 0",
        "table contacts: id TEXT key, name TEXT not null, number TEXT not null, number_key TEXT not null, "
        "account_id TEXT not null = '', account_address TEXT not null = '', created_at INTEGER not null, "
        "updated_at INTEGER not null",
        "table recordings: id TEXT key, source TEXT not null = 'native', account_id TEXT not null = '', "
        "direction TEXT not null = 'out', started_at INTEGER not null = 0, duration_ms INTEGER not null = 0, "
        "party_count INTEGER not null = 0, remote_number TEXT not null = '', number_key TEXT not null = '', "
        "remote_uri TEXT not null = '', remote_name TEXT not null = '', file_path TEXT not null = '', format "
        "TEXT not null = 'mp3', sample_rate INTEGER not null = 0, channels INTEGER not null = 2, "
        "channel_layout TEXT not null = 'near-far', bytes INTEGER not null = 0, has_gaps INTEGER not null = "
        "0, consent TEXT not null = 'announce', consent_at INTEGER not null = 0, pinned INTEGER not null = "
        "0, category_code TEXT not null = '', super_summary TEXT not null = '', content_language TEXT not "
        "null = '', red_flag_count INTEGER not null = 0, created_at INTEGER not null = 0, updated_at INTEGER "
        "not null = 0, deleted_at INTEGER not null = 0, transcript_count INTEGER not null = 0, score INTEGER "
        "not null = 0, title TEXT not null = '', unfinished INTEGER not null = 0, seance_id TEXT not null = "
        "''",
        "table recording_calls: recording_id TEXT not null key, call_id TEXT not null key, joined_ms INTEGER "
        "not null = 0, left_ms INTEGER not null = 0, remote_number TEXT not null = '', number_key TEXT not "
        "null = '', remote_uri TEXT not null = '', remote_name TEXT not null = ''",
        "table recording_stems: id TEXT key, recording_id TEXT not null, call_id TEXT not null = '', "
        "file_path TEXT not null = '', offset_ms INTEGER not null = 0, duration_ms INTEGER not null = 0, "
        "bytes INTEGER not null = 0, remote_number TEXT not null = '', remote_name TEXT not null = '', "
        "dropped_at INTEGER not null = 0",
        "table access_log: id TEXT key, recording_id TEXT not null = '', what TEXT not null = '', detail "
        "TEXT not null = '', at INTEGER not null = 0",
        "table recording_tags: recording_id TEXT not null key, tag_code TEXT not null key, source TEXT not "
        "null = 'llm', artifact_id TEXT not null = '', created_at INTEGER not null = 0",
        "table red_flags: id TEXT key, recording_id TEXT not null, artifact_id TEXT not null = '', flag_code "
        "TEXT not null = '', severity TEXT not null = 'medium', evidence TEXT not null = '', at_ms INTEGER "
        "not null = -1, dismissed INTEGER not null = 0, created_at INTEGER not null = 0",
        "table providers: id TEXT key, kind TEXT not null = 'asr', type TEXT not null = '', name TEXT not "
        "null = '', endpoint TEXT not null = '', model TEXT not null = '', region TEXT not null = '', params "
        "TEXT not null = '', has_secret INTEGER not null = 0, enabled INTEGER not null = 1, is_default "
        "INTEGER not null = 0, created_at INTEGER not null = 0, updated_at INTEGER not null = 0, "
        "in_price_micros INTEGER not null = 0, out_price_micros INTEGER not null = 0, currency TEXT not null "
        "= '', read_timeout_seconds INTEGER not null = 0, realtime_endpoint TEXT not null = '', "
        "is_realtime_default INTEGER not null = 0, realtime_model TEXT not null = '', realtime_price_micros "
        "INTEGER not null = 0, language TEXT not null = '', models_seen TEXT not null = ''",
        "table jobs: id TEXT key, kind TEXT not null = 'transcribe', recording_id TEXT not null = '', "
        "transcript_id TEXT not null = '', provider_id TEXT not null = '', template_id TEXT not null = '', "
        "automation_id TEXT not null = '', state TEXT not null = 'queued', attempts INTEGER not null = 0, "
        "next_attempt_at INTEGER not null = 0, error TEXT not null = '', priority INTEGER not null = 0, "
        "params TEXT not null = '', cost_micros INTEGER not null = 0, created_at INTEGER not null = 0, "
        "updated_at INTEGER not null = 0",
        "table transcripts: id TEXT key, recording_id TEXT not null, provider_id TEXT not null = '', "
        "provider_type TEXT not null = '', model TEXT not null = '', requested_language TEXT not null = '', "
        "detected_language TEXT not null = '', status TEXT not null = 'queued', is_primary INTEGER not null "
        "= 0, requested_at INTEGER not null = 0, completed_at INTEGER not null = 0, error TEXT not null = "
        "'', word_count INTEGER not null = 0, audio_ms INTEGER not null = 0, cost_micros INTEGER not null = "
        "0, raw_path TEXT not null = '', source TEXT not null = 'batch'",
        "table transcript_segments: transcript_id TEXT not null key, ordinal INTEGER not null key, start_ms "
        "INTEGER not null = 0, end_ms INTEGER not null = 0, voice TEXT not null = '', speaker TEXT not null "
        "= '', text TEXT not null = '', edited_text TEXT not null = '', confidence REAL not null = 0, words "
        "TEXT not null = ''",
        "table prompt_templates: id TEXT key, code TEXT not null = '', name TEXT not null = '', kind TEXT "
        "not null = 'custom', shape TEXT not null = 'plain', system TEXT not null = '', body TEXT not null = "
        "'', language_policy TEXT not null = 'as_spoken', language TEXT not null = '', params TEXT not null "
        "= '', built_in INTEGER not null = 0, enabled INTEGER not null = 1, version INTEGER not null = 1, "
        "created_at INTEGER not null = 0, updated_at INTEGER not null = 0, provider_id TEXT not null = '', "
        "instructions TEXT not null = '', realtime_mode TEXT not null = 'subtitles', realtime_near INTEGER "
        "not null = 0, asr_provider_id TEXT not null = '', turn_policy TEXT not null = 'provider', position "
        "INTEGER not null = 0",
        "table artifacts: id TEXT key, recording_id TEXT not null, transcript_id TEXT not null = '', "
        "template_id TEXT not null = '', template_code TEXT not null = '', template_name TEXT not null = '', "
        "template_version INTEGER not null = 1, provider_id TEXT not null = '', provider_type TEXT not null "
        "= '', model TEXT not null = '', kind TEXT not null = 'custom', shape TEXT not null = 'plain', "
        "status TEXT not null = 'queued', content TEXT not null = '', structured TEXT not null = '', raw "
        "TEXT not null = '', language TEXT not null = '', parts INTEGER not null = 1, requested_at INTEGER "
        "not null = 0, completed_at INTEGER not null = 0, error TEXT not null = '', prompt_tokens INTEGER "
        "not null = 0, answer_tokens INTEGER not null = 0, cost_micros INTEGER not null = 0, currency TEXT "
        "not null = '', supersedes TEXT not null = '', superseded INTEGER not null = 0, question TEXT not "
        "null = '', turn_from INTEGER not null = -1, turn_to INTEGER not null = -1",
        "table code_suggestions: id TEXT key, kind TEXT not null = 'category', code TEXT not null = '', "
        "recording_id TEXT not null = '', artifact_id TEXT not null = '', seen INTEGER not null = 1, last_at "
        "INTEGER not null = 0",
        "table automations: id TEXT key, code TEXT not null = '', name TEXT not null = '', enabled INTEGER "
        "not null = 1, ordinal INTEGER not null = 0, conditions TEXT not null = '', action TEXT not null = "
        "'generate', template_code TEXT not null = '', tag_code TEXT not null = '', built_in INTEGER not "
        "null = 0, created_at INTEGER not null = 0, updated_at INTEGER not null = 0",
        "table automation_runs: automation_id TEXT not null key, recording_id TEXT not null key, fired_at "
        "INTEGER not null = 0, job_id TEXT not null = ''",
        "table usage_ledger: id TEXT key, at INTEGER not null = 0, provider_id TEXT not null = '', "
        "provider_type TEXT not null = '', model TEXT not null = '', kind TEXT not null = 'generate', job_id "
        "TEXT not null = '', recording_id TEXT not null = '', prompt_tokens INTEGER not null = 0, "
        "answer_tokens INTEGER not null = 0, cost_micros INTEGER not null = 0, currency TEXT not null = ''",
    };
    EXPECT_EQ(rows(std::string(R"(
SELECT 'table ' || m.name || ': ' || (SELECT group_concat(d, ', ') FROM (
    SELECT p.name || ' ' || p.type || (CASE WHEN p."notnull" THEN ' not null' ELSE '' END)
        || (CASE WHEN p.dflt_value IS NOT NULL THEN ' = ' || p.dflt_value ELSE '' END)
        || (CASE WHEN p.pk THEN ' key' ELSE '' END) AS d
    FROM pragma_table_info(m.name) p ORDER BY p.cid))
FROM sqlite_master m WHERE m.type = 'table' AND m.name IN )") +
                   kTables + " ORDER BY m.name;"),
              sorted(expected));
    // The segments keep the implicit rowid their full-text index points at.
    EXPECT_EQ(sql("SELECT sql LIKE '%WITHOUT ROWID%' FROM sqlite_master WHERE name = 'transcript_segments';"),
              "0\n");
}

// This covers indexes, references and triggers across the five collections' tables.
TEST_F(CollectionSchema, IndexesReferencesAndTriggersAreTheCollections) {
    EXPECT_EQ(rows(std::string(R"(
SELECT 'index ' || l.name || ' on ' || m.name || (CASE WHEN l."unique" THEN ' unique' ELSE '' END)
    || (CASE WHEN l.partial THEN ' partial' ELSE '' END) || ': '
    || (SELECT group_concat(c, ', ') FROM (SELECT x.name || (CASE WHEN x."desc" THEN ' desc' ELSE '' END) AS c
        FROM pragma_index_xinfo(l.name) x WHERE x.key ORDER BY x.seqno))
FROM sqlite_master m JOIN pragma_index_list(m.name) l
WHERE m.type = 'table' AND l.origin = 'c' AND m.name IN )") +
                   kTables + " ORDER BY l.name;"),
              sorted({
                  "index taxonomy_by_code on taxonomy_entries unique: kind, code",
                  "index contacts_by_number on contacts: number_key",
                  "index contacts_by_name on contacts: name",
                  "index recordings_by_time on recordings: started_at desc",
                  "index recordings_by_number on recordings: number_key",
                  "index recording_calls_by_call on recording_calls: call_id",
                  "index recording_stems_by_recording on recording_stems: recording_id",
                  "index access_log_by_recording on access_log: recording_id, at desc",
                  "index recording_tags_by_code on recording_tags: tag_code",
                  "index red_flags_by_recording on red_flags: recording_id",
                  "index red_flags_by_code on red_flags: flag_code",
                  "index recordings_by_seance on recordings: seance_id",
                  "index providers_by_kind on providers: kind, created_at",
                  "index jobs_runnable on jobs: state, next_attempt_at, priority desc, created_at",
                  "index jobs_by_recording on jobs: recording_id",
                  "index transcripts_by_recording on transcripts: recording_id, requested_at desc",
                  "index automations_by_code on automations unique partial: code",
                  "index automation_runs_by_recording on automation_runs: recording_id",
                  "index templates_by_code on prompt_templates unique partial: code",
                  "index artifacts_by_recording on artifacts: recording_id, kind, requested_at desc",
                  "index suggestions_by_code on code_suggestions unique: kind, code",
                  "index usage_by_time on usage_ledger: at",
                  "index usage_by_recording on usage_ledger: recording_id",
              }));
    // substr from the position of " WHERE " keeps the clause with its leading space, hence the
    // double space after each colon. Automatic indexes have a NULL sql, which LIKE never matches.
    EXPECT_EQ(sql("SELECT name || ': ' || substr(sql, instr(sql, ' WHERE ')) FROM sqlite_master "
                  "WHERE type = 'index' AND sql LIKE '% WHERE %' ORDER BY name;"),
              "automations_by_code:  WHERE code <> ''\n"
              "templates_by_code:  WHERE code <> ''\n");

    // Lists every reference with its ON DELETE action: eight references, all CASCADE and all
    // hanging on recordings except transcript_segments, which hangs on transcripts.
    EXPECT_EQ(
        rows(std::string(
                 "SELECT m.name || '.' || f.\"from\" || ' -> ' || f.\"table\" || '.' || f.\"to\" || ' ' "
                 "|| f.on_delete FROM sqlite_master m JOIN pragma_foreign_key_list(m.name) f "
                 "WHERE m.type = 'table' AND m.name IN ") +
             kTables + " ORDER BY 1;"),
        sorted({
            "recording_calls.recording_id -> recordings.id CASCADE",
            "recording_stems.recording_id -> recordings.id CASCADE",
            "recording_tags.recording_id -> recordings.id CASCADE",
            "red_flags.recording_id -> recordings.id CASCADE",
            "transcripts.recording_id -> recordings.id CASCADE",
            "transcript_segments.transcript_id -> transcripts.id CASCADE",
            "artifacts.recording_id -> recordings.id CASCADE",
            "automation_runs.recording_id -> recordings.id CASCADE",
        }));

    // Six keep the words' indexes in step; the recordings' six keep the listing's substring indexes.
    EXPECT_EQ(
        rows("SELECT name || ' on ' || tbl_name FROM sqlite_master WHERE type = 'trigger' ORDER BY name;"),
        sorted({
            "transcript_segments_indexed on transcript_segments",
            "transcript_segments_unindexed on transcript_segments",
            "transcript_segments_reindexed on transcript_segments",
            "artifacts_indexed on artifacts",
            "artifacts_unindexed on artifacts",
            "artifacts_reindexed on artifacts",
            "recordings_indexed on recordings",
            "recordings_unindexed on recordings",
            "recordings_reindexed on recordings",
            "recording_calls_indexed on recording_calls",
            "recording_calls_unindexed on recording_calls",
            "recording_calls_reindexed on recording_calls",
        }));
}

// Checks the CREATE text of both full-text tables and of the transcript triggers, as stored in
// sqlite_master.
TEST_F(CollectionSchema, TheFullTextTablesFollowTheirContentTables) {
    // Descending order puts transcript_search before artifact_search. Both are external-content
    // fts5 tables over their content table's rowid, with diacritics folded.
    EXPECT_EQ(sql("SELECT sql FROM sqlite_master WHERE name IN ('transcript_search', 'artifact_search') "
                  "ORDER BY name DESC;"),
              "CREATE VIRTUAL TABLE transcript_search USING fts5(\n"
              "    text,\n"
              "    content='transcript_segments',\n"
              "    content_rowid='rowid',\n"
              "    tokenize='unicode61 remove_diacritics 2'\n"
              ")\n"
              "CREATE VIRTUAL TABLE artifact_search USING fts5(\n"
              "    content,\n"
              "    content='artifacts',\n"
              "    content_rowid='rowid',\n"
              "    tokenize='unicode61 remove_diacritics 2'\n"
              ")\n");
    // The pattern matches the indexed, reindexed and unindexed triggers, which come back in that
    // name order. An external-content fts5 table removes an entry through its 'delete' command,
    // given the old rowid and the old text exactly as they were indexed.
    EXPECT_EQ(
        sql("SELECT sql FROM sqlite_master WHERE name LIKE 'transcript_segments_%dexed' ORDER BY name;"),
        "CREATE TRIGGER transcript_segments_indexed AFTER INSERT ON transcript_segments BEGIN\n"
        "    INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text);\n"
        "END\n"
        "CREATE TRIGGER transcript_segments_reindexed AFTER UPDATE ON transcript_segments BEGIN\n"
        "    INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, "
        "old.text);\n"
        "    INSERT INTO transcript_search(rowid, text) VALUES (new.rowid, new.text);\n"
        "END\n"
        "CREATE TRIGGER transcript_segments_unindexed AFTER DELETE ON transcript_segments BEGIN\n"
        "    INSERT INTO transcript_search(transcript_search, rowid, text) VALUES ('delete', old.rowid, "
        "old.text);\n"
        "END\n");
    // The 'rebuild' command refills artifact_search from the artifacts table. The last test relies
    // on it to index rows that are already there.
    EXPECT_THAT(std::string(processing::collectionsDdl()),
                HasSubstr("INSERT INTO artifact_search(artifact_search) VALUES ('rebuild');"));
}

// Each text run twice, in one transaction each, by the shell alone: nothing fails, and the result is what
// the plugins made through the store.
TEST_F(CollectionSchema, TheTextsRunTwiceByTheShellMakeTheSameSchema) {
    // This file is separate from the database() the plugins made.
    const auto file = folder.path() / "by-hand.db";
    // Running every text a second time on its own result must also print nothing, so each text can
    // run again on a schema it made before. Each text runs in its own BEGIN IMMEDIATE … COMMIT.
    for (int round = 0; round < 2; ++round)
        for (const auto& member : family())
            EXPECT_EQ(shell(file, "BEGIN IMMEDIATE;\n" + std::string(member.ddl()) + "COMMIT;"), "")
                << member.id << " in round " << round;
    // The schema_versions and seeded tables are left out of the comparison, together with their
    // automatic indexes, whose names begin "sqlite_autoindex_s".
    const std::string schema =
        "SELECT type, name, tbl_name, sql FROM sqlite_master "
        "WHERE name NOT IN ('schema_versions', 'seeded') AND name NOT LIKE 'sqlite_autoindex_s%' ORDER BY "
        "name;";
    const std::string byHand = shell(file, schema);
    // Guards against an empty result making the comparison below pass trivially. The shell
    // separates fields with '|'.
    EXPECT_THAT(byHand, HasSubstr("table|usage_ledger|usage_ledger|CREATE TABLE usage_ledger ("));
    // The hand-made schema must match, row for row, the one the plugins built through the store.
    EXPECT_EQ(byHand, sql(schema));
}

TEST_F(CollectionSchema, FullTextFindsASegmentsWordsAsTheyStand) {
    // Each call returns a count followed by a newline, so several results can be joined and
    // compared in one string.
    const auto found = [&](const std::string& word) {
        return sql("SELECT count(*) FROM transcript_search WHERE transcript_search MATCH '" + word + "';");
    };
    ASSERT_EQ(write("INSERT INTO recordings (id) VALUES ('r');"
                    "INSERT INTO transcripts (id, recording_id) VALUES ('t', 'r');"
                    "INSERT INTO transcript_segments (transcript_id, ordinal, text, edited_text) "
                    "VALUES ('t', 0, 'Déjà vu on the invoice', 'typed over');"),
              "");
    // "deja" finds "Déjà" because diacritics are removed. "typed" appears only in edited_text,
    // which is not indexed, so the expected output is "1\n1\n0\n".
    EXPECT_EQ(found("deja") + found("invoice") + found("typed"), "1\n1\n0\n");
    // The update has no WHERE, and the table holds one row. The update trigger deletes the old
    // text's entry, so "invoice" disappears and "refund" appears.
    ASSERT_EQ(write("UPDATE transcript_segments SET text = 'a refund instead';"), "");
    EXPECT_EQ(found("invoice") + found("refund"), "0\n1\n");
    ASSERT_EQ(write("DELETE FROM transcript_segments;"), "");
    EXPECT_EQ(found("refund"), "0\n");
    // integrity-check prints nothing when the index agrees with its content table.
    EXPECT_EQ(sql("INSERT INTO transcript_search(transcript_search) VALUES ('integrity-check');"), "");
}

// This mirrors the segment test for artifacts.
TEST_F(CollectionSchema, FullTextFindsAnArtifactsContentAsItStands) {
    const auto found = [&](const std::string& word) {
        return sql("SELECT count(*) FROM artifact_search WHERE artifact_search MATCH '" + word + "';");
    };
    ASSERT_EQ(write("INSERT INTO recordings (id) VALUES ('r');"
                    "INSERT INTO artifacts (id, recording_id, content, question) "
                    "VALUES ('a', 'r', 'Call the supplier about the crates', 'asked elsewhere');"),
              "");
    // Only `content` is indexed, so a word that appears only in `question` is not found.
    EXPECT_EQ(found("supplier") + found("asked"), "1\n0\n");
    ASSERT_EQ(write("UPDATE artifacts SET content = 'Order more pallets' WHERE id = 'a';"), "");
    EXPECT_EQ(found("supplier") + found("pallets"), "0\n1\n");
    ASSERT_EQ(write("DELETE FROM artifacts;"), "");
    EXPECT_EQ(found("pallets"), "0\n");
    EXPECT_EQ(sql("INSERT INTO artifact_search(artifact_search) VALUES ('integrity-check');"), "");
}

TEST_F(CollectionSchema, DeletingARecordingTakesWhatHangsOnItAndLeavesTheLedgers) {
    // Recording 'r' gets a row in every table that can point at it, and 'other' gets one call so
    // the test can show that a cascade stays with its own recording.
    ASSERT_EQ(write("INSERT INTO recordings (id) VALUES ('r'), ('other');"
                    "INSERT INTO recording_calls (recording_id, call_id) VALUES ('r', 'c1'), ('other', 'c2');"
                    "INSERT INTO recording_stems (id, recording_id) VALUES ('s', 'r');"
                    "INSERT INTO recording_tags (recording_id, tag_code) VALUES ('r', 'sales');"
                    "INSERT INTO red_flags (id, recording_id) VALUES ('f', 'r');"
                    "INSERT INTO transcripts (id, recording_id) VALUES ('t', 'r');"
                    "INSERT INTO transcript_segments (transcript_id, ordinal, text) VALUES ('t', 0, 'hello');"
                    "INSERT INTO artifacts (id, recording_id) VALUES ('a', 'r');"
                    "INSERT INTO automation_runs (automation_id, recording_id) VALUES ('rule', 'r');"
                    "INSERT INTO access_log (id, recording_id) VALUES ('l', 'r');"
                    "INSERT INTO jobs (id, recording_id) VALUES ('j', 'r');"
                    "INSERT INTO code_suggestions (id, recording_id) VALUES ('cs', 'r');"
                    "INSERT INTO usage_ledger (id, recording_id) VALUES ('u', 'r');"),
              "");
    ASSERT_EQ(write("DELETE FROM recordings WHERE id = 'r';"), "");
    // Each of these tables references recordings, or transcripts in turn, with ON DELETE CASCADE,
    // so the rows for 'r' are gone.
    for (const char* gone : {"recording_stems", "recording_tags", "red_flags", "transcripts",
                             "transcript_segments", "artifacts", "automation_runs"})
        EXPECT_EQ(count(gone), "0\n") << gone;
    // The cascade removes 'r's call, and 'other's call survives.
    EXPECT_EQ(sql("SELECT recording_id FROM recording_calls;"), "other\n");
    // These tables hold a recording_id but no reference, so their rows remain after the recording
    // is gone.
    for (const char* kept : {"access_log", "jobs", "code_suggestions", "usage_ledger"})
        EXPECT_EQ(count(kept), "1\n") << kept;
    // foreign_key_check prints nothing when no references are broken, and integrity_check prints
    // "ok", so "ok\n" is the whole output.
    EXPECT_EQ(sql("PRAGMA foreign_key_check; PRAGMA integrity_check;"), "ok\n");
}

// Covers the partial unique indexes on automations and prompt_templates, and the (kind, code)
// unique index on taxonomy.
TEST_F(CollectionSchema, CodesAreUniqueOnlyWhereTheyAreGiven) {
    // The store's shipped rows carry codes of their own; these stand apart from them.
    for (const std::string table : {"automations", "prompt_templates"}) {
        // Two blank codes are accepted because the unique index covers only rows where code <> ''.
        EXPECT_EQ(write("INSERT INTO " + table +
                        " (id, code) VALUES ('blank-1', ''), ('blank-2', '');"
                        "INSERT INTO " +
                        table + " (id, code) VALUES ('mine-1', 'zz-mine');"),
                  "")
            << table;
        // The shell's output carries SQLite's constraint message, which names the table and
        // column.
        EXPECT_THAT(write("INSERT INTO " + table + " (id, code) VALUES ('mine-2', 'zz-mine');"),
                    HasSubstr("UNIQUE constraint failed: " + table + ".code"));
        // The refused insert added nothing, so exactly the three accepted test rows are found.
        EXPECT_EQ(sql("SELECT group_concat(id, ' ') FROM (SELECT id FROM " + table +
                      " WHERE id LIKE 'blank-%' OR id LIKE 'mine-%' ORDER BY id);"),
                  "blank-1 blank-2 mine-1\n")
            << table;
    }
    // Uniqueness is over kind and code together, so a category and a tag may share a code.
    EXPECT_EQ(write("INSERT INTO taxonomy_entries (id, kind, code) VALUES ('c', 'category', 'zz-shared'), "
                    "('t', 'tag', 'zz-shared');"),
              "");
    EXPECT_THAT(
        write("INSERT INTO taxonomy_entries (id, kind, code) VALUES ('c2', 'category', 'zz-shared');"),
        HasSubstr("UNIQUE constraint failed: taxonomy_entries.kind, taxonomy_entries.code"));
    // The refused third row leaves the count at 2.
    EXPECT_EQ(count("taxonomy_entries WHERE code = 'zz-shared'"), "2\n");
}

// A database whose processing collection stands at 1, holding answers but no index of them, made by hand
// with the shell from a started one.
TEST_F(CollectionSchema, RaisingProcessingIndexesTheArtifactsAlreadyThere) {
    // Drops the three artifact triggers and the artifact_search table, marks processing at version
    // 1, and adds three artifacts with no index over them.
    ASSERT_EQ(write("DROP TRIGGER artifacts_indexed; DROP TRIGGER artifacts_unindexed; DROP TRIGGER "
                    "artifacts_reindexed;"
                    "DROP TABLE artifact_search;"
                    "UPDATE schema_versions SET version = 1 WHERE owner = 'processing';"
                    "INSERT INTO recordings (id) VALUES ('r');"
                    "INSERT INTO artifacts (id, recording_id, content) VALUES "
                    "('a1', 'r', 'first summary of the quarter'), ('a2', 'r', 'second list of actions'), "
                    "('a3', 'r', 'third answer about pricing');"),
              "");
    // Confirms that no artifact full-text table or trigger remains before the restart.
    ASSERT_EQ(sql("SELECT count(*) FROM sqlite_master WHERE name LIKE 'artifact%search%' OR name LIKE "
                  "'artifacts_%dexed';"),
              "0\n");
    {
        // The inner scope closes the database before the queries below read it.
        ProgramStart again(database());
        EXPECT_TRUE(again.report.clean());
    }
    // Expected output: processing at version 2, three triggers back on artifacts, and rowids 1 2 3
    // found through the rebuilt index, matching all of artifacts' rowids 1 2 3. The final
    // integrity-check prints nothing when the rebuilt index agrees with its table.
    EXPECT_EQ(sql("SELECT version FROM schema_versions WHERE owner = 'processing';"
                  "SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'artifacts';"
                  "SELECT group_concat(rowid, ' ') FROM (SELECT a.rowid FROM artifact_search s "
                  "JOIN artifacts a ON a.rowid = s.rowid WHERE artifact_search MATCH 'quarter OR actions OR "
                  "pricing' "
                  "ORDER BY a.rowid);"
                  "SELECT group_concat(rowid, ' ') FROM (SELECT rowid FROM artifacts ORDER BY rowid);"
                  "INSERT INTO artifact_search(artifact_search) VALUES ('integrity-check');"),
              "2\n3\n1 2 3\n1 2 3\n");
}

}  // namespace
}  // namespace kelvane::plugins::collections::testing
