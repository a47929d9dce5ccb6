/*
 * Holds settings as an ordered list of (owner, JSON text) sections and stores them as one JSON
 * file with a schemaVersion and a "sections" object keyed by owner. load reads the file and
 * replaces the sections only when the whole document reads back without a problem. save rebuilds
 * the document, writes it with owner-only mode to a ".new" file beside the target, hands that file
 * to the protect function and then renames it over the target. A document without "sections" can
 * be taken whole as one adopted owner's section. The "@container" section holds the list of
 * disabled plugin ids.
 */
#include "kelvane/container/settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "kelvane/container/manifest.h"
#include "private_file.h"

namespace kelvane::container {

namespace {

using nlohmann::json;

// Owner of the container's own section, read and written by disabledPlugins and
// setDisabledPlugins.
constexpr std::string_view kContainerOwner = "@container";
// Written by save; a document with "sections" reads only with a schema from 1 up to this value.
constexpr std::int64_t kSchemaVersion = 3;

// Writing, comparing and copying JSON recurse once per level, so a document nested deeper than this
// is refused while it is read, before anything walks it.
constexpr int kDeepestNesting = 64;

json parseQuietly(std::string_view text) {
    bool tooDeep = false;
    // The parser hands the depth of each container it opens (the outermost at 0) and keeps nothing
    // below a refused one.
    const auto guard = [&tooDeep](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // With the outermost level at depth 0, depths 0 to 63 pass, so 64 nested levels are
        // accepted and the 65th is refused.
        if (opens && depth >= kDeepestNesting) tooDeep = true;
        // Once set, tooDeep stays true, so every later event is refused as well.
        return !tooDeep;
    };
    // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
    json document = json::parse(text, guard, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    // The callback only prunes, so the result could still be a partial document; forcing discarded
    // makes a too-deep text read like any other malformed one.
    if (tooDeep) return json(json::value_t::discarded);
    return document;
}

std::string dumpIndented(const json& value) {
    // Indent of two spaces, non-ASCII kept as is, and invalid UTF-8 replaced instead of throwing.
    return value.dump(2, ' ', false, json::error_handler_t::replace);
}

// Absent reads as 0; a value that is not a whole number gives nothing.
std::optional<std::int64_t> schemaVersionOf(const json& document) {
    const auto member = document.find("schemaVersion");
    if (member == document.end()) return 0;
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        // A value above the int64 maximum is clamped, so 2^64-1 reads as 9223372036854775807 and
        // is later refused as an unsupported schema.
        return static_cast<std::int64_t>(
            std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max()));
    }
    // A negative integer is returned unchanged and refused later by the check for a schema below
    // 1.
    if (member->is_number_integer()) return member->get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

std::string_view toString(SettingsStatus status) {
    switch (status) {
        case SettingsStatus::ok:
            return "ok";
        case SettingsStatus::notFound:
            return "not found";
        case SettingsStatus::unreadable:
            return "unreadable";
        case SettingsStatus::malformed:
            return "malformed";
        case SettingsStatus::unsupportedSchema:
            return "unsupported schema";
        case SettingsStatus::notWritable:
            return "not writable";
    }
    // Reached only for a value outside the listed enumerators.
    return "unknown";
}

ProtectFunction noProtection() {
    // A protection that accepts every path; save treats a missing function as a failure, so this
    // is what stands for no protection.
    return [](const std::filesystem::path&) { return true; };
}

Settings::Settings(std::filesystem::path path, ProtectFunction protect)
    : path_(std::move(path)), protect_(std::move(protect)) {}

void Settings::adoptOlderDocumentsAs(std::string owner) {
    std::lock_guard guard(lock_);
    adoptedOwner_ = std::move(owner);
}

SettingsStatus Settings::load() {
    std::error_code error;
    const auto status = std::filesystem::status(path_, error);
    // An error while querying the status also reports notFound, not unreadable.
    if (error || !std::filesystem::exists(status)) return SettingsStatus::notFound;
    const auto text = readWholeFile(path_);
    if (!text) return SettingsStatus::unreadable;

    // The file is read before the lock is taken; only parsing and the swap run under it.
    std::lock_guard guard(lock_);
    Sections read;
    const auto result = readInto(*text, read);
    // On any other status the sections held before the call stay as they were.
    if (result == SettingsStatus::ok) sections_ = std::move(read);
    return result;
}

// Runs under the lock (it reads the adopted owner).
SettingsStatus Settings::readInto(std::string_view text, Sections& sections) const {
    const json document = parseQuietly(text);
    if (!document.is_object()) return SettingsStatus::malformed;
    const auto schema = schemaVersionOf(document);
    // A missing schemaVersion reads as 0 and is refused here.
    if (!schema || *schema < 1) return SettingsStatus::malformed;

    const auto members = document.find("sections");
    if (members == document.end()) {
        if (adoptedOwner_.empty()) return SettingsStatus::malformed;
        // The original text, not a re-dumped copy, becomes the adopted owner's only section; this
        // path skips the schema upper bound, so a version above 3 is still adopted.
        sections = {{adoptedOwner_, std::string(text)}};
        return SettingsStatus::ok;
    }
    if (*schema > kSchemaVersion) return SettingsStatus::unsupportedSchema;
    if (!members->is_object()) return SettingsStatus::malformed;

    Sections read;
    // nlohmann::json keeps object members sorted by key, so after load the sections come in owner
    // order, not file order.
    for (const auto& [owner, value] : members->items()) {
        if (owner.empty()) return SettingsStatus::malformed;
        // Each section is stored re-dumped with indentation, so its text may differ from the bytes
        // in the file.
        read.emplace_back(owner, dumpIndented(value));
    }
    sections = std::move(read);
    return SettingsStatus::ok;
}

SettingsStatus Settings::save() const {
    // An empty parent means the path is in the working directory, and nothing is created.
    if (const auto parent = path_.parent_path(); !parent.empty() && !makePrivateDirectories(parent))
        return SettingsStatus::notWritable;

    json document = {{"schemaVersion", kSchemaVersion}, {"sections", json::object()}};
    {
        std::lock_guard guard(lock_);
        for (const auto& [owner, text] : sections_) {
            json value = parseQuietly(text);
            // A section that is not JSON is kept as a string rather than dropped.
            document["sections"][owner] = value.is_discarded() ? json(text) : std::move(value);
        }
    }

    auto temporary = path_;
    temporary += ".new";
    // writePrivateFile leaves nothing at the path on failure, so there is nothing to remove here.
    if (!writePrivateFile(temporary, dumpIndented(document) + "\n")) return SettingsStatus::notWritable;
    // The temporary file is removed after any later failure, and the target is left untouched
    // unless the rename succeeded.
    if (!protect_ || !protect_(temporary) || !replaceFile(temporary, path_)) {
        std::error_code error;
        std::filesystem::remove(temporary, error);
        return SettingsStatus::notWritable;
    }
    return SettingsStatus::ok;
}

std::string Settings::section(std::string_view owner) const {
    std::lock_guard guard(lock_);
    for (const auto& [name, text] : sections_)
        if (name == owner) return text;
    // An unknown owner gives an empty string, the same as an empty section.
    return {};
}

void Settings::setSection(std::string_view owner, std::string text) {
    // An empty owner is ignored, matching readInto, which refuses an empty owner on reading.
    if (owner.empty()) return;
    std::lock_guard guard(lock_);
    for (auto& [name, stored] : sections_)
        if (name == owner) {
            stored = std::move(text);
            return;
        }
    // New owners are appended, so insertion order holds until the next load sorts them.
    sections_.emplace_back(owner, std::move(text));
}

void Settings::removeSection(std::string_view owner) {
    std::lock_guard guard(lock_);
    std::erase_if(sections_, [&](const auto& section) { return section.first == owner; });
}

std::vector<std::string> Settings::owners() const {
    std::lock_guard guard(lock_);
    std::vector<std::string> names;
    for (const auto& [name, text] : sections_) names.push_back(name);
    return names;
}

std::vector<std::string> Settings::disabledPlugins() const {
    // A missing section parses as discarded and yields an empty list.
    const json document = parseQuietly(section(kContainerOwner));
    std::vector<std::string> ids;
    if (!document.is_object()) return ids;
    const auto disabled = document.find("disabled");
    if (disabled == document.end() || !disabled->is_array()) return ids;
    // Elements that are not strings or not valid plugin ids are skipped without a report.
    for (const auto& element : *disabled)
        if (element.is_string() && isValidPluginId(element.get<std::string>()))
            ids.push_back(element.get<std::string>());
    return ids;
}

void Settings::setDisabledPlugins(const std::vector<std::string>& ids) {
    json disabled = json::array();
    for (const auto& id : ids)
        if (isValidPluginId(id)) disabled.push_back(id);
    // The container section is replaced whole, so any other member it held is dropped.
    setSection(kContainerOwner, dumpIndented(json{{"disabled", std::move(disabled)}}));
}

}  // namespace kelvane::container
