/*
 * Tests check the database layout that SqliteStore and the declared collections leave in the file,
 * and read it back through the sqlite3 shell helper rather than through the store. Opening alone
 * leaves only the bookkeeping table. Declaring every collection from allCollections() adds the
 * listed tables, columns, indexes, foreign keys, triggers and FTS5 tables. Further tests check
 * that triggers keep a full-text table in step with its content table, that raising a collection's
 * version fills newly made search indexes, and that databases built from old-schema fixtures end
 * up with the same structure as a fresh one. Each test uses its own temporary directory, and the
 * store is closed or destroyed before the shell reads the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::storage {
namespace {

using core::StoreStatus;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::lines;
using testing::shell;

// Tables, columns with type, NOT NULL, default and key, indexes, foreign keys, triggers and collection
// versions, as the sqlite3 shell reads them from the file.
constexpr const char* kStructure = R"(
SELECT 'table ' || m.name || ': ' || (SELECT group_concat(d, ', ') FROM (
    SELECT p.name || ' ' || p.type || (CASE WHEN p."notnull" THEN ' not null' ELSE '' END)
        || (CASE WHEN p.dflt_value IS NOT NULL THEN ' = ' || p.dflt_value ELSE '' END)
        || (CASE WHEN p.pk THEN ' key' ELSE '' END) AS d
    FROM pragma_table_info(m.name) p ORDER BY p.cid))
FROM sqlite_master m WHERE m.type = 'table' ORDER BY m.name;
SELECT 'index ' || l.name || ' on ' || m.name || (CASE WHEN l."unique" THEN ' unique' ELSE '' END)
    || (CASE WHEN l.partial THEN ' partial' ELSE '' END) || ': '
    || (SELECT group_concat(c, ', ') FROM (SELECT x.name || (CASE WHEN x."desc" THEN ' desc' ELSE '' END) AS c
        FROM pragma_index_xinfo(l.name) x WHERE x.key ORDER BY x.seqno))
FROM sqlite_master m JOIN pragma_index_list(m.name) l WHERE m.type = 'table' AND l.origin = 'c' ORDER BY l.name;
SELECT 'reference ' || m.name || '.' || f."from" || ' -> ' || f."table" || '.' || f."to" || ' ' || f.on_delete
FROM sqlite_master m JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table' ORDER BY 1;
SELECT 'trigger ' || name || ' on ' || tbl_name FROM sqlite_master WHERE type = 'trigger' ORDER BY name;
SELECT 'owner ' || owner || ' ' || version FROM schema_versions ORDER BY owner;
PRAGMA user_version;
)";

// Declares each collection with its owner, version and DDL, in the order allCollections() gives. A
// failed ASSERT_EQ ends only this helper, so the remaining collections are skipped while the test
// is still marked failed. The message names the owner and the store's last error.
void declareAll(SqliteStore& store) {
    for (const auto& c : allCollections())
        ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)),
                  StoreStatus::ok)
            << c.owner << ": " << store.lastError();
}

// Column names of each table in order, as the schema lists them.
const std::map<std::string, std::string>& listedColumns() {
    // Built once, on the first call. Each key is a table name and each value holds its column
    // names in cid order, separated by single spaces. That is the shape the query in the second
    // test produces, so the two maps can be compared whole. The four search tables list only their
    // FTS5 columns.
    static const std::map<std::string, std::string> columns = {
        {"seeded", "kind code seeded_at"},
        {"schema_versions", "owner version"},
        {"calls",
         "id started_at duration_seconds direction answered end_reason number number_key remote_uri name "
         "account_id account_address dialed_number auto_answer attempts recording_count call_id seance_id"},
        {"contacts", "id name number number_key account_id account_address created_at updated_at"},
        {"recordings",
         "id source account_id direction started_at duration_ms party_count remote_number number_key "
         "remote_uri "
         "remote_name file_path format sample_rate channels channel_layout bytes has_gaps consent consent_at "
         "pinned category_code super_summary content_language red_flag_count created_at updated_at "
         "deleted_at "
         "transcript_count score title unfinished seance_id"},
        {"recording_calls",
         "recording_id call_id joined_ms left_ms remote_number number_key remote_uri remote_name"},
        {"recording_stems",
         "id recording_id call_id file_path offset_ms duration_ms bytes remote_number remote_name "
         "dropped_at"},
        {"access_log", "id recording_id what detail at"},
        {"recording_tags", "recording_id tag_code source artifact_id created_at"},
        {"red_flags", "id recording_id artifact_id flag_code severity evidence at_ms dismissed created_at"},
        {"taxonomy_entries",
         "id kind code title description severity colour ordinal built_in retired_at created_at updated_at"},
        {"providers",
         "id kind type name endpoint model region params has_secret enabled is_default created_at updated_at "
         "in_price_micros out_price_micros currency read_timeout_seconds realtime_endpoint "
         "is_realtime_default "
         "realtime_model realtime_price_micros language models_seen"},
        {"jobs",
         "id kind recording_id transcript_id provider_id template_id automation_id state attempts "
         "next_attempt_at error priority params cost_micros created_at updated_at"},
        {"transcripts",
         "id recording_id provider_id provider_type model requested_language detected_language status "
         "is_primary requested_at completed_at error word_count audio_ms cost_micros raw_path source"},
        {"transcript_segments",
         "transcript_id ordinal start_ms end_ms voice speaker text edited_text confidence words"},
        {"prompt_templates",
         "id code name kind shape system body language_policy language params built_in enabled version "
         "created_at updated_at provider_id instructions realtime_mode realtime_near asr_provider_id "
         "turn_policy position"},
        {"artifacts",
         "id recording_id transcript_id template_id template_code template_name template_version provider_id "
         "provider_type model kind shape status content structured raw language parts requested_at "
         "completed_at error prompt_tokens answer_tokens cost_micros currency supersedes superseded question "
         "turn_from turn_to"},
        {"code_suggestions", "id kind code recording_id artifact_id seen last_at"},
        {"automations",
         "id code name enabled ordinal conditions action template_code tag_code built_in created_at "
         "updated_at"},
        {"automation_runs", "automation_id recording_id fired_at job_id"},
        {"usage_ledger",
         "id at provider_id provider_type model kind job_id recording_id prompt_tokens answer_tokens "
         "cost_micros currency"},
        {"realtime_sessions",
         "id seance_id recording_id transcript_id template_id template_code realtime_mode asr_provider_id "
         "asr_provider_type provider_id model language into_language turn_policy backlog started_at ended_at "
         "listened_ms drops_ms turns asked asr_cost_micros model_cost_micros currency status error"},
        {"transcript_search", "text"},
        {"artifact_search", "content"},
        {"recording_search", "remote_name remote_number super_summary category_code"},
        {"recording_call_search", "remote_name remote_number"},
    };
    return columns;
}

// After open, the shell sees only seeded and the automatic index SQLite makes for a UNIQUE or
// non-integer PRIMARY KEY constraint, and user_version already reads 35. schema_versions is not
// listed, so it first appears when a collection is declared.
TEST(Schema, FreshFileHoldsOnlyTheBookkeepingUntilCollectionsAreDeclared) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    store.close();
    EXPECT_EQ(shell(file, "SELECT name FROM sqlite_master ORDER BY name; PRAGMA user_version;"),
              "seeded\nsqlite_autoindex_seeded_1\n35\n");
}

// Checks the structure after every collection is declared, through the kStructure query, the
// column query and the shell's .schema output.
TEST(Schema, DeclaredCollectionsMakeTheListedTablesIndexesAndTriggers) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    declareAll(store);
    store.close();

    // Every listed table, with its columns in the listed order; nothing else but FTS5's shadow tables.
    const std::string names =
        shell(file,
              "SELECT m.name || ':' || (SELECT group_concat(name, ' ') FROM "
              "(SELECT name FROM pragma_table_info(m.name) ORDER BY cid)) "
              "FROM sqlite_master m WHERE m.type = 'table' AND m.name NOT LIKE '%search\\_%' "
              "ESCAPE '\\' ORDER BY m.name;");
    // Splits each "name:columns" line at its first colon. This works because neither table names
    // nor column names contain one. The pattern NOT LIKE '%search\_%' keeps transcript_search but
    // drops shadow tables such as transcript_search_data.
    std::map<std::string, std::string> found;
    for (const auto& line : lines(names))
        found[line.substr(0, line.find(':'))] = line.substr(line.find(':') + 1);
    // Comparing the whole map catches a missing or extra table as well as any change in column
    // order.
    EXPECT_EQ(found, listedColumns());

    // kStructure prints one line per table, index, reference and trigger, then one line per owner,
    // and finally the user_version number.
    const auto structure = shell(file, kStructure);
    // These are substring checks, so a table line only needs to contain the listed run of columns.
    // For example, the calls fragment pins its first six columns, and "auto_answer … attempts" is
    // checked separately as a run further along the same line. The owner fragment spans several
    // lines, so those six owners must appear one after another in name order.
    for (const char* expected : {
             "table calls: id TEXT key, started_at INTEGER not null, duration_seconds INTEGER not null = 0, "
             "direction TEXT not null, answered INTEGER not null = 0, end_reason TEXT not null = ''",
             "auto_answer TEXT not null = 'no', attempts INTEGER not null = 1",
             "table red_flags: id TEXT key, recording_id TEXT not null, artifact_id TEXT not null = '', "
             "flag_code TEXT not null = '', severity TEXT not null = 'medium'",
             "at_ms INTEGER not null = -1",
             "confidence REAL not null = 0",
             "index access_log_by_recording on access_log: recording_id, at desc",
             "index artifacts_by_recording on artifacts: recording_id, kind, requested_at desc",
             "index automations_by_code on automations unique partial: code",
             "index calls_by_call on calls: call_id",
             "index calls_by_number on calls: number_key",
             "index calls_by_seance on calls: seance_id",
             "index calls_by_time on calls: started_at desc",
             "index contacts_by_name on contacts: name",
             "index contacts_by_number on contacts: number_key",
             "index jobs_runnable on jobs: state, next_attempt_at, priority desc, created_at",
             "index realtime_sessions_by_seance on realtime_sessions: seance_id, started_at desc",
             "index suggestions_by_code on code_suggestions unique: kind, code",
             "index taxonomy_by_code on taxonomy_entries unique: kind, code",
             "index templates_by_code on prompt_templates unique partial: code",
             "index transcripts_by_recording on transcripts: recording_id, requested_at desc",
             "reference artifacts.recording_id -> recordings.id CASCADE",
             "reference automation_runs.recording_id -> recordings.id CASCADE",
             "reference recording_calls.recording_id -> recordings.id CASCADE",
             "reference recording_stems.recording_id -> recordings.id CASCADE",
             "reference recording_tags.recording_id -> recordings.id CASCADE",
             "reference red_flags.recording_id -> recordings.id CASCADE",
             "reference transcript_segments.transcript_id -> transcripts.id CASCADE",
             "reference transcripts.recording_id -> recordings.id CASCADE",
             "trigger artifacts_indexed on artifacts",
             "trigger recording_calls_indexed on recording_calls",
             "trigger recording_calls_reindexed on recording_calls",
             "trigger recording_calls_unindexed on recording_calls",
             "trigger recordings_indexed on recordings",
             "trigger recordings_reindexed on recordings",
             "trigger recordings_unindexed on recordings",
             "trigger artifacts_reindexed on artifacts",
             "trigger artifacts_unindexed on artifacts",
             "trigger transcript_segments_indexed on transcript_segments",
             "trigger transcript_segments_reindexed on transcript_segments",
             "trigger transcript_segments_unindexed on transcript_segments",
             "owner kelvane 1\nowner mediastorage 2\nowner processing 2\nowner realtime 1\n"
             "owner taxonomy 1\nowner transcription 1\n",
         })
        EXPECT_THAT(structure, HasSubstr(expected));
    // "directory" sorts before "kelvane", so its owner line comes just before the block above and
    // is checked on its own.
    EXPECT_THAT(structure, HasSubstr("owner directory 1\n"));
    std::size_t indexCount = 0;
    // rfind with position 0 is a starts-with test, so each line that begins with "index " counts
    // once.
    for (const auto& line : lines(structure)) indexCount += line.rfind("index ", 0) == 0 ? 1 : 0;
    // The fixed total of 29 explicitly created indexes (origin 'c') catches an index that is added
    // or dropped anywhere, including among those not listed above.
    EXPECT_EQ(indexCount, 29u);

    // The shell's .schema prints each virtual table's CREATE statement as stored, with its fts5
    // options.
    const auto fullText =
        shell(file,
              ".schema transcript_search\n.schema artifact_search\n.schema recording_search\n"
              ".schema recording_call_search");
    // Checks each search table's content table, the rowid mapping, and that both the unicode61
    // tokenizer with diacritic removal and the trigram tokenizer appear somewhere among the four.
    for (const char* expected :
         {"CREATE VIRTUAL TABLE transcript_search USING fts5(", "content='transcript_segments'",
          "CREATE VIRTUAL TABLE artifact_search USING fts5(", "content='artifacts'", "content_rowid='rowid'",
          "tokenize='unicode61 remove_diacritics 2'", "CREATE VIRTUAL TABLE recording_search USING fts5(",
          "content='recordings'", "CREATE VIRTUAL TABLE recording_call_search USING fts5(",
          "content='recording_calls'", "tokenize='trigram'"})
        EXPECT_THAT(fullText, HasSubstr(expected));
}

// Writes through raw SQL, not the store, so only the triggers can put rows into transcript_search.
TEST(Schema, FullTextIndexFollowsTheSegmentsWithoutAnyoneWritingIt) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    declareAll(store);
    store.close();
    // Counts the segments that match one FTS5 query word, and returns the count with the shell's
    // trailing newline.
    const auto found = [&](const std::string& word) {
        return shell(file,
                     "SELECT count(*) FROM transcript_search WHERE transcript_search MATCH '" + word + "';");
    };
    // The inserts give only ids, the parent key and the segment text, so every other column of
    // these three tables must accept its default.
    ASSERT_EQ(testing::runSql(file,
                              "INSERT INTO recordings (id) VALUES ('r');"
                              "INSERT INTO transcripts (id, recording_id) VALUES ('t', 'r');"
                              "INSERT INTO transcript_segments (transcript_id, ordinal, text) "
                              "VALUES ('t', 0, 'Déjà vu on the invoice');"),
              SQLITE_OK);
    // A lower-case, unaccented "deja" finds "Déjà", so the index folds case and removes
    // diacritics.
    EXPECT_EQ(found("deja"), "1\n");
    // The update trigger must remove the old words and add the new ones. Afterwards "invoice" no
    // longer matches and "refund" does.
    ASSERT_EQ(testing::runSql(file, "UPDATE transcript_segments SET text = 'a refund instead';"), SQLITE_OK);
    EXPECT_EQ(found("invoice"), "0\n");
    EXPECT_EQ(found("refund"), "1\n");
    // The cascade runs on connections with foreign keys on, as every store connection has them.
    ASSERT_EQ(testing::runSql(file, "PRAGMA foreign_keys = ON; DELETE FROM recordings;"), SQLITE_OK);
    // Deleting the recording cascades to its transcript and then its segments, and the segment
    // delete trigger takes "refund" out of the index.
    EXPECT_EQ(found("refund"), "0\n");
    // The file must still pass SQLite's integrity check after the cascade and the trigger-driven
    // deletes.
    EXPECT_EQ(shell(file, "PRAGMA integrity_check;"), "ok\n");
}

// A library whose recordings were declared before their substring indexes existed has them filled when
// the collection rises.
TEST(Schema, RaisedRecordingsCollectionIndexesTheRecordingsAlreadyThere) {
    // The store is destroyed at the end of each block, so the raw SQL and the shell below work on
    // a file no store holds open.
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    {
        SqliteStore store;
        ASSERT_EQ(store.open(file), StoreStatus::ok);
        declareAll(store);
        // One recording with one leg gives recordings and recording_calls a row each that the
        // search tables must later find.
        core::Recording r;
        r.remote_name = "Alice Anders";
        r.legs = {{"call-1", 0, 0, "030 1234", "", "Zed Leg"}};
        ASSERT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
    }
    // Drops both search tables and their six triggers, and sets mediastorage back to version 1.
    // The recording rows stay, but nothing indexes them.
    ASSERT_EQ(
        testing::runSql(file,
                        "DROP TRIGGER recordings_indexed; DROP TRIGGER recordings_unindexed; "
                        "DROP TRIGGER recordings_reindexed; DROP TRIGGER recording_calls_indexed; "
                        "DROP TRIGGER recording_calls_unindexed; DROP TRIGGER recording_calls_reindexed; "
                        "DROP TABLE recording_search; DROP TABLE recording_call_search; "
                        "UPDATE schema_versions SET version = 1 WHERE owner = 'mediastorage';"),
        SQLITE_OK);
    {
        SqliteStore store;
        ASSERT_EQ(store.open(file), StoreStatus::ok);
        // Declaring again raises mediastorage from 1 to 2, which makes the search tables and
        // triggers again. The test expects the rows already there to be indexed, not only rows
        // saved later.
        declareAll(store);
    }
    // FTS5's 'integrity-check' command fails when an index disagrees with its content table. The
    // quoted "ders" is a substring inside one word, and "d le" spans the space between two words
    // of the leg's remote name; only a trigram index finds either. The expected "2\n1\n1\n" is the
    // new version followed by one match in each table.
    EXPECT_EQ(
        shell(file,
              "SELECT version FROM schema_versions WHERE owner = 'mediastorage';"
              "INSERT INTO recording_search(recording_search) VALUES ('integrity-check');"
              "INSERT INTO recording_call_search(recording_call_search) VALUES ('integrity-check');"
              "SELECT count(*) FROM recording_search WHERE recording_search MATCH '\"ders\"';"
              "SELECT count(*) FROM recording_call_search WHERE recording_call_search MATCH '\"d le\"';"),
        "2\n1\n1\n");
}

// The same structure whichever way a database got to the current schema.
class MigratedSchema : public ::testing::TestWithParam<const char*> {};

// Builds one database fresh and one from an old-schema fixture script. Both are declared in full,
// then their kStructure output is compared.
TEST_P(MigratedSchema, MatchesAFreshDatabaseOnceDeclared) {
    testing::TempDir dir;
    const auto fresh = dir.file("fresh.db");
    const auto old = dir.file("old.db");
    {
        SqliteStore store;
        ASSERT_EQ(store.open(fresh), StoreStatus::ok);
        declareAll(store);
    }
    // Runs the whole fixture script on a new file, giving a database at that fixture's schema
    // version.
    ASSERT_EQ(testing::runSql(old, testing::readFile(testing::fixture(GetParam()))), SQLITE_OK);
    {
        SqliteStore store;
        // The open raises the old schema, and declareAll then brings each collection up to its
        // current version.
        ASSERT_EQ(store.open(old), StoreStatus::ok) << store.lastError();
        declareAll(store);
    }
    const auto expected = shell(fresh, kStructure);
    // Makes sure the shared output ends with the user_version line, so the comparison below also
    // covers the schema version.
    EXPECT_THAT(expected, HasSubstr("\n35\n"));
    // Equal output means the same column types, defaults, NOT NULL and key flags, index columns
    // and directions, cascade rules, triggers and owner versions.
    EXPECT_EQ(shell(old, kStructure), expected);
    // foreign_key_check prints nothing when every reference resolves, so "ok\n" alone means the
    // integrity check passed and no row points at a missing parent.
    EXPECT_EQ(shell(old, "PRAGMA integrity_check; PRAGMA foreign_key_check;"), "ok\n");
}

// Test names allow only letters, digits and underscores, so the lambda maps each fixture file name
// to a name without '.' or '-'.
INSTANTIATE_TEST_SUITE_P(Fixtures, MigratedSchema, ::testing::Values("schema-3.sql", "schema-24.sql"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param == std::string("schema-3.sql") ? "FromVersion3"
                                                                              : "FromVersion24";
                         });

}  // namespace
}  // namespace kelvane::storage
