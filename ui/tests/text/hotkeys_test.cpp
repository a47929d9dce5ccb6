/*
 * Checks the hotkey text helpers: the five defaults, how a typed key sequence is judged and
 * normalised, which bound hotkeys clash, and how a stored list becomes the list in effect. Each
 * test calls the ui functions directly on literal Hotkey values and compares whole results, so
 * action order and field values in the expected vectors are part of what is checked.
 */
#include "kelvane/ui/text/hotkeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvane;
using core::Hotkey;
using core::HotkeyAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The defaults come in the order answer, hangUp, holdResume, mute, showWindow; the last test
// indexes them by that position.
TEST(Hotkeys, DefaultsAreCtrlAltLettersWithOnlyShowWindowGlobal) {
    EXPECT_THAT(ui::defaultHotkeys(),
                ElementsAre(Hotkey{HotkeyAction::answer, "Ctrl+Alt+A", false},
                            Hotkey{HotkeyAction::hangUp, "Ctrl+Alt+E", false},
                            Hotkey{HotkeyAction::holdResume, "Ctrl+Alt+H", false},
                            Hotkey{HotkeyAction::mute, "Ctrl+Alt+M", false},
                            Hotkey{HotkeyAction::showWindow, "Ctrl+Alt+S", true}));
}

TEST(Hotkeys, SequenceProblemsAndNormalForms) {
    using P = ui::SequenceProblem;
    struct Case {
        std::string text;
        P problem;
        std::string portable;
    };
    // Each row gives the input text, the problem expected of it and its portable form. Modifier
    // case and order are normalised, so "alt+ctrl+a" becomes "Ctrl+Alt+A". Empty text has no
    // problem. A combination with no modifier but Shift keeps a portable form, while anything not
    // read as one combination gets an empty one.
    const std::vector<Case> cases = {
        {"", P::none, ""},
        {"Ctrl+Alt+A", P::none, "Ctrl+Alt+A"},
        {"alt+ctrl+a", P::none, "Ctrl+Alt+A"},
        {"Meta+F5", P::none, "Meta+F5"},
        {"Shift+A", P::noModifier, "Shift+A"},
        {"A", P::noModifier, "A"},
        {"Ctrl+A, Ctrl+B", P::notOneCombination, ""},
        {"Ctrl+Nonsense", P::notOneCombination, ""},
        {"Ctrl+", P::notOneCombination, ""},
    };
    for (const auto& c : cases) {
        // The input text is streamed with each failure so a broken row names itself.
        EXPECT_EQ(ui::sequenceProblem(c.text), c.problem) << c.text;
        EXPECT_EQ(ui::portableSequence(c.text), c.portable) << c.text;
    }
}

TEST(Hotkeys, ClashesAreEqualNonEmptySequencesBothWays) {
    // Two sequences are written identically and a third differs only in case. Only the identical
    // pair comes back, both members of it, and the two empty sequences are not a clash.
    const std::vector<Hotkey> hotkeys = {
        {HotkeyAction::answer, "Ctrl+Alt+M", false}, {HotkeyAction::hangUp, "", false},
        {HotkeyAction::holdResume, "", false},      {HotkeyAction::mute, "Ctrl+Alt+M", false},
        {HotkeyAction::showWindow, "ctrl+alt+m", true}};
    EXPECT_THAT(ui::clashingHotkeys(hotkeys),
                ElementsAre(Hotkey{HotkeyAction::answer, "Ctrl+Alt+M", false},
                            Hotkey{HotkeyAction::mute, "Ctrl+Alt+M", false}));
    EXPECT_THAT(ui::clashingHotkeys(ui::defaultHotkeys()), IsEmpty());
}

TEST(Hotkeys, InEffectFillsMissingActionsAndClearsUnusableOnes) {
    const auto defaults = ui::defaultHotkeys();
    // An empty stored list yields exactly the defaults.
    EXPECT_EQ(ui::hotkeysInEffect({}), defaults);

    auto mutedOnly = ui::hotkeysInEffect({{HotkeyAction::mute, "ctrl+shift+m", true}});
    auto expected = defaults;
    // Index 3 is mute in the default order; the stored sequence is normalised and keeps its global
    // flag.
    expected[3] = {HotkeyAction::mute, "Ctrl+Shift+M", true};
    EXPECT_EQ(mutedOnly, expected);

    // A sequence with no modifier is unusable, so mute ends cleared, with empty text and not
    // global, rather than falling back to its default.
    expected[3] = {HotkeyAction::mute, "", false};
    EXPECT_EQ(ui::hotkeysInEffect({{HotkeyAction::mute, "M", true}}), expected);

    // The first of an action counts; a cleared one stays cleared; actions outside the five are ignored.
    const auto effective = ui::hotkeysInEffect({{HotkeyAction::showWindow, "", true},
                                                {HotkeyAction::showWindow, "Ctrl+Alt+W", true},
                                                {static_cast<HotkeyAction>(9), "Ctrl+Alt+Q", false},
                                                {HotkeyAction::answer, "Ctrl+A, Ctrl+B", false}});
    // showWindow keeps its first, empty entry and loses global. The two-combination text of answer
    // is cleared, and action 9 leaves no trace. The other actions come from the defaults.
    EXPECT_THAT(effective, ElementsAre(Hotkey{HotkeyAction::answer, "", false}, defaults[1], defaults[2],
                                       defaults[3], Hotkey{HotkeyAction::showWindow, "", false}));
}

}  // namespace
