/*
 * Tests the handler of tel, callto, sip and sips links on an XDG desktop. It covers the Exec
 * command the handler builds, how it reads each scheme's owner from the mimeapps.list files, and
 * how becomeTheHandler rewrites the user's list. State is cross-checked against xdg-mime, and
 * written files against desktop-file-validate, gio mime and a real gio open, all in
 * PrivateDesktop's environment.
 */
#include "kelvane/ui/integration/link_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "integration_fixture.h"
#include "kelvane/ui/integration/desktop_entry.h"

namespace ui = kelvane::ui;
using ::testing::Contains;

namespace {

// The four scheme types are claimed and reported together; byXdgMime walks them in this order, so
// the first foreign answer names the holder.
const char* const kTypes[] = {"x-scheme-handler/tel", "x-scheme-handler/callto", "x-scheme-handler/sip",
                              "x-scheme-handler/sips"};

TEST(LinkCommand, HandsTheLinkOverAsOneArgument) {
    // The command is the quoted program plus the %u field code; the second case shows both escape
    // levels and the doubled %.
    EXPECT_EQ(ui::linkCommand("/opt/my phone/kelvane"), "\"/opt/my phone/kelvane\" %u");
    EXPECT_EQ(ui::linkCommand("/a\"$%"), "\"/a\\\\\"\\\\$%%\" %u");
}

class LinkHandler : public PrivateDesktop {
protected:
    void SetUp() override {
        PrivateDesktop::SetUp();
        // Naming a desktop makes the config home's x-test-mimeapps.list count, and it is read
        // ahead of mimeapps.list.
        variables["XDG_CURRENT_DESKTOP"] = "X-Test";
        // Entries go into the system data folder, one with our id in other letter case, so an id
        // can be installed without being ours.
        for (const char* id : {"kelvane-call.desktop", "other.desktop", "another.desktop", "Kelvane-Call.desktop"})
            install(folder / "share" / "applications", id);
    }
    static void install(const std::filesystem::path& applications, const std::string& id) {
        std::filesystem::create_directories(applications);
        writeText(applications / id, "[Desktop Entry]\nType=Application\nName=" + id + "\nExec=true %u\n");
    }
    // Writes a list with a Default Applications header above the given lines, creating its folder
    // first.
    void choose(const std::filesystem::path& list, const std::string& lines) {
        std::filesystem::create_directories(list.parent_path());
        writeText(list, "[Default Applications]\n" + lines);
    }
    std::string xdgMime(const std::string& type) const {
        // shellEnvironment starts from env -i, so xdg-mime sees only the private variables and
        // PATH.
        return commandOutput(shellEnvironment() + "xdg-mime query default " + type + " 2>/dev/null");
    }
    // What xdg-mime names for each scheme, in the handler's terms.
    ui::LinkHandlerState byXdgMime() const {
        // Starts as available and ours with no holder. Any scheme answered otherwise clears ours,
        // and only the first such answer is kept; an empty answer clears ours but names no holder.
        ui::LinkHandlerState state{true, true, {}};
        for (const char* type : kTypes) {
            std::string chosen = xdgMime(type);
            if (chosen == "kelvane-call.desktop") continue;
            state.ours = false;
            if (state.heldBy.empty()) state.heldBy = chosen;
        }
        return state;
    }
    ui::XdgLinkHandler handler() const { return ui::XdgLinkHandler("/opt/my phone/kelvane", environment()); }
};

struct Fixture {
    std::string name;
    std::string config;  // mimeapps.list of the config home
    std::string desktop; // x-test-mimeapps.list of the config home
    std::string system;  // mimeapps.list of the first system config folder
    bool ours;
    std::string heldBy;
    bool xdgMimeReadsWholeLists = true;  // xdg-mime 1.1 tries only the first id of each line
};

TEST_F(LinkHandler, StateFollowsTheListsInOrderAndAgreesWithXdgMime) {
    const std::string ours = "x-scheme-handler/tel=kelvane-call.desktop\nx-scheme-handler/callto=kelvane-call.desktop\n"
                             "x-scheme-handler/sip=kelvane-call.desktop\nx-scheme-handler/sips=kelvane-call.desktop\n";
    const Fixture fixtures[] = {
        {"nothing chosen", "", "", "", false, ""},
        {"all ours", ours, "", "", true, ""},
        {"two others", "x-scheme-handler/tel=kelvane-call.desktop\nx-scheme-handler/callto=other.desktop\n"
                       "x-scheme-handler/sip=kelvane-call.desktop\nx-scheme-handler/sips=another.desktop\n",
         "", "", false, "other.desktop"},
        {"letter case", "x-scheme-handler/tel=Kelvane-Call.desktop\n", "", ours, false, "Kelvane-Call.desktop"},
        {"desktop list first", ours, "x-scheme-handler/sip=other.desktop\n", "", false, "other.desktop"},
        {"uninstalled id skipped", "x-scheme-handler/tel=gone.desktop;\n", "", ours, true, ""},
        {"first installed of a list", "x-scheme-handler/tel=gone.desktop;another.desktop;\n", "", ours, false,
         "another.desktop", false},
    };
    for (const auto& f : fixtures) {
        // Both config folders are cleared for each row so no list from an earlier row is read; the
        // installed entries in share stay.
        std::filesystem::remove_all(folder / "config");
        std::filesystem::remove_all(folder / "etc-xdg");
        if (!f.config.empty()) choose(folder / "config" / "mimeapps.list", f.config);
        if (!f.desktop.empty()) choose(folder / "config" / "x-test-mimeapps.list", f.desktop);
        if (!f.system.empty()) choose(folder / "etc-xdg" / "mimeapps.list", f.system);
        // The rows set the reading order: the desktop list, then the config home's mimeapps.list,
        // then the system one. Ids must match in letter case, and an id with no installed entry is
        // passed over for the next in its line or in the next list.
        auto state = handler().state();
        EXPECT_TRUE(state.available) << f.name;
        EXPECT_EQ(state.ours, f.ours) << f.name;
        EXPECT_EQ(state.heldBy, f.heldBy) << f.name;
        if (!f.xdgMimeReadsWholeLists) continue;
        auto told = byXdgMime();
        EXPECT_EQ(told.ours, state.ours) << f.name;
        EXPECT_EQ(told.heldBy, state.heldBy) << f.name;
    }
}

TEST_F(LinkHandler, BecomingTheHandlerKeepsEveryOtherLine) {
    // With no installed entry of our id, the handler must write its own into the data home, which
    // is checked below.
    std::filesystem::remove(folder / "share" / "applications" / "kelvane-call.desktop");
    const std::string before = "# mine\n[Added Associations]\nx-scheme-handler/tel=other.desktop;\n\n"
                               "[Default Applications]\ntext/html=firefox.desktop\r\nx-scheme-handler/sip = other.desktop\n"
                               "\n[Removed Associations]\nimage/png=gimp.desktop;\n";
    choose(folder / "config" / "mimeapps.list", "");
    // choose only makes the folder here. This text then replaces the list with a comment, several
    // groups, a CRLF line and an existing sip choice with blanks around the equals sign.
    writeText(folder / "config" / "mimeapps.list", before);
    // GLib passes over an entry whose program is not there.
    const auto program = folder / "my phone" / "kelvane";
    std::filesystem::create_directories(program.parent_path());
    writeText(program, "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    ui::XdgLinkHandler linkHandler(program, environment());
    ASSERT_TRUE(linkHandler.becomeTheHandler());
    // The sip line is rewritten in place and the other three types are added at the end of Default
    // Applications, before its blank line. Every other line, the CRLF one included, is kept.
    EXPECT_EQ(readText(folder / "config" / "mimeapps.list"),
              "# mine\n[Added Associations]\nx-scheme-handler/tel=other.desktop;\n\n"
              "[Default Applications]\ntext/html=firefox.desktop\r\nx-scheme-handler/sip=kelvane-call.desktop;\n"
              "x-scheme-handler/tel=kelvane-call.desktop;\nx-scheme-handler/callto=kelvane-call.desktop;\n"
              "x-scheme-handler/sips=kelvane-call.desktop;\n"
              "\n[Removed Associations]\nimage/png=gimp.desktop;\n");
    auto state = linkHandler.state();
    EXPECT_TRUE(state.ours);
    EXPECT_EQ(state.heldBy, "");
    const auto entry = folder / "data" / "applications" / "kelvane-call.desktop";
    // The validator's output is followed by its exit status, so 0 alone means no complaint and no
    // warning.
    EXPECT_EQ(commandOutput("desktop-file-validate '" + entry.string() + "' 2>&1; echo $?"), "0");
    for (const char* type : kTypes) {
        EXPECT_EQ(xdgMime(type), "kelvane-call.desktop") << type;
        std::string told = commandOutput(shellEnvironment() + "gio mime " + type + " 2>&1");
        EXPECT_THAT(told.substr(0, told.find('\n')), ::testing::EndsWith(": kelvane-call.desktop")) << told;
    }
}

TEST_F(LinkHandler, AMissingListOrGroupIsMade) {
    // With no list at all, one is made holding only the group and the four choices.
    ASSERT_TRUE(handler().becomeTheHandler());
    EXPECT_EQ(readText(folder / "config" / "mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/tel=kelvane-call.desktop;\n"
              "x-scheme-handler/callto=kelvane-call.desktop;\nx-scheme-handler/sip=kelvane-call.desktop;\n"
              "x-scheme-handler/sips=kelvane-call.desktop;\n");
    // A list without a final newline gets one, then a blank line, then the new group.
    writeText(folder / "config" / "mimeapps.list", "[Added Associations]\ntext/plain=x.desktop;");
    ASSERT_TRUE(handler().becomeTheHandler());
    EXPECT_EQ(readText(folder / "config" / "mimeapps.list"),
              "[Added Associations]\ntext/plain=x.desktop;\n\n[Default Applications]\n"
              "x-scheme-handler/tel=kelvane-call.desktop;\nx-scheme-handler/callto=kelvane-call.desktop;\n"
              "x-scheme-handler/sip=kelvane-call.desktop;\nx-scheme-handler/sips=kelvane-call.desktop;\n");
}

TEST_F(LinkHandler, AnUnreadableListIsLeftAloneAndTheClaimFails) {
    // The superuser could read a mode-0 list anyway, so the failure would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const auto list = folder / "config" / "mimeapps.list";
    choose(list, "text/html=firefox.desktop\n");
    ::chmod(list.c_str(), 0);
    EXPECT_FALSE(handler().becomeTheHandler());
    EXPECT_THAT(messages(), Contains("the desktop would not take this phone's link handler"));
    ::chmod(list.c_str(), 0600);
    EXPECT_EQ(readText(list), "[Default Applications]\ntext/html=firefox.desktop\n");
}

TEST_F(LinkHandler, AFolderWhereTheListBelongsFailsTheClaim) {
    std::filesystem::create_directories(folder / "config" / "mimeapps.list" / "inside");
    EXPECT_FALSE(handler().becomeTheHandler());
    EXPECT_THAT(messages(), Contains("the desktop would not take this phone's link handler"));
}

TEST_F(LinkHandler, AnOpenedLinkReachesTheProgramAsOneArgument) {
    // The program's folder name holds a blank and $x, so a shell-expanded Exec would break.
    const auto program = folder / "stand in $x" / "phone";
    std::filesystem::create_directories(program.parent_path());
    const auto record = folder / "record";
    // The script writes its argument count and arguments to a side file and renames it, so the
    // poll below never reads a half-written record.
    writeText(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() + ".part' && mv '" +
                           record.string() + ".part' '" + record.string() + "'\n");
    ::chmod(program.c_str(), 0755);
    ui::XdgLinkHandler linkHandler(program, environment());
    ASSERT_TRUE(linkHandler.becomeTheHandler());
    // The link carries blanks, a semicolon, $(...), backticks and a double quotation mark, none of
    // which may be split or run.
    const std::string link = "tel:+49 30 1234;ext=$(id)`id`\"q";
    std::string quoted = "'";
    // Single-quotes the link for the shell, writing each inner single quotation mark as '\''.
    for (char c : link) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    quoted += "'";
    commandOutput(shellEnvironment() + "gio open " + quoted + " 2>&1");
    // gio open may return before the program runs, so the record is awaited up to 100 times 50 ms,
    // five seconds in all.
    for (int i = 0; i < 100 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(readText(record), "1\n" + link + "\n");
}

}  // namespace
