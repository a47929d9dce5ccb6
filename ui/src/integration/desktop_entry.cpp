/*
 * Reads and writes the parts of desktop entry files that autostart needs. A value passes through
 * two layers. First, entryValue finds the first matching key in a group and undoes the file
 * format's backslash escapes; then execArguments splits the Exec command, undoing its quotes and
 * doubled percent signs. execQuoted applies the same two layers in reverse when writing; for
 * example, /a b/k%1 is written as "/a b/k%%1" and reads back as that single argument. The
 * remaining functions find the running program and the config and data homes.
 */
#include "kelvane/ui/integration/desktop_entry.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace kelvane::ui {

namespace {

// Trailing \r is dropped too, so files with CRLF line ends parse.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::string unescapedValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        switch (value[++i]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        // Unknown escapes, such as \", keep their backslash.
        default: out += '\\'; out += value[i]; break;
        }
    }
    return out;
}

}  // namespace

// Escapes only backslash, newline, carriage return and tab; spaces are left to the quoting in
// execQuoted.
std::string escapeBackslashes(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string execQuoted(std::string_view program) {
    std::string quoted;
    for (char c : program) {
        // Inside a quoted Exec argument these four characters take a backslash. The result is then
        // escaped for the file and each % is doubled, so C\x becomes C\\x and is written as
        // "C\\\\x".
        if (c == '"' || c == '$' || c == '`' || c == '\\') quoted += '\\';
        quoted += c;
    }
    std::string out = "\"";
    for (char c : escapeBackslashes(quoted)) {
        out += c;
        if (c == '%') out += '%';
    }
    return out + "\"";
}

std::optional<std::vector<std::string>> execArguments(std::string_view exec) {
    std::vector<std::string> arguments;
    std::size_t i = 0;
    while (true) {
        while (i < exec.size() && exec[i] == ' ') ++i;
        // Blank or fully consumed input returns what has been collected, possibly an empty list.
        // Only spaces separate arguments.
        if (i == exec.size()) return arguments;
        std::string argument;
        if (exec[i] == '"') {
            ++i;
            bool closed = false;
            while (i < exec.size()) {
                char c = exec[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Inside quotes a backslash takes the next character literally and %% becomes %.
                // An unterminated quote makes the whole result nullopt.
                if (c == '\\' && i < exec.size()) c = exec[i++];
                else if (c == '%' && i < exec.size() && exec[i] == '%') ++i;
                argument += c;
            }
            if (!closed) return std::nullopt;
        } else {
            while (i < exec.size() && exec[i] != ' ') {
                char c = exec[i++];
                // Outside quotes, backslashes are kept exactly as written.
                if (c == '%' && i < exec.size() && exec[i] == '%') ++i;
                argument += c;
            }
        }
        arguments.push_back(std::move(argument));
    }
}

std::optional<std::string> entryValue(std::string_view text, std::string_view group, std::string_view key) {
    bool inGroup = false;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view bare = trimmed(line);
        if (bare.empty() || bare.front() == '#') continue;
        if (bare.front() == '[') {
            // A header must be exactly the group name in brackets; any other header ends the
            // group.
            inGroup = bare.size() == group.size() + 2 && bare.substr(1, group.size()) == group && bare.back() == ']';
            continue;
        }
        std::size_t equals = bare.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        // The first matching key wins. Spaces around the key and around the value are ignored.
        if (trimmed(bare.substr(0, equals)) == key) return unescapedValue(trimmed(bare.substr(equals + 1)));
    }
    return std::nullopt;
}

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
    std::error_code error;
    // A missing or non-regular file, a failed open or a bad read gives nullopt.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::exception&) {
        return std::nullopt;  // the stream library throws on a read error
    }
}

std::filesystem::path runningProgram(const core::EnvironmentLookup& environment) {
    // A non-empty APPIMAGE takes precedence over the executable's own path.
    if (auto image = environment("APPIMAGE"); image && !image->empty()) return *image;
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Returns an empty path when /proc/self/exe cannot be read; XdgAutostart::enable refuses an
    // empty program.
    return error ? std::filesystem::path() : self;
}

std::filesystem::path configHome(const core::EnvironmentLookup& environment) {
    // Returns the parent of the config folder that core::userFoldersFrom reports.
    return core::userFoldersFrom(environment).config.parent_path();
}

std::filesystem::path dataHome(const core::EnvironmentLookup& environment) {
    return core::userFoldersFrom(environment).data.parent_path();
}

}  // namespace kelvane::ui
