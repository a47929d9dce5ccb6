/*
 * Chooses the language for stored content and keeps unreadable settings files aside.
 * contentLanguageOf takes the first non-empty choice, cut to a lowercase two-letter code.
 * keepUnreadableSettings leaves ok and notFound alone; for any other status it copies or moves the
 * settings file aside and logs where it went, or why it could not.
 */
#include "kelvane/plugins/kelvane/host_settings.h"

#include <cctype>
#include <string>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::plugins::kelvane {

// Order is chosen, then the environment, then the interface language; for example "en-GB" gives
// "en" and "DE" gives "de", and all three empty give an empty string.
std::string contentLanguageOf(std::string_view chosen, const std::optional<std::string>& environment,
                              std::string_view interfaceLanguage) {
    std::string language(chosen);
    if (language.empty() && environment) language = *environment;
    if (language.empty()) language = interfaceLanguage;
    language.resize(std::min<std::size_t>(language.size(), 2));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return language;
}

void keepUnreadableSettings(core::ConfigStoreStatus status, const core::ConfigStore& store,
                            const std::filesystem::path& documentFile) {
    if (status == core::ConfigStoreStatus::ok || status == core::ConfigStoreStatus::notFound) return;
    const std::string why(core::toString(status));
    auto& log = core::Logger::instance();
    // In section mode the settings live in the container's document rather than the store's own
    // file.
    const std::filesystem::path file = store.sectionMode() ? documentFile : store.filePath();
    if (file.empty()) {
        log.log(core::LogLevel::warning, "ui",
                "the settings could not be read (" + why + "); the phone runs with defaults");
        return;
    }
    // The container still reads its own document, so that one is copied; our own file is moved, so
    // the next save starts afresh beside the kept one.
    const auto kept = store.sectionMode() ? core::copyAside(file, "unreadable") : core::moveAside(file, "unreadable");
    // No kept path means the copy or move failed, and the file stays where it was.
    if (!kept) {
        log.log(core::LogLevel::error, "ui",
                "the settings could not be read (" + why + ") and could not be kept aside: " +
                    core::readablePath(file));
        return;
    }
    log.log(core::LogLevel::warning, "ui",
            "the settings could not be read (" + why + "); they are kept as " + core::readablePath(*kept) +
                " and the phone runs with defaults");
}

}  // namespace kelvane::plugins::kelvane
