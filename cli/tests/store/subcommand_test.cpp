/*
 * Checks the store subcommand parser against a table of argument lists, each expecting a kind and
 * an error code. It then checks the values the parser fills in for history and recordings filters,
 * contact fields and the recordings directory. Two further tests check that shortTime prints local
 * time to the minute, and that the usage text begins, contains and ends with fixed lines. Every
 * test calls free functions directly, with no profile or database behind them.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "kelvane/cli/store/run_subcommand.h"
#include "kelvane/cli/store/subcommand.h"

namespace kelvane::cli {
namespace {

using Kind = SubcommandKind;

// An empty error means the arguments were accepted. The kind is compared even when an error is
// expected, so the parser must set it before it finds the fault; for example, contacts drop gives
// usage with unknown-command.
struct ParseCase {
    std::vector<std::string> arguments;
    Kind kind;
    std::string error;
};

TEST(SubcommandParse, KindsAndErrorCodes) {
    // The cases pin down boundaries. Group words match case-sensitively, so Contacts gives none. A
    // help word counts only right after the group word, so history list --help is an unknown
    // option. A missing value after --limit reads as an unknown option, not a bad number.
    // --recordings-in takes the next word as its directory even when that word is recordings,
    // leaving no group.
    const std::vector<ParseCase> cases = {
        {{}, Kind::none, ""},
        {{"--user", "alice"}, Kind::none, ""},
        {{"Contacts"}, Kind::none, ""},
        {{"contacts"}, Kind::contactsList, ""},
        {{"contacts", "list", "more", "words"}, Kind::contactsList, ""},
        {{"contacts", "-h"}, Kind::usage, ""},
        {{"contacts", "add", "Ann"}, Kind::contactsAdd, "add-wants-a-name-and-a-number"},
        {{"contacts", "add", "Ann", "100", "ann@pbx", "more"}, Kind::contactsAdd, "too-many-arguments"},
        {{"contacts", "remove"}, Kind::contactsRemove, "remove-wants-one-identifier"},
        {{"contacts", "remove", ""}, Kind::contactsRemove, "remove-wants-one-identifier"},
        {{"contacts", "remove", "a", "b"}, Kind::contactsRemove, "remove-wants-one-identifier"},
        {{"contacts", "drop"}, Kind::usage, "unknown-command"},
        {{"history"}, Kind::historyList, ""},
        {{"history", "--help"}, Kind::usage, ""},
        {{"history", "list", "--help"}, Kind::historyList, "unknown-option"},
        {{"history", "--limit", "0"}, Kind::historyList, "limit-wants-a-number"},
        {{"history", "--limit", "100001"}, Kind::historyList, "limit-wants-a-number"},
        {{"history", "--limit", "5x"}, Kind::historyList, "limit-wants-a-number"},
        {{"history", "--limit", "-3"}, Kind::historyList, "limit-wants-a-number"},
        {{"history", "--limit", "99999999999999999999"}, Kind::historyList, "limit-wants-a-number"},
        {{"history", "--limit"}, Kind::historyList, "unknown-option"},
        {{"history", "--number"}, Kind::historyList, "unknown-option"},
        {{"history", "clear"}, Kind::historyClear, ""},
        {{"history", "clear", "now"}, Kind::historyClear, "clear-takes-nothing"},
        {{"history", "forget"}, Kind::historyForget, "forget-wants-one-identifier"},
        {{"recordings"}, Kind::recordingsList, ""},
        {{"recordings", "help"}, Kind::usage, ""},
        {{"recordings", "log"}, Kind::recordingsLog, ""},
        {{"recordings", "log", ""}, Kind::recordingsLog, "log-wants-one-identifier"},
        {{"recordings", "log", "a", "b"}, Kind::recordingsLog, "too-many-arguments"},
        {{"recordings", "pin"}, Kind::recordingsPin, "wants-one-identifier"},
        {{"recordings", "unpin", "a", "b"}, Kind::recordingsUnpin, "wants-one-identifier"},
        {{"recordings", "forget", ""}, Kind::recordingsForget, "forget-wants-one-identifier"},
        {{"recordings", "sweep", "now"}, Kind::recordingsSweep, "too-many-arguments"},
        {{"recordings", "--call"}, Kind::recordingsList, "unknown-option"},
        {{"recordings", "--limit", "0"}, Kind::recordingsList, "limit-wants-a-number"},
        {{"recordings", "list", "--missed"}, Kind::recordingsList, "unknown-option"},
        {{"--recordings-in", "/lib", "recordings", "forget", "r"}, Kind::recordingsForget, ""},
        {{"--recordings-in", "", "recordings", "sweep"},
         Kind::recordingsSweep,
         "recordings-in-wants-a-directory"},
        {{"--recordings-in", "/lib", "recordings", "sweep", "now"},
         Kind::recordingsSweep,
         "too-many-arguments"},
        {{"--recordings-in", "/lib", "--watch"}, Kind::none, ""},
        {{"--recordings-in", "recordings"}, Kind::none, ""},
        {{"--recordings-in", "/lib", "--recordings-in", "/lib", "recordings"}, Kind::none, ""},
    };
    for (const auto& c : cases) {
        std::string shown;
        // Each argument is bracketed so that an empty string still shows in a failure message, as
        // in [contacts][remove][].
        for (const auto& a : c.arguments) shown += "[" + a + "]";
        const Subcommand command = parseSubcommand(c.arguments);
        EXPECT_EQ(command.kind, c.kind) << shown;
        EXPECT_EQ(command.error, c.error) << shown;
    }
}

TEST(SubcommandParse, FiltersAndValues) {
    // Both --incoming and --outgoing are given to show that the later one wins. The limit 007
    // checks that leading zeros read as 7. The number key keeps only the plus sign and the digits
    // of +1 (555) 0100.
    const std::vector<std::string> history = {"history", "list",    "--missed",   "--declined", "--incoming",
                                              "--outgoing", "--limit", "007", "--number", "+1 (555) 0100"};
    const auto h = parseSubcommand(history);
    ASSERT_TRUE(h.error.empty());
    EXPECT_TRUE(h.historyQuery.missedOnly);
    EXPECT_TRUE(h.historyQuery.declinedOnly);
    EXPECT_EQ(h.historyQuery.direction, core::CallDirection::outgoing);  // the later of the two
    EXPECT_EQ(h.historyQuery.limit, 7);
    EXPECT_EQ(h.historyQuery.numberKey, "+15550100");
    // Without --limit, history defaults to 100, while recordings default to 0.
    EXPECT_EQ(parseSubcommand(std::vector<std::string>{"history"}).historyQuery.limit, 100);

    // A limit of 100000 is accepted here, while the table refuses 0 and 100001. The recordings
    // number key 0100 is kept as given, with its leading zero.
    const std::vector<std::string> recordings = {"recordings", "--deleted", "--call",  "call-3",
                                                 "--limit",    "100000",    "--number", "0100"};
    const auto r = parseSubcommand(recordings);
    ASSERT_TRUE(r.error.empty());
    EXPECT_TRUE(r.recordingsQuery.include_deleted);
    EXPECT_EQ(r.recordingsQuery.call_id, "call-3");
    EXPECT_EQ(r.recordingsQuery.limit, 100000);
    EXPECT_EQ(r.recordingsQuery.number_key, "0100");
    EXPECT_EQ(parseSubcommand(std::vector<std::string>{"recordings"}).recordingsQuery.limit, 0);

    const std::vector<std::string> add = {"contacts", "add", "Ann Lee", "+44 20", "ann@pbx.example"};
    const auto a = parseSubcommand(add);
    EXPECT_EQ(a.name, "Ann Lee");
    EXPECT_EQ(a.number, "+44 20");
    EXPECT_EQ(a.address, "ann@pbx.example");
    EXPECT_EQ(parseSubcommand(std::vector<std::string>{"recordings", "log", "rec-1"}).identifier, "rec-1");
    const auto in =
        parseSubcommand(std::vector<std::string>{"--recordings-in", "/lib", "recordings", "sweep"});
    EXPECT_EQ(in.recordingsIn, "/lib");
    // Without the option, recordingsIn stays empty.
    EXPECT_EQ(parseSubcommand(std::vector<std::string>{"recordings", "sweep"}).recordingsIn, "");
}

TEST(SubcommandParse, ShortTimeIsLocalMinutes) {
    // tm_year counts from 1900 and tm_mon from 0, so this is 9 March 2024 at 14:05:59 local time;
    // tm_isdst -1 lets mktime decide daylight saving itself.
    std::tm parts{};
    parts.tm_year = 2024 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 9;
    parts.tm_hour = 14;
    parts.tm_min = 5;
    parts.tm_sec = 59;
    parts.tm_isdst = -1;
    const auto time = std::chrono::system_clock::from_time_t(std::mktime(&parts));
    // The expected 14:05 shows that seconds are cut off, not rounded up to 14:06.
    EXPECT_EQ(shortTime(time), "2024-03-09 14:05");
}

TEST(SubcommandParse, UsageEndsWithTheExitCodes) {
    const auto usage = subcommandUsage();
    EXPECT_TRUE(usage.starts_with("Usage: kelvane-cli contacts [list]\n"));
    EXPECT_TRUE(usage.ends_with("Exit codes: 0 done, 1 usage, 2 the store would not answer.\n"));
    // The usage text must match these bytes exactly, including the multi-byte characters in this
    // line, so rewording the usage breaks this test.
    EXPECT_NE(usage.find("and \xE2\x80\x94 outgoing \xE2\x80\x94 what was actually dialled."), std::string::npos);
    EXPECT_NE(usage.find("\n  kelvane-cli --recordings-in <dir> recordings forget <id>\n"),
              std::string::npos);
}

}  // namespace
}  // namespace kelvane::cli
