/*
 * Tests the speed-dial keys view model: dialling a key by id with a bounce window read from an
 * injected clock, refusals that are logged as warnings, the key, panel and line lists it exposes,
 * lamp states kept per key, and the editor's select, add, save, move and remove flow, which
 * reports the edited list through buttonsEdited. The fixture raises the logger to debug and
 * catches every line so tests can look for exact messages. The model reads its time from `now`,
 * which tests advance by hand.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaEnum>
#include <QSignalSpy>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/calls/buttons_view_model.h"
#include "line_catcher.h"

namespace {

using namespace std::chrono_literals;
using kelvane::core::AccountConfig;
using kelvane::core::LampState;
using kelvane::core::LineState;
using kelvane::core::Logger;
using kelvane::core::LogLevel;
using kelvane::core::PhoneButton;
using kelvane::core::WatchTrouble;
using kelvane::ui::ButtonsViewModel;
using kelvane::ui::Dialling;

AccountConfig line(const std::string& id, bool enabled = true) {
    AccountConfig account;
    account.id = id;
    account.username = "user-" + id;
    account.domain = "example.org";
    account.enabled = enabled;
    return account;
}

struct Buttons : ::testing::Test {
    void SetUp() override {
        // With the level at debug, every line from debug upward reaches the catcher. TearDown
        // restores info so later tests see the usual level.
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(log);
    }
    void TearDown() override {
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }

    // Three keys: one on its own line, one on the dial account, one without a number.
    void standardKeys() {
        // The entries are id, title, number, own line and watched, in the same order as the saved
        // maps. button-2 has no title, so its label falls back to the number, and button-3 has no
        // number, so it stays off the panel and out of edited lists. line-1 is the dial account.
        model.setButtons({{"button-1", "Alice", "+49 30 1234", "line-2", true},
                          {"button-2", "", "200", "", false},
                          {"button-3", "Empty", "", "", true}});
        model.setLines({line("line-1"), line("line-2")}, "line-1");
    }

    QVariantMap buttonMap(int index) const { return model.buttons().at(index).toMap(); }

    // The clock starts one hour past the steady clock's epoch and stays there until a test moves
    // it, so press gaps are exact.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    std::shared_ptr<kelvane::core::testing::LineCatcher> log =
        std::make_shared<kelvane::core::testing::LineCatcher>();
    // The clock lambda reads `now` on each call, so advancing the field changes what the model
    // sees.
    ButtonsViewModel model{[this] { return now; }};
};

// The refusal enum must be registered with Qt's meta-object system, with its keys in this order
// and valued 0 to 4, so the numbers the interface receives stay fixed.
TEST(Dialling, RefusalsKeepTheirNumbersForTheInterface) {
    const QMetaEnum refusal = QMetaEnum::fromType<Dialling::Refusal>();
    ASSERT_TRUE(refusal.isValid());
    ASSERT_EQ(refusal.keyCount(), 5);
    const char* names[] = {"NotConnected", "NoLine", "NothingToDial", "TooManyCalls", "Vanished"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(refusal.key(i), names[i]);
        EXPECT_EQ(refusal.value(i), i);
    }
    EXPECT_STREQ(refusal.scope(), "kelvane::ui::Dialling");
}

TEST_F(Buttons, PressesCloserThanTheBounceDialOnce) {
    struct Case {
        std::chrono::milliseconds gap;
        const char* second;
        int requests;
    } cases[] = {{100ms, "button-1", 1}, {399ms, "button-1", 1}, {400ms, "button-1", 2}, {100ms, "button-2", 2}};
    for (const auto& c : cases) {
        // Each case starts a fresh model so no earlier press falls inside the window.
        ButtonsViewModel fresh{[this] { return now; }};
        fresh.setButtons({{"button-1", "A", "100", "line-1", true}, {"button-2", "B", "200", "line-1", true}});
        QSignalSpy requested(&fresh, &ButtonsViewModel::dialRequested);
        fresh.dial("button-1");
        now += c.gap;
        fresh.dial(c.second);
        EXPECT_EQ(requested.count(), c.requests) << c.gap.count() << " ms, then " << c.second;
    }
    EXPECT_TRUE(log->find("button dial: ignoring a second press of button-1").has_value());
}

TEST_F(Buttons, AKeyDialsItsStoredNumberOnItsLineOrTheDialAccount) {
    standardKeys();
    QSignalSpy requested(&model, &ButtonsViewModel::dialRequested);
    QSignalSpy refused(&model, &ButtonsViewModel::dialRefused);
    model.dial("button-1");
    model.dial("button-2");
    ASSERT_EQ(requested.count(), 2);
    // Each request carries the number and then the account. button-2 has no line of its own, so it
    // uses the dial account line-1.
    EXPECT_EQ(requested.at(0), (QVariantList{"+49 30 1234", "line-2"}));
    EXPECT_EQ(requested.at(1), (QVariantList{"200", "line-1"}));
    EXPECT_EQ(refused.count(), 0);
}

TEST_F(Buttons, KeysThatCannotDialAreRefusedOnceWithAWarning) {
    standardKeys();
    // The keys are replaced but line-1 and line-2 stay configured; only the later setLines removes
    // the dial account.
    model.setButtons({{"button-3", "Empty", "", "", true}, {"button-4", "Nowhere", "300", "", true}});
    QSignalSpy requested(&model, &ButtonsViewModel::dialRequested);
    QSignalSpy refused(&model, &ButtonsViewModel::dialRefused);

    model.dial("button-3");
    ASSERT_EQ(refused.count(), 1);
    EXPECT_EQ(refused.at(0).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NothingToDial);
    const auto nothing = log->find("button dial: the key carries no number");
    ASSERT_TRUE(nothing.has_value());
    EXPECT_EQ(nothing->level, LogLevel::warning);
    EXPECT_EQ(nothing->source, "ui");

    // With no dial account given, a key without its own line has nowhere to call from, and this is
    // refused as NoLine.
    model.setLines({line("line-1")}, "");
    model.dial("button-4");
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(1).at(0).value<Dialling::Refusal>(), Dialling::Refusal::NoLine);
    const auto noLine = log->find("button dial: no account is switched on to call from");
    ASSERT_TRUE(noLine.has_value());
    EXPECT_EQ(noLine->level, LogLevel::warning);
    EXPECT_EQ(requested.count(), 0);
}

// The refusal must travel through a queued connection, which needs the enum registered as a
// metatype. It arrives only once the event loop runs.
TEST_F(Buttons, ARefusalCrossesAQueuedConnection) {
    model.setButtons({{"button-1", "Empty", "", "", true}});
    QObject receiver;
    std::vector<Dialling::Refusal> heard;
    QObject::connect(
        &model, &ButtonsViewModel::dialRefused, &receiver,
        [&heard](Dialling::Refusal reason) { heard.push_back(reason); }, Qt::QueuedConnection);
    model.dial("button-1");
    EXPECT_TRUE(heard.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, std::vector<Dialling::Refusal>{Dialling::Refusal::NothingToDial});
}

TEST_F(Buttons, AnUnknownKeyIsOnlyLogged) {
    standardKeys();
    QSignalSpy requested(&model, &ButtonsViewModel::dialRequested);
    QSignalSpy refused(&model, &ButtonsViewModel::dialRefused);
    model.dial("button-9");
    EXPECT_EQ(requested.count() + refused.count(), 0);
    const auto line = log->find("button dial: no key with id button-9");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->level, LogLevel::warning);
}

// buttons() lists every key, but panel() lists only the two that have a number. lines() starts
// with an entry with an empty id and label for "no line of its own", so two lines give three
// entries.
TEST_F(Buttons, TheListsShowEveryKeyThePanelOnlyThoseWithANumber) {
    standardKeys();
    ASSERT_EQ(model.buttons().size(), 3);
    ASSERT_EQ(model.panel().size(), 2);
    EXPECT_TRUE(model.any());
    const auto first = buttonMap(0);
    EXPECT_EQ(first["label"].toString(), "Alice");
    EXPECT_EQ(first["lineLabel"].toString(), "user-line-2@example.org");
    // A key with no lamp yet reads 0 for both state and trouble.
    EXPECT_EQ(first["state"].toInt(), 0);
    EXPECT_EQ(first["trouble"].toInt(), 0);
    EXPECT_EQ(buttonMap(1)["label"].toString(), "200");
    EXPECT_EQ(buttonMap(1)["lineLabel"].toString(), "");

    const auto lines = model.lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).toMap(), (QVariantMap{{"id", ""}, {"label", ""}}));
    EXPECT_EQ(lines.at(2).toMap()["id"].toString(), "line-2");

    // With one line configured no key says which line it uses.
    model.setLines({line("line-2")}, "line-2");
    EXPECT_EQ(buttonMap(0)["lineLabel"].toString(), "");
}

TEST_F(Buttons, NamesFromOutsideStayPlainText) {
    // The markup must come back as the very same string in both title and label, neither stripped
    // nor escaped.
    const std::string hostile = "<b>Eve</b><img src=\"http://127.0.0.1:9/x\">";
    model.setButtons({{"button-1", hostile, "100", "", true}});
    EXPECT_EQ(buttonMap(0)["title"].toString().toStdString(), hostile);
    EXPECT_EQ(buttonMap(0)["label"].toString().toStdString(), hostile);
}

TEST_F(Buttons, LampsMapToTheirKeysAndRepeatsAreQuiet) {
    standardKeys();
    QSignalSpy changed(&model, &ButtonsViewModel::buttonsChanged);
    // Repeating the same lamp emits once only.
    model.setLamp("button-1", LampState{LineState::busy, WatchTrouble::none});
    model.setLamp("button-1", LampState{LineState::busy, WatchTrouble::none});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(buttonMap(0)["state"].toInt(), static_cast<int>(ButtonsViewModel::Lamp::Busy));

    // Values outside the known enums map to Lamp::Unknown and Trouble::Silent rather than being
    // passed through.
    model.setLamp("button-2", LampState{static_cast<LineState>(7), static_cast<WatchTrouble>(9)});
    EXPECT_EQ(buttonMap(1)["state"].toInt(), static_cast<int>(ButtonsViewModel::Lamp::Unknown));
    EXPECT_EQ(buttonMap(1)["trouble"].toInt(), static_cast<int>(ButtonsViewModel::Trouble::Silent));

    // A new list keeps the lamps of the keys that remain; the same list again changes nothing.
    model.setButtons({{"button-2", "", "200", "", false}, {"button-1", "Alice", "+49 30 1234", "line-2", true}});
    EXPECT_EQ(buttonMap(1)["state"].toInt(), static_cast<int>(ButtonsViewModel::Lamp::Busy));
    model.setButtons({{"button-1", "Alice", "+49 30 1234", "line-2", true}});
    model.setButtons({{"button-2", "", "200", "", false}});
    model.setButtons({{"button-1", "Alice", "+49 30 1234", "line-2", true}});
    EXPECT_EQ(buttonMap(0)["state"].toInt(), static_cast<int>(ButtonsViewModel::Lamp::Unknown));
    EXPECT_EQ(buttonMap(0)["trouble"].toInt(), static_cast<int>(ButtonsViewModel::Trouble::None));
    model.setButtons({{"button-2", "", "200", "", false}});
    changed.clear();
    model.setButtons({{"button-2", "", "200", "", false}});
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(Buttons, TheSameLinesAgainEmitNothing) {
    standardKeys();
    QSignalSpy lines(&model, &ButtonsViewModel::linesChanged);
    QSignalSpy buttons(&model, &ButtonsViewModel::buttonsChanged);
    // The same lines with the same dial account change nothing. A different dial account changes
    // both lists, since line labels and dialling depend on it.
    model.setLines({line("line-1"), line("line-2")}, "line-1");
    EXPECT_EQ(lines.count() + buttons.count(), 0);
    model.setLines({line("line-1"), line("line-2")}, "line-2");
    EXPECT_EQ(lines.count(), 1);
    EXPECT_EQ(buttons.count(), 1);
}

TEST_F(Buttons, TheEditorOpensClosesAndSaves) {
    standardKeys();
    QSignalSpy selection(&model, &ButtonsViewModel::selectionChanged);
    QSignalSpy edited(&model, &ButtonsViewModel::buttonsEdited);

    model.cancel();  // closed already: nothing to do
    model.select("button-9");
    EXPECT_EQ(selection.count(), 0);

    // A new draft gets the next free id, button-4 after button-3, and cannot be saved while empty.
    model.addButton();
    EXPECT_TRUE(model.editing());
    EXPECT_TRUE(model.addingNew());
    EXPECT_EQ(model.selectedId(), "button-4");
    EXPECT_FALSE(model.canSave());

    // Selecting a key abandons the new draft.
    model.select("button-1");
    EXPECT_TRUE(model.editing());
    EXPECT_FALSE(model.addingNew());
    EXPECT_EQ(model.draftTitle(), "Alice");
    EXPECT_EQ(model.draftNumber(), "+49 30 1234");
    EXPECT_EQ(model.draftLine(), "line-2");

    // The same key again closes it.
    model.select("button-1");
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.selectedId(), "");

    model.addButton();
    model.setDraftTitle("  Bob ");
    model.setDraftNumber(" 0301234 ");
    model.setDraftLine("line-1");
    model.setDraftWatched(true);
    ASSERT_TRUE(model.canSave());
    // The title and number are trimmed. The selection stays on button-4 after the save.
    model.save();
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.selectedId(), "button-4");  // kept after a save
    ASSERT_EQ(edited.count(), 1);
    const auto list = edited.at(0).at(0).toList();
    // The emitted list leaves out button-3, which has no number, but buttons() still holds all
    // four keys.
    ASSERT_EQ(list.size(), 3);  // the key without a number is left out
    EXPECT_EQ(list.at(2).toMap(), (QVariantMap{{"id", "button-4"},
                                                {"title", "Bob"},
                                                {"number", "0301234"},
                                                {"accountId", "line-1"},
                                                {"watched", true}}));
    EXPECT_EQ(model.buttons().size(), 4);

    // Saving with the editor closed emits nothing.
    model.save();  // the editor is closed
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(Buttons, WithTwoLinesWatchingWaitsForALine) {
    standardKeys();
    model.addButton();
    EXPECT_FALSE(model.draftWatched());
    EXPECT_FALSE(model.canWatch());

    QSignalSpy editor(&model, &ButtonsViewModel::editorChanged);
    // With two enabled lines, a draft may watch only once it has a line. The refused request is
    // still announced once, so the view can undo its checkbox.
    model.setDraftWatched(true);
    EXPECT_FALSE(model.draftWatched());
    EXPECT_EQ(editor.count(), 1);  // the refused wish is announced too

    model.setDraftLine("line-2");
    EXPECT_TRUE(model.canWatch());
    model.setDraftWatched(true);
    EXPECT_TRUE(model.draftWatched());

    // Clearing the line also clears watching.
    model.setDraftLine("");
    EXPECT_FALSE(model.draftWatched());

    // With one line enabled a new key starts watched.
    model.cancel();
    // With line-2 switched off only one line is enabled, so a new key can watch and starts out
    // watched.
    model.setLines({line("line-1"), line("line-2", false)}, "line-1");
    model.addButton();
    EXPECT_TRUE(model.canWatch());
    EXPECT_TRUE(model.draftWatched());
}

TEST_F(Buttons, MovesStayWithinTheList) {
    standardKeys();
    QSignalSpy changed(&model, &ButtonsViewModel::buttonsChanged);
    QSignalSpy edited(&model, &ButtonsViewModel::buttonsEdited);
    // Moving the first key up or the last key down, a zero step, an unknown id and a step past the
    // end are all ignored without any signal.
    model.moveButton("button-1", -1);
    model.moveButton("button-3", 1);
    model.moveButton("button-2", 0);
    model.moveButton("button-9", 1);
    model.moveButton("button-1", 3);
    EXPECT_EQ(changed.count() + edited.count(), 0);

    // A step of one swaps neighbours. It emits one buttonsChanged and one buttonsEdited, whose
    // list starts with button-2.
    model.moveButton("button-1", 1);
    EXPECT_EQ(buttonMap(0)["id"].toString(), "button-2");
    EXPECT_EQ(buttonMap(1)["id"].toString(), "button-1");
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toList().at(0).toMap()["id"].toString(), "button-2");
}

TEST_F(Buttons, RemovingTheEditedKeyClosesTheEditor) {
    standardKeys();
    model.setLamp("button-1", LampState{LineState::ringing, WatchTrouble::none});
    model.select("button-1");
    QSignalSpy edited(&model, &ButtonsViewModel::buttonsEdited);
    model.removeButton("button-1");
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.selectedId(), "");
    ASSERT_EQ(edited.count(), 1);
    // Of the two keys left, button-3 has no number, so the emitted list holds only button-2.
    EXPECT_EQ(edited.at(0).at(0).toList().size(), 1);

    // Its lamp went with it.
    model.setButtons({{"button-1", "Alice", "+49 30 1234", "line-2", true}});
    EXPECT_EQ(buttonMap(0)["state"].toInt(), static_cast<int>(ButtonsViewModel::Lamp::Unknown));

    model.removeButton("button-9");
    EXPECT_EQ(edited.count(), 1);
}

}  // namespace
