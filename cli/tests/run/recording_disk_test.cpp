// Recordings when the disk or the process fails them: a run killed while it records leaves a row the next
// run settles from the file, a recording whose disk fills up keeps what its file holds and says it was cut
// short, and no recording starts below the free-space floor.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kelvane/testkit/pulse_daemon.h"  // waitFor
#include "kelvane/testkit/sip_switch.h"
#include "recording_files.h"
#include "run_process.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

using std::chrono::seconds;

// Writes into the folder until its volume has no byte left.
void fillUp(const std::filesystem::path& folder) {
    const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::vector<char> block(1 << 20, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

class RecordingDiskPeer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
        ASSERT_TRUE(pbx.started());
    }
    void TearDown() override {
        if (mounted_) ::umount2(disk.c_str(), MNT_DETACH);
        ::unsetenv("KELVANE_PROFILE");
    }

    // A small disk of its own for the recordings; false when this machine will not mount one.
    bool mountDisk(const std::string& size) {
        std::filesystem::create_directories(disk);
        mounted_ =
            ::mount("tmpfs", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) == 0;
        return mounted_;
    }

    storage::testing::TempDir folder;
    const std::filesystem::path profile = folder.path() / "profile";
    const std::filesystem::path disk = folder.path() / "disk";
    testkit::SippSwitch pbx{folder.path(), "switch.xml"};

private:
    bool mounted_ = false;
};

TEST_F(RecordingDiskPeer, AKilledRunsRecordingIsSettledByTheNextRunAndALiveOneIsLeftAlone) {
    keepRecordingSettings(R"({"policy":"always","consent":"silent"})");
    auto recording = std::make_unique<CliRun>(
        profile, aliceAt(pbx.port(), {"--call", "bob", "--timeout", "120"}), "secret1");
    ASSERT_TRUE(recording->awaitOut("\\[call-1\\] active outgoing")) << recording->out() << recording->err();
    std::optional<std::filesystem::path> file;
    // Seconds of the conversation on the disk: the silence of a call without sound comes in small frames.
    ASSERT_TRUE(testkit::waitFor(
        [&] {
            file = recordingUnder(profile / "data");
            std::error_code error;
            return file && std::filesystem::file_size(*file, error) >= 4096;
        },
        seconds(60)))
        << recording->out();

    // Another run in the same profile while the first still records: the recording is not its to settle.
    CliRun other(profile, aliceAt(pbx.port()), "secret1");
    EXPECT_EQ(other.wait(), 0) << other.out() << other.err();
    auto rows = recordingsIn(profile);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].unfinished);
    EXPECT_FALSE(rows[0].has_gaps);

    ASSERT_EQ(::kill(recording->pid(), SIGKILL), 0);
    recording.reset();
    rows = recordingsIn(profile);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].unfinished);
    EXPECT_EQ(rows[0].duration_ms, 0);

    CliRun next(profile, aliceAt(pbx.port()), "secret1");
    EXPECT_EQ(next.wait(), 0) << next.out() << next.err();
    rows = recordingsIn(profile);
    ASSERT_EQ(rows.size(), 1u);
    const core::Recording& row = rows[0];
    EXPECT_FALSE(row.unfinished);
    EXPECT_TRUE(row.has_gaps);
    EXPECT_EQ(profile / "data" / "recordings" / row.file_path, *file);
    EXPECT_EQ(row.bytes, std::filesystem::file_size(*file));
    EXPECT_GT(row.duration_ms, 2000);
    EXPECT_NEAR(soxiSeconds(*file, folder.path() / "soxi.out") * 1000, double(row.duration_ms), 100);
}

TEST_F(RecordingDiskPeer, ADiskThatFillsMidCallCutsTheRecordingShortAndSaysSo) {
    if (!mountDisk("101m")) GTEST_SKIP() << "this machine will not mount a tmpfs: " << std::strerror(errno);
    // The floor's least value, 100 MB, leaves one megabyte to record into.
    keepRecordingSettings(R"({"policy":"always","consent":"silent","freeSpaceFloorMegabytes":100})");
    CliRun run(profile,
               aliceAt(pbx.port(), {"--call", "bob", "--timeout", "20", "--recordings-in", disk.string()}),
               "secret1");
    std::optional<std::filesystem::path> file;
    // Full once the first seconds are on the disk.
    ASSERT_TRUE(testkit::waitFor(
        [&] {
            file = recordingUnder(disk);
            std::error_code error;
            return file && std::filesystem::file_size(*file, error) >= 4096;
        },
        seconds(60)))
        << run.out() << run.err();
    fillUp(disk);
    EXPECT_EQ(run.wait(), 0) << run.out() << run.err();

    const std::string out = run.out();
    std::smatch said;
    const std::regex cutShort(
        "  recorded ([0-9]+) ms, ([0-9]+) bytes[^\n]*, and it ended early: unwritable\n  ([^\n]+)\n");
    ASSERT_TRUE(std::regex_search(out, said, cutShort)) << out;
    EXPECT_EQ(said[3].str(), file->string());
    EXPECT_LT(out.find("  recorded "), out.find("[call-1] ended outgoing")) << out;

    const auto rows = recordingsIn(profile);
    ASSERT_EQ(rows.size(), 1u);
    const core::Recording& row = rows[0];
    EXPECT_FALSE(row.unfinished);
    EXPECT_TRUE(row.has_gaps);
    EXPECT_EQ(std::to_string(row.duration_ms), said[1].str());
    EXPECT_EQ(std::to_string(row.bytes), said[2].str());
    EXPECT_EQ(row.bytes, std::filesystem::file_size(*file));
    // The call lasted twenty seconds; the file holds what it took before the disk was full.
    EXPECT_GT(row.duration_ms, 1000);
    EXPECT_LT(row.duration_ms, 15000);
    EXPECT_NEAR(soxiSeconds(*file, folder.path() / "soxi.out") * 1000, double(row.duration_ms), 100);
}

TEST_F(RecordingDiskPeer, NoRecordingStartsBelowTheFreeSpaceFloor) {
    if (!mountDisk("50m")) GTEST_SKIP() << "this machine will not mount a tmpfs: " << std::strerror(errno);
    keepRecordingSettings(R"({"policy":"always","consent":"silent","freeSpaceFloorMegabytes":100})");
    // Ended by an interrupt once the refusal is said: a short time-out could pass before a loaded machine
    // has the call answered.
    CliRun run(profile,
               aliceAt(pbx.port(), {"--call", "bob", "--timeout", "120", "--recordings-in", disk.string()}),
               "secret1");
    ASSERT_TRUE(run.awaitOut("cannot record into")) << run.out() << run.err();
    ASSERT_EQ(::kill(run.pid(), SIGINT), 0);
    EXPECT_EQ(run.wait(), 128 + SIGINT) << run.out() << run.err();
    const std::string out = run.out();
    EXPECT_NE(out.find("[call-1] active outgoing"), std::string::npos) << out;
    EXPECT_NE(out.find("  cannot record into " + disk.string() + ": no-room\n"), std::string::npos) << out;
    EXPECT_FALSE(recordingUnder(disk));
    EXPECT_TRUE(recordingsIn(profile).empty());
}

}  // namespace
}  // namespace kelvane::cli::testing
