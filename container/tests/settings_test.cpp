/*
 * Tests Settings, which keeps per-owner JSON sections and a "@container" list of disabled plugins
 * in memory, reads them from a file with load and writes them with save. The fixture gives each
 * test a fresh temporary folder and deletes it afterwards. The tests cover the status load reports
 * for missing, unreadable, malformed, too deep and too new documents, and check that memory is
 * kept when a load is refused. They also cover sorted, indented output at schema 3, adoption of
 * older documents as one section, file and folder modes read back through the system's stat tool,
 * a link at the temporary name, and a protection callback that can veto a save.
 */
#include "kelvane/container/settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace kelvane::container;
namespace fs = std::filesystem;

namespace {

using SettingsIds = std::vector<std::string>;

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvane-settings-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so pattern holds the created folder's
        // path afterwards; a null result means no folder was made, and ASSERT stops the test
        // there.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir / "plugins.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode writes the text byte for byte, since several tests compare whole documents
    // exactly.
    void write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    void write(const std::string& text) { write(path, text); }
    std::string read(const fs::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Asks the system's own tool, not our code, what the file's permissions are.
    std::string modeByStat(const fs::path& file) const {
        // stat -c %a prints the permission bits in octal, e.g. "600", followed by a newline that
        // is trimmed below.
        const std::string command = "stat -c %a '" + file.string() + "'";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return "popen failed";
        char buffer[32] = {};
        const bool got = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
        ::pclose(pipe);
        // If stat printed nothing, the mode comes back as an empty string.
        std::string mode = got ? buffer : "";
        if (!mode.empty() && mode.back() == '\n') mode.pop_back();
        return mode;
    }
    // The path with ".new" appended, the temporary name these tests expect save to leave absent
    // once it is done.
    fs::path newFile() const { return fs::path(path.string() + ".new"); }

    fs::path dir;
    fs::path path;
};

}  // namespace

TEST_F(SettingsFile, AMissingFileIsNotFoundAndSavesAsAnEmptyDocument) {
    // A missing file loads as notFound with no sections, and saving then writes an empty document
    // at schema 3 with two-space indent and a final newline.
    Settings settings(path, noProtection());
    EXPECT_EQ(settings.load(), SettingsStatus::notFound);
    EXPECT_TRUE(settings.owners().empty());
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_EQ(read(path), "{\n  \"schemaVersion\": 3,\n  \"sections\": {}\n}\n");
    EXPECT_FALSE(fs::exists(newFile()));
}

TEST_F(SettingsFile, SavesSectionsInKeyOrderAndReadsThemBack) {
    Settings settings(path, noProtection());
    settings.setSection("prompter", R"({"model": "große", "hints": [1, 2]})");
    settings.setSection("application", R"({"theme": "dark"})");
    settings.setSection("quoted", R"("just text")");
    settings.setSection("number", "42");
    settings.setSection("list", "[true, null]");
    settings.setSection("broken", "{not json");
    // "Bad_Id" fails the id check and is dropped from the saved list, while "capture" and "blf"
    // keep their order.
    settings.setDisabledPlugins({"capture", "Bad_Id", "blf"});
    EXPECT_EQ(settings.owners(),
              (SettingsIds{"prompter", "application", "quoted", "number", "list", "broken", "@container"}));
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_EQ(read(path), R"({
  "schemaVersion": 3,
  "sections": {
    "@container": {
      "disabled": [
        "capture",
        "blf"
      ]
    },
    "application": {
      "theme": "dark"
    },
    "broken": "{not json",
    "list": [
      true,
      null
    ],
    "number": 42,
    "prompter": {
      "hints": [
        1,
        2
      ],
      "model": "große"
    },
    "quoted": "just text"
  }
}
)");

    Settings again(path, noProtection());
    ASSERT_EQ(again.load(), SettingsStatus::ok);
    EXPECT_EQ(again.owners(),
              (SettingsIds{"@container", "application", "broken", "list", "number", "prompter", "quoted"}));
    // A section is returned as its value re-indented from two spaces, with no final newline; an
    // unknown owner gives "".
    EXPECT_EQ(again.section("application"), "{\n  \"theme\": \"dark\"\n}");
    EXPECT_EQ(again.section("number"), "42");
    EXPECT_EQ(again.section("quoted"), "\"just text\"");
    EXPECT_EQ(again.section("list"), "[\n  true,\n  null\n]");
    EXPECT_EQ(again.section("broken"), "\"{not json\"");
    EXPECT_EQ(again.section("nobody"), "");
    EXPECT_EQ(again.disabledPlugins(), (SettingsIds{"capture", "blf"}));
}

TEST_F(SettingsFile, LoadReportsWhyItRefusesAndKeepsWhatWasInMemory) {
    struct Case {
        std::string text;
        SettingsStatus status;
    };
    // Empty text, a non-object, trailing text, a comment, a missing, non-positive, string or
    // fractional schema, non-object sections, an empty section key, and a schema-2 document
    // without "sections" are all malformed. Schema 4 and the largest unsigned 64-bit value are
    // unsupportedSchema.
    const Case cases[] = {
        {"", SettingsStatus::malformed},
        {"[1, 2]", SettingsStatus::malformed},
        {"{\"schemaVersion\": 3, \"sections\": {}} trailing", SettingsStatus::malformed},
        {R"({"schemaVersion": 3, "sections": {"a": 1} /* note */})", SettingsStatus::malformed},
        {R"({"sections": {"a": 1}})", SettingsStatus::malformed},
        {R"({"schemaVersion": 0, "sections": {"a": 1}})", SettingsStatus::malformed},
        {R"({"schemaVersion": -1, "sections": {"a": 1}})", SettingsStatus::malformed},
        {R"({"schemaVersion": "3", "sections": {"a": 1}})", SettingsStatus::malformed},
        {R"({"schemaVersion": 2.5, "sections": {"a": 1}})", SettingsStatus::malformed},
        {R"({"schemaVersion": 3, "sections": [1]})", SettingsStatus::malformed},
        {R"({"schemaVersion": 3, "sections": {"a": 1, "": 2}})", SettingsStatus::malformed},
        {R"({"schemaVersion": 2, "plugins": {}})", SettingsStatus::malformed},
        {R"({"schemaVersion": 4, "sections": {"a": 1}})", SettingsStatus::unsupportedSchema},
        {R"({"schemaVersion": 18446744073709551615, "sections": {}})", SettingsStatus::unsupportedSchema},
    };
    for (const auto& c : cases) {
        Settings settings(path, noProtection());
        settings.setSection("kept", "{}");
        write(c.text);
        EXPECT_EQ(settings.load(), c.status) << c.text;
        EXPECT_EQ(settings.owners(), SettingsIds{"kept"}) << c.text;
    }
}

TEST_F(SettingsFile, RefusesDocumentsNestedDeeperThanSixtyFourLevels) {
    // The document and "sections" are two levels; the section adds the rest.
    const auto nested = [](std::size_t arrays) {
        // With 62 arrays the section reaches 64 levels and is accepted; 63 arrays make 65 levels
        // and are refused, and 100000 checks that a depth far past the limit is refused too.
        return R"({"schemaVersion": 3, "sections": {"a": )" + std::string(arrays, '[') + std::string(arrays, ']') +
               "}}";
    };
    struct Case {
        std::size_t arrays;
        SettingsStatus status;
    };
    for (const auto& c : {Case{62, SettingsStatus::ok}, Case{63, SettingsStatus::malformed},
                          Case{100000, SettingsStatus::malformed}}) {
        write(nested(c.arrays));
        Settings settings(path, noProtection());
        EXPECT_EQ(settings.load(), c.status) << c.arrays;
    }
    // Refused, the document is left as it was.
    EXPECT_EQ(read(path), nested(100000));
}

TEST_F(SettingsFile, ReadsSchemasOneToThree) {
    for (int schema : {1, 2, 3}) {
        write(R"({"schemaVersion": )" + std::to_string(schema) + R"(, "sections": {"a": {"x": 1}}})");
        Settings settings(path, noProtection());
        EXPECT_EQ(settings.load(), SettingsStatus::ok) << schema;
        EXPECT_EQ(settings.section("a"), "{\n  \"x\": 1\n}") << schema;
    }
}

TEST_F(SettingsFile, AnOlderDocumentIsAdoptedWholeAndWrittenBackNested) {
    // A schema-1 document without "sections" is malformed by default. With adoptOlderDocumentsAs,
    // the whole text becomes that one section exactly as read, and save then writes it nested
    // under "sections" with sorted keys, so schemaVersion moves after "accounts".
    const std::string older = R"({"schemaVersion": 1, "accounts": [{"user": "100"}]})";
    write(older);
    Settings plain(path, noProtection());
    EXPECT_EQ(plain.load(), SettingsStatus::malformed);

    Settings settings(path, noProtection());
    settings.adoptOlderDocumentsAs("application");
    ASSERT_EQ(settings.load(), SettingsStatus::ok);
    EXPECT_EQ(settings.owners(), SettingsIds{"application"});
    EXPECT_EQ(settings.section("application"), older);
    ASSERT_EQ(settings.save(), SettingsStatus::ok);

    Settings again(path, noProtection());
    ASSERT_EQ(again.load(), SettingsStatus::ok);
    EXPECT_EQ(again.section("application"),
              "{\n  \"accounts\": [\n    {\n      \"user\": \"100\"\n    }\n  ],\n  \"schemaVersion\": 1\n}");

    // After adoption, a document lacking schemaVersion is still malformed, while schema 7 without
    // "sections" loads as ok.
    write(R"({"accounts": []})");
    EXPECT_EQ(settings.load(), SettingsStatus::malformed);
    write(R"({"schemaVersion": 7, "accounts": []})");
    EXPECT_EQ(settings.load(), SettingsStatus::ok);
}

TEST_F(SettingsFile, UnreadableWhenThePathCannotBeRead) {
    // A folder at the path makes load report unreadable, not notFound.
    fs::create_directory(path);
    Settings settings(path, noProtection());
    EXPECT_EQ(settings.load(), SettingsStatus::unreadable);
}

TEST_F(SettingsFile, SectionsAreSetReplacedAndRemoved) {
    Settings settings(path, noProtection());
    // An empty owner is ignored. Setting "b" again replaces its value but keeps it before "a", and
    // removing an unknown owner does nothing.
    settings.setSection("", "{}");
    EXPECT_TRUE(settings.owners().empty());
    settings.setSection("b", "1");
    settings.setSection("a", "2");
    settings.setSection("b", "3");
    settings.removeSection("nobody");
    EXPECT_EQ(settings.owners(), (SettingsIds{"b", "a"}));
    EXPECT_EQ(settings.section("b"), "3");
    settings.removeSection("b");
    EXPECT_EQ(settings.owners(), SettingsIds{"a"});
}

TEST_F(SettingsFile, TheDisabledListKeepsValidIdsInOrder) {
    Settings settings(path, noProtection());
    EXPECT_TRUE(settings.disabledPlugins().empty());
    // Even an empty list writes a "@container" section holding an empty array.
    settings.setDisabledPlugins({});
    EXPECT_EQ(settings.section("@container"), "{\n  \"disabled\": []\n}");
    // Ids failing the check ("-x" and "") are dropped, while duplicates and order are kept.
    settings.setDisabledPlugins({"b", "a", "b", "-x", ""});
    EXPECT_EQ(settings.disabledPlugins(), (SettingsIds{"b", "a", "b"}));
    // From a hand-set section only string entries that pass the id check are read. A non-object, a
    // non-array "disabled", a missing key or invalid JSON all give an empty list.
    settings.setSection("@container", R"({"disabled": ["ok", 5, "Not-Ok", null, "fine-2"]})");
    EXPECT_EQ(settings.disabledPlugins(), (SettingsIds{"ok", "fine-2"}));
    for (const char* text : {"[]", R"({"disabled": "a"})", R"({"other": ["a"]})", "nonsense"}) {
        settings.setSection("@container", text);
        EXPECT_TRUE(settings.disabledPlugins().empty()) << text;
    }
}

TEST_F(SettingsFile, TheDocumentIsReadableByItsOwnerOnly) {
    ::umask(022);
    write("{}");
    fs::permissions(path, fs::perms(0644));
    write(newFile(), "stale and world-readable");
    fs::permissions(newFile(), fs::perms(0644));
    fs::path seenMode;
    // The callback receives the path of the written file and records its mode at that moment,
    // which must already be 600; returning true lets the save go on.
    Settings settings(path, [&](const fs::path& written) {
        seenMode = modeByStat(written);
        return true;
    });
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_EQ(seenMode, "600");
    EXPECT_EQ(modeByStat(path), "600");
    EXPECT_FALSE(fs::exists(newFile()));
}

TEST_F(SettingsFile, NewFoldersAreTheOwnersAloneAndAnExistingOneKeepsItsMode) {
    fs::permissions(dir, fs::perms(0755));
    // The umask is process-wide, so it is saved and restored. New folders must come out 700
    // despite umask 022, while the existing folder keeps 755.
    const mode_t old = ::umask(022);
    Settings settings(dir / "profile" / "config" / "plugins.json", noProtection());
    const SettingsStatus saved = settings.save();
    ::umask(old);
    ASSERT_EQ(saved, SettingsStatus::ok);
    EXPECT_EQ(modeByStat(dir), "755");
    EXPECT_EQ(modeByStat(dir / "profile"), "700");
    EXPECT_EQ(modeByStat(dir / "profile" / "config"), "700");
    EXPECT_EQ(modeByStat(dir / "profile" / "config" / "plugins.json"), "600");
}

TEST_F(SettingsFile, ALinkLeftAtTheTemporaryNameIsNotFollowed) {
    const fs::path victim = dir / "victim.txt";
    write(victim, "precious");
    // A symlink at the temporary name points to victim. Save must replace the link instead of
    // writing through it, so victim keeps its text and path ends up as a regular file.
    fs::create_symlink(victim, newFile());
    Settings settings(path, noProtection());
    ASSERT_EQ(settings.save(), SettingsStatus::ok);
    EXPECT_EQ(read(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(read(path), "{\n  \"schemaVersion\": 3,\n  \"sections\": {}\n}\n");
}

TEST_F(SettingsFile, ARefusedProtectionLeavesTheOldDocumentAndNoTemporaryFile) {
    write("old document");
    // A callback returning false makes save notWritable, and the old document stays with no
    // temporary file left; a null callback is treated the same way.
    Settings refusing(path, [](const fs::path&) { return false; });
    refusing.setSection("a", "1");
    EXPECT_EQ(refusing.save(), SettingsStatus::notWritable);
    EXPECT_EQ(read(path), "old document");
    EXPECT_FALSE(fs::exists(newFile()));

    Settings withoutProtection(path, nullptr);
    EXPECT_EQ(withoutProtection.save(), SettingsStatus::notWritable);
    EXPECT_EQ(read(path), "old document");
    EXPECT_FALSE(fs::exists(newFile()));
}

TEST_F(SettingsFile, SaveMakesMissingDirectoriesAndReportsOnesItCannotMake) {
    Settings nested(dir / "a" / "b" / "plugins.json", noProtection());
    EXPECT_EQ(nested.save(), SettingsStatus::ok);
    EXPECT_TRUE(fs::exists(dir / "a" / "b" / "plugins.json"));

    write(dir / "file", "");
    // A regular file where a folder is needed makes save report notWritable.
    Settings blocked(dir / "file" / "plugins.json", noProtection());
    EXPECT_EQ(blocked.save(), SettingsStatus::notWritable);
}

TEST(SettingsStatusText, Texts) {
    const std::pair<SettingsStatus, std::string_view> cases[] = {
        {SettingsStatus::ok, "ok"},
        {SettingsStatus::notFound, "not found"},
        {SettingsStatus::unreadable, "unreadable"},
        {SettingsStatus::malformed, "malformed"},
        {SettingsStatus::unsupportedSchema, "unsupported schema"},
        {SettingsStatus::notWritable, "not writable"},
        {static_cast<SettingsStatus>(6), "unknown"},
    };
    for (const auto& [status, text] : cases) EXPECT_EQ(toString(status), text);
}
