/*
 * Starts the built program as a child process and checks what it prints and the status it exits
 * with. It covers help and version output, each way reading the command line can fail, and how a
 * leading subcommand name is told apart from an ordinary run. Help output is compared byte for
 * byte with a fixture copy of the usage. Failure cases run a few at a time through runEach. The
 * subcommand test points KELVANE_PROFILE at a temporary directory so the program's database and
 * settings stay inside it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/cli/store/subcommand.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/tree_paths.h"
#include "program_process.h"
#include "store_test_support.h"

namespace kelvane::cli {
namespace {

using testing::runCli;
using testing::runEach;

// A copy of the run usage kept apart from the program's own, so a slip in either shows.
std::string usageCopy() {
    // Read in binary mode and whole through rdbuf, so the bytes are compared exactly, UTF-8
    // included.
    std::ifstream file(std::string(KELVANE_CLI_FIXTURES) + "/run_usage.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(CliProgram, HelpPrintsTheRunUsageByteForByte) {
    const std::string usage = usageCopy();
    // Guards against an empty or missing fixture. An unopened file reads as an empty string, which
    // would let a program that prints nothing pass.
    ASSERT_GT(usage.size(), 2000u);
    for (const std::string help : {"--help", "-h"}) {
        const auto run = runCli({help});
        EXPECT_EQ(run.out, usage) << help;
        EXPECT_EQ(run.err, "") << help;
        EXPECT_EQ(run.status, 0) << help;
    }
    EXPECT_NE(usage.find("  --log-level <0-4>      SIP stack log verbosity (default 0)\n"), std::string::npos);
    EXPECT_NE(usage.find("again \xE2\x80\x94\n"), std::string::npos);  // the em dash, in UTF-8
}

TEST(CliProgram, VersionPrintsTheSystemVersion) {
    // --bogus after --version is never read, so the run ends with 0. Compare the late --version
    // below, which exits with 1.
    const auto run = runCli({"--version", "--bogus"});
    EXPECT_EQ(run.out, "kelvane-cli 1.1.7\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

struct Case {
    std::vector<std::string> arguments;
    std::string err;
    // 1 is the exit status of every failure here. Only the case that starts with -h sets 0.
    bool usage = false;  // the run usage follows on standard output
    int status = 1;
};

TEST(CliProgram, EveryReadingFailureHasItsMessageAndStatus) {
    const std::vector<Case> cases = {
        {{"--bogus"}, "Unknown option: --bogus\n\n", true},
        {{"--user", "alice", "--Domain", "x"}, "Unknown option: --Domain\n\n", true},
        {{"--domain=pbx.example"}, "Unknown option: --domain=pbx.example\n\n", true},
        {{"--us", "alice"}, "Unknown option: --us\n\n", true},
        {{"-hv"}, "Unknown option: -hv\n\n", true},
        {{""}, "Unknown option: \n\n", true},
        {{"--domain"}, "Missing value after --domain\n"},
        {{"--user", ""}, "Missing value after --user\n"},
        {{"--transport"}, "Missing value after --transport\n"},
        {{"--call", ""}, "Missing value after --call\n"},
        {{"--account"}, "Missing value after --account\n"},
        {{"--recordings-in"}, "--recordings-in needs a directory\n"},
        {{"--recordings-in", ""}, "--recordings-in needs a directory\n"},
        {{"--timeout"}, "Expected a number after --timeout\n"},
        {{"--expiry", ""}, "Expected a number after --expiry\n"},
        {{"--port", "-1"}, "Expected a number after --port\n"},
        {{"--port", "5060x"}, "Expected a number after --port\n"},
        {{"--port", " 5060"}, "Expected a number after --port\n"},
        {{"--port", "+5060"}, "Expected a number after --port\n"},
        {{"--timeout", "1.5"}, "Expected a number after --timeout\n"},
        {{"--log-level", "4294967296"}, "Expected a number after --log-level\n"},
        {{"--expiry", "99999999999999999999999"}, "Expected a number after --expiry\n"},
        {{"--port", "0"}, "Port out of range: 0\n"},
        {{"--port", "65536"}, "Port out of range: 65536\n"},
        {{"--port", "4294967295"}, "Port out of range: 4294967295\n"},
        {{"--transport", "sctp"}, "Unknown transport: sctp (expected udp, tcp or tls)\n"},
        {{"--transport", "UDP"}, "Unknown transport: UDP (expected udp, tcp or tls)\n"},
        {{"--call", std::string(1025, '1')}, "Too long: --call takes at most 1024 bytes\n"},
        {{"--transfer-to", std::string(65536, 'u')}, "Too long: --transfer-to takes at most 1024 bytes\n"},
        // The first error ends the reading: what follows is never looked at.
        {{"--port", "0", "--bogus"}, "Port out of range: 0\n"},
        // Help or version later on still stops the reading, but only first do they end well.
        {{"--user", "bob", "--help"}, "", true},
        {{"--user", "bob", "-h"}, "", true},
        {{"-h", "--bogus"}, "", true, 0},
    };
    const std::string usage = usageCopy();
    // runEach returns results in case order, so runs[i] matches cases[i] even though up to four
    // run at once.
    const auto runs = runEach(cases, [](const Case& c) { return c.arguments; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        const auto& run = runs[i];
        std::string shown;
        for (const auto& a : c.arguments) shown += "[" + a + "] ";
        EXPECT_EQ(run.err, c.err) << shown;
        EXPECT_EQ(run.out, c.usage ? usage : "") << shown;
        EXPECT_EQ(run.status, c.status) << shown;
    }
    // A --version after another option still prints the version but exits with 1, like the late
    // --help cases above.
    const auto late = runCli({"--user", "bob", "--version"});
    EXPECT_EQ(late.out, "kelvane-cli 1.1.7\n");
    EXPECT_EQ(late.status, 1);
}

TEST(CliProgram, SubcommandsAreToldFromARun) {
    // The program's own database and settings document live in a profile of the test's.
    const storage::testing::TempDir profile;
    ASSERT_FALSE(profile.path().empty());
    ::setenv("KELVANE_PROFILE", profile.path().c_str(), 1);
    // contacts reports an unknown command, while history and recordings report an unknown option.
    // All three print the shared subcommand usage on standard error and exit with 1.
    for (const auto& [name, code] : std::vector<std::pair<std::string, std::string>>{
             {"contacts", "unknown-command"}, {"history", "unknown-option"}, {"recordings", "unknown-option"}}) {
        const auto run = runCli({name, "--bogus"});
        EXPECT_EQ(run.out, "") << name;
        EXPECT_EQ(run.err, "kelvane-cli: " + code + "\n\n" + std::string(subcommandUsage())) << name;
        EXPECT_EQ(run.status, 1) << name;
    }
    // A leading --recordings-in names the library and still makes a subcommand; without a directory it is a
    // usage error.
    const auto library = profile.path() / "elsewhere";
    {
        // The recording is saved directly through the store before any run. The store sits in its
        // own scope, so it is gone before the program opens the same database file.
        storage::SqliteStore store;
        ASSERT_EQ(store.open(storage::defaultDatabaseFile()), core::StoreStatus::ok);
        core::Recording r;
        r.id = "rec-a";
        r.started_at = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        r.file_path = "2024/03/rec-a.mp3";
        ASSERT_EQ(store.save(r), core::StoreStatus::ok);
    }
    std::filesystem::create_directories(library / "2024/03");
    std::ofstream(library / "2024/03/rec-a.mp3") << "mp3";
    // An empty --recordings-in before a subcommand is a usage error with its own code. In a run,
    // the same input gives "--recordings-in needs a directory".
    const auto noDirectory = runCli({"--recordings-in", "", "recordings", "forget", "rec-a"});
    EXPECT_EQ(noDirectory.err,
              "kelvane-cli: recordings-in-wants-a-directory\n\n" + std::string(subcommandUsage()));
    EXPECT_EQ(noDirectory.status, 1);
    // The stored file path is relative, so forgetting the recording deletes the file under the
    // named library directory. The check below confirms the file is gone.
    const auto forgot = runCli({"--recordings-in", library.string(), "recordings", "forget", "rec-a"});
    EXPECT_EQ(forgot.out, "forgot rec-a, 1 file deleted\n") << forgot.err;
    EXPECT_EQ(forgot.status, 0);
    EXPECT_FALSE(std::filesystem::exists(library / "2024/03/rec-a.mp3"));

    EXPECT_EQ(runCli({"contacts", "add", "Ann", "100"}).status, 0);
    const auto listed = runCli({"contacts"});
    EXPECT_TRUE(listed.out.ends_with("\tAnn\t100\n1 contact\n")) << listed.out;
    EXPECT_EQ(listed.status, 0);
    ::unsetenv("KELVANE_PROFILE");

    // A subcommand name counts only when it comes first, or after a leading --recordings-in. After
    // --watch it is an unknown option of a run.
    const auto notFirst = runCli({"--watch", "contacts"});
    EXPECT_EQ(notFirst.err, "Unknown option: contacts\n\n");
}

}  // namespace
}  // namespace kelvane::cli
