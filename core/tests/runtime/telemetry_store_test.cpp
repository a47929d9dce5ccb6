/*
 * Tests TelemetryStore and ProgressStore, each of which keeps a small JSON state file. StateFiles
 * gives each test its own folder and captures log lines at debug level, so a test can check both
 * the files left behind and whether anything was logged. Telemetry files are read member by
 * member, a file without a valid instanceId is set aside and replaced, every change rewrites the
 * whole file in key order with owner-only mode, counters stop at a ceiling and server kinds are
 * capped. Progress codes are kept sorted and once each up to a limit, and an unreadable progress
 * file starts empty with one log line.
 */
#include "kelvane/core/runtime/telemetry_store.h"

#include <gtest/gtest.h>

#include <memory>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/progress_store.h"
#include "kelvane/core/runtime/text.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;
using TelemetryStoreClock = std::chrono::system_clock;

// A lower-case identifier that isUuid accepts, so files built by withId count as valid.
constexpr char kId[] = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";

class StateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Debug level, so that the debug line logged when a telemetry file is set aside is
        // captured.
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(lines);
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }
    fs::path telemetry() const { return folder / "telemetry.json"; }
    fs::path progress() const { return folder / "progress.json"; }
    // Sorted, so comparisons don't depend on directory order.
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Builds an object with kId first and the given members after a comma; empty members give the
    // id alone.
    std::string withId(const std::string& members) const {
        return std::string(R"({"instanceId":")") + kId + "\"" + (members.empty() ? "" : "," + members) + "}";
    }

    TestFolder folder;
    std::shared_ptr<testing::LineCatcher> lines = std::make_shared<testing::LineCatcher>();
};

// Each member is checked on its own: a wrong type or range leaves just that member at its default,
// keeps the rest and the id, logs nothing and makes no other file.
TEST_F(StateFiles, TelemetryFileIsReadMemberByMember) {
    // Negative and fractional counters become 0 and 5000000000 stops at kMostCounted; non-string
    // servers are skipped, duplicates kept and the list cut at eight; lastAccepted must be a JSON
    // integer, negatives allowed, and a 20-digit value is rejected.
    struct Case {
        std::string file;
        std::uint64_t calls;
        std::uint64_t captures;
        std::vector<std::string> servers;
        std::int64_t lastAccepted;
        std::string noticeSeen;
    } cases[] = {
        {withId(R"("counters":{"calls":-3,"captures":2.5})"), 0, 0, {}, 0, ""},
        {withId(R"("counters":{"calls":5000000000,"captures":"7"})"), kMostCounted, 0, {}, 0, ""},
        {withId(R"("counters":[1,2],"noticeSeen":3,"sipServers":"asterisk")"), 0, 0, {}, 0, ""},
        {withId(R"("sipServers":["a","b",1,"c","d","e","f","g","h","i","j"])"),
         0, 0, {"a", "b", "c", "d", "e", "f", "g", "h"}, 0, ""},
        {withId(R"("sipServers":["a","a"],"noticeSeen":"2")"), 0, 0, {"a", "a"}, 0, "2"},
        {withId(R"("lastAccepted":1.5)"), 0, 0, {}, 0, ""},
        {withId(R"("lastAccepted":1700000000)"), 0, 0, {}, 1700000000, ""},
        {withId(R"("lastAccepted":-60)"), 0, 0, {}, -60, ""},
        {withId(R"("lastAccepted":99999999999999999999)"), 0, 0, {}, 0, ""},  // not an integer for JSON
        {withId(R"("counters":{"calls":12,"captures":3},"lastAccepted":"1700000000")"), 12, 3, {}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        writeText(telemetry(), c.file);
        const TelemetryState state = TelemetryStore(telemetry()).state();
        EXPECT_EQ(state.instanceId, kId);
        EXPECT_EQ(state.counters, (TelemetryCounters{c.calls, c.captures}));
        EXPECT_EQ(state.sipServers, c.servers);
        // lastAccepted is whole seconds since the epoch; a missing or rejected value gives the
        // epoch itself.
        EXPECT_EQ(state.lastAccepted, TelemetryStoreClock::time_point(seconds(c.lastAccepted)));
        EXPECT_EQ(state.noticeSeen, c.noticeSeen);
    }
    EXPECT_TRUE(lines->lines.empty());
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"telemetry.json"});
}

// Any file without a valid lower-case instanceId, including upper case, a number, a missing id, a
// non-object, unparsable and empty text, starts with a new id and empty state even when other
// members were valid.
TEST_F(StateFiles, AFileWithoutAValidIdentifierStartsAgainAndIsKeptAside) {
    const std::string cases[] = {
        R"({"instanceId":"0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0","counters":{"calls":5},"noticeSeen":"2"})",
        R"({"instanceId":42,"lastAccepted":1700000000})",
        R"({"counters":{"calls":5}})",
        R"(["not","an","object"])",
        "not json at all",
        "",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        // The folder is emptied so the name check sees only this case's two files.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        writeText(telemetry(), text);
        // Cleared so the count covers only this case's lines.
        lines->lines.clear();

        const TelemetryState state = TelemetryStore(telemetry()).state();
        EXPECT_TRUE(isUuid(state.instanceId)) << state.instanceId;
        EXPECT_EQ(state.counters, TelemetryCounters{});
        EXPECT_TRUE(state.sipServers.empty());
        EXPECT_EQ(state.lastAccepted, TelemetryStoreClock::time_point{});
        EXPECT_EQ(state.noticeSeen, "");
        ASSERT_EQ(lines->lines.size(), 1u);
        EXPECT_EQ(lines->lines[0].level, LogLevel::debug);
        EXPECT_EQ(lines->lines[0].source, "telemetry");
        EXPECT_EQ(lines->lines[0].message, "the telemetry file could not be read; starting again");

        // The old file stands beside the new one, as it was.
        const auto names = namesInFolder();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0], "telemetry.json");
        // Only the prefix "telemetry.json.unreadable." is checked, since the rest of the name is
        // not fixed by the test.
        EXPECT_EQ(names[1].rfind("telemetry.json.unreadable.", 0), 0u) << names[1];
        EXPECT_EQ(readText(folder / names[1]), text);
        // The replacement is written at once, so a second store reads the same new id.
        EXPECT_EQ(TelemetryStore(telemetry()).instanceId(), state.instanceId);
    }
}

// A missing file, parent folders included, is created with a new id and mode 600 and nothing is
// logged; a second store reads the same id back.
TEST_F(StateFiles, AMissingFileIsMadeWithoutAWord) {
    const fs::path nested = folder / "state" / "deeper" / "telemetry.json";
    const std::string id = TelemetryStore(nested).instanceId();
    EXPECT_TRUE(isUuid(id)) << id;
    EXPECT_TRUE(lines->lines.empty());
    EXPECT_EQ(TelemetryStore(nested).instanceId(), id);
    EXPECT_EQ(modeByStatTool(nested), "600");
}

// Opening a valid file rewrites it at once: keys sorted, two-space indent, trailing newline, the
// unknown "extra" member dropped and mode 644 narrowed to 600.
TEST_F(StateFiles, TheTelemetryFileIsWrittenWholeInKeyOrderOwnerOnly) {
    writeText(telemetry(), std::string(R"({"sipServers":["asterisk/18.2"],"noticeSeen":"2","lastAccepted":1700000000,)") +
                               R"("instanceId":")" + kId + R"(","counters":{"captures":1,"calls":7},"extra":true})");
    ::chmod(telemetry().c_str(), 0644);
    TelemetryStore store(telemetry());
    const std::string expected = std::string("{\n"
                                             "  \"counters\": {\n"
                                             "    \"calls\": 7,\n"
                                             "    \"captures\": 1\n"
                                             "  },\n"
                                             "  \"instanceId\": \"") +
                                 kId +
                                 "\",\n"
                                 "  \"lastAccepted\": 1700000000,\n"
                                 "  \"noticeSeen\": \"2\",\n"
                                 "  \"sipServers\": [\n"
                                 "    \"asterisk/18.2\"\n"
                                 "  ]\n"
                                 "}\n";
    EXPECT_EQ(readText(telemetry()), expected);
    EXPECT_EQ(modeByStatTool(telemetry()), "600");

    // Sub-second parts are dropped; an empty list stays a list.
    store.forgetCounters();
    // Both counters are already 0 after forgetCounters, which also empties the server list; the
    // 900 ms are dropped, leaving 1700000100.
    store.accepted({}, TelemetryStoreClock::time_point(seconds(1700000100) + std::chrono::milliseconds(900)));
    store.noteNoticeSeen("3");
    const std::string after = std::string("{\n"
                                          "  \"counters\": {\n"
                                          "    \"calls\": 0,\n"
                                          "    \"captures\": 0\n"
                                          "  },\n"
                                          "  \"instanceId\": \"") +
                              kId +
                              "\",\n"
                              "  \"lastAccepted\": 1700000100,\n"
                              "  \"noticeSeen\": \"3\",\n"
                              "  \"sipServers\": []\n"
                              "}\n";
    // Each of the three calls rewrote the file, and the last write holds all their effects.
    EXPECT_EQ(readText(telemetry()), after);
    EXPECT_EQ(TelemetryStore(telemetry()).state().lastAccepted, TelemetryStoreClock::time_point(seconds(1700000100)));
    EXPECT_EQ(modeByStatTool(telemetry()), "600");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"telemetry.json"});  // no ".new" left behind
}

TEST_F(StateFiles, CountersStopAtTheirCeilingAndAcceptanceTakesOffWhatWasSent) {
    writeText(telemetry(), withId(R"("counters":{"calls":1000000000,"captures":4},"sipServers":["x"])"));
    TelemetryStore store(telemetry());
    // The file is removed so the test can see countCall write it again although the count could
    // not grow.
    fs::remove(telemetry());
    store.countCall();  // stays at the ceiling, still written
    ASSERT_TRUE(fs::exists(telemetry()));
    EXPECT_EQ(store.state().counters.calls, kMostCounted);
    store.countCapture();
    EXPECT_EQ(store.state().counters.captures, 5u);

    // The first number comes off calls and the second off captures, stopping at 0: kMostCounted -
    // 3 for calls, and 5 - 9 gives 0 for captures; the server list is untouched.
    store.accepted({3, 9}, TelemetryStoreClock::time_point(seconds(1700000000)));
    const TelemetryState state = TelemetryStore(telemetry()).state();
    EXPECT_EQ(state.counters, (TelemetryCounters{kMostCounted - 3, 0}));
    EXPECT_EQ(state.lastAccepted, TelemetryStoreClock::time_point(seconds(1700000000)));
    EXPECT_EQ(state.sipServers, std::vector<std::string>{"x"});
}

TEST_F(StateFiles, ServerKindsAreKeptOnceAndAtMostEight) {
    TelemetryStore store(telemetry());
    // Eight distinct kinds fill the list.
    for (const char* kind : {"a", "b", "c", "d", "e", "f", "g", "h"}) store.sawServer(kind);
    fs::remove(telemetry());
    store.sawServer("i");  // a ninth
    store.sawServer("a");  // known
    // An empty kind is ignored as well.
    store.sawServer("");
    EXPECT_FALSE(fs::exists(telemetry()));  // nothing changed, nothing written
    EXPECT_EQ(store.state().sipServers, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));

    // forgetCounters also empties the list, so a new kind fits again.
    store.forgetCounters();
    store.sawServer("asterisk/18");
    EXPECT_EQ(TelemetryStore(telemetry()).state().sipServers, std::vector<std::string>{"asterisk/18"});
}

TEST_F(StateFiles, ProgressFileKeepsCodesInOrderUpToItsLimit) {
    ProgressStore store(progress());
    EXPECT_FALSE(fs::exists(progress()));  // reading never writes
    store.note("second");
    store.note("first");
    store.note("");
    // Codes are kept sorted, the empty code is ignored, and the file is rewritten after each new
    // code.
    EXPECT_EQ(readText(progress()), "{\n  \"done\": [\n    \"first\",\n    \"second\"\n  ]\n}\n");
    EXPECT_EQ(modeByStatTool(progress()), "600");
    EXPECT_TRUE(store.done("first"));
    EXPECT_FALSE(store.done("third"));

    fs::remove(progress());
    store.note("first");  // known: not written again
    EXPECT_FALSE(fs::exists(progress()));

    // 600 more codes go past kMostCodes; the last one noted is not kept, so once the limit is
    // reached later codes are refused rather than pushing out older ones.
    for (int i = 0; i < 600; ++i) store.note("code-" + std::to_string(1000 + i));
    EXPECT_EQ(store.all().size(), ProgressStore::kMostCodes);
    EXPECT_FALSE(store.done("code-1599"));
    // A store reopened from the file holds the same codes.
    EXPECT_EQ(ProgressStore(progress()).all(), store.all());
    EXPECT_TRUE(lines->lines.empty());
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"progress.json"}));
}

TEST_F(StateFiles, AnUnreadableProgressFileStartsEmptyWithALine) {
    // A "done" that is not an array, a missing "done", a non-object and truncated text each give
    // an empty store and one line from "progress".
    for (const char* text : {R"({"done":"first"})", R"({"other":[]})", "[1]", "{"}) {
        SCOPED_TRACE(text);
        writeText(progress(), text);
        lines->lines.clear();
        EXPECT_TRUE(ProgressStore(progress()).all().empty());
        ASSERT_EQ(lines->lines.size(), 1u);
        EXPECT_EQ(lines->lines[0].source, "progress");
        EXPECT_EQ(lines->lines[0].message, "the progress file could not be read; starting again");
    }
    // Non-string and empty entries are skipped and the rest come back sorted.
    writeText(progress(), R"({"done":["b","",7,"a"]})");
    EXPECT_EQ(ProgressStore(progress()).all(), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace kelvane::core
