/*
 * Tests the hooks that connect the template, dictionary and rule view models to the host's stores
 * through the queued job runner. Each test starts from the services fixture. It may first offer an
 * Announcer in the container's registry, then calls wire(), which builds the hooks and settles
 * their start-up loads. The signal connections made in SetUp append to `order` each time a view
 * model updates, so the tests can check how many updates arrived and in what order. The announcer
 * counts its calls and publishes DictionariesChanged on the container's bus. Without it, the tests
 * expect a save to reach the store but no view to refresh.
 */
#include "kelvane/app/processing/dictionary_hooks.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/container/host.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/plugins/taxonomy/dictionary_announcer.h"
#include "processing_support.h"

namespace {

using namespace processing_test;
using kelvane::core::StoreStatus;
using kelvane::core::TaxonomyEntry;
using kelvane::core::TaxonomyKind;

// The taxonomy plugin's announcer as the program finds it: offered in the container's registry, publishing
// on its bus from whichever thread announces.
class Announcer final : public kelvane::plugins::taxonomy::IDictionaryAnnouncer {
public:
    // Holds the host by reference, so the host must outlive the announcer. The fixture guarantees
    // this by declaring `container` before `announcer`: it is built first and destroyed last.
    explicit Announcer(kelvane::container::Host& host) : host_(host) {}
    void announceChange() override {
        ++announced;
        host_.bus().publish(kelvane::plugins::taxonomy::events::DictionariesChanged{}, "taxonomy");
    }
    // Atomic because announceChange may run on a worker thread while the test reads the count on
    // its own thread with load().
    std::atomic<int> announced{0};

private:
    kelvane::container::Host& host_;
};

// Fixture members are constructed in declaration order, so `container` exists before `announcer`
// binds to it. `hooks` stays empty until wire() is called.
struct DictionaryHooks : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        // Which view heard what, in the order the GUI thread ran it.
        QObject::connect(&templates, &kelvane::ui::TemplatesViewModel::rowsChanged, [this] { heard("templates"); });
        // Each handler records a label rather than a count, so a single vector shows both how many
        // updates each view got and the sequence the GUI thread ran them in.
        QObject::connect(&taxonomy, &kelvane::ui::TaxonomyViewModel::rowsChanged, [this] { heard("dictionaries"); });
        QObject::connect(&automations, &kelvane::ui::AutomationsViewModel::conditionsChanged,
                         [this] { heard("rule choices"); });
        QObject::connect(&automations, &kelvane::ui::AutomationsViewModel::promptsChanged,
                         [this] { heard("rule prompts"); });
    }
    // The hooks hold references to the base fixture's access, container and context, so they are
    // destroyed before the base fixture tears those down.
    void TearDown() override {
        hooks.reset();
        ServicesFixture::TearDown();
    }
    // Offers the announcer under the owner "taxonomy" at version 1.0.0. ASSERT_TRUE inside a void
    // helper only leaves the helper, so a failed offer marks the test failed while the caller goes
    // on.
    void withAnnouncer() {
        ASSERT_TRUE(container.services().offer<kelvane::plugins::taxonomy::IDictionaryAnnouncer>(
            "taxonomy.announcer", {1, 0, 0}, "taxonomy", &announcer));
    }
    // The library hooks are named LibraryFixture::hooks because this fixture's own `hooks` member
    // hides the base's. settle() then waits until the loads queued by wire() have run.
    void wire() {
        hooks = std::make_unique<kelvane::ui::DictionaryHooks>(kelvane::ui::DictionaryParts{
            access, container, taxonomy, automations, templates, LibraryFixture::hooks, context});
        hooks->wire();
        ASSERT_TRUE(settle());
    }
    void heard(const char* what) { order.emplace_back(what); }
    // Builds an unsaved category whose title is derived from its code; for example, "billing" gets
    // the title "Title of billing".
    static TaxonomyEntry category(std::string code) {
        TaxonomyEntry e;
        e.kind = TaxonomyKind::category;
        e.code = code;
        e.title = "Title of " + code;
        return e;
    }
    // Searches the rows the dictionary view currently exposes, not the store, so it only finds
    // entries the view has loaded.
    bool shows(const QString& code) const {
        for (const auto& row : taxonomy.categories())
            if (row.toMap()["code"].toString() == code) return true;
        return false;
    }
    // Counts category entries straight from the store. It therefore sees a save even when the view
    // has not reloaded, which is the difference WithoutTheTaxonomyPlugin checks.
    int storedCategories() {
        std::vector<TaxonomyEntry> all;
        EXPECT_EQ(host.taxonomy()->entries(TaxonomyKind::category, true, all), StoreStatus::ok);
        return static_cast<int>(all.size());
    }

    kelvane::container::Host container{nullptr};
    Announcer announcer{container};
    kelvane::ui::TaxonomyViewModel taxonomy;
    kelvane::ui::AutomationsViewModel automations;
    kelvane::ui::TemplatesViewModel templates;
    std::vector<std::string> order;
    std::unique_ptr<kelvane::ui::DictionaryHooks> hooks;
};

// The update sequence one dictionary reload is expected to produce. It has no "rule prompts"
// entry, which only appears in the start-up sequence, where the rules are loaded as well.
const std::vector<std::string> kOneDictionaryCall{"templates", "dictionaries", "rule choices"};

// Wiring alone must load every list exactly once. The view's total row count must equal the sum
// over the four taxonomy kinds in the store, and loading at start must not announce anything.
TEST_F(DictionaryHooks, AtStartEachListArrivesInOneCallWithoutBeingAsked) {
    withAnnouncer();
    QSignalSpy entries(&taxonomy, &kelvane::ui::TaxonomyViewModel::rowsChanged);
    // One rules call: the prompts, then the rules.
    QSignalSpy rules(&automations, &kelvane::ui::AutomationsViewModel::promptsChanged);
    wire();
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(rules.count(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"templates", "dictionaries", "rule choices", "rule prompts"}));
    // Sums the store's entries over the four kinds: category, tag, red flag and instruction. Each
    // kind is read with the same `true` argument the view's count is compared against.
    EXPECT_EQ(taxonomy.count(), [&] {
        int all = 0;
        for (const auto kind : {TaxonomyKind::category, TaxonomyKind::tag, TaxonomyKind::redFlag,
                                TaxonomyKind::instruction}) {
            std::vector<TaxonomyEntry> some;
            host.taxonomy()->entries(kind, true, some);
            all += static_cast<int>(some.size());
        }
        return all;
    }());
    EXPECT_EQ(announcer.announced.load(), 0);
}

// Counts jobs relative to the queue after wiring, so jobs from start-up loads are excluded. Each
// save adds two jobs, the write and its reload, so three saves give 2 + 4 = 6. Each save also
// makes one announcement, giving 3 in total.
TEST_F(DictionaryHooks, EachSaveIsFollowedByOneReloadAndOneUpdateInOrder) {
    withAnnouncer();
    wire();
    order.clear();
    const int jobsBefore = access.queued();
    QSignalSpy entries(&taxonomy, &kelvane::ui::TaxonomyViewModel::rowsChanged);

    hooks->saveEntry(category("billing"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(access.queued() - jobsBefore, 2);  // the save, then its reload
    EXPECT_EQ(entries.count(), 1);
    EXPECT_EQ(order, kOneDictionaryCall);
    EXPECT_TRUE(shows("billing"));

    // Two quick saves: two reloads and two updates, the second showing both.
    order.clear();
    hooks->saveEntry(category("refund"));
    hooks->saveEntry(category("upgrade"));
    ASSERT_TRUE(settle());
    // Two saves issued back to back still queue two separate write-and-reload pairs. The total
    // after the first save's two jobs is therefore 2 + 2 + 2 = 6.
    EXPECT_EQ(access.queued() - jobsBefore, 6);
    EXPECT_EQ(entries.count(), 3);
    std::vector<std::string> twice = kOneDictionaryCall;
    twice.insert(twice.end(), kOneDictionaryCall.begin(), kOneDictionaryCall.end());
    EXPECT_EQ(order, twice);
    EXPECT_TRUE(shows("refund"));
    EXPECT_TRUE(shows("upgrade"));
    EXPECT_EQ(announcer.announced.load(), 3);
}

// Without the announcer, the store count rises by one while the view shows no update. The entry
// appears only after an explicit reloadDictionaries().
TEST_F(DictionaryHooks, WithoutTheTaxonomyPluginASaveIsStoredButNotShownUntilTheNextReload) {
    wire();  // nobody offers the announcer
    const int before = storedCategories();
    QSignalSpy entries(&taxonomy, &kelvane::ui::TaxonomyViewModel::rowsChanged);
    hooks->saveEntry(category("billing"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(storedCategories(), before + 1);
    EXPECT_EQ(entries.count(), 0);
    EXPECT_FALSE(shows("billing"));

    hooks->reloadDictionaries();
    ASSERT_TRUE(settle());
    EXPECT_EQ(entries.count(), 1);
    EXPECT_TRUE(shows("billing"));
}

// The first pass runs without the announcer and the second with it. Each pass uses its own code,
// "quiet" or "announced", so the second pass cannot pass on the first pass's recording. After the
// first pass the announcer stays offered, and wire() replaces the earlier hooks.
TEST_F(DictionaryHooks, RestoringRefreshesTheLibraryFacetsWithOrWithoutTheAnnouncer) {
    for (const bool announced : {false, true}) {
        SCOPED_TRACE(announced);
        if (announced) withAnnouncer();
        wire();
        // A code a recording carries, written behind the hooks' back: only a facet reload can offer it.
        auto extra = category(announced ? "announced" : "quiet");
        auto r = library_test::recording(extra.code);
        r.category_code = extra.code;
        // Writes the recording through the library fixture and not through the hooks, so only the
        // facet reload triggered by restoring can make its category code visible.
        keep(r);
        QSignalSpy facets(&model, &kelvane::ui::RecordingsViewModel::facetsChanged);
        QSignalSpy entries(&taxonomy, &kelvane::ui::TaxonomyViewModel::rowsChanged);
        hooks->restoreDictionaries();
        ASSERT_TRUE(settle());
        EXPECT_EQ(facets.count(), 1);
        // The facets refresh in both passes, but the dictionary view updates only when an
        // announcer is offered.
        EXPECT_EQ(entries.count(), announced ? 1 : 0);
        EXPECT_TRUE(model.categories().contains(QString::fromStdString(extra.code)));
    }
}

// The category is saved and used by a recording before wiring, so the start-up load already lists
// it. Showing retired rows lets the view keep listing it after removal, where its row is expected
// to be marked retired instead of dropped.
TEST_F(DictionaryHooks, ARemovedEntryInUseStaysRetired) {
    withAnnouncer();
    auto used = category("billing");
    ASSERT_EQ(host.taxonomy()->save(used), StoreStatus::ok);
    auto r = library_test::recording("r1");
    r.category_code = "billing";
    keep(r);
    wire();
    taxonomy.setShowRetired(true);
    hooks->removeEntry(QString::fromStdString(used.id));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(shows("billing"));
    EXPECT_TRUE(taxonomy.rowFor(QString::fromStdString(used.id))["retired"].toBool());
}

// promptsChanged fires once per rules reload, so each save or remove, accepted or refused, is
// expected to raise the count by exactly one.
TEST_F(DictionaryHooks, RulesAreSavedRemovedAndRefusedThroughTheStore) {
    wire();
    QSignalSpy rules(&automations, &kelvane::ui::AutomationsViewModel::promptsChanged);  // once per reload
    const auto shownIds = [&] {
        std::vector<std::string> ids;
        for (const auto& row : automations.rows()) ids.push_back(row.toMap()["id"].toString().toStdString());
        return ids;
    };
    const auto before = shownIds();

    kelvane::core::Automation rule;
    rule.name = "Sum up long calls";
    rule.action = kelvane::core::Action::transcribe;
    hooks->saveRule(rule);
    ASSERT_TRUE(settle());
    EXPECT_EQ(rules.count(), 1);
    const auto after = shownIds();
    ASSERT_EQ(after.size(), before.size() + 1);
    // Finds the new rule's id as the one id in the list after the save that was missing before it.
    std::string added;
    for (const auto& id : after)
        if (std::find(before.begin(), before.end(), id) == before.end()) added = id;
    ASSERT_FALSE(added.empty());

    hooks->removeRule(QString::fromStdString(added));
    ASSERT_TRUE(settle());
    EXPECT_EQ(rules.count(), 2);
    EXPECT_EQ(shownIds(), before);

    // A rule the store will not keep comes back into the editor.
    kelvane::core::Automation unknown = rule;
    unknown.id = "no-such-rule";
    // The damaged rule is refused by the store. The hooks are expected to put it back into the
    // editor (one editingChanged, with its id) and still reload the rules once, leaving the list
    // unchanged.
    unknown.damaged = true;  // read with conditions the store could not parse: it will not write it
    QSignalSpy editing(&automations, &kelvane::ui::AutomationsViewModel::editingChanged);
    hooks->saveRule(unknown);
    ASSERT_TRUE(settle());
    EXPECT_EQ(editing.count(), 1);
    EXPECT_EQ(automations.editingId(), "no-such-rule");
    EXPECT_EQ(rules.count(), 3);
    EXPECT_EQ(shownIds(), before);
}

}  // namespace
