/*
 * Runs a child program that crashes, exits or sleeps as its arguments ask, and checks what its
 * crash handler leaves in the state folder. That is a text report and a core dump, both named by
 * the second of the crash and readable only by the owner, plus a marker that tells the next run
 * about the last one. The child's first printed line says what the previous run left. The last
 * tests call crashDetail pieces directly, without a child.
 */
#include "kelvane/core/runtime/crash_handler.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <ctime>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "kelvane/core/runtime/version.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/tree_paths.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using kelvane::testkit::Peer;

// Path of the child program, given at build time.
const char* const kChild = KELVANE_CRASH_CHILD;
constexpr std::string_view kHeading = "\n\nthe last lines the phone said, oldest first:\n";
constexpr std::string_view kFooter = "\nthe stacks are in the .dmp beside this file\n";

// The report's opening lines, built from the version, platform and package strings.
std::string banner() {
    using namespace kelvane::core;
    return "kelvane crash report\nversion: " + std::string(versionString()) + "\nplatform: " +
           std::string(platformName()) + "\ndelivered as: " + std::string(packageFormat()) + "\n";
}

struct Ended {
    // Stays −1 if the wait fails.
    int status = -1;
    std::string output;  // what the child printed
};

// Runs the crash child to its end (the handler's dump included) and answers how it ended.
Ended run(const std::vector<std::string>& arguments, const fs::path& output) {
    std::vector<std::string> line{kChild};
    line.insert(line.end(), arguments.begin(), arguments.end());
    Ended ended;
    Peer child(line, Peer::Streams{false, output});
    EXPECT_TRUE(child.started());
    // waitForExit fills status only when the child ends within the limit given.
    EXPECT_TRUE(child.waitForExit(30, &ended.status));
    ended.output = readText(output);
    return ended;
}

std::vector<fs::path> filesLike(const fs::path& directory, const std::regex& pattern) {
    std::vector<fs::path> found;
    std::error_code error;
    // The error-code form yields no entries for a missing folder instead of throwing.
    for (const auto& entry : fs::directory_iterator(directory, error))
        if (std::regex_match(entry.path().filename().string(), pattern)) found.push_back(entry.path());
    return found;
}

bool isCore(const fs::path& file) {
    // readelf -h prints the ELF header, whose type line names a core file.
    return commandOutput("readelf -h '" + file.string() + "' 2>&1").find("CORE (Core file)") != std::string::npos;
}

struct Way {
    std::string how;
    std::string reason;
    int signal;  // 0: the exit code 3
};

TEST(CrashHandlerPeer, EachWayOfDyingLeavesAnOwnerOnlyReportAndACoreBesideIt) {
    const std::vector<Way> ways = {
        {"null", "access violation, a read or write through a pointer that was not there", SIGSEGV},
        {"recurse", "stack overflow", SIGSEGV},
        {"divide", "division by zero", SIGFPE},
        {"abort", "the program stopped itself", 0},
        {"throw", "the program stopped itself", 0},
        {"report-empty", "", 0},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        TestFolder folder;
        // The handler makes this folder itself, with mode 700.
        const fs::path state = folder / "state";  // made by the handler
        const auto before = std::time(nullptr);
        const Ended ended = run({state.string(), way.how}, folder / "out.txt");
        const auto after = std::time(nullptr);

        if (way.signal != 0) {
            ASSERT_TRUE(WIFSIGNALED(ended.status)) << ended.status;
            EXPECT_EQ(WTERMSIG(ended.status), way.signal);
        } else {
            ASSERT_TRUE(WIFEXITED(ended.status)) << ended.status;
            EXPECT_EQ(WEXITSTATUS(ended.status), 3);
        }
        EXPECT_EQ(modeByStatTool(state), "700");

        const auto reports = filesLike(state, std::regex(R"(crash-\d+\.txt)"));
        ASSERT_EQ(reports.size(), 1u);
        const std::string name = reports[0].filename().string();
        // The name is "crash-" followed by the seconds, so substr(6) starts at the number and stol
        // stops at the dot.
        const long seconds = std::stol(name.substr(6));
        EXPECT_GE(seconds, before);
        EXPECT_LE(seconds, after);
        EXPECT_EQ(modeByStatTool(reports[0]), "600");
        // After the banner and the reason, the report holds the single crumb the child left before
        // it died.
        EXPECT_EQ(readText(reports[0]), banner() + "reason: " + way.reason + std::string(kHeading) +
                                            "  info test: ending by " + way.how + "\n" + std::string(kFooter));

        // The dump shares the report's seconds.
        const fs::path dump = state / ("crash-" + std::to_string(seconds) + ".dmp");
        EXPECT_TRUE(isCore(dump));
        EXPECT_EQ(modeByStatTool(dump), "600");
        // No file with .part in its name remains.
        EXPECT_TRUE(filesLike(state, std::regex(R"(.*\.part.*)")).empty());
    }
}

TEST(CrashHandlerPeer, AReportAskedForRedactsAndKeepsTheLast128LinesCut) {
    TestFolder folder;
    const Ended ended = run({folder.path().string(), "report"}, folder / "out.txt");
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), 3);

    const auto reports = filesLike(folder.path(), std::regex(R"(crash-\d+\.txt)"));
    ASSERT_EQ(reports.size(), 1u);
    // 303 lines were left: "ending by", 300 numbered ones, 300 x's and the logged warning.
    std::string lines;
    for (int i = 174; i < 300; ++i) lines += "  line " + std::to_string(i) + "\n";
    lines += "  " + std::string(239, 'x') + "\n";
    lines += "  warning test: login with password=<redacted> failed\n";
    EXPECT_EQ(readText(reports[0]),
              banner() + "reason: fatal: token=<redacted>" + std::string(kHeading) + lines + std::string(kFooter));
}

TEST(CrashHandlerPeer, ATakenNameGetsTheNextCounterAndALinkThereIsNotFollowed) {
    TestFolder folder;
    const fs::path state = folder / "state";
    fs::create_directories(state);
    const fs::path victim = folder / "victim.txt";
    writeText(victim, "untouched");
    const auto now = std::time(nullptr);
    // Five symlinks, each pointing at the victim file, take the report names for the next five
    // seconds.
    for (auto second = now; second < now + 5; ++second)
        fs::create_symlink(victim, state / ("crash-" + std::to_string(second) + ".txt"));

    const Ended ended = run({state.string(), "abort"}, folder / "out.txt");
    ASSERT_TRUE(WIFEXITED(ended.status));
    EXPECT_EQ(WEXITSTATUS(ended.status), 3);
    // The handler wrote nothing through a link. It added the counter -1 to the name instead.
    EXPECT_EQ(readText(victim), "untouched");
    const auto reports = filesLike(state, std::regex(R"(crash-\d+-1\.txt)"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(fs::is_symlink(reports[0]));
    fs::path dump = reports[0];
    dump.replace_extension(".dmp");
    EXPECT_TRUE(isCore(dump));
}

TEST(CrashHandlerPeer, TheMarkerTellsTheNextStartWhatTheLastRunLeft) {
    TestFolder folder;
    const std::string state = (folder / "state").string();
    const fs::path marker = folder / "state" / "running.mark";
    const auto previous = [&](const std::string& how) {
        const Ended ended = run({state, how}, folder / "out.txt");
        return ended.output.substr(0, ended.output.find('\n'));
    };

    // The first line tells what the marker from the run before held: none, or the report, dump and
    // stamp it found.
    EXPECT_EQ(previous("clean"), "previous: none");  // the first run
    EXPECT_FALSE(fs::exists(marker));
    // A clean exit removes the marker, so the next run finds none.
    EXPECT_EQ(previous("clean"), "previous: none");  // after a clean exit
    // leave exits without removing the marker, which stays with mode 600.
    EXPECT_EQ(previous("leave"), "previous: none");
    EXPECT_EQ(modeByStatTool(marker), "600");
    EXPECT_EQ(previous("clean"), "previous: report= dump= stamp=");  // killed, nothing left

    // The crash run follows a clean exit, so it too sees none.
    EXPECT_EQ(previous("null"), "previous: none");
    const auto reports = filesLike(folder / "state", std::regex(R"(crash-\d+\.txt)"));
    ASSERT_EQ(reports.size(), 1u);
    const std::string stamp = reports[0].stem().string().substr(6);
    // The run after the crash finds the marker the crashed run left, along with the report and
    // dump named by the same stamp.
    EXPECT_EQ(previous("leave"), "previous: report=crash-" + stamp + ".txt dump=crash-" + stamp + ".dmp stamp=" + stamp);
    // That report is older than the marker the run before this one left: the kill is not blamed on it.
    EXPECT_EQ(previous("clean"), "previous: report= dump= stamp=");
    // The clean run just before removed the marker again.
    EXPECT_EQ(previous("clean"), "previous: none");
}

TEST(CrashHandlerPeer, ADumpRequestAnswersZeroOnlyForADumpWritten) {
    TestFolder folder;
    const fs::path dump = folder / "asked.dmp";
    const auto exitCode = [&](const std::vector<std::string>& arguments) {
        const Ended ended = run(arguments, folder / "out.txt");
        return WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : -1;
    };

    // Three arguments after the flag are refused with exit code 1.
    EXPECT_EQ(exitCode({"--write-crash-dump", "1", "2", "3"}), 1);
    const std::string noSuchProcess = commandOutput("cat /proc/sys/kernel/pid_max");  // ids lie below it
    // A dump for a process that does not exist fails and writes nothing.
    EXPECT_EQ(exitCode({"--write-crash-dump", noSuchProcess, "0", "0", dump.string()}), 1);
    EXPECT_FALSE(fs::exists(dump));

    // A live child to take a dump of. The say("") further down lets it end.
    Peer sleeper({kChild, (folder / "state").string(), "sleep"}, Peer::Streams{true, folder / "sleeper.txt"});
    ASSERT_TRUE(sleeper.started());
    const std::string pid = std::to_string(sleeper.pid());
    // Dumping a live process answers 0 and leaves a core with mode 600, with no .part file named
    // for that pid.
    EXPECT_EQ(exitCode({"--write-crash-dump", pid, pid, "0", dump.string()}), 0);
    EXPECT_TRUE(isCore(dump));
    EXPECT_EQ(modeByStatTool(dump), "600");
    EXPECT_FALSE(fs::exists(dump.string() + ".part." + pid));
    sleeper.say("");
    EXPECT_TRUE(sleeper.waitForExit(10));
}

TEST(CrashHandler, WithoutInstallingNoCrashIsKnownAndNothingIsMarked) {
    // With the handler never installed in this process, lastRunCrashed has no answer and the
    // banner is empty.
    EXPECT_FALSE(kelvane::core::lastRunCrashed().has_value());
    EXPECT_TRUE(kelvane::core::crashDetail::banner().empty());
    kelvane::core::markCleanExit();  // nothing to remove, and no failure
}

TEST(CrashHandler, AppendFillsUpToTheLastByteAndEndsWithAZero) {
    struct Case {
        std::size_t at;
        std::string text;
        std::size_t length;
    };
    // append writes text at offset at and answers where the text ends, never past 511, so byte 511
    // is left for the zero. At 509 only "ab" fits, and at 511 or beyond nothing is written and 511
    // is returned.
    const std::vector<Case> cases = {{0, "abc", 3}, {509, "abcdef", 511}, {511, "a", 511}, {600, "a", 511}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::array<char, 512> buffer;
        buffer.fill('-');
        EXPECT_EQ(kelvane::core::crashDetail::append(buffer, c.at, c.text), c.length);
        EXPECT_EQ(buffer[c.length], '\0');
        if (c.at < 511) {
            // The stored text is the part of c.text that fits before byte 511.
            EXPECT_EQ(std::string(buffer.data() + c.at), c.text.substr(0, 511 - c.at));
        }
    }
}

}  // namespace
