/*
 * Tests how an EngineHost is built from its folders, stored settings and environment. They cover
 * which paths hold the database, log and recordings, and how stored settings become call and
 * retention policies. They also check when a configuration document replaces the settings file and
 * how the log level is chosen. Finally they check how unreadable settings, a newer database and a
 * refused recording are reported. Every test starts from HostFixture's temporary profile, builds
 * hosts with makeHost, and reads the log file to check what was said.
 */
#include <cstdlib>

#include "host/host_fixture.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "media_samples.h"

namespace kelvane::plugins::kelvane::testing {
namespace {

using core::LogLevel;
using media::testing::writeMp3;

// Adds nothing to HostFixture; it only names this group of tests.
class EngineHostSetUp : public HostFixture {};

TEST_F(EngineHostSetUp, GivenPathsHoldTheDatabaseRecordingsAndLogAndEmptyOnesThoseOfTheProfile) {
    prepareDatabase(data_);
    // The profile's own data folder gets tables too, so the second host, built with empty paths,
    // also has a store to recover into.
    prepareDatabase(core::dataDirectory());
    {
        // Scoped so this host is destroyed before the second one is built over the profile.
        auto host = makeHost();
        EXPECT_TRUE(std::filesystem::exists(data_ / "kelvane.db"));
        core::Logger::instance().log(LogLevel::info, "test", "into the data folder");
        EXPECT_NE(log().find("into the data folder"), std::string::npos);
        // A recording on disk with no row yet, so recover must find exactly this one.
        const auto mp3 = data_ / "recordings" / "2026" / "01" / "02" / "left-behind.mp3";
        std::filesystem::create_directories(mp3.parent_path());
        writeMp3(mp3, 16000, 2, 1600);
        EXPECT_EQ(host->library->recover().found, 1u);
    }
    // Clears the logger's sink left by the first host before another host sets up its logging.
    core::Logger::instance().setSink(nullptr);

    // Empty config and data paths make the host fall back to the profile's folders, which is why
    // the log lands in defaultLogFile() and the recording is found under recordingsDirectory().
    EngineHost host(true, std::nullopt, {}, {}, "en", {});
    core::Logger::instance().log(LogLevel::info, "test", "into the profile");
    EXPECT_NE(readText(core::defaultLogFile()).find("into the profile"), std::string::npos);
    const auto mp3 = core::recordingsDirectory() / "2026" / "01" / "03" / "elsewhere.mp3";
    std::filesystem::create_directories(mp3.parent_path());
    writeMp3(mp3, 16000, 2, 1600);
    EXPECT_EQ(host.library->recover().found, 1u);
}

// Two accounts: line-1 with SIP INFO DTMF and auto-answer after 3 s, and line-2 for bob. Adds a
// recording group whose four numbers the host must hand on unchanged as the library's retention
// policy.
core::StoredConfiguration withAccountsAndGroups() {
    core::StoredConfiguration settings;
    core::AccountConfig first = aliceAt(5070);
    first.dtmfTransport = core::DtmfTransport::sipInfo;
    first.autoAnswer = true;
    first.autoAnswerAfterSeconds = std::chrono::seconds(3);
    core::AccountConfig second = aliceAt(5080);
    second.id = "line-2";
    second.username = "bob";
    settings.accounts = {first, second};
    core::RecordingSettings recording;
    recording.maxAgeDays = 30;
    recording.maxSizeMegabytes = 2000;
    recording.dropStemsAfterDays = 7;
    recording.freeSpaceFloorMegabytes = 800;
    // A group is stored as text under its owner's name, and the key and the entry's first element
    // both carry that name.
    settings.owned["recording"] = {"recording", core::asText(recording)};
    return settings;
}

TEST_F(EngineHostSetUp, PassesItsPoliciesAndEachAccountsCallPolicy) {
    const auto settings = withAccountsAndGroups();
    writeSettings(settings);
    auto host = makeHost();

    ASSERT_EQ(host->storedConfiguration.accounts.size(), 2u);
    // The stored settings set no global call values, so these are the host's own: 60 s to ring, 16
    // calls, 300000 ms (five minutes) to transfer, and RFC 2833 DTMF.
    core::CallPolicy calls;
    calls.ringTimeout = std::chrono::milliseconds(60000);
    calls.maxCalls = 16;
    calls.transferTimeout = std::chrono::milliseconds(300000);
    calls.dtmf = core::DtmfTransport::rfc2833;
    EXPECT_EQ(host->callController->policy(), calls);
    // Each account gets the policy derived from its own settings, so line-1's SIP INFO DTMF and
    // auto-answer must show up only for line-1.
    for (const auto& account : settings.accounts)
        EXPECT_EQ(host->callController->accountPolicy(account.id), core::callPolicyFor(account)) << account.id;
    EXPECT_EQ(host->library->policy(), (core::RetentionPolicy{30, 2000, 7, 800}));
    EXPECT_EQ(host->accountById("line-2")->username, "bob");
    // An id no account has yields null, not an error.
    EXPECT_EQ(host->accountById("line-3"), nullptr);
}

// A document bound with every hook but one: the settings file of the configuration folder is read.
TEST_F(EngineHostSetUp, ADocumentMissingAHookReadsTheSettingsFile) {
    // The settings file holds two accounts and the document one, so the account count tells which
    // source the host read.
    writeSettings(withAccountsAndGroups());
    core::StoredConfiguration inDocument;
    inDocument.accounts = {aliceAt(5090)};
    inDocument.accounts[0].id = "from-the-document";
    const auto sections = core::ConfigStore::writeSections(inDocument, core::defaultConfigLayout());
    // Builds a fresh document each time. Its read hook returns the section for the asked owner, or
    // an empty string for an owner with none. The other hooks do nothing, and save reports
    // success.
    auto whole = [&] {
        core::ConfigDocument document;
        document.read = [sections](std::string_view owner) {
            for (const auto& [name, text] : sections)
                if (name == owner) return text;
            return std::string();
        };
        document.write = [](std::string_view, const std::string&) {};
        document.remove = [](std::string_view) {};
        document.save = [] { return true; };
        return document;
    };
    {
        auto host = makeHost(std::nullopt, whole());
        ASSERT_EQ(host->storedConfiguration.accounts.size(), 1u);
        EXPECT_EQ(host->storedConfiguration.accounts[0].id, "from-the-document");
    }
    // Taking away any one of the four hooks makes the host ignore the document and read the
    // settings file: two accounts, line-1 first.
    for (int missing = 0; missing < 4; ++missing) {
        core::ConfigDocument document = whole();
        if (missing == 0) document.read = nullptr;
        if (missing == 1) document.write = nullptr;
        if (missing == 2) document.remove = nullptr;
        if (missing == 3) document.save = nullptr;
        auto host = makeHost(std::nullopt, std::move(document));
        ASSERT_EQ(host->storedConfiguration.accounts.size(), 2u) << "hook " << missing;
        EXPECT_EQ(host->storedConfiguration.accounts[0].id, "line-1");
    }
}

TEST_F(EngineHostSetUp, AnExplicitLevelWinsOverTheEnvironmentWhichWinsOverTheSettings) {
    core::StoredConfiguration settings;
    core::DiagnosticsSettings diagnostics;
    diagnostics.level = LogLevel::trace;
    settings.owned["diagnostics"] = {"diagnostics", core::asText(diagnostics)};
    writeSettings(settings);
    struct Case {
        std::optional<LogLevel> given;
        const char* environment;
        LogLevel expected;
    };
    // The settings say trace. An explicit error beats the environment's debug, and the
    // environment's debug beats trace. A value that is no level, or no variable at all, leaves the
    // settings' trace.
    const Case cases[] = {
        {LogLevel::error, "debug", LogLevel::error},
        {std::nullopt, "debug", LogLevel::debug},
        {std::nullopt, "nonsense", LogLevel::trace},
        {std::nullopt, nullptr, LogLevel::trace},
    };
    for (const auto& c : cases) {
        // Set or cleared before each host is built, since the level is decided while the host is
        // constructed.
        if (c.environment != nullptr)
            ::setenv("KELVANE_LOG_LEVEL", c.environment, 1);
        else
            ::unsetenv("KELVANE_LOG_LEVEL");
        auto host = makeHost(c.given);
        EXPECT_EQ(core::Logger::instance().level(), c.expected) << (c.environment ? c.environment : "(unset)");
    }
}

TEST_F(EngineHostSetUp, ANewerDatabaseGivesOneWarningAndNoStore) {
    // Uses the sqlite3 tool to mark the database with a schema version far beyond any the store
    // knows.
    commandOutput("sqlite3 '" + (data_ / "kelvane.db").string() + "' 'PRAGMA user_version = 9999;'");

    auto host = makeHost();
    const std::string text = log();
    const auto at = text.find("recordings will not be listed: unsupported-schema (");
    ASSERT_NE(at, std::string::npos) << text;
    // Searching again from just past the first hit finds nothing, so the warning is logged only
    // once.
    EXPECT_EQ(text.find("recordings will not be listed", at + 1), std::string::npos);
    // The library runs without rows.
    EXPECT_EQ(host->library->recover().status, core::StoreStatus::unavailable);
}

TEST_F(EngineHostSetUp, UnreadableSettingsAreMovedAsideNeverOverAnEarlierCopy) {
    // Two bad files in turn: text that is not JSON, then JSON with a schema version the host does
    // not support. Each host moves its file aside under a name of its own.
    writeText(config_ / "settings.json", "{ this is not json");
    makeHost();
    writeText(config_ / "settings.json", "{\"schemaVersion\": 99}");
    makeHost();

    // filesIn sorts by name, so the copy of the malformed file comes first.
    const auto kept = filesIn(config_, "settings.json.unreadable.");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(config_ / "settings.json"));
    EXPECT_EQ(readText(kept[0]), "{ this is not json");
    EXPECT_EQ(readText(kept[1]), "{\"schemaVersion\": 99}");
    // The name ends in a 16-character stamp with 'T' at index 8 and 'Z' last, so two copies made
    // in one run get different names.
    const std::string stamp = kept[0].filename().string().substr(std::string("settings.json.unreadable.").size());
    EXPECT_EQ(stamp.size(), 16u);
    EXPECT_EQ(stamp[8], 'T');
    EXPECT_EQ(stamp.back(), 'Z');
    const std::string text = log();
    EXPECT_NE(text.find("the settings could not be read (malformed); they are kept as " + kept[0].string()),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("(unsupported-schema)"), std::string::npos);

    // A missing file is no reason to keep anything.
    makeHost();
    EXPECT_EQ(filesIn(config_, "settings.json.unreadable.").size(), 2u);
}

TEST_F(EngineHostSetUp, AnUnreadableDocumentIsCopiedAsideAndStaysForTheContainer) {
    const auto documentFile = config_ / "container.json";
    writeText(documentFile, "the container's own document");
    core::ConfigDocument document;
    // Only the section owned by kelvane comes back, and it is not valid JSON, so the host must
    // treat the document as unreadable.
    document.read = [](std::string_view owner) { return owner == "kelvane" ? std::string("[broken") : std::string(); };
    document.write = [](std::string_view, const std::string&) {};
    document.remove = [](std::string_view) {};
    document.save = [] { return true; };
    // path names the container's file: the host copies that file aside but must leave the original
    // in place for the container.
    document.path = documentFile;
    makeHost(std::nullopt, document);

    const auto kept = filesIn(config_, "container.json.unreadable.");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readText(kept[0]), "the container's own document");
    EXPECT_EQ(readText(documentFile), "the container's own document");

    // A copy that cannot be made is an error, and nothing goes.
    document.path = config_ / "no-such-document.json";
    makeHost(std::nullopt, document);
    EXPECT_NE(log().find("could not be kept aside"), std::string::npos);
    // Still only the original and the copy made earlier, since filesIn matches both names by
    // prefix: a failed copy adds nothing and removes nothing.
    EXPECT_EQ(filesIn(config_, "container.json").size(), 2u);
}

TEST_F(EngineHostSetUp, StartRecordingRefusedForLackOfRoomWarnsAndTellsOnce) {
    auto host = makeHost();
    std::vector<std::pair<std::string, core::EncoderStatus>> refusals;
    host->setRecordingRefusalListener(
        [&](const std::string& call, core::EncoderStatus status) { refusals.emplace_back(call, status); });
    // A floor no disk reaches.
    host->applyRetention({0, 0, 0, 2000000000});
    // With that floor the start is refused, so the listener hears the call id with noRoom, once.
    host->startRecording("call-7");

    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0], std::make_pair(std::string("call-7"), core::EncoderStatus::noRoom));
    const std::string text = log();
    const auto at = text.find("the recording would not start: no-room");
    ASSERT_NE(at, std::string::npos) << text;
    // The warning names the call after its message text.
    EXPECT_NE(text.find("call=call-7", at), std::string::npos);
}

}  // namespace
}  // namespace kelvane::plugins::kelvane::testing
