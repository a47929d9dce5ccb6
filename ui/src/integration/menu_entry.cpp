/*
 * Puts a menu entry and icon for the running AppImage into the user's data folder, and takes them
 * out again. install first copies the image's icons with copyIcons, which also picks the largest,
 * then rewrites the image's own desktop entry with menuEntryText so its Exec, TryExec and Icon
 * point at the image file and the copied icon, and writes it to applications/kelvane.desktop.
 * remove deletes that file and every regular file stemmed "kelvane" under the hicolor icon folder.
 * makeMenuEntry gives no object unless APPIMAGE and APPDIR are both set.
 */
#include "kelvane/ui/integration/menu_entry.h"

#include <cstdint>
#include <system_error>
#include <vector>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/integration/desktop_entry.h"

namespace kelvane::ui {

namespace {

// The stem shared by the entry's icon files, whatever size or format folder they sit in.
constexpr std::string_view kStem = "kelvane";

void menuEntryWarn(const std::string& message) { core::Logger::instance().log(core::LogLevel::warning, "ui", message); }

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool isGroupHeader(std::string_view line) { return !line.empty() && line.front() == '['; }

// The size an icon's theme folder names ("256x256" gives 256); 0 for "scalable" or a number past 32 bits.
std::uint64_t iconSize(const std::filesystem::path& copy) {
    // The size is two folders up from the file: hicolor/48x48/apps/kelvane.png gives "48x48", read
    // digit by digit up to the 'x' as 48.
    std::string name = copy.parent_path().parent_path().filename().string();
    std::uint64_t size = 0;
    for (char c : name) {
        if (c < '0' || c > '9') break;
        size = size * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the running value never nears 64-bit overflow.
        if (size > UINT32_MAX) return 0;
    }
    return size;
}

}  // namespace

// Returns the entry text, or empty when the template has no Exec line. Exec lines in every group
// run the image with %u; existing TryExec lines are dropped and one naming the image follows the
// [Desktop Entry] group's Exec; Icon lines are replaced only when iconPath is non-empty. Every
// output line ends in '\n' with any '\r' removed.
std::string menuEntryText(std::string_view templateText, std::string_view imagePath, std::string_view iconPath) {
    std::vector<std::string> lines;
    bool sawExec = false;
    bool sawIcon = false;
    bool inMain = false;
    std::size_t mainEnd = std::string::npos;  // after the [Desktop Entry] group's last non-blank line
    const std::string iconLine = "Icon=" + escapeBackslashes(iconPath);
    while (!templateText.empty()) {
        std::size_t end = templateText.find('\n');
        std::string_view line = templateText.substr(0, end);
        templateText = end == std::string_view::npos ? std::string_view() : templateText.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // inMain follows group headers, so Exec lines of action groups further down are rewritten
        // without a TryExec.
        if (isGroupHeader(line)) inMain = line == "[Desktop Entry]";
        if (startsWith(line, "Exec=")) {
            sawExec = true;
            lines.push_back("Exec=" + execQuoted(imagePath) + " %u");
            // A TryExec key in an action group is refused by desktop-file-validate.
            if (inMain) lines.push_back("TryExec=" + escapeBackslashes(imagePath));
        } else if (startsWith(line, "TryExec=")) {
            continue;
        } else if (!iconPath.empty() && startsWith(line, "Icon=")) {
            sawIcon = true;
            lines.push_back(iconLine);
        } else {
            lines.emplace_back(line);
        }
        // Includes the header line itself, so a [Desktop Entry] group with no keys still gets the
        // Icon right after its header.
        if (inMain && !lines.back().empty()) mainEnd = lines.size();
    }
    // An empty or unreadable template also lands here, and install reports it as carrying no
    // entry.
    if (!sawExec) return {};
    // After the file's last line the Icon would land in an action group and the menu would show none.
    if (!iconPath.empty() && !sawIcon)
        lines.insert(mainEnd == std::string::npos ? lines.end() : lines.begin() + static_cast<std::ptrdiff_t>(mainEnd),
                     iconLine);
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

XdgMenuEntry::XdgMenuEntry(std::filesystem::path appImage, std::filesystem::path appDir,
                           std::filesystem::path dataHome)
    : appImage_(std::move(appImage)),
      appDir_(std::move(appDir)),
      entry_(dataHome / "applications" / "kelvane.desktop"),
      icons_(dataHome / "icons" / "hicolor") {}

bool XdgMenuEntry::installed() const {
    std::error_code error;
    // symlink_status counts a link whose target is gone as installed; a failed lookup reads as not
    // installed.
    auto status = std::filesystem::symlink_status(entry_, error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}

// Copies every regular file stemmed "kelvane" from the image's hicolor tree to the same place
// under the user's, overwriting, and returns the copy with the largest size folder. A "scalable"
// copy has size 0, so any sized one beats it; among equal sizes the first walked stays. Returns
// empty when the image has no icon folder or on the first error.
std::filesystem::path XdgMenuEntry::copyIcons() const {
    const auto source = appDir_ / "usr" / "share" / "icons" / "hicolor";
    std::error_code error;
    if (!std::filesystem::is_directory(source, error)) {
        menuEntryWarn("the image carries no icons at " + source.string());
        return {};
    }
    std::filesystem::path chosen;
    std::uint64_t chosenSize = 0;
    std::filesystem::recursive_directory_iterator walk(source, error), end;
    // increment with an error code ends the walk on a read failure instead of throwing; the error
    // is reported after the loop.
    for (; !error && walk != end; walk.increment(error)) {
        std::error_code typeError;
        if (!walk->is_regular_file(typeError) || walk->path().stem() != kStem) continue;
        std::error_code placeError;
        auto place = std::filesystem::relative(walk->path(), source, placeError);
        // A link leading out of the icon folder would put a copy outside the data home.
        if (placeError || place.empty() || *place.begin() == "..") continue;
        const auto destination = icons_ / place;
        std::error_code made;
        std::filesystem::create_directories(destination.parent_path(), made);
        if (made) {
            menuEntryWarn("cannot create " + destination.parent_path().string() + ": " + made.message());
            return {};
        }
        std::error_code copied;
        std::filesystem::copy_file(walk->path(), destination, std::filesystem::copy_options::overwrite_existing,
                                   copied);
        if (copied) {
            menuEntryWarn("cannot write " + destination.string() + ": " + copied.message());
            return {};
        }
        std::uint64_t size = iconSize(destination);
        // chosen.empty() lets the first copy in even at size 0.
        if (chosen.empty() || size > chosenSize) {
            chosen = destination;
            chosenSize = size;
        }
    }
    if (error) {
        menuEntryWarn("cannot read the image's icons at " + source.string() + ": " + error.message());
        return {};
    }
    return chosen;
}

bool XdgMenuEntry::install() {
    // Both paths are needed: the image file for Exec and TryExec, its folder for the icons and the
    // template.
    if (appImage_.empty() || appDir_.empty()) return false;
    // Icons are copied first because the entry's Icon line names the chosen copy; no icon means no
    // entry.
    const auto icon = copyIcons();
    if (icon.empty()) return false;
    const auto templatePath = appDir_ / "usr" / "share" / "applications" / "kelvane.desktop";
    const std::string text =
        menuEntryText(readTextFile(templatePath).value_or(std::string()), appImage_.string(), icon.string());
    if (text.empty()) {
        menuEntryWarn("the image carries no desktop entry to put in the menu");
        return false;
    }
    const auto folder = entry_.parent_path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        menuEntryWarn("cannot create " + folder.string() + ": " + made.message());
        return false;
    }
    // An identical entry is left untouched and counts as success, with nothing rewritten or
    // logged.
    if (readTextFile(entry_) == text) return true;
    core::ReplaceOptions options;
    options.ownerOnly = false;
    if (!core::replaceFile(entry_, text, options).ok) {
        menuEntryWarn("cannot write " + entry_.string());
        return false;
    }
    core::Logger::instance().log(core::LogLevel::info, "ui", "the applications menu now starts " + appImage_.string());
    return true;
}

// Keeps going after a failure so as much as possible goes, returning false if any step failed. A
// missing entry is no failure, since remove then reports no error.
bool XdgMenuEntry::remove() {
    bool done = true;
    std::error_code removed;
    std::filesystem::remove(entry_, removed);
    if (removed) {
        menuEntryWarn("cannot remove " + entry_.string() + ": " + removed.message());
        done = false;
    }
    std::error_code error;
    // No icon folder means nothing more to remove.
    if (!std::filesystem::is_directory(icons_, error)) return done;
    std::filesystem::recursive_directory_iterator walk(icons_, error), end;
    for (; !error && walk != end; walk.increment(error)) {
        std::error_code typeError;
        if (!walk->is_regular_file(typeError) || walk->path().stem() != kStem) continue;
        std::error_code gone;
        // Every regular file stemmed "kelvane" under the user's hicolor folder goes, copied by
        // install or not; one that was already gone counts as a failure.
        if (!std::filesystem::remove(walk->path(), gone) || gone) done = false;
    }
    if (error) {
        menuEntryWarn("cannot read the icons at " + icons_.string() + ": " + error.message());
        done = false;
    }
    return done;
}

std::unique_ptr<IMenuEntry> makeMenuEntry(const core::EnvironmentLookup& environment) {
    auto appImage = environment("APPIMAGE").value_or(std::string());
    auto appDir = environment("APPDIR").value_or(std::string());
    // Both variables must be non-empty; otherwise there is no image to point a menu at and the
    // caller gets null.
    if (appImage.empty() || appDir.empty()) return nullptr;
    return std::make_unique<XdgMenuEntry>(appImage, appDir, dataHome(environment));
}

std::unique_ptr<IMenuEntry> makeMenuEntry() { return makeMenuEntry(core::processEnvironment()); }

}  // namespace kelvane::ui
