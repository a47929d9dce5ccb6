/*
 * Turns autostart on and off through the XDG autostart folder. XdgAutostart writes, reads back and
 * deletes kelvane.desktop under the config home's autostart folder, and makeAutostart builds one
 * for the running program and the process environment. state() reads the Exec key with the
 * desktop_entry helpers. When Exec cannot be split, it falls back to parseAutostartCommand, the
 * plain parser that also reads the strings autostartCommand builds.
 */
#include "kelvane/ui/integration/autostart.h"

#include <system_error>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/integration/desktop_entry.h"

namespace kelvane::ui {

namespace {

constexpr std::string_view kMinimised = "--minimised";

void warn(const std::string& message) { core::Logger::instance().log(core::LogLevel::warning, "ui", message); }

}  // namespace

// The program is wrapped in double quotes without escaping: "/usr/bin/app" with minimised gives
// "\"/usr/bin/app\" --minimised".
std::string autostartCommand(std::string_view program, bool minimised) {
    std::string command = "\"" + std::string(program) + "\"";
    if (minimised) command += " " + std::string(kMinimised);
    return command;
}

AutostartState parseAutostartCommand(std::string_view command) {
    AutostartState state;
    while (!command.empty() && (command.front() == ' ' || command.front() == '\t')) command.remove_prefix(1);
    while (!command.empty() && (command.back() == ' ' || command.back() == '\t' || command.back() == '\r'))
        command.remove_suffix(1);
    // Present only with a command left once the blanks on both sides are gone.
    if (command.empty()) return state;
    state.present = true;
    state.allowed = true;
    // A quoted program ends at the next quote, and only the text after that quote is searched for
    // the flag, so a path containing --minimised does not count. Without a closing quote the
    // command is read as unquoted, and the program keeps its leading quote.
    std::size_t closing = command.size() > 1 && command.front() == '"' ? command.find('"', 1) : std::string_view::npos;
    if (closing != std::string_view::npos) {
        state.program = std::string(command.substr(1, closing - 1));
        state.minimised = command.find(kMinimised, closing) != std::string_view::npos;
    } else {
        // Unquoted, the program runs up to the first space, and the flag is searched for across
        // the whole command, program included.
        state.program = std::string(command.substr(0, command.find(' ')));
        state.minimised = command.find(kMinimised) != std::string_view::npos;
    }
    return state;
}

XdgAutostart::XdgAutostart(std::filesystem::path program, const core::EnvironmentLookup& environment)
    : program_(std::move(program)), folder_(configHome(environment) / "autostart"), entry_(folder_ / "kelvane.desktop") {}

AutostartState XdgAutostart::state() const {
    AutostartState state;
    std::error_code error;
    if (!std::filesystem::is_regular_file(entry_, error)) return state;
    std::string text = readTextFile(entry_).value_or(std::string());
    std::string exec = entryValue(text, "Desktop Entry", "Exec").value_or(std::string());
    auto arguments = execArguments(exec);
    // An unclosed quote or an empty Exec falls back to the plain parser, which leaves allowed true
    // without reading Hidden.
    if (!arguments || arguments->empty()) return parseAutostartCommand(exec);
    state.present = true;
    state.program = arguments->front();
    for (std::size_t i = 1; i < arguments->size(); ++i)
        if ((*arguments)[i].find(kMinimised) != std::string::npos) state.minimised = true;
    // Missing keys count as allowed, because an absent value never equals "true" or "false".
    state.allowed = entryValue(text, "Desktop Entry", "Hidden") != "true" &&
                    entryValue(text, "Desktop Entry", "X-GNOME-Autostart-enabled") != "false";
    return state;
}

bool XdgAutostart::enable(bool minimised) {
    if (program_.empty()) {
        warn("cannot ask the session to start a binary it cannot name");
        return false;
    }
    if (!core::makeOwnerOnlyDirectories(folder_).ok) {
        warn("cannot open " + folder_.string() + " to write the autostart entry");
        return false;
    }
    std::string text = "[Desktop Entry]\nType=Application\nName=Kelvane\nExec=" + execQuoted(program_.string()) +
                       (minimised ? " " + std::string(kMinimised) : std::string()) + "\n";
    core::ReplaceOptions options;
    // The entry file is written without owner-only permissions, while its folder is created
    // owner-only.
    options.ownerOnly = false;
    if (!core::replaceFile(entry_, text, options).ok) {
        warn("cannot write the autostart entry under " + folder_.string());
        return false;
    }
    core::Logger::instance().log(core::LogLevel::info, "ui",
                                 "the session will start " + program_.string() + (minimised ? " minimised" : ""));
    return true;
}

bool XdgAutostart::disable() {
    std::error_code error;
    // With the error_code overload a missing file is not an error, so disabling an absent entry
    // succeeds.
    std::filesystem::remove(entry_, error);
    if (!error) return true;
    warn("cannot remove the autostart entry under " + folder_.string());
    return false;
}

std::unique_ptr<IAutostart> makeAutostart() {
    auto environment = core::processEnvironment();
    return std::make_unique<XdgAutostart>(runningProgram(environment), environment);
}

}  // namespace kelvane::ui
