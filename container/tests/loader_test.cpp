/*
 * Tests the Loader, which scans a plugins directory in name order. For each subdirectory it reads
 * manifest.json, opens the library beside it, checks its build, plugin interface version and
 * entry, and adds the result to a Host. PluginTree installs prebuilt test plugins under a
 * temporary root. The tests read the report's loaded, off and refused lists, where each refusal
 * has a kind, id, path and reason that is also logged under "plugins". Other tests cover plugins
 * whose functions throw, two plugins meeting through services and bus events, refusing files
 * writable by others or links that lead outside the root, opening one plugin after start, and a
 * missing directory.
 */
#include "kelvane/container/loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "exchange.h"
#include "kelvane/container/build_key.h"
#include "kelvane/container/dynamic.h"
#include "kelvane/container/plugin_directory.h"
#include "plugin_tree.h"
#include "printers.h"

using namespace kelvane::container;
using kelvane::testplugins::IEcho;
using kelvane::testplugins::IGreeter;
using kelvane::testplugins::IJournal;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

using LoaderIds = std::vector<std::string>;

// Appended to the dynamic linker's message for an undefined symbol. The leading ". " makes it a
// second sentence.
constexpr char kMixed[] =
    ". The libraries of this installation are not all from one build, which is what an update that did not "
    "finish leaves behind — installing this version again is what puts it right";

// An IJournal offered by the test, which the test plugins write into, so the order of their
// leaving and destruction can be read back.
class Journal : public IJournal {
public:
    void note(std::string line) override { lines.push_back(std::move(line)); }
    LoaderIds lines;
};

struct LoaderLine {
    Severity severity;
    std::string text;  // "source: message"
};

class LoaderTest : public ::testing::Test {
protected:
    LogFunction logger() {
        return [this](Severity severity, std::string_view source, std::string_view message) {
            lines.push_back({severity, std::string(source) + ": " + std::string(message)});
        };
    }
    // Matching on the source plus ": " keeps only lines whose source is exactly the given name.
    LoaderIds texts(std::string_view source) const {
        LoaderIds picked;
        for (const auto& line : lines)
            if (line.text.starts_with(std::string(source) + ": ")) picked.push_back(line.text);
        return picked;
    }
    // directory and id can differ, as with "twin-2" holding the plugin "twin".
    std::string library(const std::string& directory, const std::string& id) const {
        return (tree.root() / directory / PluginTree::libraryName(id)).string();
    }
    // Tests take a "ran" file in a plugin's directory as proof that its library code ran.
    bool marked(const fs::path& directory) const { return fs::exists(directory / "ran"); }

    PluginTree tree;
    std::vector<LoaderLine> lines;
};

}  // namespace

TEST_F(LoaderTest, ScansEveryPluginInNameOrderAndSaysWhyEachRefusalHappened) {
    for (const auto* id :
         {"alpha", "beta", "blank", "foreign", "future", "hollow", "marker", "sterile", "unlinked"})
        tree.install(id);
    // The same id is installed in two directories: twin-1 loads and twin-2 is refused by the host
    // as "duplicate id".
    tree.install("twin", "twin-1");
    tree.install("twin", "twin-2");
    PluginTree::makeDirectory(tree.root() / "empty");
    PluginTree::makeDirectory(tree.root() / "bad-manifest");
    // The upper-case id is refused as "bad id", and with no id read the refusal has an empty id.
    PluginTree::writeFile(tree.root() / "bad-manifest" / "manifest.json",
                          R"({"id": "Upper", "version": "1"})");
    // A plain file in the root is skipped silently: none of the nine refusals is for it.
    PluginTree::writeFile(tree.root() / "stray.txt", "not a plugin");

    Host host(logger());
    Loader loader(logger(), tree.root());
    // marker is listed as off and never opened. "nobody" matches nothing and produces nothing.
    const auto report = loader.load(host, {"marker", "nobody"});

    EXPECT_THAT(report.loaded, ElementsAre("alpha", "beta", "twin"));
    EXPECT_THAT(report.off, ElementsAre("marker"));
    EXPECT_FALSE(marked(tree.root() / "marker"));  // a plugin turned off is never opened

    struct Expected {
        std::uint32_t kind;
        std::string id;
        fs::path where;
        std::string reason;
    };
    const BuildKey ours = thisBuild();
    // Refusals come in directory-name order, from bad-manifest through unlinked.
    const std::vector<Expected> expected = {
        {Loader::badManifest, "", tree.root() / "bad-manifest",
         "its manifest is not one this build accepts: bad id"},
        {Loader::notTheSame, "blank", library("blank", "blank"),
         "the library and the manifest.json beside it do not describe the same plugin"},
        {Loader::noManifest, "", tree.root() / "empty", "there is no manifest.json in it"},
        {Loader::otherBuild, "foreign", library("foreign", "foreign"),
         "it was built somewhere else: compiler is othercc-1 and this phone is " + ours.compiler},
        {Loader::otherInterface, "future", library("future", "future"),
         "it was built against version 2 of the plugin interface and this phone is version 1"},
        {Loader::noEntry, "hollow", library("hollow", "hollow"),
         "it has no kelvane_plugin_entry, so it is a library this container did not build as a plugin"},
        {Loader::incompleteEntry, "sterile", library("sterile", "sterile"), "it would not make an instance"},
        {Loader::hostRefused, "twin", library("twin-2", "twin"), "duplicate id"},
        {Loader::wouldNotOpen, "unlinked", library("unlinked", "unlinked"),
         library("unlinked", "unlinked") + ": undefined symbol: kelvane_test_function_of_a_newer_build" +
             kMixed},
    };
    ASSERT_EQ(report.refused.size(), expected.size());
    LoaderIds logged;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& refusal = report.refused[i];
        EXPECT_EQ(refusal.kind, expected[i].kind) << i;
        EXPECT_EQ(refusal.id, expected[i].id) << i;
        EXPECT_EQ(refusal.where, expected[i].where) << i;
        EXPECT_EQ(refusal.reason, expected[i].reason) << i;
        // A refusal with no id is logged under its directory's name.
        logged.push_back("plugins: " + (refusal.id.empty() ? refusal.where.filename().string() : refusal.id) +
                         ": " + expected[i].reason);
    }
    // 3 loaded are alpha, beta and twin, 1 off is marker, and 9 refused are the entries listed
    // above.
    logged.push_back("plugins: plugins on disk: 3 loaded, 1 off, 9 refused");
    EXPECT_EQ(texts("plugins"), logged);
    // The refusal warnings come first and the info summary last.
    EXPECT_EQ(lines.back().severity, Severity::info);
    EXPECT_EQ(lines.front().severity, Severity::warning);

    // Every plugin whose manifest was read stands in the host, in loading order; only the loaded have code.
    LoaderIds known;
    for (const auto& entry : host.registry().entries()) {
        known.push_back(entry.manifest.id);
        const bool loaded =
            entry.manifest.id == "alpha" || entry.manifest.id == "beta" || entry.manifest.id == "twin";
        EXPECT_EQ(entry.instance != nullptr, loaded) << entry.manifest.id;
    }
    // Every readable manifest is here, including those whose library was refused. bad-manifest and
    // empty are missing, and twin appears only once.
    EXPECT_THAT(known, ElementsAre("alpha", "beta", "blank", "foreign", "future", "hollow", "marker",
                                   "sterile", "twin", "unlinked"));
}

TEST_F(LoaderTest, APluginWhoseOwnFunctionsThrowIsRefusedWhileItsNeighboursLoad) {
    tree.install("alpha");
    tree.install("brittle");
    const fs::path flaky = tree.install("flaky") / PluginTree::libraryName("flaky");
    // Held open here, so that the library keeps what it remembers between the two scans.
    void* held = dynamic::open(tree.root(), flaky);
    ASSERT_NE(held, nullptr) << dynamic::lastError();

    {
        Host host(logger());
        Loader loader(logger(), tree.root());
        const auto report = loader.load(host, {});
        EXPECT_THAT(report.loaded, ElementsAre("alpha"));
        ASSERT_EQ(report.refused.size(), 2u);
        // brittle fails to make an instance. flaky's first answer does not match its manifest,
        // which gives notTheSame.
        EXPECT_EQ(report.refused[0].kind, Loader::incompleteEntry);
        EXPECT_EQ(report.refused[0].id, "brittle");
        EXPECT_EQ(report.refused[0].reason, "it would not make an instance");
        EXPECT_EQ(report.refused[1].kind, Loader::notTheSame);
        EXPECT_EQ(report.refused[1].id, "flaky");
        EXPECT_EQ(report.refused[1].reason,
                  "the library and the manifest.json beside it do not describe the same plugin");
        // The refusals do not stop the host, and alpha alone becomes ready.
        EXPECT_EQ(host.start().ready, 1u);
    }

    // The next scan asks the library again, and now it answers.
    Host host(logger());
    Loader loader(logger(), tree.root());
    const auto report = loader.load(host, {});
    // In the second scan flaky answers consistently and loads. brittle is refused again, and also
    // when opened by id.
    EXPECT_THAT(report.loaded, ElementsAre("alpha", "flaky"));
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(report.refused[0].id, "brittle");
    EXPECT_EQ(loader.open("brittle", host), "it would not make an instance");
    // The loader lets go of its own handles before the test closes the one it holds.
    loader.unload();
    dynamic::close(held);
}

TEST_F(LoaderTest, TwoPluginsMeetThroughServicesAndEvents) {
    tree.install("alpha");
    tree.install("beta");
    Journal journal;
    Host host(logger());
    // The journal is offered before any plugin loads, so it is already there when they look for
    // it.
    ASSERT_TRUE(host.services().offer<IJournal>("test.journal", {1, 0, 0}, "test", &journal));
    {
        Loader loader(logger(), tree.root());
        EXPECT_THAT(loader.load(host, {}).loaded, ElementsAre("alpha", "beta"));
        const auto report = host.start();
        EXPECT_EQ(report.ready, 2u);
        EXPECT_TRUE(report.clean());

        auto* echo = host.services().find<IEcho>("beta.echo", {});
        // alpha is 1.2.0, so it satisfies the range ">=1.2".
        auto* greeter = host.services().find<IGreeter>("alpha.greeter", *parseVersionRange(">=1.2"));
        ASSERT_NE(echo, nullptr);
        ASSERT_NE(greeter, nullptr);
        // Each plugin reached the other: the echo service holds what it heard, and the greeter
        // recorded a knock from beta, sent over the bus to its single subscriber.
        EXPECT_EQ(echo->heard(), "hello beta");
        EXPECT_THAT(greeter->knocks(), ElementsAre("beta"));
        EXPECT_THAT(texts("bus"), ElementsAre("bus: test.knock v1 from beta to 1 subscriber(s), #1"));
        EXPECT_THAT(texts("container"),
                    ElementsAre("container: alpha 1.2.0 — ready", "container: beta 1.0.0 — ready"));

        // unload makes every plugin leave, destroys the instances and withdraws their services.
        loader.unload();
        EXPECT_FALSE(loader.isOpen("alpha") || loader.isOpen("beta"));
        // The plugins leave before any instance is destroyed, newest first.
        EXPECT_THAT(journal.lines,
                    ElementsAre("beta leaving", "alpha leaving", "beta destroyed", "alpha destroyed"));
        EXPECT_EQ(host.services().find<IEcho>("beta.echo", {}), nullptr);
    }
    EXPECT_EQ(journal.lines.size(), 4u);  // the loader's destructor found nothing left to do
}

TEST_F(LoaderTest, OpensNothingFromWhereOthersCouldHaveChangedIt) {
    struct Case {
        const char* name;
        std::function<void(PluginTree&)> arrange;
        std::function<std::string(PluginTree&)> reason;  // empty when the plugin loads
        // Set only for cases that need root privileges, which the loop skips otherwise.
        bool asRootOnly = false;
    };
    const auto libraryIn = [](PluginTree& t, const char* directory) {
        return (t.root() / directory / PluginTree::libraryName("marker")).string();
    };
    const std::vector<Case> cases = {
        {"a safe directory", [](PluginTree& t) { t.install("marker"); },
         [](PluginTree&) { return std::string(); }},
        {"a link that stays inside",
         [](PluginTree& t) {
             // The library lives in a build subdirectory, and the relative link beside the
             // manifest points into it, staying inside the root, so the plugin loads.
             PluginTree::installInto(t.root() / "marker", "marker", "build");
             fs::copy_file(t.root() / "marker" / "build" / "manifest.json",
                           t.root() / "marker" / "manifest.json");
             fs::create_symlink("build/" + PluginTree::libraryName("marker"),
                                t.root() / "marker" / PluginTree::libraryName("marker"));
         },
         [](PluginTree&) { return std::string(); }},
        {"a group-writable plugins directory",
         [](PluginTree& t) {
             t.install("marker");
             ::chmod(t.root().c_str(), 0775);
         },
         [](PluginTree& t) {
             return "the directory " + t.root().string() +
                    " can be changed by other users, so nothing is loaded from it";
         }},
        {"a group-writable plugin directory",
         [](PluginTree& t) { ::chmod(t.install("marker").c_str(), 0775); },
         [](PluginTree& t) {
             return "the directory " + (t.root() / "marker").string() +
                    " can be changed by other users, so nothing is loaded from it";
         }},
        {"a library anyone may write",
         [](PluginTree& t) {
             ::chmod((t.install("marker") / PluginTree::libraryName("marker")).c_str(), 0757);
         },
         [&](PluginTree& t) {
             return "its library " + libraryIn(t, "marker") +
                    " can be changed by other users, so it is not loaded";
         }},
        {"a library linked from outside",
         [](PluginTree& t) {
             // base() lies outside the root: the plugin is built there and only its library is
             // linked in.
             const auto outside = PluginTree::installInto(t.base() / "elsewhere", "marker", "marker");
             PluginTree::makeDirectory(t.root() / "marker");
             fs::copy_file(outside / "manifest.json", t.root() / "marker" / "manifest.json");
             fs::create_symlink(outside / PluginTree::libraryName("marker"),
                                t.root() / "marker" / PluginTree::libraryName("marker"));
         },
         [&](PluginTree& t) {
             return "its library " + libraryIn(t, "marker") +
                    " leads out of the plugins directory, so it is not loaded";
         }},
        {"a plugin directory linked from outside",
         [](PluginTree& t) {
             const auto outside = PluginTree::installInto(t.base() / "elsewhere", "marker", "marker");
             // The whole plugin directory is a link out of the root, and the refusal still names
             // the library's path under the root.
             fs::create_directory_symlink(outside, t.root() / "marker");
         },
         [&](PluginTree& t) {
             return "its library " + libraryIn(t, "marker") +
                    " leads out of the plugins directory, so it is not loaded";
         }},
        {"a plugin directory of another user",
         [](PluginTree& t) { EXPECT_EQ(::chown(t.install("marker").c_str(), 65534, 65534), 0); },
         [](PluginTree& t) {
             return "the directory " + (t.root() / "marker").string() +
                    " belongs to another user, so nothing is loaded from it";
         },
         true},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.asRootOnly && ::geteuid() != 0) continue;
        PluginTree t;
        lines.clear();
        c.arrange(t);
        const std::string reason = c.reason(t);
        Host host(logger());
        Loader loader(logger(), t.root());
        const auto report = loader.load(host, {});

        // The whole base is searched, including the directories outside the root that links point
        // to, for the "ran" file.
        bool ran = false;
        for (const auto& entry : fs::recursive_directory_iterator(t.base()))
            ran = ran || entry.path().filename() == "ran";
        if (reason.empty()) {
            EXPECT_THAT(report.loaded, ElementsAre("marker"));
            EXPECT_TRUE(ran);
            continue;
        }
        EXPECT_THAT(report.loaded, IsEmpty());
        // Each refusal must come before the library is opened, since opening runs its code and
        // leaves "ran".
        EXPECT_FALSE(ran) << "the library's code ran";
        ASSERT_EQ(report.refused.size(), 1u);
        EXPECT_EQ(report.refused[0].kind, Loader::wouldNotOpen);
        EXPECT_EQ(report.refused[0].reason, reason);
        // A refusal with no id is shown under the directory's name, which for the root is
        // "plugins".
        const std::string shownAs = report.refused[0].id.empty() ? "plugins" : "marker";
        EXPECT_THAT(texts("plugins"), ElementsAre("plugins: " + shownAs + ": " + reason,
                                                  "plugins: plugins on disk: 0 loaded, 0 off, 1 refused"));
    }
}

TEST_F(LoaderTest, OpensAPluginWhileTheProgramRuns) {
    tree.install("alpha");
    tree.install("marker");
    tree.install("future");
    PluginTree::makeDirectory(tree.root() / "other");
    // "other" holds alpha's manifest, so opening "other" finds a manifest that names a different
    // plugin.
    fs::copy_file(PluginTree::built("alpha") / "manifest.json", tree.root() / "other" / "manifest.json");

    const auto settingsFile = tree.base() / "plugins.json";
    {
        Settings settings(settingsFile, noProtection());
        settings.setDisabledPlugins({"marker"});
        ASSERT_EQ(settings.save(), SettingsStatus::ok);
    }
    Host host(logger(), settingsFile, noProtection(), "");
    Loader loader(logger(), tree.root());
    EXPECT_EQ(loader.directory(), tree.root());
    // marker is passed as disabled from the settings, so it is not opened and its host entry is
    // disabled.
    loader.load(host, host.settings()->disabledPlugins());
    host.start();
    EXPECT_EQ(host.registry().find("marker")->state, LoadState::disabled);
    tree.install("twin");  // put there after start-up
    lines.clear();

    // Off at start-up: the new instance joins the host's entry, and the host turns it on.
    EXPECT_EQ(loader.open("marker", host), "");
    EXPECT_TRUE(marked(tree.root() / "marker"));
    EXPECT_TRUE(loader.isOpen("marker"));
    EXPECT_NE(host.registry().find("marker")->instance, nullptr);
    EXPECT_THAT(host.activate("marker").affected, ElementsAre("marker"));
    EXPECT_THAT(texts("plugins"), ElementsAre("plugins: marker: opened"));
    EXPECT_THAT(texts("container"), ElementsAre("container: marker is on"));

    // Unknown to the host until now: added, then waiting to be turned on.
    EXPECT_EQ(loader.open("twin", host), "");
    EXPECT_EQ(host.registry().find("twin")->state, LoadState::waiting);
    EXPECT_THAT(host.activate("twin").affected, ElementsAre("twin"));

    lines.clear();
    // Opening a plugin that is already open returns "" and logs nothing.
    EXPECT_EQ(loader.open("alpha", host), "");  // already open: nothing happens
    EXPECT_THAT(lines, IsEmpty());

    struct Case {
        const char* id;
        const char* answer;
    };
    // Each failure returns its reason, but only the interface refusal for future is logged.
    for (const Case& c : {Case{"other", "the manifest in that directory is another plugin's"},
                          Case{"nothere", "there is no manifest.json in nothere"},
                          Case{"../plugins", "that is not a valid plugin id"},
                          Case{"future",
                               "it was built against version 2 of the plugin interface and this phone "
                               "is version 1"}})
        EXPECT_EQ(loader.open(c.id, host), c.answer) << c.id;
    EXPECT_THAT(texts("plugins"), ElementsAre("plugins: future: it was built against version 2 of the plugin "
                                              "interface and this phone is version 1"));
    EXPECT_FALSE(loader.isOpen("future"));
}

TEST_F(LoaderTest, AMissingPluginsDirectoryGivesAnEmptyReportQuietly) {
    Host host(logger());
    Loader loader(logger(), tree.base() / "none");
    // A missing directory gives an empty report and no log line at all, not even the summary.
    const auto report = loader.load(host, {});
    EXPECT_TRUE(report.loaded.empty() && report.off.empty() && report.refused.empty());
    EXPECT_THAT(lines, IsEmpty());
    // A Loader built without a directory uses installedPluginsDirectory().
    EXPECT_EQ(Loader(logger()).directory(), installedPluginsDirectory());
}
