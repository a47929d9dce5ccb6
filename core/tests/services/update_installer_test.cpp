/*
 * Checks the function that starts a downloaded installer. A recording shell script stands in for
 * the installer, and the tests read back what the script wrote: its path, its switches and its
 * working folder. Other checks confirm that the file's mode is left alone and that the child
 * process is collected. A file that is missing, or that has no execute bit, must be refused with a
 * readable reason and must never run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "kelvane/core/services/update_service.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

namespace fs = std::filesystem;

// Writes its program name, its arguments and its working folder, one a line, into "ran.txt" beside it.
constexpr const char* kRecordingScript = R"(#!/bin/sh
out="$(dirname "$0")/ran.txt"
{ printf '%s\n' "$0" "$@"; pwd; } > "$out.part"
mv "$out.part" "$out"
)";

// Splits text at newlines and keeps each line without its newline. A final line with no newline is
// still kept.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Children of this process that ended and were not collected.
int zombieChildren() {
    int count = 0;
    std::error_code error;
    for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Only all-digit names are process folders, so other entries such as "self" are skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = readText(it->path() / "stat");
        // The command name sits in parentheses and may itself contain spaces or ')'. Parsing
        // therefore starts after the last ')', where the state and the parent id are the first two
        // fields.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 1));
        char state = 0;
        int parent = 0;
        fields >> state >> parent;
        if (parent == ::getpid() && state == 'Z') ++count;
    }
    return count;
}

template <typename Done>
bool eventually(Done done) {
    for (int i = 0; i < 3000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(UpdateInstaller, StartsTheFileWithItsSwitchesInItsFolderAndCollectsIt) {
    TestFolder folder;
    // The semicolon, the spaces and the $(...) in this name make the recorded $0 match only if the
    // path reaches the program literally. A shell splitting or expanding it would break the match.
    const fs::path where = folder / "a folder; with $(odd) names";
    fs::create_directories(where);
    const fs::path script = where / "Setup 2.exe";
    writeText(script, kRecordingScript);
    ASSERT_EQ(::chmod(script.c_str(), 0700), 0);

    // Pre-filled so the test can see that a success clears the reason.
    std::string why = "left over";
    ASSERT_TRUE(runInstaller(script, why)) << why;
    EXPECT_EQ(why, "");
    // The installer runs on its own, so the test waits for the script's output to appear. The
    // script writes a .part file and renames it, so a partial file is never seen.
    ASSERT_TRUE(eventually([&] { return fs::exists(where / "ran.txt"); }));
    EXPECT_EQ(linesOf(readText(where / "ran.txt")),
              (std::vector<std::string>{script.string(), "/SILENT", "/CLOSEAPPLICATIONS", "/NORESTART", "/RELAUNCH=1",
                                        fs::canonical(where).string()}));
    // Starting the installer must not change the file's mode.
    EXPECT_EQ(modeByStatTool(script), "700");
    // The child must be collected, not left as a zombie.
    EXPECT_TRUE(eventually([] { return zombieChildren() == 0; }));
}

TEST(UpdateInstaller, AFileThatIsGoneOrCannotRun) {
    TestFolder folder;
    std::string why;
    EXPECT_FALSE(runInstaller(folder / "Setup.exe", why));
    EXPECT_EQ(why, "the downloaded installer is no longer there");

    const fs::path script = folder / "Setup.exe";
    writeText(script, kRecordingScript);
    // No execute bit, so starting the file fails with the system's reason. The mode stays 0600 and
    // the script writes nothing.
    ASSERT_EQ(::chmod(script.c_str(), 0600), 0);
    EXPECT_FALSE(runInstaller(script, why));
    EXPECT_EQ(why, "the installer would not start: Permission denied");
    EXPECT_EQ(modeByStatTool(script), "600");
    EXPECT_FALSE(fs::exists(folder / "ran.txt"));
}

}  // namespace
}  // namespace kelvane::core
