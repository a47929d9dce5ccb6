/*
 * Runs the contacts, history and recordings subcommands in a temporary profile through
 * TemporaryProfile::run, and checks their exact standard output, error text and exit status. Rows
 * are seeded straight into the profile's database with database(), and recording files are written
 * under a library folder, so each deletion and sweep can be checked on disk. Status 0 is success,
 * 1 is a usage error or an unknown id, and 2 is a database that will not open. Sweep limits come
 * from the "recording" section that storeRecordingSettings writes into the settings document.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "kelvane/cli/store/run_subcommand.h"
#include "kelvane/container/settings.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "profile_fixture.h"

namespace kelvane::cli {
namespace {

using namespace std::chrono_literals;
using testing::CommandResult;

// Expected error text for a usage error: the code, a blank line, then the whole usage text.
std::string usageAfter(const std::string& code) {
    return "kelvane-cli: " + code + "\n\n" + std::string(subcommandUsage());
}

using storage::testing::readFile;

// Parent folders are created first so that seeded files can sit in nested year/month paths.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Adds seeding helpers for recordings and for the settings document to the temporary profile.
class StoreCommand : public testing::TemporaryProfile {
protected:
    // Keeps the "recording" section in the profile's settings document, as the main program would.
    void storeRecordingSettings(const std::string& section) {
        // Works on the profile's default settings file, the same one the subcommands read their
        // limits from.
        container::Settings document(core::defaultSettingsFile(), container::noProtection());
        document.load();
        core::ConfigStore config(plugins::monolith::settingsDocument(document), core::defaultConfigLayout());
        core::StoredConfiguration stored;
        // The section is stored as the raw JSON text the test passes, keyed by its name.
        stored.owned["recording"] = {"recording", section};
        ASSERT_EQ(config.save(stored), core::ConfigStoreStatus::ok);
    }

    // Gives every recording the same size of 3 × 1048576 = 3145728 bytes and a length of 1999 ms,
    // which lists as "1s". It writes a placeholder file at the relative path under the given
    // folder and then saves the row.
    core::Recording seedRecording(const std::string& id, std::chrono::system_clock::time_point start,
                                  const std::filesystem::path& directory) {
        core::Recording r;
        r.id = id;
        r.started_at = start;
        r.duration_ms = 1999;
        r.bytes = 3 * 1048576;
        r.remote_number = "+4420";
        r.remote_name = "Ann";
        r.file_path = "2024/03/" + id + ".mp3";
        writeFile(directory / r.file_path, "mp3");
        EXPECT_EQ(database().save(r), core::StoreStatus::ok);
        return r;
    }
    // A recording with two stems, "call-1" and "call-2", in its stems folder.
    core::Recording seedRecordingWithStems(const std::string& id, std::chrono::system_clock::time_point start,
                                           const std::filesystem::path& directory) {
        // seedRecording saves the row without stems, and the second save below stores the stems.
        // Stems sit in a folder named after the id, for example "2024/03/rec-a/call-1.mp3".
        auto r = seedRecording(id, start, directory);
        r.stems.resize(2);
        for (std::size_t i = 0; i < r.stems.size(); ++i) {
            r.stems[i].call_id = "call-" + std::to_string(i + 1);
            r.stems[i].file_path = "2024/03/" + id + "/" + r.stems[i].call_id + ".mp3";
            writeFile(directory / r.stems[i].file_path, "s" + std::to_string(i + 1));
        }
        EXPECT_EQ(database().save(r), core::StoreStatus::ok);
        return r;
    }
};

TEST_F(StoreCommand, ContactsAddListAndRemove) {
    auto added = run({"contacts", "add", "Ann Lee", "+44 20 7946 0000", "ann@pbx.example"});
    ASSERT_EQ(added.status, 0) << added.err;
    // The new id is everything before the first tab of the line that add prints.
    const std::string id = added.out.substr(0, added.out.find('\t'));
    ASSERT_FALSE(id.empty());
    // Add echoes the id, name and number, but not the address.
    EXPECT_EQ(added.out, id + "\tAnn Lee\t+44 20 7946 0000\n");
    ASSERT_EQ(run({"contacts", "add", "Bob", "100"}).status, 0);

    // Extra words after "list" are ignored. Listing adds the address as a fourth column and ends
    // with a count line.
    const auto listed = run({"contacts", "list", "more", "words"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_NE(listed.out.find(id + "\tAnn Lee\t+44 20 7946 0000\tann@pbx.example\n"), std::string::npos);
    EXPECT_NE(listed.out.find("\tBob\t100\n"), std::string::npos);
    EXPECT_TRUE(listed.out.ends_with("\n2 contacts\n"));
    // "contacts" on its own lists, just as "contacts list" does.
    EXPECT_EQ(run({"contacts"}).out, listed.out);

    const auto removed = run({"contacts", "remove", id});
    EXPECT_EQ(removed.status, 0);
    EXPECT_EQ(removed.out, "removed " + id + "\n");
    const auto again = run({"contacts", "remove", id});
    // Removing an id that is gone is status 1, with the id named on standard error.
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "kelvane-cli: no contact " + id + "\n");
    // The count line is singular for one contact.
    EXPECT_TRUE(run({"contacts"}).out.ends_with("\tBob\t100\n1 contact\n"));
}

// Tabs, newlines, carriage returns and backslashes are written as escapes, so each row keeps its
// tab-separated columns. A stored backslash is doubled, so the text backslash-t lists as "\\t" and
// cannot be mistaken for an escaped tab.
TEST_F(StoreCommand, ListedFieldsKeepTheirColumns) {
    const struct {
        std::string stored;
        std::string listed;
    } cases[] = {
        {"Tab\tName", "Tab\\tName"},
        {"Two\nLines", "Two\\nLines"},
        {"Back\\slash\\t", "Back\\\\slash\\\\t"},
        {"Return\r", "Return\\r"},
    };
    for (const auto& c : cases) {
        // The number and the address are escaped the same way as the name.
        const auto added = run({"contacts", "add", c.stored, "1\t2", "a\nb@pbx"});
        ASSERT_EQ(added.status, 0) << added.err;
        const std::string id = added.out.substr(0, added.out.find('\t'));
        EXPECT_EQ(added.out, id + "\t" + c.listed + "\t1\\t2\n") << c.stored;
        const auto listed = run({"contacts"});
        EXPECT_NE(listed.out.find(id + "\t" + c.listed + "\t1\\t2\ta\\nb@pbx\n"), std::string::npos)
            << listed.out;
        ASSERT_EQ(run({"contacts", "remove", id}).status, 0);
    }

    // The history and recordings rows go through the same writing.
    core::CallRecord call;
    call.startedAt = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    call.direction = core::CallDirection::incoming;
    call.number = "100";
    call.name = "Ann\tLee";
    ASSERT_EQ(database().record(call), core::StoreStatus::ok);
    // The name is escaped, and the account column is empty but still present before the newline.
    EXPECT_NE(run({"history"}).out.find("\t100\tAnn\\tLee\t\n"), std::string::npos);
    auto recording = seedRecording("rec-a", call.startedAt, core::recordingsDirectory());
    recording.remote_name = "Ann\nLee";
    ASSERT_EQ(database().save(recording), core::StoreStatus::ok);
    EXPECT_NE(run({"recordings"}).out.find("\t+4420\tAnn\\nLee\t2024/03/rec-a.mp3\n"), std::string::npos);
}

TEST_F(StoreCommand, ArgumentErrorsAndInvalidContactsWriteNothing) {
    // An empty name is rejected with its code alone, without the usage text.
    const auto empty = run({"contacts", "add", "", "100"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "kelvane-cli: missing-name\n");
    EXPECT_EQ(run({"contacts", "add", "Ann", ""}).err, "kelvane-cli: missing-number\n");

    // Too few arguments print the usage after the code, and nothing goes to standard output.
    const auto short_ = run({"contacts", "add", "Ann"});
    EXPECT_EQ(short_.status, 1);
    EXPECT_EQ(short_.out, "");
    EXPECT_EQ(short_.err, usageAfter("add-wants-a-name-and-a-number"));
    // Add takes at most a name, a number and an address, so a fourth word is too many.
    EXPECT_EQ(run({"contacts", "add", "a", "b", "c", "d"}).err, usageAfter("too-many-arguments"));

    // Help on a subcommand goes to standard output with status 0.
    const auto help = run({"history", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, subcommandUsage());
    EXPECT_EQ(help.err, "");

    // None of the rejected adds saved a contact.
    std::vector<core::Contact> contacts;
    ASSERT_EQ(database().contacts(contacts), core::StoreStatus::ok);
    EXPECT_TRUE(contacts.empty());
    EXPECT_TRUE(run({"contacts"}).out.ends_with("0 contacts\n"));
}

TEST_F(StoreCommand, HistoryRowsFiltersForgetAndClear) {
    const auto now = std::chrono::system_clock::now();
    // Answered calls last 61 s and the others 0 s. Start times are cut to whole seconds.
    auto seed = [&](core::CallDirection direction, bool answered, core::CallEndReason reason, std::string number,
                    std::string dialed, std::chrono::seconds ago) {
        core::CallRecord record;
        record.startedAt = std::chrono::floor<std::chrono::seconds>(now - ago);
        record.direction = direction;
        record.answered = answered;
        record.endReason = reason;
        record.durationSeconds = answered ? 61 : 0;
        record.number = std::move(number);
        record.name = "Ann";
        record.accountAddress = "alice@pbx.example";
        record.dialed = std::move(dialed);
        EXPECT_EQ(database().record(record), core::StoreStatus::ok);
        return record;
    };
    // Three calls started 300, 200 and 100 seconds ago, the last one incoming.
    const auto dialled = seed(core::CallDirection::outgoing, true, core::CallEndReason::remoteHangup, "+4420",
                              "0044 20", 300s);
    const auto same = seed(core::CallDirection::outgoing, false, core::CallEndReason::busy, "200", "200", 200s);
    const auto missed = seed(core::CallDirection::incoming, false, core::CallEndReason::cancelled, "300", "", 100s);

    const auto listed = run({"history"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Rows come newest first. An unanswered incoming call reads "missed", and a busy outgoing one
    // reads "declined". The "dialled" column appears only for the first call, whose dialled text
    // differs from its number; it does not appear when that text is equal or empty.
    EXPECT_EQ(listed.out,
              missed.id + "\t" + shortTime(missed.startedAt) + "\tincoming\tmissed\t0s\t300\tAnn\talice@pbx.example\n" +
                  same.id + "\t" + shortTime(same.startedAt) + "\toutgoing\tdeclined\t0s\t200\tAnn\talice@pbx.example\n" +
                  dialled.id + "\t" + shortTime(dialled.startedAt) +
                  "\toutgoing\tanswered\t61s\t+4420\tAnn\talice@pbx.example\tdialled 0044 20\n3 calls\n");

    // With both direction flags the later one holds. The single row that --limit 1 keeps is the
    // newest outgoing call, not the newer incoming one.
    const auto outgoing = run({"history", "--incoming", "--outgoing", "--limit", "1"});
    EXPECT_TRUE(outgoing.out.starts_with(same.id + "\t"));
    EXPECT_TRUE(outgoing.out.ends_with("\n1 call\n"));
    EXPECT_TRUE(run({"history", "--missed"}).out.starts_with(missed.id + "\t"));
    // The spaces in the filter do not stop it matching the stored "+4420".
    EXPECT_TRUE(run({"history", "--number", "+44 20"}).out.starts_with(dialled.id + "\t"));

    EXPECT_EQ(run({"history", "forget", missed.id}).out, "forgot " + missed.id + "\n");
    // Forgetting the same call twice is status 1.
    const auto unknown = run({"history", "forget", missed.id});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "kelvane-cli: no call " + missed.id + "\n");

    // Clear empties the history, and the count line is plural for zero.
    EXPECT_EQ(run({"history", "clear"}).out, "history cleared\n");
    EXPECT_EQ(run({"history", "list"}).out, "0 calls\n");
}

TEST_F(StoreCommand, RecordingsListPinForgetAndLog) {
    const auto directory = core::recordingsDirectory();
    const auto start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - 1h);
    // rec-a has two stems and gaps, and rec-b started an hour before it.
    auto a = seedRecordingWithStems("rec-a", start, directory);
    a.has_gaps = true;
    ASSERT_EQ(database().save(a), core::StoreStatus::ok);
    seedRecording("rec-b", start - 1h, directory);

    const auto listed = run({"recordings"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // Rows come newest first, with the size in bytes. The "gaps" and stem-count columns appear
    // only for a recording that has them.
    EXPECT_EQ(listed.out, "rec-a\t" + shortTime(start) +
                              "\toutgoing\t1s\t3145728B\t+4420\tAnn\t2024/03/rec-a.mp3\tgaps\t2 stems\n"
                              "rec-b\t" + shortTime(start - 1h) +
                              "\toutgoing\t1s\t3145728B\t+4420\tAnn\t2024/03/rec-b.mp3\n2 recordings\n");
    // A limit of one keeps the newest recording.
    EXPECT_EQ(run({"recordings", "--limit", "1"}).out.substr(0, 6), "rec-a\t");
    // A far end the address book knows is named as the history names it.
    ASSERT_EQ(run({"contacts", "add", "Ann Lee", "+4420"}).status, 0);
    EXPECT_NE(run({"recordings"}).out.find("\t+4420\tAnn Lee\t2024/03/rec-b.mp3\n"), std::string::npos);

    // Pinning an unknown id is status 1.
    const auto nobody = run({"recordings", "pin", "nope"});
    EXPECT_EQ(nobody.status, 1);
    EXPECT_EQ(nobody.err, "kelvane-cli: no recording nope\n");
    EXPECT_EQ(run({"recordings", "pin", "rec-b"}).out, "pinned rec-b\n");
    core::Recording read;
    ASSERT_EQ(database().recording("rec-b", read), core::StoreStatus::ok);
    EXPECT_TRUE(read.pinned);
    EXPECT_EQ(run({"recordings", "unpin", "rec-b"}).out, "unpinned rec-b\n");
    ASSERT_EQ(database().recording("rec-b", read), core::StoreStatus::ok);
    EXPECT_FALSE(read.pinned);

    // Forgetting deletes the main file and both stems, three files in all, and leaves other
    // recordings' files alone.
    const auto forgot = run({"recordings", "forget", "rec-a"});
    EXPECT_EQ(forgot.status, 0) << forgot.err;
    EXPECT_EQ(forgot.out, "forgot rec-a, 3 files deleted\n");
    EXPECT_FALSE(std::filesystem::exists(directory / a.file_path));
    EXPECT_FALSE(std::filesystem::exists(directory / a.stems[0].file_path));
    EXPECT_TRUE(std::filesystem::exists(directory / "2024/03/rec-b.mp3"));
    EXPECT_EQ(run({"recordings"}).out.find("rec-a"), std::string::npos);
    // A forgotten recording is still listed with --deleted, marked "(deleted)".
    const auto deleted = run({"recordings", "--deleted"}).out;
    EXPECT_NE(deleted.find("\t(deleted)\n"), std::string::npos) << deleted;

    // Files already gone are passed over without a word.
    std::filesystem::remove(directory / "2024/03/rec-b.mp3");
    const auto gone = run({"recordings", "forget", "rec-b"});
    EXPECT_EQ(gone.out, "forgot rec-b, 0 files deleted\n");
    EXPECT_EQ(gone.err, "");

    // The log filtered by an id shows only that recording's entries. The full log covers both and
    // ends with an entry count.
    const auto log = run({"recordings", "log", "rec-a"});
    EXPECT_EQ(log.status, 0);
    EXPECT_NE(log.out.find("\tdeleted\trec-a\t"), std::string::npos);
    EXPECT_EQ(log.out.find("rec-b"), std::string::npos);
    const auto whole = run({"recordings", "log"});
    EXPECT_NE(whole.out.find("\tdeleted\trec-b\t"), std::string::npos);
    EXPECT_NE(whole.out.find("\tdeleted\trec-a\t"), std::string::npos);
    EXPECT_TRUE(whole.out.ends_with(" entries\n"));
}

TEST_F(StoreCommand, ForgetNeverDeletesOutsideTheRecordingsDirectory) {
    const auto directory = core::recordingsDirectory();
    // A file in the profile root, outside the recordings folder, which must survive.
    const auto outside = profile / "keep.txt";
    const auto inside = directory / "2024/03/absolute.mp3";
    writeFile(outside, "mine");
    writeFile(inside, "mp3");
    const struct {
        std::filesystem::path stored;
        std::string why;
    } cases[] = {
        {outside, "it lies outside the recordings directory"},
        {directory / "2024/../../keep.txt", "it lies outside the recordings directory"},
        // Refused too: stored names are relative to the library.
        {inside, "it is stored with an absolute name, not one relative to the recordings directory"},
    };
    int n = 0;
    for (const auto& c : cases) {
        core::Recording r;
        r.id = "rec-" + std::to_string(n++);
        r.started_at = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        r.file_path = c.stored.string();
        ASSERT_EQ(database().save(r), core::StoreStatus::ok);

        // Refusing a path is not a failure. The row is still forgotten with status 0, and standard
        // error names the stored path and the reason.
        const auto forgot = run({"recordings", "forget", r.id});
        EXPECT_EQ(forgot.status, 0);
        EXPECT_EQ(forgot.out, "forgot " + r.id + ", 0 files deleted\n");
        EXPECT_EQ(forgot.err, "kelvane-cli: " + c.stored.string() + ": " + c.why + "\n");
    }
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::exists(inside));
}

TEST_F(StoreCommand, RecordingsInNamesTheLibraryOfForgetAndSweep) {
    const auto library = profile / "elsewhere";
    const auto start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - 1h);
    auto a = seedRecordingWithStems("rec-a", start, library);

    // An empty --recordings-in value is a usage error with status 1.
    const auto missing = run({"--recordings-in", "", "recordings", "forget", "rec-a"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, usageAfter("recordings-in-wants-a-directory"));

    // The global option comes before the subcommand and points the deletion at another library,
    // removing the same three files there.
    const auto forgot = run({"--recordings-in", library.string(), "recordings", "forget", "rec-a"});
    EXPECT_EQ(forgot.status, 0) << forgot.err;
    EXPECT_EQ(forgot.out, "forgot rec-a, 3 files deleted\n");
    EXPECT_EQ(forgot.err, "");
    EXPECT_FALSE(std::filesystem::exists(library / a.file_path));
    // The stems' own folder is removed, but the month folder above it is kept.
    EXPECT_FALSE(std::filesystem::exists(library / "2024/03/rec-a"));  // the stems and their folder
    EXPECT_TRUE(std::filesystem::is_directory(library / "2024/03"));
    core::Recording read;
    ASSERT_EQ(database().recording("rec-a", read), core::StoreStatus::ok);
    // The row stays in the database, marked as deleted.
    EXPECT_TRUE(read.isDeleted());

    // The sweep looks there too, over the library the settings name.
    seedRecording("rec-old", start - 240h, library);
    // The settings name a different library, but --recordings-in wins. rec-old is ten days old
    // against a one-day limit, and rec-a was already forgotten, so only rec-old is taken.
    storeRecordingSettings(R"({"maxAgeDays":1,"library":")" + (profile / "other").string() + R"("})");
    const auto swept = run({"--recordings-in", library.string(), "recordings", "sweep"});
    EXPECT_EQ(swept.status, 0) << swept.err;
    EXPECT_TRUE(swept.out.starts_with("took 1 recording, dropped stems from 0, deleted 1 file\n"))
        << swept.out;
    EXPECT_FALSE(std::filesystem::exists(library / "2024/03/rec-old.mp3"));
}

TEST_F(StoreCommand, SweepTakesItsLimitsFromTheSettingsDocument) {
    // 240 hours is ten days, well past the one-day limit set below.
    const auto old = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() - 240h);
    const auto library = profile / "elsewhere";
    seedRecording("rec-old", old, library);
    auto pinned = seedRecording("rec-pinned", old - 1h, library);
    pinned.pinned = true;
    // 1048576 + 5 bytes, so the two seeded recordings total 4194309 bytes.
    pinned.bytes = 1048576 + 5;
    ASSERT_EQ(database().save(pinned), core::StoreStatus::ok);

    // No settings document: no age limit.
    const auto none = run({"recordings", "sweep"});
    EXPECT_EQ(none.status, 0) << none.err;
    // With no limits nothing is taken. The totals count megabytes of 1048576 bytes: 4194309 bytes
    // shows as "4 MB".
    EXPECT_EQ(none.out, "took 0 recordings, dropped stems from 0, deleted 0 files\n4 MB before, 4 MB after\n");

    // A document that does not load leaves the defaults, and is left as it was.
    writeFile(core::defaultSettingsFile(), "{ not json");
    EXPECT_EQ(run({"recordings", "sweep"}).out, none.out);
    EXPECT_EQ(readFile(core::defaultSettingsFile()), "{ not json");

    // rec-old is past the age limit and is removed. rec-pinned is older still but kept because it
    // is pinned, leaving 1048581 bytes, shown as "1 MB".
    storeRecordingSettings(R"({"maxAgeDays":1,"library":")" + library.string() + R"("})");
    const auto written = readFile(core::defaultSettingsFile());
    const auto swept = run({"recordings", "sweep"});
    EXPECT_EQ(swept.status, 0) << swept.err;
    EXPECT_EQ(swept.out, "took 1 recording, dropped stems from 0, deleted 1 file\n4 MB before, 1 MB after\n");
    EXPECT_EQ(swept.err, "");
    EXPECT_FALSE(std::filesystem::exists(library / "2024/03/rec-old.mp3"));
    EXPECT_TRUE(std::filesystem::exists(library / "2024/03/rec-pinned.mp3"));
    // The sweep reads the settings document without rewriting it.
    EXPECT_EQ(readFile(core::defaultSettingsFile()), written);

    // Over a size limit with only a pinned recording left.
    storeRecordingSettings(R"({"maxSizeMegabytes":1,"library":")" + library.string() + R"("})");
    const auto over = run({"recordings", "sweep"});
    EXPECT_EQ(over.status, 0);
    EXPECT_EQ(over.err, "kelvane-cli: over the size limit, and what is left is pinned\n");
}

TEST_F(StoreCommand, ADatabaseThatWillNotOpenEndsWithTwo) {
    // A directory where the database file belongs.
    std::filesystem::create_directories(storage::defaultDatabaseFile());
    // Even --help and a subcommand that only reads fail with status 2, so the database is opened
    // before the arguments are acted on.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"contacts", "--help"},
                                                      std::vector<std::string>{"history", "--limit", "0"}}) {
        const auto result = run(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        // The message quotes the database path and ends with a detail in parentheses.
        EXPECT_TRUE(result.err.starts_with("kelvane-cli: cannot open \"" +
                                           storage::defaultDatabaseFile().string() + "\": "))
            << result.err;
        EXPECT_TRUE(result.err.ends_with(")\n"));
    }
}

}  // namespace
}  // namespace kelvane::cli
