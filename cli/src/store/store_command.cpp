#include "kelvane/cli/store/store_command.h"

#include "kelvane/cli/collections.h"
#include "kelvane/cli/common/quoted_path.h"
#include "kelvane/cli/common/settings_file.h"
#include "kelvane/cli/store/run_subcommand.h"
#include "kelvane/container/settings.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/settings_groups.h"
#include "store_lines.h"

namespace kelvane::cli {

std::optional<std::string> storedRecordingSection() {
    container::SettingsStatus ignored{};  // a document that will not load gives the defaults
    const auto document = loadSettingsDocument(ignored);

    // Read as the configuration store reads its sections, but without the store's one-time rewrite of an
    // older document: a subcommand never writes the settings document.
    const auto& layout = core::defaultConfigLayout();
    core::StoredConfiguration config;
    auto status = core::ConfigStore::readSections(
        [&](std::string_view owner) { return document->section(owner); }, layout, config, document->owners());
    if (status == core::ConfigStoreStatus::notFound)
        status = core::ConfigStore::read(document->section(core::kOlderDocumentOwner), layout, config);
    if (status != core::ConfigStoreStatus::ok) return std::nullopt;
    return config.groupText("recording").value_or(std::string());
}

int runStoreCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    Subcommand command = parseSubcommand(arguments);

    storage::SqliteStore store;
    const auto path = storage::defaultDatabaseFile();
    if (const auto opened = store.open(path); opened != core::StoreStatus::ok) {
        err << kPrefix << "cannot open " << quotedPath(path) << ": " << core::toString(opened) << " ("
            << store.lastError() << ")\n";
        err.flush();
        return 2;
    }
    declareAllCollections(store);

    const auto section = storedRecordingSection();
    const core::RecordingSettings recording = core::recordingFrom(section.value_or(std::string()));
    if (section) command.retention = recording.retention();
    std::filesystem::path directory =
        recording.library.empty() ? core::recordingsDirectory() : core::fromUtf8(recording.library);
    // A library named on the command line wins over the settings' one, as it does for a run.
    if (!command.recordingsIn.empty()) directory = core::fromUtf8(command.recordingsIn);

    return runSubcommand(command, store, store, store, directory, out, err);
}

}  // namespace kelvane::cli
