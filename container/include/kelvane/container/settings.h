#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvane::container {

enum class SettingsStatus {
    ok = 0,
    notFound = 1,           // the file does not exist, or its status cannot be read
    unreadable = 2,         // the file cannot be opened or read
    malformed = 3,          // not a document this container understands
    unsupportedSchema = 4,  // written by a newer container
    notWritable = 5,        // the directory, the temporary file, the protection or the replacement failed
};

// "ok", "not found", "unreadable", "malformed", "unsupported schema", "not writable"; "unknown" otherwise.
std::string_view toString(SettingsStatus status);

// Applied to the freshly written temporary file before it replaces the document; false stops the save.
using ProtectFunction = std::function<bool(const std::filesystem::path&)>;

// A protect function that does nothing and answers true.
ProtectFunction noProtection();

// The plugin settings document: one JSON section per owner (each plugin, the program) and the list of
// plugins the user turned off, kept under the owner "@container". Sections are held as JSON texts.
class Settings {
public:
    Settings(std::filesystem::path path, ProtectFunction protect);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A document without "sections" (the older layout) is read whole as this owner's section.
    void adoptOlderDocumentsAs(std::string owner);

    // Anything but ok leaves the sections in memory as they were.
    SettingsStatus load();
    // Writes a temporary file readable by its owner only, protects it, then moves it over the document;
    // a failure leaves the old document in place.
    SettingsStatus save() const;

    // The owner's section text, or empty text when it has none.
    std::string section(std::string_view owner) const;
    // An empty owner is ignored.
    void setSection(std::string_view owner, std::string text);
    void removeSection(std::string_view owner);
    std::vector<std::string> owners() const;

    const std::filesystem::path& path() const { return path_; }

    // The valid plugin ids of the disabled list, in its order.
    std::vector<std::string> disabledPlugins() const;
    // Replaces the disabled list; invalid ids are left out.
    void setDisabledPlugins(const std::vector<std::string>& ids);

private:
    using Sections = std::vector<std::pair<std::string, std::string>>;

    SettingsStatus readInto(std::string_view text, Sections& sections) const;

    std::filesystem::path path_;
    ProtectFunction protect_;
    std::string adoptedOwner_;
    mutable std::mutex lock_;
    Sections sections_;
};

}  // namespace kelvane::container
