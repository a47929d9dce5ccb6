/*
 * Exercises RecordingLibrary over a scratch folder, a recordings directory and the fixture's store
 * and prober. bring() imports an outside sound file as a new row with a copied or converted file;
 * finish() closes or drops rows a previous run left unfinished; recover() reports what it found;
 * remove() deletes a row and then its files, refusing paths that lead outside the directory;
 * freeBytes() and hasRoom() read the free space under the directory. The tests check outcomes,
 * store rows, files left on disk, file modes and log lines.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kelvane/core/recording/recording_controller.h"
#include "library_fixture.h"

namespace kelvane::core {
namespace {

using testing::LibraryTest;
using testing::writeSound;
using Outcome = RecordingLibrary::BringOutcome;
using std::chrono::system_clock;

const system_clock::time_point kStart = system_clock::from_time_t(1767261600);  // 2026-01-01 10:00 UTC

// The first bytes of a WAV file, its zeros included.
const std::string kWaveHead("RIFF\x24\x00\x00\x00WAVEfmt ", 16);

// Lists every non-folder entry under root; with an error code a missing root gives an empty list
// instead of throwing.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error))
        if (!entry.is_directory()) files.push_back(entry.path());
    return files;
}

class LibraryBring : public LibraryTest {};

TEST_F(LibraryBring, RefusesWhatItCannotImport) {
    writeSound(folder / "call.mp3", 5000);
    writeText(folder / "notes.txt", "not a sound");
    std::filesystem::create_directories(folder / "a-folder");

    // A folder and a missing path are both notAFile; text and a zero-length sound are unreadable.
    EXPECT_EQ(library.bring(folder / "a-folder", kStart).outcome, Outcome::notAFile);
    EXPECT_EQ(library.bring(folder / "missing.mp3", kStart).outcome, Outcome::notAFile);
    EXPECT_EQ(library.bring(folder / "notes.txt", kStart).outcome, Outcome::unreadable);
    writeSound(folder / "silent.mp3", 0);
    EXPECT_EQ(library.bring(folder / "silent.mp3", kStart).outcome, Outcome::unreadable);

    RetentionPolicy full = library.policy();
    full.freeSpaceFloorMegabytes = std::numeric_limits<std::int32_t>::max();  // two petabytes
    library.setPolicy(full);
    // With the floor raised past any real disk the same file is refused as noRoom.
    EXPECT_EQ(library.bring(folder / "call.mp3", kStart).outcome, Outcome::noRoom);

    // Without a prober, or without a store, the library is notReady.
    RecordingLibrary noProber(&store, directory);
    EXPECT_EQ(noProber.bring(folder / "call.mp3", kStart).outcome, Outcome::notReady);
    RecordingLibrary noStore(nullptr, directory);
    noStore.setProber(testing::probeFake);
    EXPECT_EQ(noStore.bring(folder / "call.mp3", kStart).outcome, Outcome::notReady);

    // No refusal writes a row or leaves a file.
    EXPECT_TRUE(store.rows.empty());
    EXPECT_TRUE(filesUnder(directory).empty());
}

TEST_F(LibraryBring, CopiesASoundFileInAsAPrivateImportedRecording) {
    writeSound(folder / "Meeting with Bob.mp3", 61000, 44100, 2);

    const auto brought = library.bring(folder / "Meeting with Bob.mp3", kStart);

    ASSERT_EQ(brought.outcome, Outcome::imported);
    const Recording& r = brought.recording;
    EXPECT_EQ(r.source, RecordingSource::imported);
    // An import is one mixed file, recorded with a silent consent posture.
    EXPECT_EQ(r.channel_layout, "mixed");
    EXPECT_EQ(r.consent, ConsentPosture::silent);
    // The display name is the file's name without its extension.
    EXPECT_EQ(r.remote_name, "Meeting with Bob");
    EXPECT_EQ(r.started_at, kStart);
    EXPECT_EQ(r.duration_ms, 61000);
    EXPECT_EQ(r.sample_rate, 44100u);
    EXPECT_EQ(r.channels, 2u);
    EXPECT_EQ(r.file_path, RecordingController::relativePath(r.id, kStart, ""));
    // Files sit under year/month/day folders taken from the start time.
    EXPECT_EQ(r.file_path.substr(0, 11), "2026/01/01/");
    ASSERT_EQ(store.rows.count(r.id), 1u);
    EXPECT_EQ(store.rows[r.id], r);

    const auto target = library.fileFor(r);
    EXPECT_EQ(readText(target), readText(folder / "Meeting with Bob.mp3"));
    EXPECT_EQ(r.bytes, std::filesystem::file_size(target));
    // The copy is readable by its owner only, as are the folders made for it.
    EXPECT_EQ(modeByStatTool(target), "600");
    EXPECT_EQ(modeByStatTool(directory / "2026"), "700");
    EXPECT_EQ(modeByStatTool(target.parent_path()), "700");

    const auto line = log->find("a conversation was imported");
    ASSERT_TRUE(line);
    // Logged under the recordings source with the new id and name as attributes.
    EXPECT_EQ(line->source, "recordings");
    EXPECT_EQ(line->attributes, (std::vector<std::pair<std::string, std::string>>{
                                    {"recording", r.id}, {"name", "Meeting with Bob"}}));
}

TEST_F(LibraryBring, AFailedSaveLeavesNoFile) {
    writeSound(folder / "call.mp3", 5000);
    // The store refuses the row with busy.
    store.failSave = StoreStatus::busy;

    const auto brought = library.bring(folder / "call.mp3", kStart);

    EXPECT_EQ(brought.outcome, Outcome::failed);
    EXPECT_TRUE(brought.recording.id.empty());
    // The copied file is taken away again when its row cannot be saved.
    EXPECT_TRUE(filesUnder(directory).empty());
    const auto line = log->find("the imported conversation could not be written down");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::warning);
    ASSERT_EQ(line->attributes.size(), 2u);
    // The second attribute carries the store's status name.
    EXPECT_EQ(line->attributes[1], (std::pair<std::string, std::string>{"status", "busy"}));
}

TEST_F(LibraryBring, AConvertedFileIsDescribedByWhatWasWritten) {
    writeText(folder / "dictation.wav", kWaveHead);
    std::vector<std::filesystem::path> converted;
    // The prober gives different facts for the source WAV and the converted target, so the test
    // can see which the row uses.
    library.setProber([](const std::filesystem::path& file) {
        // The source as the sound-file inspection would read a WAV file; the target as written.
        if (file.extension() == ".wav") return RecordingLibrary::FileFacts{3000, 11025, 1, true};
        return testing::probeFake(file);
    });
    // The converter writes a target of 3010 ms at 12000 Hz mono.
    library.setConverter([&](const std::filesystem::path& source, const std::filesystem::path& target) {
        converted.push_back(source);
        writeSound(target, 3010, 12000, 1);
        return true;
    });

    const auto brought = library.bring(folder / "dictation.wav", kStart);

    ASSERT_EQ(brought.outcome, Outcome::imported);
    EXPECT_EQ(converted, std::vector<std::filesystem::path>{folder / "dictation.wav"});
    // The row takes the converted file's facts, not the source's 3000 ms at 11025 Hz.
    EXPECT_EQ(brought.recording.duration_ms, 3010);
    EXPECT_EQ(brought.recording.sample_rate, 12000u);
    EXPECT_EQ(brought.recording.channels, 1u);
    // The stored file is the converter's output, not a copy of the WAV head.
    EXPECT_EQ(readText(library.fileFor(brought.recording)).substr(0, 5), "audio");
}

TEST_F(LibraryBring, AWaveFileIsNeverCopiedInUnderTheMp3Name) {
    writeText(folder / "dictation.wav", kWaveHead);
    library.setProber([](const std::filesystem::path&) {
        return RecordingLibrary::FileFacts{3000, 8000, 1, true};
    });

    // First with no converter, then with one that writes part of a file and reports failure; both
    // must fail.
    for (bool withConverter : {false, true}) {
        if (withConverter)
            library.setConverter([](const std::filesystem::path&, const std::filesystem::path& target) {
                writeText(target, "half");  // a converter that gave up half-way
                return false;
            });
        EXPECT_EQ(library.bring(folder / "dictation.wav", kStart).outcome, Outcome::failed);
        // Neither the WAV nor the half-written target is left in the directory.
        EXPECT_TRUE(filesUnder(directory).empty()) << withConverter;
        EXPECT_TRUE(store.rows.empty());
    }
    const auto line = log->find("the imported conversation could not be converted");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::warning);
    // The first log attribute names the path.
    EXPECT_EQ(line->attributes.at(0).first, "path");
}

TEST_F(LibraryBring, ReportsWhereTheFileCouldNotGo) {
    writeSound(folder / "call.mp3", 5000);
    // A converter that reports success but writes no target.
    library.setConverter([](const std::filesystem::path&, const std::filesystem::path&) { return true; });
    EXPECT_EQ(library.bring(folder / "call.mp3", kStart).outcome, Outcome::failed);
    EXPECT_TRUE(log->find("the imported conversation was converted to nothing"));

    // A plain file where the recordings directory should be, so no folder can be made under it.
    writeText(folder / "blocked", "a file where the folder should be");
    RecordingLibrary blocked(&store, folder / "blocked");
    blocked.setPolicy(library.policy());
    blocked.setProber(testing::probeFake);
    EXPECT_EQ(blocked.bring(folder / "call.mp3", kStart).outcome, Outcome::failed);
    EXPECT_TRUE(log->find("the imported conversation had nowhere to go"));
    // Neither failure saves a row.
    EXPECT_TRUE(store.rows.empty());
}

class LibraryFinish : public LibraryTest {};

TEST_F(LibraryFinish, ClosesRowsWithAudioAndRemovesTheEmptyOnes) {
    Recording& open = stored("open", "2026/01/01/open.mp3", 0);
    open.unfinished = true;
    open.sample_rate = 48000;
    open.channels = 2;
    // The probe reads no rate or channels from this file, so the row keeps its own 48000 Hz
    // stereo.
    writeSound(directory / open.file_path, 90000, 0, 0);
    Recording& mono = stored("mono", "2026/01/01/mono.mp3", 0);
    mono.unfinished = true;
    writeSound(directory / mono.file_path, 500, 16000, 1);
    // A row with no file and a row whose path climbs out of the directory have nothing to close
    // and are dropped.
    stored("nofile", "").unfinished = true;
    stored("escapes", "../outside.mp3").unfinished = true;
    writeSound(folder / "outside.mp3", 1000);
    // A finished row is left alone.
    stored("done", "2026/01/01/done.mp3");

    const auto report = library.finish();

    EXPECT_EQ(report.closed, 2u);
    EXPECT_EQ(report.dropped, 2u);
    EXPECT_EQ(report.status, StoreStatus::ok);
    const Recording& closed = store.rows["open"];
    EXPECT_FALSE(closed.unfinished);
    // A closed row is marked as having gaps.
    EXPECT_TRUE(closed.has_gaps);
    EXPECT_EQ(closed.duration_ms, 90000);
    EXPECT_EQ(closed.sample_rate, 48000u);
    EXPECT_EQ(closed.channels, 2u);
    EXPECT_EQ(closed.bytes, std::filesystem::file_size(directory / closed.file_path));
    // The mono file closes with a mixed layout and the rate the probe read.
    EXPECT_EQ(store.rows["mono"].channel_layout, "mixed");
    EXPECT_EQ(store.rows["mono"].sample_rate, 16000u);
    EXPECT_EQ(store.removals, (std::vector<std::string>{"escapes", "nofile"}));
    // Only the two files inside the directory were asked about, and nothing was deleted.
    EXPECT_EQ(probed.size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(folder / "outside.mp3"));
    const auto line =
        log->find("closed 2 recording(s) a previous run left open, and dropped 2 with nothing in them");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source, "recording");
}

TEST_F(LibraryFinish, WithoutAProberChangesNothing) {
    stored("open", "2026/01/01/open.mp3").unfinished = true;
    RecordingLibrary bare(&store, directory);
    const auto before = store.rows;

    const auto report = bare.finish();

    // With no prober nothing is closed or dropped, the rows stay as they were and nothing is
    // logged.
    EXPECT_EQ(report.closed + report.dropped, 0u);
    EXPECT_EQ(report.status, StoreStatus::ok);
    EXPECT_EQ(store.rows, before);
    EXPECT_TRUE(log->lines.empty());
}

// The encoder locks the file it writes; the system lets the lock go when its process dies.
TEST_F(LibraryFinish, LeavesWhatAnotherWriterHoldsUntilItLetsGo) {
    Recording& live = stored("live", "2026/01/01/live.mp3", 0);
    live.unfinished = true;
    writeSound(directory / "2026/01/01/unrowed.mp3", 1000);
    writeText(directory / live.file_path, "");  // nothing written yet: finishing would drop the row
    const int writer = ::open((directory / live.file_path).c_str(), O_RDWR | O_CLOEXEC);
    const int other = ::open((directory / "2026/01/01/unrowed.mp3").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_TRUE(writer >= 0 && other >= 0);
    // Non-blocking exclusive locks on both files, as a live writer would hold.
    ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

    // While locked, finish() skips the row and probes nothing, and recover() finds nothing.
    const auto held = library.finish();
    EXPECT_EQ(held.closed + held.dropped, 0u);
    EXPECT_EQ(library.recover().found, 0u);
    EXPECT_TRUE(store.rows["live"].unfinished);
    EXPECT_TRUE(store.removals.empty());
    EXPECT_TRUE(probed.empty());

    // The file gets its audio before the lock goes, so finishing now closes the row at 3000 ms.
    writeSound(directory / live.file_path, 3000);
    ::close(writer);
    ::close(other);
    EXPECT_EQ(library.finish().closed, 1u);
    // With both locks gone recover() finds one.
    EXPECT_EQ(library.recover().found, 1u);
    EXPECT_FALSE(store.rows["live"].unfinished);
    EXPECT_EQ(store.rows["live"].duration_ms, 3000);
}

TEST_F(LibraryFinish, GoesOnAfterAFailureAndReportsIt) {
    stored("a", "").unfinished = true;
    stored("b", "").unfinished = true;
    // Every removal is refused with busy, yet both are tried and the failure is reported.
    store.failRemove = StoreStatus::busy;
    const auto report = library.finish();
    EXPECT_EQ(store.removals.size(), 2u);
    EXPECT_EQ(report.status, StoreStatus::busy);

    // A failing list returns its status from finish(); a library without a store answers
    // unavailable.
    store.failList = StoreStatus::malformed;
    EXPECT_EQ(library.finish().status, StoreStatus::malformed);
    EXPECT_EQ(RecordingLibrary(nullptr, directory).finish().status, StoreStatus::unavailable);
}

class LibraryRemove : public LibraryTest {};

TEST_F(LibraryRemove, DeletesTheFilesOnlyOnceTheStoreAgreed) {
    Recording& r = stored("r", "2026/01/01/r.mp3");
    r.stems.push_back(testing::stemAt("s", "2026/01/01/r/s.mp3"));
    writeSound(directory / "2026/01/01/r/s.mp3", 1000);

    // While the store refuses, the files stay.
    store.failRemove = StoreStatus::busy;
    EXPECT_EQ(library.remove("r"), StoreStatus::busy);
    EXPECT_TRUE(std::filesystem::exists(directory / "2026/01/01/r.mp3"));

    store.failRemove = StoreStatus::ok;
    EXPECT_EQ(library.remove("r"), StoreStatus::ok);
    EXPECT_FALSE(std::filesystem::exists(directory / "2026/01/01/r.mp3"));
    // Once it agrees, the main file and each stem's file go.
    EXPECT_FALSE(std::filesystem::exists(directory / "2026/01/01/r/s.mp3"));
    // An unknown id is missing; a library without a store is unavailable.
    EXPECT_EQ(library.remove("nobody"), StoreStatus::missing);
    EXPECT_EQ(RecordingLibrary(nullptr, directory).remove("r"), StoreStatus::unavailable);
}

TEST_F(LibraryRemove, NeverDeletesOutsideTheDirectory) {
    const auto outside = folder / "outside";
    writeSound(outside / "x.mp3", 1000);
    writeSound(outside / "linked.mp3", 1000);
    std::filesystem::create_directories(directory / "2026");
    // 2026/elsewhere is a folder link leading out; 2026/link.mp3 is a link to a file outside.
    std::filesystem::create_directory_symlink(outside, directory / "2026" / "elsewhere");
    std::filesystem::create_symlink(outside / "x.mp3", directory / "2026" / "link.mp3");
    writeSound(directory / "2026" / "inside.mp3", 1000);
    const std::string outsideWhy = "it lies outside the recordings directory";
    const std::string absoluteWhy =
        "it is stored with an absolute name, not one relative to the recordings directory";
    const struct {
        std::string path;
        std::string refusal;  // the reason logged; empty when nothing is refused
    } rows[] = {
        {"../outside/x.mp3", outsideWhy},
        {(outside / "x.mp3").string(), outsideWhy},
        {"2026/elsewhere/linked.mp3", outsideWhy},
        {"2026/link.mp3", ""},  // the link itself goes, its target stays
        // Absolute names are refused; only those that really lead out are said to.
        {(directory / "2026" / "inside.mp3").string(), absoluteWhy},
        {(directory / "2026" / "elsewhere" / "linked.mp3").string(), outsideWhy},
    };
    int n = 0;
    for (const auto& row : rows) {
        const std::string id = "r" + std::to_string(n++);
        stored(id, row.path, 0);
        // fileFor gives no path for a stored name that climbs up or is absolute.
        EXPECT_EQ(library.fileFor(store.rows[id]).empty(), row.path.find("..") == 0 || row.path[0] == '/')
            << row.path;
        log->lines.clear();
        // Removing the row succeeds even when its file is refused; the refusal is only logged.
        EXPECT_EQ(library.remove(id), StoreStatus::ok);
        const std::string prefix = "could not delete " + (directory / row.path).string() + ": ";
        EXPECT_EQ(log->find(prefix + outsideWhy).has_value(), row.refusal == outsideWhy) << row.path;
        EXPECT_EQ(log->find(prefix + absoluteWhy).has_value(), row.refusal == absoluteWhy) << row.path;
    }
    // The absolute name that points inside the directory is still not deleted.
    EXPECT_TRUE(std::filesystem::exists(directory / "2026" / "inside.mp3"));
    EXPECT_TRUE(std::filesystem::exists(outside / "x.mp3"));
    EXPECT_TRUE(std::filesystem::exists(outside / "linked.mp3"));
    // The link itself was removed while its target remains.
    EXPECT_FALSE(std::filesystem::is_symlink(directory / "2026" / "link.mp3"));
}

TEST_F(LibraryRemove, AStemsFolderGoesOnlyWhenEmptyAndInside) {
    const auto outside = folder / "outside";
    std::filesystem::create_directories(outside / "empty");
    std::filesystem::create_directories(directory / "2026/empty");
    writeSound(directory / "2026/full/s.mp3", 1000);
    std::filesystem::create_directory_symlink(outside / "empty", directory / "2026/linked");
    const struct {
        std::string stored;
        bool removed;
    } rows[] = {
        {"2026/empty.mp3", true},        {"2026/full.mp3", false},
        {"2026/linked.mp3", false},  // a link to an empty folder is no folder of ours
        {"../outside/empty.mp3", false}, {(directory / "2026/empty.mp3").string(), false},
        {"2026/none.mp3", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(removeEmptyStemsFolder(directory, row.stored), row.removed) << row.stored;
    EXPECT_FALSE(std::filesystem::exists(directory / "2026/empty"));
    EXPECT_TRUE(std::filesystem::exists(directory / "2026/full/s.mp3"));
    EXPECT_TRUE(std::filesystem::is_symlink(directory / "2026/linked"));
    EXPECT_TRUE(std::filesystem::exists(outside / "empty"));
}

class LibraryRoom : public LibraryTest {};

TEST_F(LibraryRoom, FreeSpaceIsReadFromTheNearestExistingFolder) {
    RecordingLibrary notYet(&store, folder / "not" / "made" / "yet");
    // The free space of the scratch folder, the nearest level of the path that exists.
    const auto expected = std::filesystem::space(folder.path()).available;
    const auto free = notYet.freeBytes();
    // Other programs write to the same volume meanwhile.
    EXPECT_NEAR(static_cast<double>(free), static_cast<double>(expected), 256.0 * 1048576);
    EXPECT_GT(free, 0u);
    EXPECT_TRUE(notYet.hasRoom());

    RetentionPolicy high;
    // free / 1048576 gives megabytes; 1024 more puts the floor about a gigabyte above what is
    // free.
    high.freeSpaceFloorMegabytes = static_cast<std::int32_t>(free / 1048576 + 1024);
    notYet.setPolicy(high);
    EXPECT_FALSE(notYet.hasRoom());

    // An empty directory path yields no free space, and no room even with a zero floor.
    RecordingLibrary unreadable(&store, std::filesystem::path());
    RetentionPolicy noFloor;
    noFloor.freeSpaceFloorMegabytes = 0;
    unreadable.setPolicy(noFloor);
    EXPECT_EQ(unreadable.freeBytes(), 0u);
    EXPECT_FALSE(unreadable.hasRoom());
}

}  // namespace
}  // namespace kelvane::core
