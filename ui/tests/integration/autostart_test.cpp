/*
 * Tests the autostart entry: autostartCommand builds the Exec line, parseAutostartCommand reads
 * one back, and XdgAutostart writes, reads and removes kelvane.desktop in the folder that
 * environment() leads it to. Each state reports whether the entry is present, whether the
 * desktop's switches allow it, the program and the minimised option. Failures must answer false
 * and log a message naming the folder.
 */
#include "kelvane/ui/integration/autostart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "integration_fixture.h"
#include "kelvane/ui/integration/desktop_entry.h"

namespace ui = kelvane::ui;
using ::testing::Contains;
using ::testing::IsEmpty;

namespace {

TEST(AutostartCommand, QuotesTheProgramAndAddsTheOption) {
    // The program is quoted, so a space in its path stays part of it.
    EXPECT_EQ(ui::autostartCommand("/opt/my phone/kelvane", false), "\"/opt/my phone/kelvane\"");
    EXPECT_EQ(ui::autostartCommand("/opt/my phone/kelvane", true), "\"/opt/my phone/kelvane\" --minimised");
    for (bool minimised : {false, true}) {
        auto state = ui::parseAutostartCommand(ui::autostartCommand("/opt/my phone/kelvane", minimised));
        EXPECT_TRUE(state.present);
        EXPECT_TRUE(state.allowed);
        EXPECT_EQ(state.program, "/opt/my phone/kelvane");
        EXPECT_EQ(state.minimised, minimised);
    }
}

struct Parsed {
    std::string command;
    bool present;
    bool minimised;
    std::string program;
};

TEST(AutostartCommand, ParsesByQuotationMarksAndTheOption) {
    // Whitespace alone, carriage returns included, is no entry. Unquoted, the program is the first
    // word and the option may follow anywhere; an unclosed quote stays part of that first word.
    // The option inside quotes belongs to the path; a differently cased or shorter word does not
    // count, while --minimisedly does.
    const Parsed cases[] = {
        {"", false, false, ""},
        {" \t ", false, false, ""},
        {"\r", false, false, ""},
        {" \r\t\r", false, false, ""},
        {" \t\"/a b\"  \t\r", true, false, "/a b"},
        {"/usr/bin/kelvane --x --minimised", true, true, "/usr/bin/kelvane"},
        {"\"/usr/bin/kel vane --minimised", true, true, "\"/usr/bin/kel"},
        {"\"/p --minimised\"", true, false, "/p --minimised"},
        {"\"/p\" --Minimised", true, false, "/p"},
        {"\"/p\" --minimisedly", true, true, "/p"},
        {"/p --minimise", true, false, "/p"},
    };
    for (const auto& c : cases) {
        auto state = ui::parseAutostartCommand(c.command);
        EXPECT_EQ(state.present, c.present) << c.command;
        // present and allowed agree for every command parsed alone.
        EXPECT_EQ(state.allowed, c.present) << c.command;
        EXPECT_EQ(state.minimised, c.minimised) << c.command;
        EXPECT_EQ(state.program, c.program) << c.command;
    }
}

class Autostart : public PrivateDesktop {
protected:
    std::filesystem::path entry() const { return folder / "config" / "autostart" / "kelvane.desktop"; }
};

TEST_F(Autostart, EnableStateDisable) {
    ui::XdgAutostart autostart("/opt/my phone/kelvane", environment());
    EXPECT_EQ(autostart.entry(), entry());
    // Nothing written yet: neither present nor allowed.
    auto none = autostart.state();
    EXPECT_FALSE(none.present);
    EXPECT_FALSE(none.allowed);
    // Disabling with no entry counts as done and logs nothing.
    EXPECT_TRUE(autostart.disable());
    EXPECT_THAT(messages(), IsEmpty());

    ASSERT_TRUE(autostart.enable(true));
    EXPECT_EQ(readText(entry()), "[Desktop Entry]\nType=Application\nName=Kelvane\n"
                                 "Exec=\"/opt/my phone/kelvane\" --minimised\n");
    EXPECT_THAT(messages(), Contains("the session will start /opt/my phone/kelvane minimised"));
    auto state = autostart.state();
    EXPECT_TRUE(state.present);
    EXPECT_TRUE(state.allowed);
    EXPECT_TRUE(state.minimised);
    EXPECT_EQ(state.program, "/opt/my phone/kelvane");

    ASSERT_TRUE(autostart.enable(false));
    EXPECT_FALSE(autostart.state().minimised);
    EXPECT_TRUE(autostart.disable());
    EXPECT_FALSE(std::filesystem::exists(entry()));
    EXPECT_FALSE(autostart.state().present);
}

TEST_F(Autostart, TheDesktopsSwitchesTurnItOff) {
    ui::XdgAutostart autostart("/usr/bin/kelvane", environment());
    ASSERT_TRUE(autostart.enable(false));
    const std::string written = readText(entry());
    // The third form shows spaces around the equals sign are read as well.
    const std::string switches[] = {"Hidden=true\n", "X-GNOME-Autostart-enabled=false\n",
                                    "X-GNOME-Autostart-enabled = false\n"};
    for (const auto& line : switches) {
        writeText(entry(), written + line);
        auto state = autostart.state();
        EXPECT_TRUE(state.present) << line;
        EXPECT_FALSE(state.allowed) << line;
    }
    writeText(entry(), written + "Hidden=false\nX-GNOME-Autostart-enabled=true\n");
    EXPECT_TRUE(autostart.state().allowed);
    // A switch in another group is not the entry's.
    writeText(entry(), written + "[Desktop Action x]\nHidden=true\n");
    EXPECT_TRUE(autostart.state().allowed);
}

TEST_F(Autostart, OddPathsAreGivenBackAndTheEntryIsValid) {
    // A percent sign, a newline and a tab must survive the round trip through the file.
    for (std::string program : {"/opt/" + kOddName + "/kelvane", std::string("/opt/a%ub/kelvane"),
                                std::string("/opt/line\nfeed/kel\tvane")}) {
        ui::XdgAutostart autostart(program, environment());
        ASSERT_TRUE(autostart.enable(true));
        auto state = autostart.state();
        EXPECT_EQ(state.program, program);
        EXPECT_TRUE(state.minimised);
        // With 2>&1 and echo $? the output is just the exit status, so any validator message or a
        // nonzero status fails.
        EXPECT_EQ(commandOutput("desktop-file-validate '" + entry().string() + "' 2>&1; echo $?"), "0") << program;
    }
}

TEST_F(Autostart, FailuresAreToldAndAnswered) {
    ui::XdgAutostart nameless("", environment());
    EXPECT_FALSE(nameless.enable(false));
    EXPECT_THAT(messages(), Contains("cannot ask the session to start a binary it cannot name"));

    const auto folderPath = folder / "config" / "autostart";
    // config becomes a file, so the autostart folder cannot be made.
    writeText(folder / "config", "not a folder");
    ui::XdgAutostart autostart("/usr/bin/kelvane", environment());
    EXPECT_FALSE(autostart.enable(false));
    EXPECT_THAT(messages(), Contains("cannot open " + folderPath.string() + " to write the autostart entry"));
    // Removed so the next step can make folders there.
    std::filesystem::remove(folder / "config");

    // With a folder holding a file in the entry's place, neither writing nor removing the entry
    // can succeed.
    std::filesystem::create_directories(entry());  // a folder where the file belongs
    writeText(entry() / "inside", "x");
    EXPECT_FALSE(autostart.enable(false));
    EXPECT_THAT(messages(), Contains("cannot write the autostart entry under " + folderPath.string()));
    EXPECT_FALSE(autostart.disable());
    EXPECT_THAT(messages(), Contains("cannot remove the autostart entry under " + folderPath.string()));
}

}  // namespace
