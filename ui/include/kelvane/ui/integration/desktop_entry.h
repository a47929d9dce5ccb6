#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/runtime/paths.h"

// What the desktop files this program writes have in common: quoting a program for an Exec line, reading
// an entry's keys back, and the places of the XDG config and data homes.
namespace kelvane::ui {

// The string-level escapes of a desktop entry's value: a backslash becomes two, line feed, carriage
// return and tab become "\n", "\r", "\t", so no value spills onto a line of its own.
std::string escapeBackslashes(std::string_view text);

// The program as the first argument of an Exec value, in quotation marks: `"`, `$`, backquote and
// backslash escaped inside the quotation, then the string-level escapes, and "%" doubled so no part of a
// path reads as a field code.
std::string execQuoted(std::string_view program);

// The arguments of an Exec value, undoing execQuoted and the desktop-entry rules ("%%" becomes "%", other
// field codes are kept as written). An unclosed quotation gives nothing.
std::optional<std::vector<std::string>> execArguments(std::string_view exec);

// The value of `key` in the group `group` of a desktop file's text (string-level escapes undone);
// nothing when the group or key is missing.
std::optional<std::string> entryValue(std::string_view text, std::string_view group, std::string_view key);

// A file's whole text; nothing when it cannot be read (missing included).
std::optional<std::string> readTextFile(const std::filesystem::path& file);

// The image file when APPIMAGE is set and not empty (the mounted copy vanishes with the run), else the
// target of /proc/self/exe, else empty.
std::filesystem::path runningProgram(const core::EnvironmentLookup& environment);

// The XDG config and data homes: the parents of the user's "kelvane" folders.
std::filesystem::path configHome(const core::EnvironmentLookup& environment);
std::filesystem::path dataHome(const core::EnvironmentLookup& environment);

}  // namespace kelvane::ui
