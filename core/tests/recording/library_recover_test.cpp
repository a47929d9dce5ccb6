/*
 * Tests RecordingLibrary::recover, which walks the recordings directory for sound files that no
 * stored row accounts for and saves a new row for each one. The tests run on LibraryTest, whose
 * prober reads the fake audio text and records every file it opens, so a test can check what was
 * probed. The cases cover which files are skipped, the start time derived from the file's last
 * write, non-ASCII names, and failures in saving or listing, or from a missing store, prober or
 * directory.
 */
#include <gtest/gtest.h>

#include "library_fixture.h"

namespace kelvane::core {
namespace {

using std::chrono::system_clock;
using testing::LibraryTest;
using testing::writeSound;

class LibraryRecover : public LibraryTest {
protected:
    // Recovered rows are told apart from the test's own rows by has_gaps, which stored() never
    // sets.
    std::vector<Recording> found() {
        std::vector<Recording> made;
        for (const auto& [id, r] : store.rows)
            if (r.has_gaps) made.push_back(r);
        return made;
    }
};

TEST_F(LibraryRecover, TakesInOnlyRecordingFilesNoRowKnows) {
    stored("known", "2026/01/01/known.mp3");
    Recording& gone = stored("gone", "");
    gone.deleted_at = system_clock::now();
    Recording& conference = stored("conference", "2026/01/01/conference.mp3");
    conference.stems.push_back(testing::stemAt("s1", "2026/01/01/conference/s1.mp3"));

    writeSound(directory / "2026/01/02/lost.mp3", 4000);
    // Per these cases, the walk skips scratch folders at any depth and any extension other than
    // exactly lower-case .mp3. It also skips files named after a known id, even a deleted one,
    // known stems, and anything inside a known recording's stem folder.
    const std::filesystem::path skipped[] = {
        directory / "scratch/asr-1.mp3",
        directory / "2026/scratch/deep.mp3",
        directory / "2026/01/02/LOUD.MP3",
        directory / "2026/01/02/capital.Mp3",
        directory / "2026/01/02/gone.mp3",                  // named after a deleted recording
        directory / "2026/01/01/conference/s1.mp3",         // a known stem
        directory / "2026/01/01/conference/late-stem.mp3",  // in a known recording's folder
        directory / "2026/01/02/notes.txt",
    };
    for (const auto& file : skipped) writeSound(file, 1000);
    // This file passes the mp3 name check, but the prober finds no audio in it, so it is not taken
    // in.
    writeText(directory / "2026/01/02/empty.mp3", "");  // no audio

    // Links are neither followed nor taken in.
    writeSound(folder / "outside/elsewhere.mp3", 1000);
    std::filesystem::create_directory_symlink(folder / "outside", directory / "2026/linked-folder");
    std::filesystem::create_symlink(folder / "outside/elsewhere.mp3", directory / "2026/01/02/linked.mp3");

    const auto report = library.recover();

    EXPECT_EQ(report.status, StoreStatus::ok);
    EXPECT_EQ(report.found, 1u);
    const auto made = found();
    ASSERT_EQ(made.size(), 1u);
    const Recording& r = made.front();
    EXPECT_EQ(r.file_path, "2026/01/02/lost.mp3");
    EXPECT_EQ(r.source, RecordingSource::native);
    EXPECT_EQ(r.duration_ms, 4000);
    // The fake file has two channels, which gives the near-far layout. The one-channel file in the
    // next test gives mixed.
    EXPECT_EQ(r.channel_layout, "near-far");
    EXPECT_EQ(r.bytes, std::filesystem::file_size(directory / r.file_path));
    EXPECT_EQ(library.fileFor(r), directory / "2026/01/02/lost.mp3");
    ASSERT_EQ(store.accesses.size(), 1u);
    EXPECT_EQ(store.accesses[0].id, r.id);
    EXPECT_EQ(store.accesses[0].what, RecordingAccess::created);
    EXPECT_EQ(store.accesses[0].detail, "recovered");
    const auto line = log->find("found 1 recording(s) on the disk that no row knew about");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source, "recording");
    // No probed path is a link, which shows that links are passed over before probing.
    for (const auto& file : probed)
        EXPECT_EQ(file.filename().string().find("linked"), std::string::npos) << file;

    // A second walk finds nothing new.
    EXPECT_EQ(library.recover().found, 0u);
}

TEST_F(LibraryRecover, StartsTheRecordingItsLengthBeforeTheLastWrite) {
    const auto written = system_clock::from_time_t(1767261690);  // 10:01:30 UTC
    writeSound(directory / "call.mp3", 90000, 8000, 1);
    std::filesystem::last_write_time(directory / "call.mp3", std::chrono::file_clock::from_sys(written));

    ASSERT_EQ(library.recover().found, 1u);
    const auto made = found();
    ASSERT_EQ(made.size(), 1u);
    // 90000 ms back from a last write at 1767261690 gives a started_at of 1767261600.
    EXPECT_EQ(made[0].started_at, system_clock::from_time_t(1767261600));
    EXPECT_EQ(made[0].channel_layout, "mixed");
    EXPECT_EQ(made[0].file_path, "call.mp3");
}

TEST_F(LibraryRecover, NonAsciiNamesLeadBackToTheSameFile) {
    writeSound(directory / "2026/Gespräch mit Müller.mp3", 1000);
    ASSERT_EQ(library.recover().found, 1u);
    const auto made = found();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].file_path, "2026/Gespräch mit Müller.mp3");
    EXPECT_TRUE(std::filesystem::exists(library.fileFor(made[0])));
}

TEST_F(LibraryRecover, FailuresAreReportedAndTheWalkGoesOn) {
    writeSound(directory / "a.mp3", 1000);
    writeSound(directory / "b.mp3", 1000);
    store.failSave = StoreStatus::busy;
    const auto report = library.recover();
    EXPECT_EQ(report.found, 0u);
    EXPECT_EQ(report.status, StoreStatus::busy);
    // Both saves are attempted although the first fails, and the failure is the reported status.
    // No access is noted for a row that was never saved.
    EXPECT_EQ(store.saves, 2);
    EXPECT_TRUE(store.accesses.empty());

    store.failList = StoreStatus::busy;
    EXPECT_EQ(library.recover().status, StoreStatus::busy);
    // A null store answers unavailable before any walk.
    EXPECT_EQ(RecordingLibrary(nullptr, directory).recover().status, StoreStatus::unavailable);
    // Without a prober there is nothing to learn about a file.
    EXPECT_EQ(RecordingLibrary(&store, directory).recover().status, StoreStatus::ok);
    // A directory not made yet holds nothing.
    store.failList = StoreStatus::ok;
    store.failSave = StoreStatus::ok;
    // This part checks the missing folder rather than a failing store, so both failure settings
    // are reset first.
    RecordingLibrary none(&store, folder / "none");
    none.setProber(testing::probeFake);
    const auto report2 = none.recover();
    EXPECT_EQ(report2.found, 0u);
    EXPECT_EQ(report2.status, StoreStatus::ok);
}

}  // namespace
}  // namespace kelvane::core
