/*
 * Tests how a sequence such as Ctrl+Alt+A is read into Windows modifier flags and virtual key, an
 * X keysym and modifier mask, and a bare key name. It also tests what the global-hotkey object
 * reports where it cannot grab keys. All four readers get the same string, so one table row fixes
 * all four results for that sequence.
 */
#include "kelvane/ui/integration/hotkey_keys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kelvane/ui/integration/global_hotkeys.h"

namespace ui = kelvane::ui;
using kelvane::core::Hotkey;
using kelvane::core::HotkeyAction;

namespace {

struct Keys {
    std::string sequence;
    std::uint32_t modifiers;
    std::uint32_t virtualKey;
    std::uint32_t keysym;
    std::uint16_t xModifiers;
};

// Read from the rows, Alt, Ctrl, Shift and Meta add 1, 2, 4 and 8 to the Windows flags, and 8, 4,
// 1 and 64 to the X mask. Names ignore letter case and blanks around the plus sign. An unknown
// key, F25, or a long name such as Escape gives 0 while the modifiers are still read.
TEST(HotkeyKeys, ReadEachSequenceForWindowsAndForX) {
    const Keys cases[] = {
        {"Ctrl+Alt+A", 3, 65, 0x61, 12},
        {"ctrl+alt+a", 3, 65, 0x61, 12},
        {"Ctrl+Shift+F5", 6, 116, 0xffc2, 5},
        {"Alt+F24", 1, 135, 0xffd5, 8},
        {"Alt+F25", 1, 0, 0, 8},
        {"Ctrl+F01", 2, 112, 0xffbe, 4},
        {"Ctrl++", 2, 187, 0x2b, 4},
        {"Ctrl+", 2, 187, 0x2b, 4},
        {"Ctrl+,", 2, 188, 0x2c, 4},
        {"Ctrl+-", 2, 189, 0x2d, 4},
        {"Ctrl+.", 2, 190, 0x2e, 4},
        {"Meta+Space", 8, 32, 0x20, 64},
        {"Ctrl+Alt+enter", 3, 13, 0xff0d, 12},
        {"Ctrl+Alt", 3, 0, 0, 12},
        {"Ctrl+;", 2, 0, 0x3b, 4},
        {"Shift+Alt+7", 5, 55, 0x37, 9},
        {"Ctrl + Alt + PgUp", 3, 33, 0xff55, 12},
        {"Ctrl+Alt+PgDown", 3, 34, 0xff56, 12},
        {"Ctrl+Alt+Ins", 3, 45, 0xff63, 12},
        {"Ctrl+Alt+Del", 3, 46, 0xffff, 12},
        {"Ctrl+Alt+Esc", 3, 27, 0xff1b, 12},
        {"Ctrl+Alt+Backspace", 3, 8, 0xff08, 12},
        {"Ctrl+Alt+Menu", 3, 93, 0xff67, 12},
        {"Ctrl+Alt+Print", 3, 44, 0xff61, 12},
        {"Ctrl+Alt+\xc3\xa9", 3, 0, 0xe9, 12},          // é: its Latin-1 code
        {"Ctrl+Alt+\xe2\x82\xac", 3, 0, 0x10020ac, 12},  // €: beyond Latin-1
        {"Ctrl+Alt+Bogus", 3, 0, 0, 12},
        {"Ctrl+Alt+Escape", 3, 0, 0, 12},  // the names are Qt's: "Esc"
        {"", 0, 0, 0, 0},
    };
    // A trailing plus sign with nothing after it reads as the plus key, like Ctrl++. A semicolon
    // has a keysym but no virtual key, and € gets 0x1000000 added to its code point.
    for (const auto& c : cases) {
        EXPECT_EQ(ui::hotkeyModifiers(c.sequence), c.modifiers) << c.sequence;
        EXPECT_EQ(ui::hotkeyVirtualKey(c.sequence), c.virtualKey) << c.sequence;
        EXPECT_EQ(ui::hotkeyKeysym(c.sequence), c.keysym) << c.sequence;
        EXPECT_EQ(ui::hotkeyXModifiers(c.sequence), c.xModifiers) << c.sequence;
    }
}

TEST(HotkeyKeys, TheKeyNameIsTheLastPieceUnlessItIsAModifier) {
    // Ctrl++ yields an empty name here, although the key readers treat it as the plus key.
    EXPECT_EQ(ui::hotkeyKeyName("Ctrl+Alt+Home"), "Home");
    EXPECT_EQ(ui::hotkeyKeyName("Ctrl+;"), ";");
    EXPECT_EQ(ui::hotkeyKeyName("Ctrl+Alt"), "");
    EXPECT_EQ(ui::hotkeyKeyName("Ctrl++"), "");
    EXPECT_EQ(ui::hotkeyKeyName(""), "");
}

// Offscreen, as under Wayland: nothing is taken, and each global hotkey with a sequence is told so.
TEST(GlobalHotkeys, OffX11NothingIsTakenAndEachGlobalHotkeyIsUnsupported) {
    // The callback fails the test if it ever runs, since nothing can be pressed without a grab.
    auto hotkeys = ui::makeGlobalHotkeys([](HotkeyAction) { ADD_FAILURE() << "nothing can be pressed"; });
    ASSERT_NE(hotkeys, nullptr);
    EXPECT_FALSE(hotkeys->available());
    const auto outcomes = hotkeys->bind({{HotkeyAction::answer, "Ctrl+Alt+A", true},
                                         {HotkeyAction::hangUp, "Ctrl+Alt+E", false},
                                         {HotkeyAction::mute, "", true},
                                         {HotkeyAction::showWindow, "Alt+F25", true}});
    // Only hotkeys with a sequence and true in their third field get an outcome, even Alt+F25
    // whose key is unknown. The disabled hotkey and the one with an empty sequence get none.
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].action, HotkeyAction::answer);
    EXPECT_EQ(outcomes[0].grab, 1);
    EXPECT_EQ(outcomes[1].action, HotkeyAction::showWindow);
    EXPECT_EQ(outcomes[1].grab, 1);
    EXPECT_TRUE(hotkeys->bind({}).empty());
}

}  // namespace
