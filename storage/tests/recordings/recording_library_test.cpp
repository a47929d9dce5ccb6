/*
 * Runs the recording library against a real SQLite store on disk, and uses sox, mpg123 and soxi
 * through the shell to make and check audio. Before each test the fixture sets a retention policy
 * with no free-space floor and plugs in the media library's inspection and MP3 conversion. After
 * each test it closes the store and runs SQLite's integrity check. The first test follows one
 * import through recovery of a stray copy, a retention sweep and removal. The second shows that
 * rows naming paths outside the recordings directory never lead to those files being deleted or
 * walked.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "file_store_fixture.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/media/sound_files.h"

namespace kelvane::storage {
namespace {

using core::Recording;
using core::RecordingAccess;
using core::RecordingLibrary;
using core::StoreStatus;
using std::chrono::system_clock;

// Runs a shell command and returns its standard output with trailing newlines stripped, so results
// compare directly with plain strings. If popen fails, the result is empty and the caller's
// comparison fails.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        std::size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
        pclose(pipe);
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// A WAV file whose data chunk holds no samples.
void writeEmptyWave(const std::filesystem::path& file) {
    const unsigned char header[44] = {'R', 'I', 'F',  'F',  36,  0,   0,    0,    'W', 'A', 'V',
                                      'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,   1,   0,
                                      1,   0,   0x40, 0x1f, 0,   0,   0x80, 0x3e, 0,   0,   2,
                                      0,   16,  0,    'd',  'a', 't', 'a',  0,    0,   0,   0};
    // The temporary stream closes at the end of the statement, so the file is complete before
    // bring reads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
}

// Single quotes keep a path with spaces as one shell word.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// The library over the real store, with the media library's inspection and conversion.
class RecordingLibraryOnStore : public testing::FileStoreTest {
protected:
    void SetUp() override {
        FileStoreTest::SetUp();
        core::RetentionPolicy policy;
        // A floor of zero is set here so that, in the sweep below, only the age limit the test
        // sets is in play.
        policy.freeSpaceFloorMegabytes = 0;
        library.setPolicy(policy);
        library.setProber(media::inspectSoundFile);
        library.setConverter(media::convertToMp3);
    }
    // The store is closed first so the shell checks a file that no connection holds open.
    void TearDown() override {
        store.close();
        EXPECT_EQ(sql("PRAGMA integrity_check;"), "ok\n");
    }
    std::vector<core::AccessEntry> accesses(const std::string& id) {
        std::vector<core::AccessEntry> log;
        EXPECT_EQ(store.accessLog(id, log), StoreStatus::ok);
        return log;
    }

    std::filesystem::path directory = dir.path() / "recordings";
    // Declared after directory, and built after the base class's store, so both already hold their
    // values when the library takes them.
    RecordingLibrary library{&store, directory};
    // A fixed import time, so the first test does not depend on the clock.
    const system_clock::time_point start = system_clock::from_time_t(1767261600);
};

TEST_F(RecordingLibraryOnStore, ImportsSweepsRecoversAndRemoves) {
    const auto wav = dir.file("Dictation.wav");
    // Two seconds of a 440 Hz tone at 10000 Hz, mono, 16-bit. A nonzero exit from sox stops the
    // test.
    ASSERT_EQ(std::system(("sox -n -r 10000 -c 1 -b 16 " + quoted(wav) + " synth 2 sine 440").c_str()), 0);
    writeEmptyWave(dir.file("empty.wav"));
    std::ofstream(dir.file("notes.txt")) << "no sound here";
    // Neither text nor a WAV without samples is imported.
    EXPECT_EQ(library.bring(dir.file("notes.txt"), start).outcome,
              RecordingLibrary::BringOutcome::unreadable);
    EXPECT_EQ(library.bring(dir.file("empty.wav"), start).outcome,
              RecordingLibrary::BringOutcome::unreadable);

    const auto brought = library.bring(wav, start);
    ASSERT_EQ(brought.outcome, RecordingLibrary::BringOutcome::imported);
    const auto target = library.fileFor(brought.recording);
    // Read back by standard tools: an MP3 file, described by the rate LAME chose.
    const auto decoded = dir.file("decoded.wav");
    output("mpg123 -q -w " + quoted(decoded) + " " + quoted(target));
    // The decoded rate must equal the rate stored on the recording, while the next checks show it
    // is not the source's 10000 Hz.
    EXPECT_EQ(output("soxi -r " + quoted(decoded)), std::to_string(brought.recording.sample_rate));
    EXPECT_EQ(output("soxi -c " + quoted(decoded)), "1");
    EXPECT_NE(brought.recording.sample_rate, 10000u);
    Recording stored;
    ASSERT_EQ(store.recording(brought.recording.id, stored), StoreStatus::ok);
    EXPECT_EQ(stored.source, core::RecordingSource::imported);
    // The name comes from the source file's stem.
    EXPECT_EQ(stored.remote_name, "Dictation");
    EXPECT_EQ(stored.bytes, std::filesystem::file_size(target));

    // A copy no row knows about is found; a second walk finds nothing more.
    std::filesystem::create_directories(directory / "2025");
    std::filesystem::copy_file(target, directory / "2025/lost.mp3");
    const auto recovered = library.recover();
    EXPECT_EQ(recovered.found, 1u);
    // The first walk registered the copy, so the same file is not counted twice.
    EXPECT_EQ(library.recover().found, 0u);

    // Retention takes both by age; the rows stay without their audio.
    core::RetentionPolicy policy = library.policy();
    policy.maxAgeDays = 1;
    library.setPolicy(policy);
    // Eight hundred days past now is far beyond the one-day limit, so both the import and the
    // recovered copy qualify.
    const auto swept = library.sweep(system_clock::now() + std::chrono::hours(24 * 800));
    EXPECT_EQ(swept.swept, 2u);
    EXPECT_EQ(swept.filesDeleted, 2u);
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_EQ(store.recording(brought.recording.id, stored), StoreStatus::ok);
    EXPECT_TRUE(stored.file_path.empty());
    const auto log = accesses(brought.recording.id);
    // The single entry is the sweep's, since bring itself left none for this id.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, RecordingAccess::expired);
    EXPECT_EQ(log[0].detail, "retention");

    EXPECT_EQ(library.remove(brought.recording.id), StoreStatus::ok);
    // The newest entry comes first.
    EXPECT_EQ(accesses(brought.recording.id).front().what, RecordingAccess::deleted);
}

TEST_F(RecordingLibraryOnStore, RowsNeverReachOutsideTheDirectory) {
    const auto outside = dir.path() / "outside";
    std::filesystem::create_directories(outside);
    std::filesystem::create_directories(directory / "2026");
    const auto wav = dir.file("x.wav");
    ASSERT_EQ(std::system(("sox -n -r 8000 -c 1 -b 16 " + quoted(wav) + " synth 1 sine 300").c_str()), 0);
    ASSERT_TRUE(media::convertToMp3(wav, outside / "x.mp3"));
    // A folder inside the recordings directory that leads outside it.
    std::filesystem::create_directory_symlink(outside, directory / "2026/linked");

    // Three routes out: a relative path climbing with "..", an absolute path, and a path through
    // the symlinked folder.
    for (const std::string& path :
         std::vector<std::string>{"../outside/x.mp3", (outside / "x.mp3").string(), "2026/linked/x.mp3"}) {
        Recording r;
        r.file_path = path;
        r.unfinished = path.find("..") == 0;  // finish must not take it in either
        ASSERT_EQ(store.save(r), StoreStatus::ok);
        if (!r.unfinished) {
            // Each immediate removal names x.mp3, and the file must still survive it.
            EXPECT_EQ(library.remove(r.id), StoreStatus::ok);
        }
    }
    // The ".." row is the only unfinished one; finish drops it rather than closing it, and deletes
    // nothing outside.
    const auto finished = library.finish();
    EXPECT_EQ(finished.dropped, 1u);
    EXPECT_EQ(finished.closed, 0u);
    EXPECT_TRUE(std::filesystem::exists(outside / "x.mp3"));
    EXPECT_EQ(library.recover().found, 0u);  // the linked folder is not walked
}

}  // namespace
}  // namespace kelvane::storage
