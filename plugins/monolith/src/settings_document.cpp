/*
 * Builds hooks that let the core configuration store work on a container settings document. Each
 * hook captures `settings` by reference and calls it afresh on every use.
 */
#include "kelvane/plugins/monolith/settings_document.h"

namespace kelvane::plugins::monolith {

core::ConfigDocument settingsDocument(container::Settings& settings) {
    core::ConfigDocument document;
    document.read = [&settings](std::string_view owner) { return settings.section(owner); };
    document.owners = [&settings] { return settings.owners(); };
    document.write = [&settings](std::string_view owner, const std::string& text) {
        settings.setSection(owner, text);
    };
    document.remove = [&settings](std::string_view owner) { settings.removeSection(owner); };
    // Any status other than ok, such as a failed write, reports false.
    document.save = [&settings] { return settings.save() == container::SettingsStatus::ok; };
    document.path = settings.path();
    return document;
}

}  // namespace kelvane::plugins::monolith
