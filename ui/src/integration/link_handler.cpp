/*
 * Makes this program the desktop's handler for tel, callto, sip and sips links under the XDG
 * conventions, and reports whether it already is. XdgLinkHandler::chosenFor walks the config and
 * data folders named by XDG environment variables through their mimeapps.list files,
 * desktop-specific ones first, and returns the first listed entry that is installed; state asks it
 * about all four schemes. becomeTheHandler writes a desktop entry whose Exec line starts the
 * program, then rewrites the user's mimeapps.list with withOurChoices so each scheme names that
 * entry. Both read the environment only through the lookup given at construction.
 */
#include "kelvane/ui/integration/link_handler.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <vector>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/integration/desktop_entry.h"

namespace kelvane::ui {

namespace {

// The four link schemes claimed; state and withOurChoices go over them in this order, and the
// MimeType line written by becomeTheHandler lists the same four.
constexpr std::array<std::string_view, 4> kSchemes = {"tel", "callto", "sip", "sips"};
constexpr std::string_view kDefaults = "Default Applications";

// The MIME type a desktop uses for links of a scheme: "sip" gives "x-scheme-handler/sip".
std::string typeOf(std::string_view scheme) { return "x-scheme-handler/" + std::string(scheme); }

// Splits on separator and drops empty parts: "a::b;" split on ':' gives "a" and "b;", and an empty
// text gives no parts.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        std::size_t at = text.find(separator);
        if (!text.substr(0, at).empty()) parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// The absolute folders of a colon-separated list, or the fallback when it is unset or empty.
std::vector<std::filesystem::path> foldersFrom(const core::EnvironmentLookup& environment, const char* name,
                                               std::string_view fallback) {
    // A variable that is set but holds only relative folders yields an empty list; the fallback is
    // used only when the value is missing or empty.
    auto value = environment(name);
    std::vector<std::filesystem::path> folders;
    for (const auto& part : split(value && !value->empty() ? *value : fallback, ':'))
        if (std::filesystem::path(part).is_absolute()) folders.emplace_back(part);
    return folders;
}

}  // namespace

std::string linkCommand(std::string_view program) { return execQuoted(program) + " %u"; }

XdgLinkHandler::XdgLinkHandler(std::filesystem::path program, core::EnvironmentLookup environment)
    : program_(std::move(program)), environment_(std::move(environment)) {}

// Returns the id of the desktop entry the lists choose for a MIME type, or empty when none names
// an installed entry. An id counts only if a regular file of that name lies in one of the
// applications folders; otherwise the search goes on to the next id, list and folder.
std::string XdgLinkHandler::chosenFor(const std::string& type) const {
    std::vector<std::string> desktops;
    // Desktop names are lowercased to build per-desktop list names:
    // XDG_CURRENT_DESKTOP="KDE:GNOME" gives kde-mimeapps.list then gnome-mimeapps.list, both tried
    // before plain mimeapps.list in each folder.
    for (auto name : split(environment_("XDG_CURRENT_DESKTOP").value_or(""), ':')) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        desktops.push_back(name);
    }
    // The user's data folder comes first among the places an entry may be installed.
    std::vector<std::filesystem::path> applications{dataHome(environment_) / "applications"};
    for (const auto& folder : foldersFrom(environment_, "XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        applications.push_back(folder / "applications");
    // Search order for lists: the user's config folder, the system config folders, then the
    // applications folders; the first installed id found wins.
    std::vector<std::filesystem::path> folders{configHome(environment_)};
    for (const auto& folder : foldersFrom(environment_, "XDG_CONFIG_DIRS", "/etc/xdg")) folders.push_back(folder);
    folders.insert(folders.end(), applications.begin(), applications.end());

    auto installed = [&](const std::string& id) {
        std::error_code error;
        for (const auto& folder : applications)
            if (std::filesystem::is_regular_file(folder / id, error)) return true;
        return false;
    };
    for (const auto& folder : folders) {
        std::vector<std::filesystem::path> lists;
        for (const auto& desktop : desktops) lists.push_back(folder / (desktop + "-mimeapps.list"));
        lists.push_back(folder / "mimeapps.list");
        for (const auto& list : lists) {
            auto text = readTextFile(list);
            if (!text) continue;
            for (const auto& id : split(entryValue(*text, kDefaults, type).value_or(""), ';'))
                if (installed(id)) return id;
        }
    }
    return {};
}

LinkHandlerState XdgLinkHandler::state() const {
    // ours stays true only when all four schemes choose our entry; heldBy takes the first choice
    // that is neither our entry nor empty, and stays empty when the others choose nothing.
    LinkHandlerState state{true, true, {}};
    for (auto scheme : kSchemes) {
        std::string chosen = chosenFor(typeOf(scheme));
        if (chosen == kLinkEntryId) continue;
        state.ours = false;
        if (state.heldBy.empty()) state.heldBy = chosen;
    }
    return state;
}

namespace {

// The text of a mimeapps.list with the four schemes chosen for our entry: each line replaced where it
// is, else added at the end of [Default Applications], the group added when missing; every other line
// kept byte for byte.
std::string withOurChoices(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Cuts the text into lines that keep their '\n', so untouched lines are written back exactly;
    // a last line without '\n' runs to the end of the text and gets one added below.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size() - 1;
        lines.push_back(text.substr(start, end - start + 1));
        start = end + 1;
    }
    if (!lines.empty() && lines.back().back() != '\n') lines.back() += '\n';
    const std::string choice = std::string(kLinkEntryId) + ";";
    std::array<bool, kSchemes.size()> written{};
    bool inGroup = false;
    // Index just after the last header or non-blank, non-comment line of a [Default Applications]
    // group; missing schemes are inserted there, ahead of trailing blank or comment lines. With
    // the group present twice, the last one receives them.
    std::size_t groupEnd = std::string::npos;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view bare = lines[i];
        while (!bare.empty() && std::isspace(static_cast<unsigned char>(bare.back()))) bare.remove_suffix(1);
        while (!bare.empty() && std::isspace(static_cast<unsigned char>(bare.front()))) bare.remove_prefix(1);
        // Whitespace was trimmed from both ends, so indented headers and lines ending in CRLF
        // still match.
        if (!bare.empty() && bare.front() == '[') {
            inGroup = bare == "[" + std::string(kDefaults) + "]";
            if (inGroup) groupEnd = i + 1;
            continue;
        }
        if (!inGroup) continue;
        if (!bare.empty() && bare.front() != '#') groupEnd = i + 1;
        std::size_t equals = bare.find('=');
        if (equals == std::string_view::npos) continue;
        std::string_view key = bare.substr(0, equals);
        while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
        for (std::size_t s = 0; s < kSchemes.size(); ++s)
            if (key == typeOf(kSchemes[s])) {
                lines[i] = typeOf(kSchemes[s]) + "=" + choice + "\n";
                written[s] = true;
            }
    }
    std::string added;
    for (std::size_t s = 0; s < kSchemes.size(); ++s)
        if (!written[s]) added += typeOf(kSchemes[s]) + "=" + choice + "\n";
    // Example: "[Default Applications]\nx-scheme-handler/tel=a.desktop;\n\n[Other]\n" has its tel
    // line replaced and groupEnd 2, so the callto, sip and sips lines go in before the blank line.
    if (groupEnd == std::string::npos) {
        // No group yet: it is appended at the end, after a blank line unless the text was empty.
        lines.push_back((lines.empty() ? "" : "\n") + ("[" + std::string(kDefaults) + "]\n") + added);
    } else {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(groupEnd), added);
    }
    std::string out;
    for (const auto& line : lines) out += line;
    return out;
}

}  // namespace

bool XdgLinkHandler::becomeTheHandler() {
    // Every failure logs the same warning and returns false; files already written stay in place.
    auto refuse = [] {
        core::Logger::instance().log(core::LogLevel::warning, "ui",
                                     "the desktop would not take this phone's link handler");
        return false;
    };
    if (program_.empty()) return refuse();
    const std::filesystem::path applications = dataHome(environment_) / "applications";
    const std::filesystem::path config = configHome(environment_);
    core::ReplaceOptions options;
    options.ownerOnly = false;
    std::string entry = "[Desktop Entry]\nType=Application\nName=Kelvane\nComment=Make and take SIP calls\nExec=" +
                        linkCommand(program_.string()) +
                        "\nNoDisplay=true\nMimeType=x-scheme-handler/tel;x-scheme-handler/callto;"
                        "x-scheme-handler/sip;x-scheme-handler/sips;\n";
    // The entry is written before the list is rewritten: chosenFor ignores ids with no file in an
    // applications folder, so the choice only counts once the entry exists.
    if (!core::makeOwnerOnlyDirectories(applications).ok ||
        !core::replaceFile(applications / kLinkEntryId, entry, options).ok)
        return refuse();
    const std::filesystem::path list = config / "mimeapps.list";
    std::error_code error;
    std::string text;
    // A list that exists but cannot be read refuses rather than be replaced by one holding only
    // our four lines; a missing list starts from empty text, and a failed existence check refuses.
    if (std::filesystem::exists(list, error)) {
        auto read = readTextFile(list);
        if (!read) return refuse();
        text = *read;
    } else if (error) {
        return refuse();
    }
    if (!core::makeOwnerOnlyDirectories(config).ok || !core::replaceFile(list, withOurChoices(text), options).ok)
        return refuse();
    return true;
}

// The entry starts whatever runningProgram returns; an empty result makes becomeTheHandler refuse.
std::unique_ptr<ILinkHandler> makeLinkHandler() {
    auto environment = core::processEnvironment();
    return std::make_unique<XdgLinkHandler>(runningProgram(environment), environment);
}

}  // namespace kelvane::ui
