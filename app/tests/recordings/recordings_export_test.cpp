/*
 * Tests the list export of the recordings view model: a CSV of every loaded recording, deleted
 * ones included, written to a local file. The file is replaced only when the whole write succeeds,
 * and folders that are missing and targets that are not local files are refused. The suggested
 * file name comes from the local time. Each test starts from the same three recordings set as the
 * first page, and a fresh TestFolder is the place it writes to. The folder listing helper shows
 * that no second, half-written file is left behind.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QUrl>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "recordings_support.h"
#include "test_folder.h"

namespace {

using namespace recordings_test;

// Collects only the names of the folder's direct entries, in iterator order; the tests compare
// against empty or one-name vectors, so that order never matters.
std::vector<std::string> recordingsExportNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// saveListTo takes a URL, so each target path is turned into a file URL the way a file dialog
// would hand it over.
QUrl recordingsExportUrlOf(const std::filesystem::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); }

// Files may grow to `bytes` at most while it lives; the signal a larger write raises is ignored, so the
// write fails as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored in the member initializer, before the limit is lowered, so no write can
    // meet the default action of the signal, which ends the process. Only the soft limit changes;
    // the hard limit read from getrlimit is passed back unchanged.
    explicit FileSizeLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is restored before the handler, the reverse of setup, so a large write can never
    // meet the old handler while the low limit still holds.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the old limit and handler a second time when it is destroyed.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Filled by getrlimit in the constructor body and written back unchanged by the destructor.
    rlimit old_{};
    void (*oldHandler_)(int);
};

// Three recordings: r1 with every exported field filled and awkward values, r2 outgoing and short
// with an empty account, and r3 deleted.
struct RecordingsExport : ::testing::Test, RecordingsFixture {
    RecordingsExport() {
        Recording first = recording("r1", "0301234567");
        // A name starting with "=" is the case where the export prefixes a "'" so that a
        // spreadsheet reads the cell as text.
        first.remote_name = "=1+2";
        first.account_id = "line-1";
        first.category_code = "billing";
        first.tags = {"refund", "urgent"};
        first.red_flag_count = 2;
        first.content_language = "de";
        first.super_summary = "Said \"yes\", then left";
        Recording second = recording("r2", "0407654321");
        second.direction = CallDirection::outgoing;
        // 06:05 UTC is written as 08:05 local time, and 999 ms is written as 0 seconds, so the
        // seconds are cut off, not rounded.
        second.started_at = utc(2026, 7, 14, 6, 5);
        second.duration_ms = 999;
        second.remote_name = "Bernd";
        Recording gone = recording("r3", "0509999999");
        // The deleted recording is still written as the third row, but the model does not count
        // it.
        gone.deleted_at = utc(2026, 7, 15);
        model.setFirstPage({first, second, gone}, true);
    }

    TestFolder folder;
};

TEST_F(RecordingsExport, TheListIsWrittenAsCsvWithEveryCellKeptAsText) {
    const auto target = folder / "list.csv";
    // The expected text shows the CSV rules: a cell with a comma or a quote is put in quotes with
    // its inner quotes doubled, tags are joined by ";", empty fields stay empty, and every row
    // ends in CRLF.
    ASSERT_TRUE(model.saveListTo(recordingsExportUrlOf(target)));
    // Local times (Berlin, summer time in July); a caller named like a formula gets a "'" and quotes.
    EXPECT_EQ(readText(target),
              "When,Direction,Party,Number,Account,Seconds,Category,Tags,Flags,Language,Summary\r\n"
              "2026-03-01 13:00:00,in,\"'=1+2\",0301234567,line-1,61,billing,refund;urgent,2,de,"
              "\"Said \"\"yes\"\", then left\"\r\n"
              "2026-07-14 08:05:00,out,Bernd,0407654321,,0,,,0,,\r\n"
              "2026-03-01 13:00:00,in,,0509999999,,61,,,0,,\r\n");
    EXPECT_EQ(model.count(), 2) << "the deleted recording is written, not shown";
}

TEST_F(RecordingsExport, AnExistingFileIsReplacedWhole) {
    const auto target = folder / "list.csv";
    // The old file is much longer than the new list. The list must start the file, and list.csv
    // must be the only name left in the folder.
    writeText(target, std::string(4000, 'x'));
    ASSERT_TRUE(model.saveListTo(recordingsExportUrlOf(target)));
    EXPECT_EQ(readText(target).rfind("When,", 0), 0u);
    EXPECT_EQ(recordingsExportNamesIn(folder.path()), std::vector<std::string>{"list.csv"});
}

TEST_F(RecordingsExport, AMissingFolderIsNoTarget) {
    // The parent folder does not exist. The save fails and creates neither that folder nor
    // anything else in the test folder.
    EXPECT_FALSE(model.saveListTo(recordingsExportUrlOf(folder / "nowhere" / "list.csv")));
    EXPECT_TRUE(recordingsExportNamesIn(folder.path()).empty());
}

TEST_F(RecordingsExport, AWriteThatFailsKeepsTheOldFile) {
    const auto target = folder / "list.csv";
    writeText(target, "the list of last week\r\n");
    {
        // 64 bytes is less than the header line alone but more than the 23 bytes of the old file,
        // so only the new write hits the limit.
        FileSizeLimit limit(64);  // the new list is longer
        EXPECT_FALSE(model.saveListTo(recordingsExportUrlOf(target)));
    }
    // The old content is intact and list.csv is still the only name, so the failed list neither
    // replaced the file nor stayed beside it.
    EXPECT_EQ(readText(target), "the list of last week\r\n");
    EXPECT_EQ(recordingsExportNamesIn(folder.path()), std::vector<std::string>{"list.csv"}) << "no half-written file is left";
}

TEST_F(RecordingsExport, OnlyALocalFileIsATarget) {
    // The working folder is where a program that took the address for a file name would write.
    const QString before = QDir::currentPath();
    // With the working folder set to the test folder, a target taken as a relative file name would
    // land where the final listing looks. ASSERT stops the test before anything is changed if this
    // fails.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.path().string())));
    // An http URL, a relative URL without a scheme, an empty URL and a bare file scheme with no
    // path: none of them may be written.
    const std::vector<QUrl> targets = {QUrl("http://127.0.0.1:9/list.csv"), QUrl("list.csv"), QUrl(),
                                       QUrl("file:")};
    for (const auto& target : targets) EXPECT_FALSE(model.saveListTo(target)) << target.toString().toStdString();
    // The working folder is restored before the last check, so a failed EXPECT above cannot leave
    // it changed for later tests.
    QDir::setCurrent(before);
    EXPECT_TRUE(recordingsExportNamesIn(folder.path()).empty());
}

TEST_F(RecordingsExport, TheSuggestedNameCarriesTheLocalTime) {
    // now is the fixture's clock. 06:05 UTC becomes 08-05 local time, with "-" in place of ":" in
    // the file name.
    now = utc(2026, 7, 14, 6, 5);
    EXPECT_EQ(model.listName(), "Conversations 2026-07-14 08-05.csv");
}

}  // namespace
