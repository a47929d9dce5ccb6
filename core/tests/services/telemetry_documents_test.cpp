/*
 * Checks the JSON documents sent as usage and feedback reports, and the files attached to
 * feedback. The report tests parse the asJson output with nlohmann::json and compare key lists.
 * The attachment tests write a log and crash files into a temporary folder, set their modification
 * times and check which files attachmentsFor picks and how it filters their content.
 */
#include "kelvane/core/services/telemetry_documents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kelvane/core/runtime/logging.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The keys come out sorted because nlohmann::json keeps objects in an ordered map by default, so
// every expected list is written alphabetically.
std::vector<std::string> telemetryDocumentsKeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Fills every field a usage report sends, with the counters calls 3 and captures 1 and one SIP
// server kind.
UsageReport filledReport() {
    UsageReport report;
    report.uniqueId = "u";
    report.version = "1.1.7-linux";
    report.language = "de";
    report.instanceId = "i";
    report.family = "linux";
    report.osVersion = "6.1.0";
    report.arch = "x86_64";
    report.locale = "de_AT";
    report.country = "AT";
    report.timezone = "Europe/Vienna";
    report.counters = {3, 1};
    report.sipServers = {"asterisk/18.2"};
    return report;
}

TEST(TelemetryDocuments, BasicAndExtendedReportsCarryTheirKeysOnly) {
    UsageReport report = filledReport();
    report.summary = 2;
    report.layout = "compact";
    // While extended is false, the report leaves out counters, sipServers and settings even though
    // summary and layout are set; ext is an empty object.
    const Json basic = Json::parse(asJson(report));
    EXPECT_EQ(telemetryDocumentsKeysOf(basic), (std::vector<std::string>{"ext", "instance_id", "language", "method", "os", "product",
                                                       "unique_id", "version"}));
    EXPECT_EQ(basic["method"], "usage");
    EXPECT_EQ(basic["product"], "kelvane");
    EXPECT_EQ(basic["ext"], Json::object());
    EXPECT_EQ(basic["os"], (Json{{"arch", "x86_64"}, {"country", "AT"}, {"family", "linux"}, {"locale", "de_AT"},
                                 {"timezone", "Europe/Vienna"}, {"version", "6.1.0"}}));

    // Extended adds counters and sipServers. Settings appears only when summary is zero or more or
    // layout is non-empty, and it holds just those of the two that are set, so -1 stands for no
    // summary.
    report.extended = true;
    struct Case {
        int summary;
        std::string layout;
        std::optional<Json> settings;
    } cases[] = {
        {-1, "", std::nullopt},
        {0, "", Json{{"summary", 0}}},
        {-1, "compact", Json{{"layout", "compact"}}},
        {4, "bar", Json{{"layout", "bar"}, {"summary", 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        report.summary = c.summary;
        report.layout = c.layout;
        const Json extended = Json::parse(asJson(report));
        // Built in sorted order, with settings slotted between product and sipServers when it is
        // expected.
        std::vector<std::string> keys{"counters", "ext", "instance_id", "language", "method", "os", "product"};
        if (c.settings) keys.push_back("settings");
        keys.insert(keys.end(), {"sipServers", "unique_id", "version"});
        EXPECT_EQ(telemetryDocumentsKeysOf(extended), keys);
        EXPECT_EQ(extended["counters"], (Json{{"calls", 3}, {"captures", 1}}));
        EXPECT_EQ(extended["sipServers"], Json::array({"asterisk/18.2"}));
        if (c.settings) {
            EXPECT_EQ(extended["settings"], *c.settings);
        }
    }
    report.sipServers.clear();
    // An extended report with no SIP servers still carries the key, as an empty array.
    EXPECT_EQ(Json::parse(asJson(report))["sipServers"], Json::array());
}

TEST(TelemetryDocuments, FeedbackCarriesEveryKeyAlsoWhenEmpty) {
    FeedbackReport report;
    report.subject = "Echo";
    report.message = "Grüße\nzwei Zeilen";
    const Json document = Json::parse(asJson(report));
    // Feedback keeps every key, with empty strings for fields never set such as email, while the
    // usage report drops its optional parts.
    EXPECT_EQ(telemetryDocumentsKeysOf(document),
              (std::vector<std::string>{"email", "ext", "instance_id", "language", "message", "method", "name", "os",
                                        "product", "subject", "unique_id", "version"}));
    EXPECT_EQ(document["method"], "feedback");
    EXPECT_EQ(document["email"], "");
    EXPECT_EQ(telemetryDocumentsKeysOf(document["os"]),
              (std::vector<std::string>{"arch", "country", "family", "locale", "timezone", "version"}));
}

TEST(TelemetryDocuments, TextIsCompactUtf8AndNeverThrows) {
    UsageReport report;
    report.language = "de";
    // The output has no spaces or newlines, and the os object is written even when all its fields
    // are empty.
    EXPECT_EQ(asJson(report),
              R"({"ext":{},"instance_id":"","language":"de","method":"usage","os":{"arch":"","country":"",)"
              R"("family":"","locale":"","timezone":"","version":""},"product":"kelvane","unique_id":"",)"
              R"("version":""})");

    FeedbackReport feedback;
    feedback.message = "Grüße";
    EXPECT_NE(asJson(feedback).find(R"("message":"Grüße")"), std::string::npos);  // no \u escapes

    // Bytes that are not UTF-8 (a cut sequence, a lone continuation byte, an overlong form) become U+FFFD.
    feedback.message = std::string("a\xC3") + "b\x80" + "c\xC0\xAF";
    report.timezone = "\xFF";
    std::string text;
    ASSERT_NO_THROW(text = asJson(feedback));
    const Json read = Json::parse(text);
    // The valid a stays first and at least one replacement character appears, so invalid bytes are
    // replaced in place rather than making the conversion throw.
    EXPECT_EQ(read["message"].get<std::string>().find('a'), 0u);
    EXPECT_NE(read["message"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);
    ASSERT_NO_THROW(text = asJson(report));
    // The single invalid byte in a nested field becomes exactly one replacement character.
    EXPECT_EQ(Json::parse(text)["os"]["timezone"], "\xEF\xBF\xBD");
}

class Attachments : public ::testing::Test {
protected:
    // This file name is also the name the attachment is reported under.
    fs::path log() const { return folder / "kelvane.log"; }
    // Sets the file's modification time, seconds after an arbitrary fixed moment.
    void writtenAt(const fs::path& file, int second) {
        // Times set from a fixed base make the choice of newest file independent of how quickly
        // the files were written.
        fs::last_write_time(file, fs::file_time_type(std::chrono::seconds(1700000000 + second)));
    }
    TestFolder folder;
};

TEST_F(Attachments, TheLogGivesItsLastHalfMebibyteRedacted) {
    const std::string end = "\npassword=hunter2 in /build/dir/src/a.cpp:12\n";
    // The 10-byte marker, the filler and the closing line add up to exactly 600000 bytes, and the
    // marker at the very start must fall outside the tail that is sent.
    std::string text = "beginning!" + std::string(600000 - 10 - end.size(), 'x') + end;
    ASSERT_EQ(text.size(), 600000u);
    writeText(log(), text);
    const auto files = attachmentsFor(log(), folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "kelvane.log");
    // The expected text takes the last kLogTailBytes bytes, redacts them, then shortens build
    // paths.
    const std::string expected = shortenBuildPaths(redact(text.substr(text.size() - kLogTailBytes)));
    EXPECT_EQ(files[0].content, expected);
    EXPECT_EQ(files[0].content.find("hunter2"), std::string::npos);
    EXPECT_EQ(files[0].content.find("beginning!"), std::string::npos);

    writeText(log(), std::string(100, 'y'));
    // A missing crash folder does not stop the log from being attached, and a short log is sent
    // whole.
    EXPECT_EQ(attachmentsFor(log(), folder / "missing")[0].content, std::string(100, 'y'));
    // With neither the log nor the crash folder present, nothing is attached.
    EXPECT_TRUE(attachmentsFor(folder / "none.log", folder / "missing").empty());
}

TEST_F(Attachments, TheNewestCrashFilesAreChosenAndLinksSkipped) {
    const std::string dump("MDMP\0\x01password=kept\xFF", 19);
    struct File {
        const char* name;
        std::string content;
        int second;
    } files[] = {
        {"crash-1.txt", "older report token=abc", 10},
        {"crash-2.txt", "newer report password=secret", 20},
        {"crash-3.TXT", "other case", 90},
        {"report-4.txt", "no crash- prefix", 90},
        {"crash-5.txt.old", "further extension", 90},
        {"crash-1.dmp", "old dump", 10},
        {"crash-2.dmp", dump, 30},
    };
    // Only names starting with crash- and ending exactly in lower-case .txt or .dmp count, so the
    // newest three files are ignored. Of the rest, the newest of each kind wins: crash-2.txt at 20
    // and crash-2.dmp at 30.
    for (const auto& f : files) {
        writeText(folder / f.name, f.content);
        writtenAt(folder / f.name, f.second);
    }
    // A link to a file elsewhere, newer than all, is never followed.
    TestFolder elsewhere;
    writeText(elsewhere / "secret.txt", "not ours");
    fs::create_symlink(elsewhere / "secret.txt", folder / "crash-9.txt");
    fs::create_symlink(elsewhere / "secret.txt", folder / "crash-9.dmp");
    writtenAt(elsewhere / "secret.txt", 100);
    // The log path itself is now a link as well, so it is skipped too, leaving just the two crash
    // files.
    fs::create_symlink(elsewhere / "secret.txt", log());

    const auto chosen = attachmentsFor(log(), folder.path());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].name, "crash-2.txt");
    // Text reports are redacted, while dumps are passed on byte for byte, including the NUL and
    // the 0xFF byte.
    EXPECT_EQ(chosen[0].content, redact("newer report password=secret"));
    EXPECT_EQ(chosen[0].content.find("secret"), std::string::npos);
    EXPECT_EQ(chosen[1].name, "crash-2.dmp");
    EXPECT_EQ(chosen[1].content, dump);  // raw, unchanged
}

}  // namespace
}  // namespace kelvane::core
