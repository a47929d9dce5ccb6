/*
 * Tests putting an AppImage's own desktop entry into the user's applications menu. menuEntryText
 * rewrites only the template text. XdgMenuEntry copies the image's icons into the data home,
 * writes the rewritten entry there, reports installed(), and removes both; makeMenuEntry builds
 * one from APPIMAGE and APPDIR. Folder names built from kOddName push every escaping rule through
 * the file cases.
 */
#include "kelvane/ui/integration/menu_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "integration_fixture.h"
#include "kelvane/ui/integration/desktop_entry.h"

namespace ui = kelvane::ui;
using ::testing::Contains;
using ::testing::IsEmpty;

namespace {

// Fixed paths for the pure text cases; no file is made at either.
const std::string kImage = "/opt/p/Phone.AppImage";
const std::string kIcon = "/home/u/.local/share/icons/hicolor/256x256/apps/kelvane.png";

struct EntryCase {
    const char* what;
    std::string templateText;
    std::string iconPath;
    std::string expected;
};

TEST(MenuEntryText, RewritesTheImagesEntry) {
    // In the Desktop Entry group, Exec becomes the quoted image with %u, followed by a TryExec
    // with the plain path, replacing any TryExec of the template.
    const std::string exec = "Exec=\"/opt/p/Phone.AppImage\" %u\nTryExec=/opt/p/Phone.AppImage\n";
    // CRLF comes out as LF, and a missing Icon line is added at the group's end. An empty icon
    // path keeps the template's Icon, and no Exec gives empty text. An action group's Exec is
    // rewritten, its TryExec dropped, and it gets no Icon.
    const EntryCase cases[] = {
        {"the usual entry", "[Desktop Entry]\nName=Phone\nExec=phone\nTryExec=phone\nIcon=phone\n", kIcon,
         "[Desktop Entry]\nName=Phone\n" + exec + "Icon=" + kIcon + "\n"},
        {"carriage returns", "[Desktop Entry]\r\nName=Phone\r\nExec=phone\r\nIcon=phone\r\n", kIcon,
         "[Desktop Entry]\nName=Phone\n" + exec + "Icon=" + kIcon + "\n"},
        {"no Icon line", "[Desktop Entry]\nExec=phone\nName=Phone\n", kIcon,
         "[Desktop Entry]\n" + exec + "Name=Phone\nIcon=" + kIcon + "\n"},
        {"no icon copied", "[Desktop Entry]\nExec=phone\nIcon=phone\n", "", "[Desktop Entry]\n" + exec + "Icon=phone\n"},
        {"no Exec line", "[Desktop Entry]\nName=Phone\nIcon=phone\n", kIcon, ""},
        {"nothing", "", kIcon, ""},
        {"an action group", "[Desktop Entry]\nName=Phone\nExec=phone\nActions=call;\n\n[Desktop Action call]\n"
                            "Name=Call\nExec=phone --call\nTryExec=phone\n", kIcon,
         "[Desktop Entry]\nName=Phone\n" + exec + "Actions=call;\nIcon=" + kIcon + "\n\n[Desktop Action call]\n"
         "Name=Call\nExec=\"/opt/p/Phone.AppImage\" %u\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::menuEntryText(c.templateText, kImage, c.iconPath), c.expected) << c.what;
}

TEST(MenuEntryText, EscapesTheImagePath) {
    // With no group header only Exec is rewritten. The path there gets the Exec escapes and then
    // doubled backslashes, while TryExec and Icon get only the doubled backslashes.
    EXPECT_EQ(ui::menuEntryText("Exec=x\n", "/a $b`c\"d\\e%f", ""),
              "Exec=\"/a \\\\$b\\\\`c\\\\\"d\\\\\\\\e%%f\" %u\n");
    EXPECT_EQ(ui::menuEntryText("[Desktop Entry]\nExec=x\n", "/a $b\\e", "/i\\c"),
              "[Desktop Entry]\nExec=\"/a \\\\$b\\\\\\\\e\" %u\nTryExec=/a $b\\\\e\nIcon=/i\\\\c\n");
}

// An AppDir as an image mounts it, and the person's data home, under private folders.
class MenuEntry : public PrivateDesktop {
protected:
    void SetUp() override {
        PrivateDesktop::SetUp();
        // The template has one action group, so every install also rewrites an action.
        writeTemplate("[Desktop Entry]\nType=Application\nName=Kelvane\nExec=kelvane\nIcon=kelvane\n"
                      "Categories=Network;Telephony;\nActions=call;\n\n[Desktop Action call]\nName=Call\n"
                      "Exec=kelvane --call\n");
    }
    void writeTemplate(const std::string& text) {
        std::filesystem::create_directories(appDir() / "usr/share/applications");
        writeText(appDir() / "usr/share/applications/kelvane.desktop", text);
    }
    // Each icon's text names its place, so a copy can be matched to its source by content.
    void addIcon(const std::string& place) {
        auto file = appDir() / "usr/share/icons/hicolor" / place;
        std::filesystem::create_directories(file.parent_path());
        writeText(file, "picture " + place);
    }
    // kOddName in the AppDir and image folders puts a blank, quotation marks, $, backslash, % and
    // backtick into every written path.
    std::filesystem::path appDir() const { return folder / ("mnt " + kOddName); }
    std::filesystem::path image() const { return folder / ("images " + kOddName) / "Kelvane.AppImage"; }
    std::filesystem::path icons() const { return folder / "data/icons/hicolor"; }
    std::filesystem::path entry() const { return folder / "data/applications/kelvane.desktop"; }
    ui::XdgMenuEntry menu() const { return ui::XdgMenuEntry(image(), appDir(), folder / "data"); }
    // Empty when the entry has no Icon key.
    std::string iconLine() const { return kelvane::ui::entryValue(readText(entry()), "Desktop Entry", "Icon").value_or(""); }
};

TEST_F(MenuEntry, CopiesEveryIconAndNamesTheLargest) {
    for (auto place : {"16x16/apps/kelvane.png", "48x48/apps/kelvane.png", "256x256/apps/kelvane.png",
                       "scalable/apps/kelvane.svg", "48x48/apps/other.png"})
        addIcon(place);
    auto entry = menu();
    EXPECT_FALSE(entry.installed());
    ASSERT_TRUE(entry.install());
    EXPECT_TRUE(entry.installed());
    for (auto place : {"16x16/apps/kelvane.png", "48x48/apps/kelvane.png", "256x256/apps/kelvane.png",
                       "scalable/apps/kelvane.svg"})
        EXPECT_EQ(readText(icons() / place), std::string("picture ") + place);
    EXPECT_FALSE(std::filesystem::exists(icons() / "48x48/apps/other.png"));
    // Icon names the 256x256 PNG, not the SVG beside it; the SVG is named only when it is the sole
    // icon, as the next test shows.
    EXPECT_EQ(iconLine(), (icons() / "256x256/apps/kelvane.png").string());
    EXPECT_THAT(messages(), Contains("the applications menu now starts " + image().string()));
    auto exec = kelvane::ui::entryValue(readText(entry.entry()), "Desktop Entry", "Exec").value_or("");
    // Splitting Exec back gives the whole image path and the field code.
    EXPECT_EQ(kelvane::ui::execArguments(exec), (std::vector<std::string>{image().string(), "%u"}));
    EXPECT_EQ(commandOutput("desktop-file-validate '" + entry.entry().string() + "' 2>&1; echo $?"), "0");

    // Nothing changed: the entry stays the same file and nothing is told.
    struct stat before {};
    // A second install with nothing changed keeps the same inode, so the file was not rewritten,
    // and it logs nothing.
    ASSERT_EQ(::stat(entry.entry().c_str(), &before), 0);
    lines->lines.clear();
    ASSERT_TRUE(entry.install());
    struct stat after {};
    ASSERT_EQ(::stat(entry.entry().c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_THAT(messages(), IsEmpty());

    // remove deletes the entry and the copied icons but leaves the icon folders; removing again
    // still succeeds.
    ASSERT_TRUE(entry.remove());
    EXPECT_FALSE(entry.installed());
    EXPECT_FALSE(std::filesystem::exists(icons() / "256x256/apps/kelvane.png"));
    EXPECT_FALSE(std::filesystem::exists(icons() / "scalable/apps/kelvane.svg"));
    EXPECT_TRUE(std::filesystem::is_directory(icons() / "256x256/apps"));
    EXPECT_TRUE(entry.remove());
}

TEST_F(MenuEntry, AScalableIconAloneIsNamed) {
    addIcon("scalable/apps/kelvane.svg");
    ASSERT_TRUE(menu().install());
    EXPECT_EQ(iconLine(), (icons() / "scalable/apps/kelvane.svg").string());
}

TEST_F(MenuEntry, AMovedImageRewritesTheEntry) {
    addIcon("48x48/apps/kelvane.png");
    ASSERT_TRUE(menu().install());
    // Same AppDir and data home with a different image: install must rewrite the entry to the new
    // path.
    ui::XdgMenuEntry moved(folder / "elsewhere/Kelvane.AppImage", appDir(), folder / "data");
    ASSERT_TRUE(moved.install());
    EXPECT_THAT(readText(entry()), ::testing::HasSubstr("TryExec=" + (folder / "elsewhere/Kelvane.AppImage").string()));
}

TEST_F(MenuEntry, RefusesWithoutWhatItNeeds) {
    // Without an image or an AppDir, install fails before logging anything.
    EXPECT_FALSE(ui::XdgMenuEntry("", appDir(), folder / "data").install());
    EXPECT_FALSE(ui::XdgMenuEntry(image(), "", folder / "data").install());
    EXPECT_THAT(messages(), IsEmpty());

    // An AppDir without a hicolor folder is reported, while one holding only icons of another name
    // fails silently.
    EXPECT_FALSE(menu().install());
    EXPECT_THAT(messages(), Contains("the image carries no icons at " + (appDir() / "usr/share/icons/hicolor").string()));
    lines->lines.clear();

    addIcon("48x48/apps/other.png");
    EXPECT_FALSE(menu().install());
    EXPECT_THAT(messages(), IsEmpty());

    addIcon("48x48/apps/kelvane.png");
    // A template without Exec is reported and leaves no entry.
    writeTemplate("[Desktop Entry]\nName=Kelvane\n");
    EXPECT_FALSE(menu().install());
    EXPECT_THAT(messages(), Contains("the image carries no desktop entry to put in the menu"));
    EXPECT_FALSE(menu().installed());
}

TEST_F(MenuEntry, AnIconLinkedFromOutsideTheImageIsNotCopiedOutOfTheDataHome) {
    addIcon("48x48/apps/kelvane.png");
    // A folder link leading out of the icon folder: the walk does not follow it.
    std::filesystem::create_directories(folder / "outside/apps");
    writeText(folder / "outside/apps/kelvane.png", "elsewhere");
    std::filesystem::create_directory_symlink(folder / "outside", appDir() / "usr/share/icons/hicolor/64x64");
    // A file link whose target lies outside: its place starts with "..".
    std::filesystem::create_directories(appDir() / "usr/share/icons/hicolor/128x128/apps");
    std::filesystem::create_symlink(folder / "outside/apps/kelvane.png",
                                    appDir() / "usr/share/icons/hicolor/128x128/apps/kelvane.png");
    // Neither link may bring its target into the data home; only the real 48x48 icon is copied and
    // named.
    ASSERT_TRUE(menu().install());
    EXPECT_EQ(iconLine(), (icons() / "48x48/apps/kelvane.png").string());
    EXPECT_FALSE(std::filesystem::exists(folder / "data/icons/outside"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/icons/hicolor/64x64"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/icons/hicolor/128x128"));
}

TEST_F(MenuEntry, AnEntryThatCannotBeWrittenIsTold) {
    addIcon("48x48/apps/kelvane.png");
    std::filesystem::create_directories(folder / "data");
    // A plain file where the applications folder belongs makes creating it impossible, and the
    // message carries the system's reason after the path.
    writeText(folder / "data/applications", "not a folder");
    EXPECT_FALSE(menu().install());
    EXPECT_THAT(messages(), Contains(::testing::StartsWith("cannot create " + (folder / "data/applications").string() + ": ")));
}

TEST_F(MenuEntry, TheFactoryWantsAnImage) {
    // APPIMAGE missing, or APPIMAGE with APPDIR missing or empty, gives no entry.
    EXPECT_EQ(ui::makeMenuEntry(environment()), nullptr);
    variables["APPIMAGE"] = image().string();
    EXPECT_EQ(ui::makeMenuEntry(environment()), nullptr);
    variables["APPDIR"] = "";
    EXPECT_EQ(ui::makeMenuEntry(environment()), nullptr);
    variables["APPDIR"] = appDir().string();
    addIcon("48x48/apps/kelvane.png");
    auto made = ui::makeMenuEntry(environment());
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->install());
    EXPECT_TRUE(std::filesystem::is_regular_file(entry()));
    // TryExec holds the image path with only its backslashes doubled.
    EXPECT_THAT(readText(entry()), ::testing::HasSubstr("TryExec=" + kelvane::ui::escapeBackslashes(image().string())));
    variables.erase("APPDIR");
    variables["APPIMAGE"] = "";
    variables["APPDIR"] = appDir().string();
    // An empty APPIMAGE gives no entry even with APPDIR set.
    EXPECT_EQ(ui::makeMenuEntry(environment()), nullptr);
}

}  // namespace
