/*
 * Tests the desktop-entry helpers: quoting an Exec argument, reading one key of one group, and
 * finding the running program and XDG homes. execQuoted applies the Exec-argument escapes and then
 * the string-level escapes that escapeBackslashes applies alone. entryValue and execArguments undo
 * those two layers in turn, so the round-trip test chains them.
 */
#include "kelvane/ui/integration/desktop_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "integration_fixture.h"

namespace ui = kelvane::ui;

namespace {

struct Quoting {
    std::string path;
    std::string quoted;
    std::string escaped;
};

// The quoted form wraps the path in double quotation marks, puts a backslash before each of " $ `
// and backslash, doubles %, then doubles every backslash for the string level. For /a"b the
// quotation mark gains one backslash, and the string level doubles it to two. escapeBackslashes
// only does the last step, writing newline, carriage return and tab as backslash sequences.
TEST(ExecQuoting, EscapesEachSpecialCharacterAtBothLevels) {
    const Quoting cases[] = {
        {"/opt/my phone/kelvane", R"("/opt/my phone/kelvane")", "/opt/my phone/kelvane"},
        {"/a\"b", R"("/a\\"b")", "/a\"b"},
        {"/a$b", R"("/a\\$b")", "/a$b"},
        {"/a`b", R"("/a\\`b")", "/a`b"},
        {"/a\\b", R"("/a\\\\b")", R"(/a\\b)"},
        {"/a%ub", R"("/a%%ub")", "/a%ub"},
        {"/a\nb", R"("/a\nb")", R"(/a\nb)"},
        {"/a\rb\tc", R"("/a\rb\tc")", R"(/a\rb\tc)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::execQuoted(c.path), c.quoted) << c.path;
        EXPECT_EQ(ui::escapeBackslashes(c.path), c.escaped) << c.path;
    }
}

TEST(ExecQuoting, ArgumentsReadBackWhatWasQuoted) {
    // Each path is quoted before a fixed option and the %u field code, read back and split. The
    // field code stays a literal argument, and each doubled % reads back as one, so the path's own
    // %%u survives.
    for (std::string path : {"/plain", "/with blank", "/a\"b$c`d\\e%f%%u", "/line\nfeed\ttab"}) {
        auto value = ui::entryValue("[Desktop Entry]\nExec=" + ui::execQuoted(path) + " --minimised %u\n",
                                    "Desktop Entry", "Exec");
        ASSERT_TRUE(value.has_value());
        auto arguments = ui::execArguments(*value);
        ASSERT_TRUE(arguments.has_value()) << path;
        EXPECT_THAT(*arguments, ::testing::ElementsAre(path, "--minimised", "%u"));
    }
    // An unclosed quotation mark makes the whole line unreadable rather than giving a partial
    // split.
    EXPECT_EQ(ui::execArguments("\"/unclosed --minimised"), std::nullopt);
}

TEST(DesktopEntryKeys, ComeOnlyFromTheirGroup) {
    // Holds a leading comment, CRLF line ends, blanks around the equals sign, and an Exec key that
    // belongs only to the action group.
    const std::string text =
        "# comment\n[Desktop Entry]\r\nName = Phone\r\n\n[Desktop Action dial]\nExec=other\nName=Dial\n";
    EXPECT_EQ(ui::entryValue(text, "Desktop Entry", "Name"), "Phone");
    EXPECT_EQ(ui::entryValue(text, "Desktop Entry", "Exec"), std::nullopt);
    EXPECT_EQ(ui::entryValue(text, "Desktop Action dial", "Exec"), "other");
    EXPECT_EQ(ui::entryValue(text, "Missing", "Name"), std::nullopt);
}

class RunningProgram : public PrivateDesktop {};

TEST_F(RunningProgram, IsTheImageWhenThereIsOneElseThisFile) {
    // With no APPIMAGE the answer is the executable's own link target; an empty APPIMAGE counts as
    // unset.
    EXPECT_EQ(ui::runningProgram(environment()), std::filesystem::read_symlink("/proc/self/exe"));
    variables["APPIMAGE"] = "";
    EXPECT_EQ(ui::runningProgram(environment()), std::filesystem::read_symlink("/proc/self/exe"));
    variables["APPIMAGE"] = "/home/me/Kelvane.AppImage";
    EXPECT_EQ(ui::runningProgram(environment()), "/home/me/Kelvane.AppImage");
    // The homes follow the XDG_CONFIG_HOME and XDG_DATA_HOME values that PrivateDesktop sets.
    EXPECT_EQ(ui::configHome(environment()), folder / "config");
    EXPECT_EQ(ui::dataHome(environment()), folder / "data");
}

}  // namespace
