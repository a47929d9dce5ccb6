/*
 * Exercises the configuration store in its two modes. In file mode, a folder holds one
 * settings.json that is loaded, validated and rewritten. In section mode, the hooks of a
 * ConfigDocument read, write, remove and save one JSON text per owner under a layout. The helpers
 * build a configuration that fills accounts, typed settings and owned groups, and an in-memory
 * document whose hooks count saves. File tests inspect the written output with the jq and stat
 * tools; section tests check how groups are split among owners, how an older whole document is
 * adopted, and which sections a load trusts.
 */
#include "kelvane/core/settings/config_store.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "test_folder.h"

using namespace kelvane::core;
namespace fs = std::filesystem;

namespace {

// Runs a shell command and returns everything it prints, with standard error merged in by the
// appended redirect. fgets reads at most 4095 characters per chunk, so a long line simply arrives
// over several appends. If the pipe cannot be opened, the text "popen failed" comes back, which
// makes any comparison of expected output fail visibly.
std::string runTool(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    std::array<char, 4096> buffer{};
    std::string out;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    ::pclose(pipe);
    return out;
}

// Applies a jq filter to a file with compact output and trims trailing line breaks, so a single
// value compares as plain text. For example, ".schemaVersion" on a saved file gives "2". The
// filter and the path are each wrapped in single quotes for the shell.
std::string jq(const std::string& filter, const fs::path& file) {
    std::string out = runTool("jq -c '" + filter + "' '" + file.string() + "'");
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// A configuration that touches every part of the document.
StoredConfiguration sampleConfiguration() {
    // The two accounts differ only in id and transport. The username holds a non-ASCII letter so
    // the encoding of the written file can be checked, and the two owned groups have different
    // owners so their split into sections can be seen.
    StoredConfiguration config;
    AccountConfig office;
    office.id = "account-1";
    office.username = "zoë";
    office.domain = "example.org";
    office.port = 5070;
    AccountConfig home = office;
    home.id = "account-2";
    home.transport = SipTransport::tcp;
    config.accounts = {office, home};
    config.nextAccountNumber = 3;
    config.settings.audio.microphone = {"pulse", "Headset Mikrofon"};
    config.settings.calls.codecs = {{"opus/48000/2", true}, {"pcmu/8000/1", false}};
    // An owned group maps a group name to its owner and the group's raw JSON text.
    config.owned["appearance"] = {"application", R"({"theme":"dark"})"};
    config.owned["buttons"] = {"blf", R"([{"number":"201"}])"};
    return config;
}

// Sections kept in memory, as the plugin settings document keeps them.
struct FakeDocument {
    // Kept in insertion order: set replaces a section in place and appends a new owner at the end,
    // and the order checks on ownerNames rely on this.
    std::vector<std::pair<std::string, std::string>> sections;
    // Counts calls to the save hook.
    int saves = 0;
    // The answer the save hook reports, switched off to simulate a failing save.
    bool saveWorks = true;

    // An unknown owner yields an empty string, the same text a removed section gives, as the
    // adoption test checks.
    std::string text(std::string_view owner) const {
        for (const auto& [name, text] : sections)
            if (name == owner) return text;
        return {};
    }
    std::vector<std::string> ownerNames() const {
        std::vector<std::string> names;
        for (const auto& [name, text] : sections) names.push_back(name);
        return names;
    }
    void set(std::string_view owner, const std::string& text) {
        for (auto& [name, stored] : sections)
            if (name == owner) {
                stored = text;
                return;
            }
        sections.emplace_back(owner, text);
    }

    // The hooks capture this object by pointer, so the FakeDocument must outlive any ConfigStore
    // built from them. The remove hook drops every section with that owner. The path is only
    // reported back by filePath and is never opened.
    ConfigDocument hooks() {
        ConfigDocument document;
        document.read = [this](std::string_view owner) { return text(owner); };
        document.owners = [this] { return ownerNames(); };
        document.write = [this](std::string_view owner, const std::string& text) { set(owner, text); };
        document.remove = [this](std::string_view owner) {
            std::erase_if(sections, [&](const auto& section) { return section.first == owner; });
        };
        document.save = [this] {
            ++saves;
            return saveWorks;
        };
        document.path = "/nowhere/settings.json";
        return document;
    }
};

}  // namespace

TEST(ConfigStoreStatus, TextsOfTheStatuses) {
    EXPECT_EQ(toString(ConfigStoreStatus::ok), "ok");
    EXPECT_EQ(toString(ConfigStoreStatus::notFound), "not-found");
    EXPECT_EQ(toString(ConfigStoreStatus::unsupportedSchema), "unsupported-schema");
    EXPECT_EQ(toString(ConfigStoreStatus::notWritable), "not-writable");
    // A value with no named status must still map to a text, "unknown".
    EXPECT_EQ(toString(static_cast<ConfigStoreStatus>(9)), "unknown");
    EXPECT_TRUE(ConfigStore::groupsWithNoHome().empty());
}

// Each document must be refused with the listed status and must leave the passed configuration
// exactly as it was, so a load is all-or-nothing. Even a failure late in the document, such as the
// second account being a number, must not have replaced the accounts read before it.
TEST(ConfigStoreFile, DocumentsThatAreRefusedLeaveTheConfigurationAlone) {
    struct Case {
        const char* name;
        std::string text;
        ConfigStoreStatus status;
    };
    // Builds a schema-2 document whose settings.x is arrays nested the given number of times.
    // nested(63) puts 63 arrays inside two objects, 65 levels in all, and that must already be
    // refused as malformed.
    const auto nested = [](std::size_t arrays) {
        return R"({"schemaVersion":2,"settings":{"x":)" + std::string(arrays, '[') + std::string(arrays, ']') + "}}";
    };
    const Case cases[] = {
        {"no schema", R"({"accounts":[]})", ConfigStoreStatus::malformed},
        {"schema 0", R"({"schemaVersion":0})", ConfigStoreStatus::malformed},
        {"schema -1", R"({"schemaVersion":-1})", ConfigStoreStatus::malformed},
        {"schema as text", R"({"schemaVersion":"2"})", ConfigStoreStatus::malformed},
        {"schema 3", R"({"schemaVersion":3})", ConfigStoreStatus::unsupportedSchema},
        {"huge schema", R"({"schemaVersion":1e300})", ConfigStoreStatus::unsupportedSchema},
        {"empty file", "", ConfigStoreStatus::malformed},
        {"not JSON", "schemaVersion = 2", ConfigStoreStatus::malformed},
        {"comments", "// mine\n{\"schemaVersion\":2}", ConfigStoreStatus::malformed},
        {"an array", "[2]", ConfigStoreStatus::malformed},
        {"accounts object", R"({"schemaVersion":2,"accounts":{"id":"a"}})", ConfigStoreStatus::malformed},
        {"account a number", R"({"schemaVersion":2,"accounts":[{"id":"a"},1]})",
         ConfigStoreStatus::malformed},
        {"port as text", R"({"schemaVersion":2,"accounts":[{"id":"a","port":"5060"}]})",
         ConfigStoreStatus::malformed},
        {"volume group wrong", R"({"schemaVersion":2,"settings":{"calls":{"redialGiveUpMinutes":"5"}}})",
         ConfigStoreStatus::malformed},
        {"counter as text", R"({"schemaVersion":2,"nextAccountNumber":"4"})", ConfigStoreStatus::malformed},
        {"65 levels deep", nested(63), ConfigStoreStatus::malformed},
        {"100000 levels deep", nested(99997), ConfigStoreStatus::malformed},
    };
    // One store is reused for every case; each case overwrites settings.json and then loads into a
    // fresh copy of the sample.
    TestFolder folder;
    const ConfigStore store(folder.path());
    const StoredConfiguration before = sampleConfiguration();
    for (const Case& c : cases) {
        writeText(folder / "settings.json", c.text);
        StoredConfiguration config = before;
        EXPECT_EQ(store.load(config), c.status) << c.name;
        EXPECT_EQ(config, before) << c.name;
    }
}

// A folder without the file and a folder that does not exist both report notFound. A directory
// standing where the file should be is found but cannot be read, so it reports unreadable.
TEST(ConfigStoreFile, MissingAndUnreadableFiles) {
    TestFolder folder;
    StoredConfiguration config;
    EXPECT_EQ(ConfigStore(folder.path()).load(config), ConfigStoreStatus::notFound);
    EXPECT_EQ(ConfigStore(folder / "absent").load(config), ConfigStoreStatus::notFound);
    fs::create_directory(folder / "settings.json");
    EXPECT_EQ(ConfigStore(folder.path()).load(config), ConfigStoreStatus::unreadable);
    EXPECT_EQ(ConfigStore(folder.path()).filePath(), folder / "settings.json");
}

// A schema-1 document is accepted and replaces the whole sample, leaving every default except
// schemaVersion, so load does not merge into what the caller passed. Saving it afterwards writes
// schema 2.
TEST(ConfigStoreFile, SchemaOneIsReadAndWrittenBackAsTwo) {
    TestFolder folder;
    writeText(folder / "settings.json", R"({"schemaVersion":1})");
    const ConfigStore store(folder.path());
    StoredConfiguration config = sampleConfiguration();
    ASSERT_EQ(store.load(config), ConfigStoreStatus::ok);
    StoredConfiguration expected;
    expected.schemaVersion = 1;
    EXPECT_EQ(config, expected);

    ASSERT_EQ(store.save(config), ConfigStoreStatus::ok);
    EXPECT_EQ(jq(".schemaVersion", folder / "settings.json"), "2");
}

TEST(ConfigStoreFile, SchemaTwoIsReadWithItsOlderHabits) {
    TestFolder folder;
    // Older habits that must be tolerated: a negative counter becomes 1, an account without its
    // own DTMF choice takes the document-wide calls.dtmfTransport while an account with its own
    // choice keeps it, and an unknown top-level key is passed over. Untyped settings groups become
    // owned groups re-serialized compactly with sorted keys, which is why api reads back with "on"
    // before "port".
    writeText(folder / "settings.json", R"({
        "schemaVersion": 2, "nextAccountNumber": -4, "future": {"x": 1},
        "accounts": [{"id": "account-1"}, {"id": "account-2", "dtmfTransport": "rfc2833"}],
        "settings": {"calls": {"dtmfTransport": "sip-info"}, "api": {"port": 8080, "on": true},
                     "myPlugin": [1, 2]}})");
    StoredConfiguration config;
    ASSERT_EQ(ConfigStore(folder.path()).load(config), ConfigStoreStatus::ok);
    EXPECT_EQ(config.schemaVersion, 2);
    EXPECT_EQ(config.nextAccountNumber, 1);
    ASSERT_EQ(config.accounts.size(), 2u);
    EXPECT_EQ(config.accounts[0].dtmfTransport, DtmfTransport::sipInfo);  // the older document-wide choice
    EXPECT_EQ(config.accounts[1].dtmfTransport, DtmfTransport::rfc2833);
    // File mode reads with an empty layout, so no owner is known.
    EXPECT_EQ(config.owned.at("api"), (OwnedSettings{"", R"({"on":true,"port":8080})"}));
    EXPECT_EQ(config.owned.at("myPlugin").text, "[1,2]");

    // read works on text directly. A settings value that is not an object still loads and leaves
    // the typed settings at their defaults. Unlike an empty file given to load, which is
    // malformed, empty text given to read reports notFound.
    StoredConfiguration numbered;
    ASSERT_EQ(ConfigStore::read(R"({"schemaVersion":2,"nextAccountNumber":7})", {}, numbered),
              ConfigStoreStatus::ok);
    EXPECT_EQ(numbered.nextAccountNumber, 7);
    ASSERT_EQ(ConfigStore::read(R"({"schemaVersion":2,"settings":5})", {}, numbered), ConfigStoreStatus::ok);
    EXPECT_EQ(numbered.settings, Settings{});
    EXPECT_EQ(ConfigStore::read("", {}, numbered), ConfigStoreStatus::notFound);
}

TEST(ConfigStoreFile, WrittenFileIsSortedIndentedOwnerOnlyAndReadsBackEqual) {
    TestFolder folder;
    const fs::path file = folder / "settings.json";
    // The store points at a folder that does not exist yet, so save has to create it.
    const ConfigStore store(folder / "config");
    StoredConfiguration config = sampleConfiguration();
    config.owned["broken"] = {"", "not json"};
    ASSERT_EQ(store.save(config), ConfigStoreStatus::ok);
    const fs::path written = folder / "config" / "settings.json";

    const std::string text = readText(written);
    // jq re-prints the file with sorted keys, a two-space indent and a final line break, so an
    // exact match shows the store wrote that same canonical form.
    EXPECT_EQ(runTool("jq -S --indent 2 . '" + written.string() + "'"), text);  // sorted keys, two spaces
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("zoë"), std::string::npos);  // UTF-8, not escaped
    // The octal modes 600 and 700 give access to the owning user alone, for the file and for the
    // folder.
    EXPECT_EQ(modeByStatTool(written), "600");
    EXPECT_EQ(modeByStatTool(folder / "config"), "700");
    // No temporary file is left beside settings.json after a successful save.
    EXPECT_FALSE(fs::exists(folder / "config" / "settings.json.new"));
    EXPECT_EQ(jq("keys_unsorted", written), R"(["accounts","nextAccountNumber","schemaVersion","settings"])");
    // The account has 18 keys although the sample sets only a few fields, so fields are written
    // even when they hold defaults.
    EXPECT_EQ(jq(".accounts[0] | length", written), "18");
    // An owned group whose text is not JSON is stored as a one-element array holding the raw text.
    // It survives the save but does not read back as the same text, which is why the comparison
    // below drops it.
    EXPECT_EQ(jq(".settings.broken", written), R"(["not json"])");

    StoredConfiguration reread;
    ASSERT_EQ(store.load(reread), ConfigStoreStatus::ok);
    config.owned.erase("broken");
    reread.owned.erase("broken");
    for (auto& [group, owned] : config.owned) owned.owner.clear();  // file mode knows no owners
    EXPECT_EQ(reread, config);
    (void)file;
}

// A save is refused when the folder cannot be created because a file sits on its path. It is also
// refused when the temporary name beside settings.json is taken by a non-empty directory, and in
// that case the previous file must keep its content.
TEST(ConfigStoreFile, FailedSaveLeavesThePreviousFile) {
    TestFolder folder;
    writeText(folder / "blocker", "a file where a directory should be");
    EXPECT_EQ(ConfigStore(folder / "blocker" / "config").save(StoredConfiguration{}),
              ConfigStoreStatus::notWritable);

    writeText(folder / "settings.json", "previous");
    fs::create_directory(folder / "settings.json.new");  // the temporary name is taken by a directory
    // The entry inside keeps the directory non-empty, so the name cannot be freed by removing an
    // empty directory.
    fs::create_directory(folder / "settings.json.new" / "inside");
    EXPECT_EQ(ConfigStore(folder.path()).save(sampleConfiguration()), ConfigStoreStatus::notWritable);
    EXPECT_EQ(readText(folder / "settings.json"), "previous");
}

TEST(ConfigStoreSections, WrittenSectionsFollowTheLayoutAndTheOwnersOfGroups) {
    StoredConfiguration config = sampleConfiguration();
    config.owned["lamps"] = {"lamp-plugin", R"({"blink":true})"};  // a component's own section
    config.owned["stray"] = {"", R"(1)"};                          // claimed by nobody
    // Owners come out in layout order, and owners of component groups follow the layout's owners.
    // Each text is JSON with a two-space indent and no final line break, unlike the saved file. A
    // layout owner with nothing to hold, such as recording, still gets a section that contains
    // only schemaVersion.
    const auto sections = ConfigStore::writeSections(config, defaultConfigLayout());

    std::vector<std::string> owners;
    std::map<std::string, nlohmann::json> byOwner;
    for (const auto& [owner, text] : sections) {
        owners.push_back(owner);
        byOwner[owner] = nlohmann::json::parse(text);
        EXPECT_EQ(text, byOwner[owner].dump(2)) << owner;  // two-space indent, no final line break
    }
    EXPECT_EQ(owners, (std::vector<std::string>{"application", "kelvane", "blf", "recording", "transcription",
                                                "processing", "integration", "diagnostics", "lamp-plugin"}));
    EXPECT_EQ(byOwner["recording"], nlohmann::json::parse(R"({"schemaVersion":2})"));
    EXPECT_EQ(byOwner["kelvane"]["accounts"].size(), 2u);
    EXPECT_EQ(byOwner["kelvane"]["nextAccountNumber"], 3);
    EXPECT_EQ(byOwner["kelvane"]["settings"].size(), 2u);
    // The group with an empty owner is written into the application section, beside appearance.
    EXPECT_EQ(byOwner["application"]["settings"],
              nlohmann::json::parse(R"({"appearance":{"theme":"dark"},"stray":1})"));
    EXPECT_EQ(byOwner["blf"]["settings"]["buttons"][0]["number"], "201");
    EXPECT_EQ(byOwner["lamp-plugin"]["settings"], nlohmann::json::parse(R"({"lamps":{"blink":true}})"));

    // Read back: a component's group keeps its section; the stray group now belongs to "application".
    FakeDocument document;
    for (const auto& [owner, text] : sections) document.set(owner, text);
    StoredConfiguration reread;
    ASSERT_EQ(ConfigStore(document.hooks(), defaultConfigLayout()).load(reread), ConfigStoreStatus::ok);
    EXPECT_EQ(reread.owned.at("lamps").owner, "lamp-plugin");
    EXPECT_EQ(reread.owned.at("stray").owner, "application");
    EXPECT_EQ(reread.accounts, config.accounts);
    EXPECT_EQ(reread.settings, config.settings);
}

// A document holding only a foreign section has nothing to load. The result is notFound, no
// section is added and the save hook is not called. In section mode filePath reports the
// document's own path.
TEST(ConfigStoreSections, NothingToReadIsNotFoundAndWritesNothing) {
    FakeDocument document;
    document.set("@container", R"({"disabled":[]})");
    const ConfigStore store(document.hooks(), defaultConfigLayout());
    EXPECT_TRUE(store.sectionMode());
    EXPECT_EQ(store.filePath(), "/nowhere/settings.json");
    StoredConfiguration config;
    EXPECT_EQ(store.load(config), ConfigStoreStatus::notFound);
    EXPECT_EQ(document.ownerNames(), std::vector<std::string>{"@container"});
    EXPECT_EQ(document.saves, 0);
}

// With no layout section present, a section named monolith that holds a whole older document is
// loaded, split into layout sections, removed and saved once. Its webhooks group goes to
// integration, as the layout assigns it.
TEST(ConfigStoreSections, OlderWholeDocumentIsAdoptedAndReplaced) {
    FakeDocument document;
    document.set("monolith", R"({"schemaVersion":1,"accounts":[{"id":"account-1"}],
                                 "settings":{"webhooks":{"url":"https://example.org/hook"}}})");
    const ConfigStore store(document.hooks(), defaultConfigLayout());
    StoredConfiguration config;
    ASSERT_EQ(store.load(config), ConfigStoreStatus::ok);
    EXPECT_EQ(config.schemaVersion, 1);
    EXPECT_EQ(config.owned.at("webhooks").owner, "integration");
    EXPECT_EQ(document.saves, 1);
    // The removed section now reads as an empty string.
    EXPECT_EQ(document.text("monolith"), "");
    EXPECT_NE(document.text("kelvane").find("account-1"), std::string::npos);
    EXPECT_NE(document.text("integration").find("example.org/hook"), std::string::npos);

    // A broken older document is reported and left where it is.
    FakeDocument broken;
    // A port given as text fails the load, so nothing is split, removed or saved.
    broken.set("monolith", R"({"schemaVersion":2,"accounts":[{"port":"x"}]})");
    EXPECT_EQ(ConfigStore(broken.hooks(), defaultConfigLayout()).load(config), ConfigStoreStatus::malformed);
    EXPECT_EQ(broken.saves, 0);
    EXPECT_EQ(broken.ownerNames(), std::vector<std::string>{"monolith"});
}

// Once a layout section such as kelvane is present, the layout sections decide the outcome and
// monolith is not read. A broken kelvane section fails the load, while broken or unexpected
// sections of other owners are passed over. In the fine case, the non-object settings of
// application and the non-JSON text of plugin-a are skipped, and the own group of plugin-b is
// taken without a schemaVersion, but its audio values are ignored.
TEST(ConfigStoreSections, BrokenLayoutSectionFailsTheLoadAndAForeignOneIsPassedOver) {
    struct Case {
        const char* name;
        const char* kelvane;
        ConfigStoreStatus status;
    };
    const Case cases[] = {
        {"not JSON", "{", ConfigStoreStatus::malformed},
        {"no schema", R"({"accounts":[]})", ConfigStoreStatus::malformed},
        {"too new", R"({"schemaVersion":3})", ConfigStoreStatus::unsupportedSchema},
        {"wrong type", R"({"schemaVersion":2,"accounts":[{"enabled":"yes"}]})", ConfigStoreStatus::malformed},
        {"fine", R"({"schemaVersion":2,"accounts":[{"id":"account-9"}]})", ConfigStoreStatus::ok},
    };
    for (const Case& c : cases) {
        FakeDocument document;
        document.set("monolith", R"({"schemaVersion":2,"accounts":[{"id":"old"}]})");
        document.set("kelvane", c.kelvane);
        document.set("application", R"({"schemaVersion":2,"settings":"not an object"})");
        document.set("plugin-a", "not json");
        document.set("plugin-b", R"({"settings":{"own":{"a":1},"audio":{"volumes":{"ring":1}}}})");
        StoredConfiguration config;
        EXPECT_EQ(ConfigStore(document.hooks(), defaultConfigLayout()).load(config), c.status) << c.name;
        EXPECT_EQ(document.saves, 0) << c.name;  // the older document was not consulted
        if (c.status == ConfigStoreStatus::ok) {
            ASSERT_EQ(config.accounts.size(), 1u);
            EXPECT_EQ(config.accounts[0].id, "account-9");
            EXPECT_EQ(config.owned.at("own").owner, "plugin-b");
            EXPECT_EQ(config.settings.audio.volumes.ring, 50);  // a component cannot set the typed groups
        }
    }
}

// Save writes every layout section and removes monolith. It leaves plugin-b where it was, because
// the saved configuration holds nothing of it, and appends the layout owners after it in layout
// order. The status follows the save hook's answer.
TEST(ConfigStoreSections, SaveWritesEverySectionDropsTheOlderOneAndReportsTheDocumentsAnswer) {
    FakeDocument document;
    document.set("monolith", "{}");
    document.set("plugin-b", R"({"settings":{"own":{}}})");
    const ConfigStore store(document.hooks(), defaultConfigLayout());
    ASSERT_EQ(store.save(StoredConfiguration{}), ConfigStoreStatus::ok);
    EXPECT_EQ(document.ownerNames(),
              (std::vector<std::string>{"plugin-b", "application", "kelvane", "blf", "recording",
                                        "transcription", "processing", "integration", "diagnostics"}));
    EXPECT_EQ(document.text("plugin-b"),
              R"({"settings":{"own":{}}})");  // nothing of it was saved, so untouched
    document.saveWorks = false;
    EXPECT_EQ(store.save(StoredConfiguration{}), ConfigStoreStatus::notWritable);

    // Clearing only the save hook is enough to turn section mode off.
    ConfigDocument partial = document.hooks();
    partial.save = nullptr;
    EXPECT_FALSE(ConfigStore(std::move(partial), defaultConfigLayout()).sectionMode());
}
