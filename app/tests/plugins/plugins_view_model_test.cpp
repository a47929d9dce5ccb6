/*
 * Checks PluginsViewModel, the page that lists a Host's plugins with their state, texts and
 * problems and turns them on and off. begin writes a settings document with some ids disabled,
 * adds the plugins to a real Host, starts it, attaches the model and hands it four actions. Each
 * action records into hooks: loading a library, loading an interface, withdrawing, and a call
 * after a plugin comes up. TestPlugin records initialize and leaving into the shared journal,
 * which shows the order in which the host brought plugins up and down. savedOff reads the disabled
 * list back from the file to show that each choice persists.
 */
#include "kelvane/app/plugins/plugins_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTranslator>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/container/host.h"
#include "kelvane/container/settings.h"
#include "line_catcher.h"
#include "test_folder.h"
#include "catalogue.h"

namespace {

namespace fs = std::filesystem;
using kelvane::container::Host;
using kelvane::container::Manifest;
using kelvane::container::PluginContext;
using kelvane::container::Settings;
using kelvane::ui::PluginsViewModel;
using Ids = std::vector<std::string>;

// Writes what the host asks of it into the journal its test shares.
class TestPlugin : public kelvane::container::IPlugin {
public:
    // journal_ is a reference, so the journal must outlive the plugin; the fixture declares
    // journal before plugins, so it is destroyed after them.
    TestPlugin(std::string id, Ids& journal, std::string refusal)
        : id_(std::move(id)), journal_(journal), refusal_(std::move(refusal)) {}
    // Records the call, then hands back refusal_ as the error; an empty refusal means success.
    bool initialize(PluginContext&, std::string& error) override {
        journal_.push_back(id_ + ".initialize");
        error = refusal_;
        return refusal_.empty();
    }
    void leaving() override { journal_.push_back(id_ + ".leaving"); }

private:
    std::string id_;
    Ids& journal_;
    std::string refusal_;
};

// One plugin as a test describes it; every field has a default, so designated initializers name
// only what differs.
struct Spec {
    std::string id;
    std::string name{};
    Ids requires_{};
    bool required = false;
    bool code = true;           // false: known only by its manifest
    std::string refusal{};      // what initialize answers; empty: it works
    Ids suggests{};
    // Rows show this as the version text, for example "2.3.4" for base.
    kelvane::container::Version version{1, 0, 0};
};

// Turns a Spec into the manifest the host receives. The summary is "about " plus the id, which
// rows show for plugins without built-in texts.
Manifest manifestOf(const Spec& spec) {
    Manifest m{.id = spec.id, .version = spec.version, .name = spec.name, .summary = "about " + spec.id};
    for (const auto& r : spec.requires_) m.requires_.push_back({r, {}});
    for (const auto& s : spec.suggests) m.suggests.push_back({s, {}});
    m.required = spec.required;
    return m;
}

// The plugins of the page, as a running host with its settings document has them.
const std::vector<Spec> kPlugins = {
    {.id = "storage", .name = "Storage", .required = true},
    {.id = "kelvane", .name = "Kelvane", .requires_ = {"storage"}},
    {.id = "base", .name = "Basis", .version = {2, 3, 4}},
    {.id = "alpha", .name = "\u00c4rger", .requires_ = {"base"}},
    {.id = "beta", .name = "Zebra", .requires_ = {"base"}},
    {.id = "gamma", .name = "Apfel", .requires_ = {"alpha"}},
    {.id = "fan", .name = "F\u00e4cher", .suggests = {"base"}},
    {.id = "grumpy", .name = "Grummel", .refusal = "the fan is broken"},
    {.id = "ghost", .code = false},
    {.id = "spare", .name = "Reserve", .code = false},
};

class PluginsPage : public ::testing::Test {
protected:
    // Restores the C locale, which the sorting test switches to German, so later tests sort as
    // before.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Writes the settings document with these ids off, then starts a host over it with the plugins.
    void begin(const std::vector<Spec>& specs, const Ids& disabled, bool withDocument = true) {
        // With a document, the host reads the disabled ids from the saved file; without one, the
        // host gets no file and keeps its list in memory.
        if (withDocument) {
            Settings settings(file, kelvane::container::noProtection());
            settings.setDisabledPlugins(disabled);
            ASSERT_EQ(settings.save(), kelvane::container::SettingsStatus::ok);
            host = std::make_unique<Host>(nullptr, file, kelvane::container::noProtection(), "");
        } else {
            host = std::make_unique<Host>(nullptr);
        }
        for (const auto& spec : specs) {
            TestPlugin* plugin = nullptr;
            // Plugins with code live in a deque, so emplace_back keeps earlier elements where they
            // are while the host holds pointers to them. A Spec without code passes nullptr and is
            // known only by its manifest.
            if (spec.code) plugin = &plugins.emplace_back(spec.id, journal, spec.refusal);
            ASSERT_EQ(host->add(manifestOf(spec), plugin), kelvane::container::AddProblem::none);
        }
        host->start();
        // Clearing the journal after start leaves only what later calls cause.
        journal.clear();
        model.attach(host.get(), host->settings());
        // The first action loads a library: it returns a listed refusal, or else attaches a fresh
        // TestPlugin as the plugin's code and returns an empty string. The second returns the
        // configured interface error, empty when none is set. The last two only record.
        model.setActions(
            [this](const QString& id) {
                hooks.push_back("library " + id.toStdString());
                const auto refusal = libraryRefusals.find(id.toStdString());
                if (refusal != libraryRefusals.end()) return QString::fromStdString(refusal->second);
                host->attach(id.toStdString(), &plugins.emplace_back(id.toStdString(), journal, ""));
                return QString();
            },
            [this](const QString& id) {
                hooks.push_back("interface " + id.toStdString());
                return QString::fromStdString(interfaceErrors[id.toStdString()]);
            },
            [this](const QString& id) { hooks.push_back("withdraw " + id.toStdString()); },
            [this](const QString& id) { hooks.push_back("after " + id.toStdString()); });
    }

    // Finds the row for an id, or an empty map, whose values then read as empty strings and false.
    QVariantMap row(const QString& id) const {
        for (const auto& row : model.rows())
            if (row.toMap().value("id").toString() == id) return row.toMap();
        return {};
    }
    // The values of one key across all rows, in the order the page shows them.
    std::vector<QString> column(const char* key) const {
        std::vector<QString> values;
        for (const auto& row : model.rows()) values.push_back(row.toMap().value(key).toString());
        return values;
    }
    // The disabled list as a fresh document reads it from the file.
    Ids savedOff() const {
        // A fresh Settings over the same file, so only what was really saved shows up.
        Settings settings(file, kelvane::container::noProtection());
        EXPECT_EQ(settings.load(), kelvane::container::SettingsStatus::ok);
        return settings.disabledPlugins();
    }

    TestFolder folder;
    fs::path file = folder / "plugins.json";
    Ids journal;
    Ids hooks;
    std::map<std::string, std::string> libraryRefusals;
    std::map<std::string, std::string> interfaceErrors;
    // A deque rather than a vector, since its elements never move when more are added.
    std::deque<TestPlugin> plugins;
    std::unique_ptr<Host> host;
    // Declared last, so it is destroyed first, before the host it is attached to.
    PluginsViewModel model;
};

// Required rows come first. The rest sort case-insensitively by German collation, and ghost, with
// no name, shows its id.
TEST_F(PluginsPage, RowsComeRequiredFirstThenByNameInTheLanguagesOrder) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    begin(kPlugins, {"spare"});

    // "Ä" sorts with "A" in German, not after "Z" as its bytes would; the built-ins show names of their own.
    EXPECT_EQ(column("name"),
              (std::vector<QString>{"Local database", "Apfel", "\u00c4rger", "Basis", "F\u00e4cher", "ghost",
                                    "Grummel", "Reserve", "Telephone", "Zebra"}));
    // ghost is enabled without code and grumpy refused initialize, so both fail; spare is off.
    EXPECT_EQ(column("state"), (std::vector<QString>{"running", "running", "running", "running", "running",
                                                     "failed", "failed", "off", "running", "running"}));

    const auto storage = row("storage");
    // storage and kelvane show built-in names and summaries in place of their manifests' own.
    EXPECT_EQ(storage.value("summary").toString(), "The database used as a local storage");
    EXPECT_TRUE(storage.value("required").toBool());
    EXPECT_EQ(row("kelvane").value("summary").toString(), "SIP, accounts, calls, the dialler and the call history");
    EXPECT_EQ(row("base").value("summary").toString(), "about base");
    EXPECT_EQ(row("base").value("version").toString(), "2.3.4");
    EXPECT_FALSE(row("base").value("required").toBool());
    EXPECT_EQ(row("grumpy").value("problem").toString(), "the fan is broken");
    EXPECT_EQ(row("base").value("problem").toString(), "");
    // Enabled without code is missing; off without code is not.
    EXPECT_TRUE(row("ghost").value("missing").toBool());
    EXPECT_TRUE(row("ghost").value("enabled").toBool());
    EXPECT_FALSE(row("spare").value("missing").toBool());
    EXPECT_FALSE(row("spare").value("enabled").toBool());
    EXPECT_FALSE(row("base").value("missing").toBool());

    // A model never attached has no rows and answers every query with an empty list.
    PluginsViewModel unattached;
    EXPECT_TRUE(unattached.rows().isEmpty());
    EXPECT_TRUE(unattached.dependentsOf("base").isEmpty());
    EXPECT_TRUE(unattached.suggestersOf("base").isEmpty());
}

// One plugin per load state: running, blocked on an unknown requirement, two that require each
// other, a refused initialize, switched off, and one added after start.
TEST_F(PluginsPage, EveryLoadStateHasItsWord) {
    begin({{.id = "fine"},
           {.id = "orphan", .requires_ = {"nowhere"}},
           {.id = "ying", .requires_ = {"yang"}},
           {.id = "yang", .requires_ = {"ying"}},
           {.id = "broken", .refusal = "no sound card"},
           {.id = "resting"}},
          {"resting"});
    // One that arrives after the start waits.
    ASSERT_EQ(host->add(manifestOf({.id = "late"}), nullptr), kelvane::container::AddProblem::none);

    const std::map<QString, QString> expected = {
        {"fine", "running"}, {"orphan", "blocked"}, {"ying", "cycle"},  {"yang", "cycle"},
        {"broken", "failed"}, {"resting", "off"},   {"late", "waiting"},
    };
    for (const auto& [id, word] : expected) EXPECT_EQ(row(id).value("state").toString(), word) << id.toStdString();
    // A blocked row carries a problem text explaining it.
    EXPECT_FALSE(row("orphan").value("problem").toString().isEmpty());
}

// Compiles a German catalogue for the PluginsViewModel context and installs it only around
// retranslated and the row reads. Built-in texts change, manifest texts do not, and rowsChanged
// fires once.
TEST_F(PluginsPage, RetranslatedReadsTheBuiltInTextsInTheNewLanguage) {
    begin(kPlugins, {});
    const fs::path qm = folder / "plugins_de.qm";
    ASSERT_TRUE(compileCatalogue(
        qm,
        "<context><name>PluginsViewModel</name>"
        "<message><source>Local database</source><translation>Lokale Datenbank</translation></message>"
        "<message><source>The database used as a local storage</source><translation>Die Datenbank als lokaler Speicher</translation></message></context>"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));
    QSignalSpy changed(&model, &PluginsViewModel::rowsChanged);

    QCoreApplication::installTranslator(&translator);
    model.retranslated();
    const auto storage = row("storage");
    const auto base = row("base");
    // The rows were read before removal, so they hold the translated texts.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.value("name").toString(), "Lokale Datenbank");
    EXPECT_EQ(storage.value("summary").toString(), "Die Datenbank als lokaler Speicher");
    EXPECT_EQ(base.value("name").toString(), "Basis");
    EXPECT_EQ(base.value("summary").toString(), "about base");
}

// Turning base off stops everything that needs it, gamma through alpha included, before base
// itself. Each plugin gets the withdraw action, and all are added to the saved list after the
// existing spare.
TEST_F(PluginsPage, OffTakesEverythingThatNeedsItAndTheChoiceHolds) {
    begin(kPlugins, {"spare"});
    QSignalSpy changed(&model, &PluginsViewModel::rowsChanged);

    model.setEnabled("base", false);

    EXPECT_EQ(journal, (Ids{"gamma.leaving", "beta.leaving", "alpha.leaving", "base.leaving"}));
    EXPECT_EQ(hooks, (Ids{"withdraw gamma", "withdraw beta", "withdraw alpha", "withdraw base"}));
    EXPECT_EQ(savedOff(), (Ids{"spare", "gamma", "beta", "alpha", "base"}));
    // One rowsChanged covers the whole cascade.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.problem(), "");
    for (const auto* id : {"base", "alpha", "beta", "gamma"}) {
        EXPECT_EQ(row(id).value("state").toString(), "off") << id;
        EXPECT_FALSE(row(id).value("enabled").toBool()) << id;
    }
    // fan only suggests base, so it keeps running.
    EXPECT_EQ(row("fan").value("state").toString(), "running");
}

// Turning alpha on brings base up first. Each plugin gets the interface action and then the after
// action once it has initialized. Both leave the saved list, while gamma and beta stay off.
TEST_F(PluginsPage, OnBringsItsRequirementFirst) {
    begin(kPlugins, {});
    model.setEnabled("base", false);
    journal.clear();
    hooks.clear();

    model.setEnabled("alpha", true);

    EXPECT_EQ(journal, (Ids{"base.initialize", "alpha.initialize"}));
    EXPECT_EQ(hooks, (Ids{"interface base", "after base", "interface alpha", "after alpha"}));
    EXPECT_EQ(savedOff(), (Ids{"gamma", "beta"}));
    EXPECT_EQ(row("alpha").value("state").toString(), "running");
    EXPECT_EQ(row("base").value("state").toString(), "running");
    EXPECT_EQ(model.problem(), "");

    // An interface that would not load is shown, but the plugin counts as on.
    interfaceErrors["beta"] = "the interface module would not open";
    model.setEnabled("beta", true);
    EXPECT_EQ(model.problem(), "the interface module would not open");
    EXPECT_EQ(row("beta").value("state").toString(), "running");
    EXPECT_EQ(savedOff(), (Ids{"gamma"}));
}

// flaky refuses initialize, so needy is never initialized and no hooks run. Both stay in the saved
// list, and the refusal becomes the model's problem.
TEST_F(PluginsPage, ARequirementThatFailsKeepsThePluginOffWithItsReason) {
    begin({{.id = "flaky", .refusal = "no sound card"}, {.id = "needy", .requires_ = {"flaky"}}},
          {"flaky", "needy"});
    QSignalSpy changed(&model, &PluginsViewModel::rowsChanged);

    model.setEnabled("needy", true);

    EXPECT_EQ(model.problem(), "no sound card");
    EXPECT_EQ(journal, (Ids{"flaky.initialize"}));
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(row("needy").value("state").toString(), "off");
    EXPECT_FALSE(row("needy").value("enabled").toBool());
    EXPECT_EQ(savedOff(), (Ids{"flaky", "needy"}));
    EXPECT_EQ(changed.count(), 1);
}

// A plugin without code first gets the library action. A refusal stops there and becomes the
// problem. Success attaches code, so initialize, interface and after follow, and the plugin is no
// longer missing.
TEST_F(PluginsPage, APluginWithoutItsLibraryIsLoadedFirstOrShowsTheRefusal) {
    begin({{.id = "absent", .code = false}, {.id = "later", .code = false}}, {"absent", "later"});
    libraryRefusals["absent"] = "there is no manifest.json in /opt/kelvane/plugins/absent";

    model.setEnabled("absent", true);
    EXPECT_EQ(model.problem(), "there is no manifest.json in /opt/kelvane/plugins/absent");
    EXPECT_EQ(hooks, (Ids{"library absent"}));
    EXPECT_EQ(row("absent").value("state").toString(), "off");

    hooks.clear();
    model.setEnabled("later", true);
    EXPECT_EQ(model.problem(), "");
    EXPECT_EQ(hooks, (Ids{"library later", "interface later", "after later"}));
    EXPECT_EQ(journal, (Ids{"later.initialize"}));
    EXPECT_EQ(row("later").value("state").toString(), "running");
    EXPECT_FALSE(row("later").value("missing").toBool());
    EXPECT_EQ(savedOff(), (Ids{"absent"}));
}

TEST_F(PluginsPage, ARequiredPluginAndAnUnknownIdChangeNothing) {
    begin(kPlugins, {});
    model.setEnabled("grumpy", true);  // leaves a problem behind
    ASSERT_FALSE(model.problem().isEmpty());
    // The file's text before the calls, to show that they leave it unchanged.
    const std::string before = readText(file);
    QSignalSpy changed(&model, &PluginsViewModel::rowsChanged);

    // An unknown id does nothing at all, not even clearing the earlier problem.
    model.setEnabled("nobody", false);
    EXPECT_FALSE(model.problem().isEmpty());

    // A required plugin cannot be turned off: the problem clears, but no signal, write, journal
    // entry or hook follows.
    model.setEnabled("storage", false);
    EXPECT_EQ(model.problem(), "");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(row("storage").value("state").toString(), "running");
    EXPECT_EQ(readText(file), before);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(hooks.empty());
}

// Without a document, off and on still change the rows and beta runs again, but no file is
// written.
TEST_F(PluginsPage, WithoutASettingsDocumentTheListLivesInMemory) {
    begin(kPlugins, {}, false);
    model.setEnabled("beta", false);
    EXPECT_FALSE(row("beta").value("enabled").toBool());
    EXPECT_FALSE(fs::exists(file));
    model.setEnabled("beta", true);
    EXPECT_TRUE(row("beta").value("enabled").toBool());
    EXPECT_EQ(row("beta").value("state").toString(), "running");
}

// dependentsOf lists the names of running plugins that need the id, directly or through another
// plugin, and drops beta once it is off. suggestersOf lists those that name the id as a
// suggestion.
TEST_F(PluginsPage, DependentsAreTheRunningOnesAndSuggestersWhatTheRegistryNames) {
    begin(kPlugins, {});
    EXPECT_EQ(model.dependentsOf("base"), (QStringList{"\u00c4rger", "Zebra", "Apfel"}));
    model.setEnabled("beta", false);
    EXPECT_EQ(model.dependentsOf("base"), (QStringList{"\u00c4rger", "Apfel"}));
    // kelvane appears under its built-in name.
    EXPECT_EQ(model.dependentsOf("storage"), (QStringList{"Telephone"}));
    EXPECT_EQ(model.suggestersOf("base"), (QStringList{"F\u00e4cher"}));
    EXPECT_TRUE(model.suggestersOf("beta").isEmpty());
    EXPECT_TRUE(model.dependentsOf("nobody").isEmpty());
}

// Off on a plugin that is not running still holds at the next start.
TEST_F(PluginsPage, OffOnAFailedPluginIsSaved) {
    // grumpy never ran, so turning it off calls no withdraw action, yet the choice is saved.
    begin(kPlugins, {});
    model.setEnabled("grumpy", false);
    EXPECT_EQ(model.problem(), "");
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(savedOff(), (Ids{"grumpy"}));
    EXPECT_FALSE(row("grumpy").value("enabled").toBool());
}

}  // namespace

namespace {

// A directory in place of the file makes the save fail. The model logs one warning from "ui" with
// the reason, and beta still ends up off.
TEST_F(PluginsPage, ASaveThatFailsIsLoggedAndTheChangeStillHolds) {
    begin(kPlugins, {});
    auto sink = std::make_shared<kelvane::core::testing::LineCatcher>();
    kelvane::core::Logger::instance().setSink(sink);
    // A folder where the document was: the new file cannot take its place.
    fs::remove(file);
    fs::create_directories(file / "inside");

    model.setEnabled("beta", false);
    kelvane::core::Logger::instance().setSink(nullptr);

    EXPECT_EQ(row("beta").value("state").toString(), "off");
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(sink->lines[0].level, kelvane::core::LogLevel::warning);
    EXPECT_EQ(sink->lines[0].source, "ui");
    EXPECT_EQ(sink->lines[0].message, "the plugins turned off were not saved: not writable");
}

}  // namespace
