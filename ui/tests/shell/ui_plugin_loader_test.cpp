/*
 * Tests `UiPluginLoader`. The loader looks for `<root>/<plugin>/` and the interface library named
 * after that plugin. It checks the library before letting it add settings sections and slot items
 * to a `UiRegistry`, and closes any library it refuses. Each test installs copies of prebuilt test
 * modules into a `PluginTree`. `mapped` asks the dynamic loader whether a library is still open.
 * The tests also cover built-ins that stand in for files, withdrawing and reloading, and the
 * destructor removing what is still active.
 */
#include "kelvane/ui/shell/ui_plugin_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <QSignalSpy>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/ui/shell/ui_registry.h"
#include "plugin_tree.h"

using kelvane::shell::UiPluginLoader;
using kelvane::shell::UiRegistry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace container = kelvane::container;
namespace fs = std::filesystem;

namespace {

// The interface module built as `id`, copied into <root>/<as>/ under the name the loader looks for.
fs::path installModule(PluginTree& tree, const std::string& id, const std::string& as = {}) {
    // `as` lets a module built as one id stand under another name. The file name follows the name
    // it stands under, so the loader finds it there.
    const std::string name = as.empty() ? id : as;
    const fs::path directory = tree.root() / name;
    PluginTree::makeDirectory(directory);
    const fs::path file = directory / kelvane::shell::uiLibraryFileName(name);
    fs::copy_file(PluginTree::built(id) / kelvane::shell::uiLibraryFileName(id), file,
                  fs::copy_options::overwrite_existing);
    ::chmod(file.c_str(), 0755);
    return file;
}

// Whether the process still has the library mapped.
bool mapped(const fs::path& file) {
    // `RTLD_NOLOAD` returns a handle only when the library is already mapped, and never loads it.
    // The `dlclose` drops the reference this check added.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!library) return false;
    ::dlclose(library);
    return true;
}

void contributeAs(UiRegistry& registry, const QString& name) {
    // The section's id is `name + ".page"`, which is what the tests compare `settingsSections()`
    // against.
    registry.addSettingsSection(name + ".page", "other", 50, name, [name] { return name; }, QUrl());
}

class UiPluginLoaderTest : public ::testing::Test {
protected:
    container::LogFunction logger() {
        // Each logged line reads "<severity> <source>: <message>", for example "warning plugins:
        // barren has …".
        return [this](container::Severity severity, std::string_view source, std::string_view message) {
            lines.push_back(std::string(container::toString(severity)) + " " + std::string(source) + ": " +
                            std::string(message));
        };
    }

    PluginTree tree;
    UiRegistry registry;
    std::vector<std::string> lines;
};

}  // namespace

TEST(UiPluginNames, TheInterfaceLibraryIsThePluginsWithUi) {
    EXPECT_EQ(kelvane::shell::uiLibraryFileName("capture"), "kelvane_plugin_capture_ui.so");
    // The interface build key is pinned to Linux, x86_64 and Qt 6.4.2. Its container and compiler
    // fields must match those of this build.
    const container::BuildKey key = kelvane::shell::thisInterfaceBuild();
    EXPECT_EQ(key.system, "linux");
    EXPECT_EQ(key.machine, "x86_64");
    EXPECT_EQ(key.qt, "6.4.2");
    EXPECT_EQ(key.container, container::thisBuild().container);
    EXPECT_EQ(key.compiler, container::thisBuild().compiler);
}

TEST_F(UiPluginLoaderTest, ExaminesEachModuleBeforeItContributesAndClosesWhatItRefuses) {
    // One row per module. It holds the expected outcome code, and a reason built from the
    // library's path, because some reasons name the file or its directory.
    struct Case {
        const char* name;
        std::function<fs::path(PluginTree&)> arrange;  // answers the library's path
        int code;
        std::function<std::string(const fs::path&)> reason;
    };
    const auto module = [](const char* id) {
        return [id](PluginTree& t) { return installModule(t, id); };
    };
    const auto fixed = [](std::string text) { return [text](const fs::path&) { return text; }; };
    const std::vector<Case> cases = {
        {"good", module("good"), 0, fixed("")},
        {"contract", module("contract"), 5,
         fixed("it was built against version 2 of the interface contract and this phone is version 1")},
        {"keyless", module("keyless"), 6,
         fixed(std::string("it was built somewhere else: qt is missing and this phone is ") + KELVANE_QT_VERSION)},
        {"impostor", module("impostor"), 7,
         fixed("it is another plugin's interface, standing under this one's name")},
        {"barren", module("barren"), 8, fixed("it contributes nothing")},
        {"entryless", module("entryless"), 4,
         fixed("it has no kelvane_plugin_ui_entry, so it is not this plugin's interface")},
        {"hollow", module("hollow"), 4, fixed("its entry point answered with nothing")},
        {"junk",
         [](PluginTree& t) {
             // 4096 bytes of text under the expected name. The dynamic loader rejects it, and its
             // own message becomes the reason.
             PluginTree::makeDirectory(t.root() / "junk");
             const fs::path file = t.root() / "junk" / "kelvane_plugin_junk_ui.so";
             PluginTree::writeFile(file, std::string(4096, 'x'));
             return file;
         },
         3, [](const fs::path& file) { return file.string() + ": invalid ELF header"; }},
        {"good",
         [](PluginTree& t) {
             const fs::path file = installModule(t, "good");
             ::chmod(file.parent_path().c_str(), 0775);
             return file;
         },
         3,
         [](const fs::path& file) {
             return "the directory " + file.parent_path().string() +
                    " can be changed by other users, so nothing is loaded from it";
         }},
    };
    for (const auto& c : cases) {
        // Each row gets its own tree, registry and loader, so one row's load cannot affect the
        // next. `SCOPED_TRACE` names the row in failures.
        SCOPED_TRACE(c.name);
        PluginTree t;
        const fs::path file = c.arrange(t);
        UiRegistry r;
        UiPluginLoader loader(logger());
        const auto outcome = loader.load(t.root(), c.name, r);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.reason, c.reason(file));
        // The good module adds exactly "good.page" and "good.item" in the toolbar, and stays
        // mapped. A refused module leaves the registry untouched and is unmapped.
        if (c.code == 0) {
            EXPECT_EQ(r.settingsSections(), QStringList({"good.page"}));
            EXPECT_EQ(r.itemsIn("toolbar"), QStringList({"good.item"}));
            EXPECT_TRUE(mapped(file));
        } else {
            EXPECT_THAT(r.settingsSections(), IsEmpty());
            EXPECT_THAT(r.itemsIn("toolbar"), IsEmpty());
            EXPECT_FALSE(mapped(file)) << "a refused module is still loaded";
        }
    }
    // `load` reports only through its outcome; all logging is left to `loadAll`.
    EXPECT_THAT(lines, IsEmpty());  // load itself logs nothing
}

TEST_F(UiPluginLoaderTest, LoadAllLogsEveryFailureAndListsOnlyWhatCameIn) {
    installModule(tree, "good");
    installModule(tree, "barren");
    installModule(tree, "hollow");
    UiPluginLoader loader(logger());
    // "absent" has no directory, so it counts neither as brought in nor as a failure. Failures
    // keep the order of the names given, and each one is logged as a warning.
    const auto report = loader.loadAll(tree.root(), {"barren", "absent", "good", "hollow"}, registry);
    EXPECT_THAT(report.broughtIn, ElementsAre("good"));
    ASSERT_EQ(report.failures.size(), 2u);
    EXPECT_EQ(report.failures[0].code, 8);
    EXPECT_EQ(report.failures[0].plugin, "barren");
    EXPECT_EQ(report.failures[0].library, tree.root() / "barren" / "kelvane_plugin_barren_ui.so");
    EXPECT_EQ(report.failures[0].reason, "it contributes nothing");
    EXPECT_EQ(report.failures[1].code, 4);
    EXPECT_EQ(report.failures[1].plugin, "hollow");
    EXPECT_THAT(lines, ElementsAre("warning plugins: barren has an interface that will not load: it contributes "
                                   "nothing",
                                   "warning plugins: hollow has an interface that will not load: its entry point "
                                   "answered with nothing"));
}

TEST_F(UiPluginLoaderTest, APluginWithoutAnInterfaceLibraryIsNoFailureAndIsLookedForAgain) {
    // A directory without an interface library gives code 0 and no record. Once the library is
    // installed, the same loader loads it, so an absence is not remembered.
    PluginTree::makeDirectory(tree.root() / "good");
    UiPluginLoader loader(logger());
    const auto outcome = loader.load(tree.root(), "good", registry);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.reason, "");
    const auto report = loader.loadAll(tree.root(), {"good", "nowhere"}, registry);
    EXPECT_THAT(report.broughtIn, IsEmpty());
    EXPECT_THAT(report.failures, IsEmpty());
    EXPECT_THAT(lines, IsEmpty());

    installModule(tree, "good");
    EXPECT_EQ(loader.load(tree.root(), "good", registry).code, 0);
    EXPECT_EQ(registry.settingsSections(), QStringList({"good.page"}));
}

TEST_F(UiPluginLoaderTest, LoadingTwiceContributesOnce) {
    installModule(tree, "good");
    UiPluginLoader loader(logger());
    ASSERT_EQ(loader.load(tree.root(), "good", registry).code, 0);
    QSignalSpy sections(&registry, &UiRegistry::settingsSectionsChanged);
    QSignalSpy slots(&registry, &UiRegistry::slotsChanged);
    // Loading an active plugin again returns 0 and emits no change signal.
    EXPECT_EQ(loader.load(tree.root(), "good", registry).code, 0);
    EXPECT_EQ(sections.count(), 0);
    EXPECT_EQ(slots.count(), 0);
}

TEST_F(UiPluginLoaderTest, AWithdrawnInterfaceComesBackThroughItsOpenLibrary) {
    const fs::path file = installModule(tree, "good");
    UiPluginLoader loader(logger());
    ASSERT_EQ(loader.load(tree.root(), "good", registry).code, 0);
    // Withdrawing removes the contributions but keeps the library open.
    loader.withdraw("good", registry);
    EXPECT_THAT(registry.settingsSections(), IsEmpty());
    EXPECT_THAT(registry.itemsIn("toolbar"), IsEmpty());
    EXPECT_TRUE(mapped(file));  // withdrawn, not closed

    // The file is gone from the disk, yet the library it was answers again.
    fs::remove(file);
    EXPECT_EQ(loader.load(tree.root(), "good", registry).code, 0);
    EXPECT_EQ(registry.settingsSections(), QStringList({"good.page"}));

    // Withdrawing what is not in does nothing.
    QSignalSpy sections(&registry, &UiRegistry::settingsSectionsChanged);
    loader.withdraw("never-loaded", registry);
    loader.withdraw("good", registry);
    loader.withdraw("good", registry);
    // Only the first withdrawal of the reloaded module emits. Withdrawing an unknown name, or one
    // already withdrawn, emits nothing.
    EXPECT_EQ(sections.count(), 1);
}

TEST_F(UiPluginLoaderTest, AnInterfaceThatWillNotAnswerASecondTimeStaysOut) {
    installModule(tree, "fickle");
    UiPluginLoader loader(logger());
    ASSERT_EQ(loader.load(tree.root(), "fickle", registry).code, 0);
    loader.withdraw("fickle", registry);
    // After a withdrawal, reloading asks the open library to contribute again. This module refuses
    // the second time, so it is rejected with code 4 and adds nothing.
    const auto outcome = loader.load(tree.root(), "fickle", registry);
    EXPECT_EQ(outcome.code, 4);
    EXPECT_EQ(outcome.reason, "its interface would not answer a second time");
    EXPECT_THAT(registry.settingsSections(), IsEmpty());
}

TEST_F(UiPluginLoaderTest, ABuiltInIsUsedAndTheFileBesideItNeverOpened) {
    const fs::path file = installModule(tree, "barren");
    UiPluginLoader loader(logger());
    // A built-in under a plugin's name is used instead of its file, which is never opened. The
    // second registration under the same name is ignored, as only "barren.page" appears.
    loader.addBuiltIn("barren", [](UiRegistry& r) { contributeAs(r, "barren"); });
    loader.addBuiltIn("barren", [](UiRegistry& r) { contributeAs(r, "second"); });
    EXPECT_EQ(loader.load(tree.root(), "barren", registry).code, 0);
    EXPECT_EQ(registry.settingsSections(), QStringList({"barren.page"}));
    EXPECT_FALSE(mapped(file));

    loader.withdraw("barren", registry);
    EXPECT_THAT(registry.settingsSections(), IsEmpty());
    // After a withdrawal, `loadAll` brings the built-in back as well.
    const auto report = loader.loadAll(tree.root(), {"barren"}, registry);
    EXPECT_THAT(report.broughtIn, ElementsAre("barren"));
    EXPECT_EQ(registry.settingsSections(), QStringList({"barren.page"}));
}

TEST_F(UiPluginLoaderTest, TheDestructorForgetsTheActiveInterfacesNewestFirst) {
    installModule(tree, "good");
    std::vector<QStringList> seen;
    QObject::connect(&registry, &UiRegistry::settingsSectionsChanged,
                     [&] { seen.push_back(registry.settingsSections()); });
    {
        UiPluginLoader loader(logger());
        loader.addBuiltIn("first", [](UiRegistry& r) { contributeAs(r, "first"); });
        loader.addBuiltIn("second", [](UiRegistry& r) { contributeAs(r, "second"); });
        loader.addBuiltIn("third", [](UiRegistry& r) { contributeAs(r, "third"); });
        ASSERT_EQ(loader.load(tree.root(), "first", registry).code, 0);
        ASSERT_EQ(loader.load(tree.root(), "good", registry).code, 0);
        ASSERT_EQ(loader.load(tree.root(), "second", registry).code, 0);
        ASSERT_EQ(loader.load(tree.root(), "third", registry).code, 0);
        loader.withdraw("third", registry);
        // Cleared so that `seen` holds only what the destructor causes.
        seen.clear();
    }
    // "third" was withdrawn already; the others go newest first, the module's slot item with it.
    EXPECT_THAT(seen, ElementsAre(QStringList({"first.page", "good.page"}), QStringList({"first.page"}),
                                  QStringList()));
    EXPECT_THAT(registry.itemsIn("toolbar"), IsEmpty());
}
