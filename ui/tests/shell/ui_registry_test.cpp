/*
 * Tests that UiRegistry keeps ordered, owner-tagged lists of settings sections, windows, slot
 * items, API resources and outbound events, and that it reports changes through per-list signals,
 * revision counters and a settle timer. Each test builds a fresh registry, applies contributions
 * through the add, offer, mark and forget calls, then reads back the sorted id lists and per-id
 * lookups. SignalJournal records the names of emitted signals in arrival order, so tests can check
 * exact signal sequences. settledChanged comes from a timer and is awaited with QSignalSpy, which
 * runs the event loop while it waits.
 */
#include "kelvane/ui/shell/ui_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

#include "signal_journal.h"

using kelvane::shell::TitleFunction;
using kelvane::shell::UiRegistry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Wraps a fixed string in a TitleFunction. The lambda captures the text by value, so the function
// stays valid after the argument is gone. Tests pass {} instead when they need a contribution with
// no title at all.
TitleFunction title(const QString& text) {
    return [text] { return text; };
}

// A registry whose settle timer has fired, so every later change leaves the settled state first.
void settle(UiRegistry& registry) {
    // Returns at once if the registry is already settled, so a second call costs no wait. An
    // ASSERT failure inside this void helper ends only the helper, not the calling test.
    if (registry.settled()) return;
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    ASSERT_TRUE(settled.wait(5000));
    ASSERT_TRUE(registry.settled());
}

}  // namespace

// Each Step applies one change and gives the full expected order afterwards. The sort key is the
// group's declared order, with undeclared and empty groups placed after all declared ones, then
// the section's own order, then registration order. For example, once "later" is declared at 15,
// "late" (later, 3) falls between the telephone sections at 10 and "audio" in processing at 20.
TEST(UiRegistry, SectionsSortByTheirGroupThenTheirOwnOrder) {
    struct Step {
        std::function<void(UiRegistry&)> act;
        QStringList sections;
    };
    // Every section is owned by "application". The default text still yields a non-null title
    // function, so these sections are accepted rather than refused for lacking a title.
    const auto section = [](const char* id, const char* group, int order, const char* text = "") {
        return [=](UiRegistry& r) { r.addSettingsSection(id, group, order, "application", title(text), QUrl()); };
    };
    const auto group = [](const char* name, int order) {
        return [=](UiRegistry& r) { r.addSectionGroup(name, order); };
    };
    // Tracing the "loose" step: loose (no group, order 1) and late (undeclared "later", order 3)
    // both sort after declared groups, and 1 < 3 puts loose first.
    const std::vector<Step> steps = {
        {group("telephone", 10), {}},
        {group("processing", 20), {}},
        {section("audio", "processing", 1), {"audio"}},
        {section("lines", "telephone", 5), {"lines", "audio"}},
        // An undeclared group and no group at all both come last, by their own order only.
        {section("late", "later", 3), {"lines", "audio", "late"}},
        {section("loose", "", 1), {"lines", "audio", "loose", "late"}},
        // Same group and order: registration order.
        {section("keys", "telephone", 5), {"lines", "keys", "audio", "loose", "late"}},
        // Replaced with a new title, it keeps its place among its equals.
        {section("lines", "telephone", 5, "Lines again"), {"lines", "keys", "audio", "loose", "late"}},
        // Declared at last, the group moves its section into place.
        {group("later", 15), {"lines", "keys", "late", "audio", "loose"}},
        // A group given a new order moves its sections.
        {group("telephone", 30), {"late", "audio", "lines", "keys", "loose"}},
        // A replaced section moves to its new group.
        {section("loose", "telephone", 0), {"late", "audio", "loose", "lines", "keys"}},
    };
    UiRegistry registry;
    // SCOPED_TRACE(i) tags any failure with the index of the step that produced it.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i].act(registry);
        EXPECT_EQ(registry.settingsSections(), steps[i].sections);
    }
    // A replacement overwrites title, group and owner, not only the position.
    EXPECT_EQ(registry.titleOf("lines"), "Lines again");
    EXPECT_EQ(registry.groupOf("loose"), "telephone");
    EXPECT_EQ(registry.ownerOf("loose"), "application");
}

// These lists have no groups: order decides, and equal orders keep first-registration order. For
// example, history and calls are both at 20 and history was registered first, so the resources
// read contacts, history, calls.
TEST(UiRegistry, WindowsItemsResourcesAndEventsSortByOrderAloneTiesInRegistrationOrder) {
    UiRegistry registry;
    registry.addWindow("b", 20, "x", title("B"), QUrl(), {});
    registry.addWindow("a", 10, "x", title("A"), QUrl(), {});
    registry.addWindow("c", 20, "x", title("C"), QUrl(), {});
    registry.addWindow("b", 20, "x", title("B2"), QUrl(), {});  // replaced, keeps its place
    EXPECT_EQ(registry.windows(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(registry.windowTitle("b"), "B2");

    // Items sort as one list; a slot lists its own.
    registry.addSlotItem("toolbar", "t.two", 20, "t", QUrl("qrc:/two.qml"), {}, {});
    // The primary item is registered between toolbar items to show that itemsIn filters one shared
    // list by slot.
    registry.addSlotItem("primary", "p.one", 5, "p", QUrl("qrc:/p.qml"), {}, {});
    registry.addSlotItem("toolbar", "t.one", 10, "t", QUrl("qrc:/one.qml"), {}, {});
    // t.tie shares order 10 with t.one and was registered later, so it sorts after it. It also
    // shows that an empty component URL is accepted.
    registry.addSlotItem("toolbar", "t.tie", 10, "t", QUrl(), {}, {});
    EXPECT_EQ(registry.itemsIn("toolbar"), QStringList({"t.one", "t.tie", "t.two"}));
    EXPECT_EQ(registry.itemsIn("primary"), QStringList({"p.one"}));
    EXPECT_THAT(registry.itemsIn("nowhere"), IsEmpty());
    // The same id in another slot moves there, slot and all.
    registry.addSlotItem("side", "t.one", 1, "t", QUrl("qrc:/moved.qml"), title("Moved"), "arrow");
    // The re-registration under "side" took t.one out of the toolbar, and its component, title and
    // glyph were replaced along with the slot.
    EXPECT_EQ(registry.itemsIn("toolbar"), QStringList({"t.tie", "t.two"}));
    EXPECT_EQ(registry.itemsIn("side"), QStringList({"t.one"}));
    EXPECT_EQ(registry.componentOfItem("t.one"), QUrl("qrc:/moved.qml"));
    EXPECT_EQ(registry.itemTitle("t.one"), "Moved");
    EXPECT_EQ(registry.itemGlyph("t.one"), "arrow");
    EXPECT_EQ(registry.itemTitle("t.two"), "");  // no title function

    registry.addApiResource("history", 20, "application", title("Call history"));
    registry.addApiResource("contacts", 10, "application", title("Contacts"));
    registry.addApiResource("calls", 20, "application", title("Calls"));
    EXPECT_EQ(registry.apiResources(), QStringList({"contacts", "history", "calls"}));
    EXPECT_EQ(registry.apiResourceTitle("calls"), "Calls");
    registry.addOutboundEvent("call-ended", 20, "application", title("A call ending"));
    registry.addOutboundEvent("call-started", 10, "application", title("A new call"));
    EXPECT_EQ(registry.outboundEvents(), QStringList({"call-started", "call-ended"}));
    EXPECT_EQ(registry.outboundEventTitle("call-ended"), "A call ending");
    // "history" exists only as an API resource, so the event lookup finds nothing: each list has
    // its own ids.
    EXPECT_EQ(registry.outboundEventTitle("history"), "");
}

// Empty ids, names, slots, directories or prefixes, and missing title functions, are all refused.
// Each case must leave every list, revision counter and mark untouched and emit no signal at all.
TEST(UiRegistry, RefusesContributionsThatLackWhatTheirListNeedsWithoutASignal) {
    const std::vector<std::pair<const char*, std::function<void(UiRegistry&)>>> refusals = {
        {"section without an id", [](UiRegistry& r) { r.addSettingsSection("", "g", 1, "o", title("T"), {}); }},
        {"section without a title", [](UiRegistry& r) { r.addSettingsSection("s", "g", 1, "o", {}, {}); }},
        {"group without a name", [](UiRegistry& r) { r.addSectionGroup("", 1); }},
        {"window without an id", [](UiRegistry& r) { r.addWindow("", 1, "o", title("T"), {}, {}); }},
        {"window without a title", [](UiRegistry& r) { r.addWindow("w", 1, "o", {}, {}, {}); }},
        {"item without a slot", [](UiRegistry& r) { r.addSlotItem("", "i", 1, "o", {}, {}, {}); }},
        {"item without an id", [](UiRegistry& r) { r.addSlotItem("s", "", 1, "o", {}, {}, {}); }},
        {"resource without a name", [](UiRegistry& r) { r.addApiResource("", 1, "o", title("T")); }},
        {"resource without a title", [](UiRegistry& r) { r.addApiResource("r", 1, "o", {}); }},
        {"event without a name", [](UiRegistry& r) { r.addOutboundEvent("", 1, "o", title("T")); }},
        {"event without a title", [](UiRegistry& r) { r.addOutboundEvent("e", 1, "o", {}); }},
        {"catalogue without a directory", [](UiRegistry& r) { r.addTranslations("o", "", "p_"); }},
        {"catalogue without a prefix", [](UiRegistry& r) { r.addTranslations("o", ":/i18n", ""); }},
        {"window offered without an id", [](UiRegistry& r) { r.offerWindow("", false); }},
        {"mark without an id", [](UiRegistry& r) { r.mark("", true); }},
    };
    for (const auto& [name, refusal] : refusals) {
        SCOPED_TRACE(name);
        // A fresh registry and journal per case keep one case's effects from hiding another's.
        UiRegistry registry;
        SignalJournal journal(registry);
        refusal(registry);
        EXPECT_THAT(journal.signals, IsEmpty());
        EXPECT_THAT(registry.settingsSections(), IsEmpty());
        EXPECT_THAT(registry.windows(), IsEmpty());
        // Slot "s" is the slot the item-without-an-id case tried to use.
        EXPECT_THAT(registry.itemsIn("s"), IsEmpty());
        EXPECT_THAT(registry.apiResources(), IsEmpty());
        EXPECT_THAT(registry.outboundEvents(), IsEmpty());
        EXPECT_THAT(registry.translationCatalogues(), IsEmpty());
        EXPECT_FALSE(registry.anythingMarked());
        EXPECT_EQ(registry.slotRevision(), 0);
        EXPECT_EQ(registry.markRevision(), 0);
    }
}

// An id registered by two owners is listed once, in the position of its first registration; the
// second owner's order 20 does not move it after notes (15). Each attribute comes from the first
// owner that supplies it: the title from kelvane, and the component and glyph from directory,
// because kelvane gave none.
TEST(UiRegistry, TwoOwnersPeopleWindowIsListedOnceAndAnswersFromTheFirstWithEachValue) {
    UiRegistry registry;
    registry.addWindow("people", 10, "kelvane", title("People"), QUrl(), {});
    registry.addWindow("people", 20, "directory", title("Directory"), QUrl("qrc:/People.qml"), "person");
    registry.addWindow("notes", 15, "kelvane", title("Notes"), QUrl(), {});
    EXPECT_EQ(registry.windows(), QStringList({"people", "notes"}));
    EXPECT_EQ(registry.windowTitle("people"), "People");
    EXPECT_EQ(registry.componentOfWindow("people"), QUrl("qrc:/People.qml"));
    EXPECT_EQ(registry.windowGlyph("people"), "person");
    EXPECT_EQ(registry.componentOfWindow("notes"), QUrl());
    EXPECT_EQ(registry.windowTitle("nobody"), "");

    // The window stays listed because kelvane still contributes it, but the values only directory
    // supplied are gone.
    registry.forget("directory");
    EXPECT_EQ(registry.windows(), QStringList({"people", "notes"}));
    EXPECT_EQ(registry.componentOfWindow("people"), QUrl());
    EXPECT_EQ(registry.windowGlyph("people"), "");
}

// offerWindow(false) hides a registered window from windows(), and only the first call, which
// changes the state, emits a signal. windowOffered is true for unknown ids, so being offered is
// the default.
TEST(UiRegistry, WithdrawingAWindowTwiceAnnouncesItOnce) {
    UiRegistry registry;
    registry.addWindow("prompter", 10, "realtime", title("Prompter"), QUrl(), {});
    SignalJournal journal(registry);
    registry.offerWindow("prompter", false);
    registry.offerWindow("prompter", false);
    EXPECT_THAT(journal.signals, ElementsAre("windowsChanged"));
    EXPECT_THAT(registry.windows(), IsEmpty());
    EXPECT_FALSE(registry.windowOffered("prompter"));
    EXPECT_TRUE(registry.windowOffered("no such window"));

    // Re-offering restores the listing, again with one signal for two calls.
    registry.offerWindow("prompter", true);
    registry.offerWindow("prompter", true);
    EXPECT_THAT(journal.signals, ElementsAre("windowsChanged", "windowsChanged"));
    EXPECT_EQ(registry.windows(), QStringList({"prompter"}));
}

// markRevision and marksChanged advance only when a mark actually flips. Traced: true gives 1, a
// repeated true does nothing, false gives 2, and unmarking the never-marked dialler does nothing.
TEST(UiRegistry, MarksCountOnlyChanges) {
    UiRegistry registry;
    QSignalSpy marks(&registry, &UiRegistry::marksChanged);
    registry.mark("kelvane.history", true);
    registry.mark("kelvane.history", true);
    EXPECT_EQ(registry.markRevision(), 1);
    EXPECT_EQ(marks.count(), 1);
    EXPECT_TRUE(registry.marked("kelvane.history"));
    EXPECT_FALSE(registry.marked("kelvane.dialler"));
    EXPECT_TRUE(registry.anythingMarked());

    registry.mark("kelvane.history", false);
    registry.mark("kelvane.dialler", false);
    EXPECT_EQ(registry.markRevision(), 2);
    EXPECT_EQ(marks.count(), 2);
    EXPECT_FALSE(registry.anythingMarked());
}

// forget drops the owner's sections, slot items and translation catalogue. It emits one signal per
// list that lost something, sections before slots, and raises slotRevision once for the whole call
// even though two kelvane items were removed.
TEST(UiRegistry, ForgetRemovesAnOwnersContributionsAndAnnouncesEachListThatLostSome) {
    UiRegistry registry;
    registry.addSectionGroup("telephone", 10);
    registry.addSettingsSection("lines", "telephone", 1, "kelvane", title("Lines"), {});
    registry.addSettingsSection("appearance", "application", 1, "application", title("Appearance"), {});
    registry.addSlotItem("primary", "kelvane.dialler", 1, "kelvane", QUrl(), {}, {});
    registry.addSlotItem("toolbar", "kelvane.history", 1, "kelvane", QUrl(), {}, {});
    registry.addSlotItem("toolbar", "capture.start", 2, "capture", QUrl(), {}, {});
    registry.addTranslations("application", ":/i18n", "kelvane_");
    registry.addTranslations("kelvane", ":/i18n/telephone", "telephone_");
    registry.mark("kelvane.history", true);
    registry.offerWindow("kelvane.window", false);
    // Read after setup, because each earlier addSlotItem already raised slotRevision.
    const int slots = registry.slotRevision();

    SignalJournal journal(registry);
    registry.forget("kelvane");
    EXPECT_THAT(journal.signals, ElementsAre("settingsSectionsChanged", "slotsChanged"));
    EXPECT_EQ(registry.slotRevision(), slots + 1);
    EXPECT_EQ(registry.settingsSections(), QStringList({"appearance"}));
    EXPECT_EQ(registry.itemsIn("toolbar"), QStringList({"capture.start"}));
    EXPECT_THAT(registry.itemsIn("primary"), IsEmpty());
    ASSERT_EQ(registry.translationCatalogues().size(), 1u);
    EXPECT_EQ(registry.translationCatalogues()[0].owner, "application");
    // Groups, marks and withdrawn windows stay.
    EXPECT_TRUE(registry.marked("kelvane.history"));
    EXPECT_FALSE(registry.windowOffered("kelvane.window"));
    // The telephone group survived the forget with order 10, so the re-added "lines" sorts before
    // "appearance", whose group "application" was never declared.
    registry.addSettingsSection("lines", "telephone", 1, "kelvane", title("Lines"), {});
    EXPECT_EQ(registry.settingsSections(), QStringList({"lines", "appearance"}));

    journal.signals.clear();
    // Forgetting an unknown owner, or one already forgotten, emits nothing; only the first
    // "capture" call removes capture.start.
    registry.forget("nobody");
    registry.forget("capture");
    registry.forget("capture");
    EXPECT_THAT(journal.signals, ElementsAre("slotsChanged"));
}

// Catalogues are keyed by owner: a second call from the same owner replaces its directory and
// prefix in place and keeps its first position.
TEST(UiRegistry, TranslationsAnnounceNothingAndAreReplacedByOwner) {
    UiRegistry registry;
    SignalJournal journal(registry);
    registry.addTranslations("application", ":/i18n", "kelvane_");
    registry.addTranslations("kelvane", ":/i18n/telephone", "telephone_");
    registry.addTranslations("application", ":/i18n/new", "app_");
    EXPECT_THAT(journal.signals, IsEmpty());
    const auto catalogues = registry.translationCatalogues();
    ASSERT_EQ(catalogues.size(), 2u);
    EXPECT_EQ(catalogues[0].owner, "application");
    EXPECT_EQ(catalogues[0].directory, ":/i18n/new");
    EXPECT_EQ(catalogues[0].prefix, "app_");
    EXPECT_EQ(catalogues[1].owner, "kelvane");
    // Nor do they restart the settle time: a registry given only catalogues settles as an empty one does.
    settle(registry);
    // The journal holds only settledChanged, so the catalogues emitted nothing and did not delay
    // settling.
    EXPECT_THAT(journal.signals, ElementsAre("settledChanged"));
}

// A new registry starts unsettled and settles on its own after the timer fires. The timer fires
// once: waiting twice kSettleMilliseconds shows no second signal.
TEST(UiRegistry, SettlesOnceWhenNothingIsContributed) {
    UiRegistry registry;
    EXPECT_FALSE(registry.settled());
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_TRUE(registry.settled());
    // Nothing more comes of the timer.
    EXPECT_FALSE(settled.wait(2 * UiRegistry::kSettleMilliseconds));
    EXPECT_EQ(settled.count(), 1);
}

// A change while settled first emits settledChanged (now false) and then its own list signal, so
// listeners of the list signal already see the unsettled state. bumpRevision adds revisionChanged
// without another settledChanged, since the registry is already unsettled. The timer then settles
// it again.
TEST(UiRegistry, AChangeWhileSettledLeavesTheSettledStateBeforeItsOwnSignalAndSettlesAgain) {
    UiRegistry registry;
    settle(registry);
    SignalJournal journal(registry);
    registry.addSettingsSection("about", "other", 20, "application", title("About"), {});
    EXPECT_FALSE(registry.settled());
    EXPECT_THAT(journal.signals, ElementsAre("settledChanged", "settingsSectionsChanged"));
    registry.bumpRevision();
    EXPECT_EQ(registry.revision(), 1);
    EXPECT_THAT(journal.signals, ElementsAre("settledChanged", "settingsSectionsChanged", "revisionChanged"));

    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    ASSERT_TRUE(settled.wait(5000));
    EXPECT_TRUE(registry.settled());
    EXPECT_THAT(journal.signals, ElementsAre("settledChanged", "settingsSectionsChanged", "revisionChanged",
                                             "settledChanged"));
}

// Repeating identical contributions still emits every signal, because no add call compares against
// what it replaces. addSectionGroup reports settingsSectionsChanged, since group order decides
// section order. slotRevision counts both addSlotItem calls.
TEST(UiRegistry, EveryChangeAnnouncesItsOwnSignalEvenWhenNothingDiffers) {
    UiRegistry registry;
    SignalJournal journal(registry);
    for (int i = 0; i < 2; ++i) {
        registry.addSettingsSection("s", "g", 1, "o", title("S"), {});
        registry.addSectionGroup("g", 1);
        registry.addWindow("w", 1, "o", title("W"), {}, {});
        registry.addSlotItem("slot", "i", 1, "o", {}, {}, {});
        registry.addApiResource("r", 1, "o", title("R"));
        registry.addOutboundEvent("e", 1, "o", title("E"));
    }
    const std::vector<std::string> round = {"settingsSectionsChanged", "settingsSectionsChanged",
                                            "windowsChanged",          "slotsChanged",
                                            "apiResourcesChanged",     "outboundEventsChanged"};
    std::vector<std::string> twice = round;
    twice.insert(twice.end(), round.begin(), round.end());
    EXPECT_EQ(journal.signals, twice);
    EXPECT_EQ(registry.slotRevision(), 2);
}

// stopNotifying silences signals only: lists, revisions and marks keep changing.
TEST(UiRegistry, AfterStopNotifyingTheListsChangeSilently) {
    UiRegistry registry;
    SignalJournal journal(registry);
    registry.stopNotifying();
    registry.addSettingsSection("about", "other", 20, "application", title("About"), {});
    registry.addSlotItem("toolbar", "kelvane.history", 1, "kelvane", QUrl(), {}, {});
    registry.mark("kelvane.history", true);
    registry.bumpRevision();
    EXPECT_EQ(registry.settingsSections(), QStringList({"about"}));
    EXPECT_EQ(registry.slotRevision(), 1);
    EXPECT_EQ(registry.markRevision(), 1);
    EXPECT_EQ(registry.revision(), 1);

    // The settle timer still runs; only its signal is held back.
    QSignalSpy settled(&registry, &UiRegistry::settledChanged);
    // The wait fails because the signal is withheld, yet settled() is true afterwards, so the
    // timer still fired.
    EXPECT_FALSE(settled.wait(4 * UiRegistry::kSettleMilliseconds));
    EXPECT_TRUE(registry.settled());
    // Forgetting kelvane removes its toolbar item, which silently takes the registry out of the
    // settled state.
    registry.forget("kelvane");
    EXPECT_FALSE(registry.settled());
    EXPECT_THAT(journal.signals, IsEmpty());
}
