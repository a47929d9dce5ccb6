#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

enum class ConfigStoreStatus : std::int32_t {
    ok = 0,
    notFound = 1,    // no file, or no section that counts
    unreadable = 2,  // the file is there but cannot be opened or read
    malformed = 3,   // not JSON, not an object, no usable "schemaVersion", a bad "accounts", a wrong type
    unsupportedSchema = 4,  // a "schemaVersion" above 2
    notWritable = 5,        // writing the document failed
};

// "ok", "not-found", "unreadable", "malformed", "unsupported-schema", "not-writable"; "unknown" otherwise.
std::string_view toString(ConfigStoreStatus status);

// Hooks into another settings document that holds the configuration as one section per owner.
struct ConfigDocument {
    // The owner's section text; empty when there is none.
    std::function<std::string(std::string_view owner)> read;
    // The owners that have a section, in document order; may be left empty.
    std::function<std::vector<std::string>()> owners;
    // Creates the owner's section or replaces its text.
    std::function<void(std::string_view owner, const std::string& text)> write;
    std::function<void(std::string_view owner)> remove;
    // Writes the whole document to its file; true on success.
    std::function<bool()> save;
    std::filesystem::path path;  // for messages

    bool bound() const { return read && write && remove && save; }
};

// Which owner (section) holds which settings groups.
struct ConfigLayout {
    std::string application;    // "appearance", "startup", "hotkeys", "updates" and every unclaimed group
    std::string telephone;      // the accounts, "nextAccountNumber", "audio", "calls"
    std::string busyLamps;      // "buttons"
    std::string recording;      // "recording"
    std::string transcription;  // "transcription"
    std::string processing;     // "pipeline"
    std::string integration;    // "webhooks", "api"
    std::string diagnostics;    // "diagnostics"
};

// The layout both programs use: "application", "kelvane", "blf", "recording", "transcription",
// "processing", "integration", "diagnostics".
const ConfigLayout& defaultConfigLayout();

// The section under which a settings document keeps a document of the older, sectionless layout.
inline constexpr std::string_view kOlderDocumentOwner = "monolith";

// The configuration directory, and "settings.json" in it.
std::filesystem::path defaultConfigDirectory();
std::filesystem::path defaultSettingsFile();

// Keeps a StoredConfiguration on disk. File mode: "settings.json" in a directory, replaced as a whole
// with an owner-only file. Section mode (when the document is bound): one section per owner through
// the document's hooks. Holds no configuration of its own, logs nothing and never throws.
class ConfigStore {
public:
    // File mode in that directory.
    explicit ConfigStore(std::filesystem::path directory);
    // Section mode when the document is bound.
    ConfigStore(ConfigDocument document, ConfigLayout layout);

    // Changes `config` only on ok. In section mode, an older whole document found as the section
    // "monolith" (and no usable section) is read and at once saved as sections in its place.
    ConfigStoreStatus load(StoredConfiguration& config) const;
    // ok or not-writable; a failure in file mode leaves the previous file untouched.
    ConfigStoreStatus save(const StoredConfiguration& config) const;
    std::filesystem::path filePath() const;
    bool sectionMode() const { return document_.bound(); }

    // A whole document from text; an empty text gives not-found.
    static ConfigStoreStatus read(std::string_view text, const ConfigLayout& layout,
                                  StoredConfiguration& config);
    // The whole document, two-space indented, without the final line break.
    static std::string write(const StoredConfiguration& config);

    using ReadSection = std::function<std::string(std::string_view owner)>;
    // The configuration from the layout's sections and from the groups of other listed owners' sections.
    static ConfigStoreStatus readSections(const ReadSection& readSection, const ConfigLayout& layout,
                                          StoredConfiguration& config,
                                          const std::vector<std::string>& listedOwners);
    // (owner, text) of every section to write: one per layout owner, then any other owner of a group.
    static std::vector<std::pair<std::string, std::string>> writeSections(const StoredConfiguration& config,
                                                                          const ConfigLayout& layout);

    // The typed groups that the default settings write but no owner is known for; empty while the
    // tables agree.
    static std::vector<std::string> groupsWithNoHome();

private:
    ConfigStoreStatus loadFile(StoredConfiguration& config) const;
    ConfigStoreStatus loadSections(StoredConfiguration& config) const;
    ConfigStoreStatus saveFile(const StoredConfiguration& config) const;
    ConfigStoreStatus saveSections(const StoredConfiguration& config) const;

    std::filesystem::path directory_;
    ConfigDocument document_;
    ConfigLayout layout_;
};

}  // namespace kelvane::core
