/*
 * Loads and saves the stored configuration as JSON, either as one settings.json in a directory or,
 * in section mode, as several owner-named sections of a ConfigDocument. configurationFromDocument
 * checks a whole document and fills a StoredConfiguration, and configurationToDocument builds one
 * back. readSections merges sections into one such document before that check, and writeSections
 * splits the whole document by owner. Groups other than audio and calls are kept as compact JSON
 * text with their owner, so groups the typed settings do not model survive a round trip. load and
 * save choose the path through sectionMode().
 */
#include "kelvane/core/settings/config_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <map>
#include <optional>
#include <system_error>

#include "json_members.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/settings_document.h"

namespace kelvane::core {

namespace {

namespace fs = std::filesystem;
using json_members::compact;
using json_members::dumpIndented;
using json_members::parseQuietly;
using json_members::wholeNumber;
using nlohmann::json;

// Name of the single file used outside section mode, both for reading and for saving.
constexpr std::string_view kFileName = "settings.json";
// Schema written on every save; a document or section with a higher schema is refused as
// unsupported, while lower positive ones are read.
constexpr int kWrittenSchema = 2;

const json* memberOf(const json& object, std::string_view key) {
    return group_json::member(object, key);
}

// Only these two groups are parsed into typed Settings; every other group is carried as owned
// text.
bool isTypedGroup(std::string_view group) {
    return group == kAudioGroup || group == kCallsGroup;
}

// The layout field that the fixed group-to-owner table names for a group, or none.
const std::string* tableOwner(std::string_view group, const ConfigLayout& layout) {
    // Typed groups go to the telephone section, the same section that writeSections gives the
    // accounts.
    if (isTypedGroup(group)) return &layout.telephone;
    if (group == "buttons") return &layout.busyLamps;
    if (group == "appearance" || group == "startup" || group == "hotkeys" || group == "updates")
        return &layout.application;
    if (group == "diagnostics") return &layout.diagnostics;
    if (group == "webhooks" || group == "api") return &layout.integration;
    if (group == "recording") return &layout.recording;
    if (group == "transcription") return &layout.transcription;
    if (group == "pipeline") return &layout.processing;
    // An unknown group gets no table owner, so configurationFromDocument stores it with an empty
    // owner and ownerOf later falls back to the application section.
    return nullptr;
}

// The owner comes from three places in turn: the owner recorded in owned, then the fixed table,
// then the application section. For example, a group read from an extra section "extras" is saved
// back to "extras", while an unknown group with no recorded owner goes to application.
std::string ownerOf(const std::string& group, const StoredConfiguration& config, const ConfigLayout& layout) {
    if (const auto found = config.owned.find(group);
        found != config.owned.end() && !found->second.owner.empty())
        return found->second.owner;
    if (const std::string* owner = tableOwner(group, layout); owner != nullptr && !owner->empty())
        return *owner;
    return layout.application;
}

// The layout's names in order, without empty ones and repeats.
std::vector<std::string> layoutOwners(const ConfigLayout& layout) {
    std::vector<std::string> owners;
    for (const std::string* name :
         {&layout.application, &layout.telephone, &layout.busyLamps, &layout.recording, &layout.transcription,
          &layout.processing, &layout.integration, &layout.diagnostics}) {
        // The first field holding a name wins, so two layout fields sharing one name give a single
        // section.
        if (!name->empty() && std::find(owners.begin(), owners.end(), *name) == owners.end())
            owners.push_back(*name);
    }
    return owners;
}

// "schemaVersion" as a whole number, 0 when missing; nothing when it is not a number.
std::optional<std::int64_t> schemaVersionOf(const json& document) {
    const json* member = memberOf(document, "schemaVersion");
    // A missing version gives 0, which both callers treat as malformed, so a document without
    // "schemaVersion" is never accepted.
    if (member == nullptr) return 0;
    return wholeNumber(*member);
}

// Everything is built into a local StoredConfiguration first, so on any failure config is left as
// it was.
ConfigStoreStatus configurationFromDocument(const json& document, const ConfigLayout& layout,
                                            StoredConfiguration& config) {
    if (!document.is_object()) return ConfigStoreStatus::malformed;
    const auto schema = schemaVersionOf(document);
    // For example, a version of 0, a negative one or a string is malformed, and 3 is unsupported;
    // a float such as 2.7 is truncated to 2 by wholeNumber.
    if (!schema || *schema <= 0) return ConfigStoreStatus::malformed;
    if (*schema > kWrittenSchema) return ConfigStoreStatus::unsupportedSchema;
    const json* accounts = memberOf(document, "accounts");
    // A missing "accounts" means no accounts; any other type than an array rejects the document.
    if (accounts != nullptr && !accounts->is_array()) return ConfigStoreStatus::malformed;

    StoredConfiguration read;
    read.schemaVersion = static_cast<int>(*schema);
    // Default DTMF transport for accounts that do not name one: calls.dtmfTransport when it
    // parses, otherwise rfc2833.
    DtmfTransport defaultDtmf = DtmfTransport::rfc2833;
    // A "settings" member that is missing or not an object is ignored, leaving default Settings
    // and no owned groups.
    if (const json* settings = memberOf(document, "settings"); settings != nullptr && settings->is_object()) {
        auto typed = settingsFromDocument(*settings);
        if (!typed) return ConfigStoreStatus::malformed;
        read.settings = std::move(*typed);
        // Every non-typed group, known or not, is stored as compact text; this includes groups the
        // typed settings also read.
        for (const auto& [group, value] : settings->items()) {
            if (isTypedGroup(group)) continue;
            const std::string* owner = tableOwner(group, layout);
            read.owned[group] = OwnedSettings{owner != nullptr ? *owner : std::string(), compact(value)};
        }
        const json* dtmf = memberOf(*settings, kCallsGroup);
        if (dtmf != nullptr) dtmf = memberOf(*dtmf, "dtmfTransport");
        if (dtmf != nullptr && dtmf->is_string())
            defaultDtmf = parseDtmfTransport(dtmf->get<std::string>()).value_or(DtmfTransport::rfc2833);
    }
    if (const json* next = memberOf(document, "nextAccountNumber")) {
        const auto number = wholeNumber(*next);
        if (!number) return ConfigStoreStatus::malformed;
        // Clamped into 1..INT_MAX, so 0 or -5 becomes 1 and 5000000000 becomes INT_MAX.
        read.nextAccountNumber = static_cast<int>(std::clamp<std::int64_t>(*number, 1, INT_MAX));
    }
    if (accounts != nullptr) {
        for (const json& element : *accounts) {
            // One bad account element rejects the whole document rather than being skipped.
            if (!element.is_object()) return ConfigStoreStatus::malformed;
            auto account = accountFromDocument(element, defaultDtmf);
            if (!account) return ConfigStoreStatus::malformed;
            read.accounts.push_back(std::move(*account));
        }
    }

    // Assigned only after every check has passed.
    config.schemaVersion = read.schemaVersion;
    config.accounts = std::move(read.accounts);
    config.settings = std::move(read.settings);
    config.nextAccountNumber = read.nextAccountNumber;
    config.owned = std::move(read.owned);
    return ConfigStoreStatus::ok;
}

json configurationToDocument(const StoredConfiguration& config) {
    json accounts = json::array();
    for (const AccountConfig& account : config.accounts) accounts.push_back(accountToDocument(account));
    json settings = settingsToDocument(config.settings);
    // Owned groups are written after the typed output, so an owned group with the same name as one
    // settingsToDocument wrote replaces it.
    for (const auto& [group, owned] : config.owned) {
        json value = parseQuietly(owned.text);
        // A text that is not JSON is kept, as the one string of an array, rather than lost.
        settings[group] = value.is_discarded() ? json::array({owned.text}) : std::move(value);
    }
    // Always written with the current schema, whatever version was read.
    return json{{"schemaVersion", kWrittenSchema},
                {"accounts", std::move(accounts)},
                {"settings", std::move(settings)},
                {"nextAccountNumber", config.nextAccountNumber}};
}

enum class FileRead { read, unreadable };

// The whole content of a regular file.
FileRead readWholeFile(const fs::path& path, std::string& text) {
    // O_CLOEXEC keeps the descriptor from leaking into child processes.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return FileRead::unreadable;
    struct stat status {};
    // Directories, devices and pipes are refused as unreadable.
    if (::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return FileRead::unreadable;
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t got = ::read(file.fd(), buffer.data(), buffer.size());
        // A read of zero bytes is end of file.
        if (got == 0) return FileRead::read;
        if (got < 0) {
            // A read interrupted by a signal is retried instead of failing.
            if (errno == EINTR) continue;
            return FileRead::unreadable;
        }
        // Bytes are appended, so the caller must pass an empty string to get just the file.
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

std::string_view toString(ConfigStoreStatus status) {
    switch (status) {
        case ConfigStoreStatus::ok:
            return "ok";
        case ConfigStoreStatus::notFound:
            return "not-found";
        case ConfigStoreStatus::unreadable:
            return "unreadable";
        case ConfigStoreStatus::malformed:
            return "malformed";
        case ConfigStoreStatus::unsupportedSchema:
            return "unsupported-schema";
        case ConfigStoreStatus::notWritable:
            return "not-writable";
    }
    // Reached only for a value outside the enumerators, for example one produced by a cast.
    return "unknown";
}

const ConfigLayout& defaultConfigLayout() {
    // Aggregate initialisation binds these names to ConfigLayout's members in their declaration
    // order, so reordering either side changes which section holds which groups.
    static const ConfigLayout layout{"application",   "kelvane",    "blf",         "recording",
                                     "transcription", "processing", "integration", "diagnostics"};
    return layout;
}

fs::path defaultConfigDirectory() {
    return configDirectory();
}

fs::path defaultSettingsFile() {
    return configDirectory() / kFileName;
}

ConfigStore::ConfigStore(fs::path directory) : directory_(std::move(directory)) {}

ConfigStore::ConfigStore(ConfigDocument document, ConfigLayout layout)
    : document_(std::move(document)), layout_(std::move(layout)) {}

fs::path ConfigStore::filePath() const {
    // In section mode the path is whatever the document reports, not one built from the directory.
    return sectionMode() ? document_.path : directory_ / kFileName;
}

ConfigStoreStatus ConfigStore::load(StoredConfiguration& config) const {
    return sectionMode() ? loadSections(config) : loadFile(config);
}

ConfigStoreStatus ConfigStore::save(const StoredConfiguration& config) const {
    return sectionMode() ? saveSections(config) : saveFile(config);
}

ConfigStoreStatus ConfigStore::loadFile(StoredConfiguration& config) const {
    const fs::path path = filePath();
    std::error_code error;
    // An error while checking for the file counts as not found, not as unreadable.
    const bool exists = fs::exists(path, error);
    if (error || !exists) return ConfigStoreStatus::notFound;
    std::string text;
    if (readWholeFile(path, text) != FileRead::read) return ConfigStoreStatus::unreadable;
    // Text that does not parse gives a discarded value, which is not an object and so reports
    // malformed.
    return configurationFromDocument(parseQuietly(text), layout_, config);
}

ConfigStoreStatus ConfigStore::saveFile(const StoredConfiguration& config) const {
    // The directory is created owner-only before any write, and failing to create it is reported
    // as not writable.
    if (!makeOwnerOnlyDirectories(directory_).ok) return ConfigStoreStatus::notWritable;
    ReplaceOptions options;
    options.temporarySuffix = ".new";
    options.ownerOnly = true;
    options.protect = [](const fs::path& written) { return restrictToOwner(written); };
    // The text gets a trailing newline; the options ask for a ".new" temporary name, owner-only
    // mode and restrictToOwner on the written file.
    const FileOutcome outcome = replaceFile(filePath(), write(config) + "\n", options);
    return outcome.ok ? ConfigStoreStatus::ok : ConfigStoreStatus::notWritable;
}

ConfigStoreStatus ConfigStore::loadSections(StoredConfiguration& config) const {
    // Without an owners callback only the layout's sections are read.
    const std::vector<std::string> listed =
        document_.owners ? document_.owners() : std::vector<std::string>{};
    const ConfigStoreStatus result = readSections(document_.read, layout_, config, listed);
    // Any result but notFound, errors included, is returned without looking at the older document.
    if (result != ConfigStoreStatus::notFound) return result;

    const std::string older = document_.read(kOlderDocumentOwner);
    if (older.empty()) return ConfigStoreStatus::notFound;
    const ConfigStoreStatus adopted = configurationFromDocument(parseQuietly(older), layout_, config);
    // Written as sections at once, so the older document is read only this one time.
    if (adopted == ConfigStoreStatus::ok) save(config);
    return adopted;
}

ConfigStoreStatus ConfigStore::saveSections(const StoredConfiguration& config) const {
    // Every section is written, the older document is removed so it is not adopted again, and the
    // document is saved once at the end.
    for (const auto& [owner, text] : writeSections(config, layout_)) document_.write(owner, text);
    document_.remove(kOlderDocumentOwner);
    return document_.save() ? ConfigStoreStatus::ok : ConfigStoreStatus::notWritable;
}

ConfigStoreStatus ConfigStore::read(std::string_view text, const ConfigLayout& layout,
                                    StoredConfiguration& config) {
    // Empty text counts as no configuration, not as a malformed one.
    if (text.empty()) return ConfigStoreStatus::notFound;
    return configurationFromDocument(parseQuietly(text), layout, config);
}

std::string ConfigStore::write(const StoredConfiguration& config) {
    return dumpIndented(configurationToDocument(config));
}

// Layout sections are read first and must each be valid with a known schema; extra listed owners
// come after them, contribute only non-typed groups and are skipped quietly when unreadable.
ConfigStoreStatus ConfigStore::readSections(const ReadSection& readSection, const ConfigLayout& layout,
                                            StoredConfiguration& config,
                                            const std::vector<std::string>& listedOwners) {
    const std::vector<std::string> owners = layoutOwners(layout);
    json merged = json::object();
    json groups = json::object();
    std::map<std::string, std::string> groupOwners;
    bool found = false;
    std::int64_t highest = 0;

    for (const std::string& owner : owners) {
        const std::string text = readSection ? readSection(owner) : std::string();
        // An empty or absent section is skipped, not an error.
        if (text.empty()) continue;
        const json section = parseQuietly(text);
        if (!section.is_object()) return ConfigStoreStatus::malformed;
        const auto schema = schemaVersionOf(section);
        if (!schema || *schema < 1) return ConfigStoreStatus::malformed;
        if (*schema > kWrittenSchema) return ConfigStoreStatus::unsupportedSchema;
        found = true;
        highest = std::max(highest, *schema);
        // A later section overwrites these members, so the last layout owner that holds accounts
        // supplies them all.
        if (const json* accounts = memberOf(section, "accounts")) merged["accounts"] = *accounts;
        if (const json* next = memberOf(section, "nextAccountNumber")) merged["nextAccountNumber"] = *next;
        if (const json* settings = memberOf(section, "settings");
            settings != nullptr && settings->is_object()) {
            for (const auto& [group, value] : settings->items()) {
                // A group found in several sections takes the value and owner of the last one
                // read.
                groups[group] = value;
                groupOwners[group] = owner;
            }
        }
    }

    for (const std::string& owner : listedOwners) {
        // Skips empty names, the older document and owners already read as layout sections.
        if (owner.empty() || owner == kOlderDocumentOwner ||
            std::find(owners.begin(), owners.end(), owner) != owners.end())
            continue;
        const std::string text = readSection ? readSection(owner) : std::string();
        const json section = parseQuietly(text);
        const json* settings = memberOf(section, "settings");
        // Unlike layout sections, an extra section that does not parse or has no settings object
        // is ignored.
        if (settings == nullptr || !settings->is_object()) continue;
        found = true;
        for (const auto& [group, value] : settings->items()) {
            // Typed groups are taken only from layout sections.
            if (isTypedGroup(group)) continue;
            groups[group] = value;
            groupOwners[group] = owner;
        }
    }

    if (!found) return ConfigStoreStatus::notFound;
    // highest stays 0 only when nothing but extra sections was found; otherwise the newest section
    // decides, so sections at versions 1 and 2 give 2.
    merged["schemaVersion"] = highest > 0 ? highest : kWrittenSchema;
    merged["settings"] = std::move(groups);

    // Parsed into a copy, so config is untouched if the merged document is refused.
    StoredConfiguration read = config;
    const ConfigStoreStatus result = configurationFromDocument(merged, layout, read);
    if (result != ConfigStoreStatus::ok) return result;
    // The table owner set while parsing is replaced by the section the group really came from, so
    // writeSections puts it back there.
    for (auto& [group, owned] : read.owned) {
        if (const auto from = groupOwners.find(group); from != groupOwners.end()) owned.owner = from->second;
    }
    config = std::move(read);
    return result;
}

std::vector<std::pair<std::string, std::string>> ConfigStore::writeSections(const StoredConfiguration& config,
                                                                            const ConfigLayout& layout) {
    const json whole = configurationToDocument(config);
    std::vector<std::pair<std::string, json>> sections;
    const auto sectionOf = [&](const std::string& owner) -> json& {
        for (auto& [name, section] : sections)
            if (name == owner) return section;
        // Every section starts with the current schema version.
        sections.emplace_back(owner, json{{"schemaVersion", kWrittenSchema}});
        return sections.back().second;
    };
    // Every layout section is created first, in layout order, so sections with no groups are still
    // written and overwrite older content.
    for (const std::string& owner : layoutOwners(layout)) sectionOf(owner);

    json& telephone = sectionOf(layout.telephone);
    // Accounts and the counter always go to the telephone section.
    telephone["accounts"] = whole.at("accounts");
    telephone["nextAccountNumber"] = whole.at("nextAccountNumber");
    for (const auto& [group, value] : whole.at("settings").items())
        sectionOf(ownerOf(group, config, layout))["settings"][group] = value;

    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(sections.size());
    for (const auto& [owner, section] : sections) texts.emplace_back(owner, dumpIndented(section));
    return texts;
}

// Lists the non-typed groups that settingsToDocument writes for default Settings.
std::vector<std::string> ConfigStore::groupsWithNoHome() {
    std::vector<std::string> groups;
    const json written = settingsToDocument(Settings{});
    for (const auto& [group, value] : written.items())
        if (!isTypedGroup(group)) groups.push_back(group);
    return groups;
}

}  // namespace kelvane::core
