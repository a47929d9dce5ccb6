/*
 * Tests the application table. It covers plainly's normalisation of process names, the shipped
 * table's rows and never list, and lookups through nameFor, venueOf, neverAConversation and
 * knownApplication. It also covers how readApplications parses its line format. Tests that install
 * another table run in the fixture, whose TearDown re-reads and installs the shipped text.
 */
#include "kelvane/capture/applications/applications.h"

#include <gtest/gtest.h>

namespace kelvane::capture {
namespace {

// Every test leaves the shipped table installed.
class ApplicationsTest : public ::testing::Test {
protected:
    void TearDown() override { useApplications(readApplications(shippedApplications())); }
};

// Only a trailing .exe, in any case, is dropped, and a name that is nothing but .exe is kept
// whole. Lowering leaves non-ASCII letters as they are.
TEST(PlainForm, LowersAndDropsOnlyATrailingExe) {
    const struct {
        const char* name;
        const char* plain;
    } cases[] = {
        {"Teams.EXE", "teams"},
        {".exe", ".exe"},
        {"a.exe", "a"},
        {"C:\\Apps\\Zoom.exe", "c:\\apps\\zoom"},
        {"Zoom.exe.bak", "zoom.exe.bak"},
        {"/usr/bin/Firefox-ESR", "/usr/bin/firefox-esr"},
        {"Ünïcode.EXE", "Ünïcode"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(plainly(c.name), c.plain) << c.name;
}

TEST_F(ApplicationsTest, ShippedTableHoldsTheRowsInOrder) {
    const auto table = readApplications(shippedApplications());
    ASSERT_EQ(table.known.size(), 21u);
    EXPECT_EQ(table.known[0].process, "zoom");
    EXPECT_EQ(table.known[4].process, "microsoft teams");
    EXPECT_EQ(table.known[4].name, "Microsoft Teams");
    EXPECT_EQ(table.known[12].process, "chrome");
    EXPECT_EQ(table.known[12].name, "Meeting in Chrome");
    EXPECT_EQ(table.known[12].venue, "Chrome");
    EXPECT_EQ(table.known[20].process, "vivaldi");
    // Rows 0 to 11 carry no venue; row 12 is the first that has one.
    for (std::size_t i = 0; i < 12; ++i) EXPECT_TRUE(table.known[i].venue.empty()) << table.known[i].process;
    const std::vector<std::string> never = {"cinnamon",  "gnome-shell", "plasmashell", "xfce4-volumed",
                                            "xfce4-mixer", "pavucontrol", "pulseaudio",  "pipewire",
                                            "wireplumber", "kmix",        "speech-dispatcher"};
    EXPECT_EQ(table.never, never);
}

// Without a matching row, nameFor returns the process name as given. It falls back to the label
// only when the process name is empty.
TEST_F(ApplicationsTest, NamesVenuesAndNeverWithTheShippedTable) {
    const struct {
        const char* process;
        const char* label;
        const char* name;
        const char* venue;
        bool never;
    } cases[] = {
        {"ms-teams.exe", "", "Microsoft Teams", "", false},
        {"chrome.exe", "", "Meeting in Chrome", "Chrome", false},
        {"Google Chrome", "", "Meeting in Chrome", "Chrome", false},
        {"foo.exe", "Foo Meeting", "foo.exe", "", false},
        {"", "Some Call", "Some Call", "", false},
        {"", "", "", "", false},
        {"PipeWire", "", "PipeWire", "", true},
        {"pipewire-pulse", "", "pipewire-pulse", "", false},
        {"pavucontrol", "", "pavucontrol", "", true},
    };
    // never matches the whole plain name, so pipewire-pulse is not caught by the pipewire entry.
    for (const auto& c : cases) {
        EXPECT_EQ(nameFor(c.process, c.label), c.name) << c.process;
        EXPECT_EQ(venueOf(c.process), c.venue) << c.process;
        EXPECT_EQ(neverAConversation(c.process), c.never) << c.process;
    }
    EXPECT_EQ(knownApplication("ZOOM"), "Zoom");
    EXPECT_EQ(knownApplication("zoo"), "");
}

// A row needs the lowercase keyword app, a process and a name, and extra fields are ignored.
// Surrounding whitespace, carriage returns and # comments are stripped. An empty process drops the
// row, but an empty name is kept. A never row keeps its second field in plain form.
TEST(TableFormat, ReadsRowsAndSkipsWhatItCannotRead) {
    const auto table = readApplications(
        "app | MyApp.exe | My App | Browser | extra\n"
        "app|zoom|Zoom #the meeting one\n"
        "  app\t| slack | Slack\t\r\n"
        "app | onlytwo\n"
        "app |  | Nameless\n"
        "App | capital | Capital\n"
        "never\n"
        "never | Pavucontrol.EXE | ignored\n"
        "# app | commented | Out\n"
        "\n"
        "app | blank | \n"
        "app | last | Last Line");
    ASSERT_EQ(table.known.size(), 5u);
    EXPECT_EQ(table.known[0].process, "myapp");
    EXPECT_EQ(table.known[0].name, "My App");
    EXPECT_EQ(table.known[0].venue, "Browser");
    EXPECT_EQ(table.known[1].name, "Zoom");
    EXPECT_EQ(table.known[2].process, "slack");
    EXPECT_EQ(table.known[2].name, "Slack");
    EXPECT_EQ(table.known[3].process, "blank");
    EXPECT_EQ(table.known[3].name, "");
    EXPECT_EQ(table.known[4].name, "Last Line");
    EXPECT_EQ(table.never, std::vector<std::string>{"pavucontrol"});
    EXPECT_TRUE(readApplications("").known.empty());
}

// A table of only comments empties every lookup. Among duplicate rows the first answers, and rows
// are compared after plaining, so DUP.exe collides with dup.
TEST_F(ApplicationsTest, ReplacementTableAnswersEveryLookup) {
    useApplications(readApplications("# only comments\n# here\n"));
    EXPECT_EQ(knownApplication("zoom"), "");
    EXPECT_EQ(nameFor("zoom", ""), "zoom");
    EXPECT_FALSE(neverAConversation("pipewire"));

    useApplications(readApplications("app | dup | First | One\napp | DUP.exe | Second | Two\napp | empty | \n"
                                     "app | empty | Later\n"));
    EXPECT_EQ(knownApplication("dup"), "First");
    EXPECT_EQ(venueOf("dup"), "One");
    // The first row wins even with an empty name, and then the process name is shown.
    EXPECT_EQ(knownApplication("empty"), "");
    EXPECT_EQ(nameFor("Empty", "label"), "Empty");
}

}  // namespace
}  // namespace kelvane::capture
