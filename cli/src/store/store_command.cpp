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

namespace {

// Lists, the access log, the usage text and refused arguments.
bool writesNothing(const Subcommand& command) {
    if (!command.error.empty()) return true;
    switch (command.kind) {
        case SubcommandKind::none:
        case SubcommandKind::usage:
        case SubcommandKind::contactsList:
        case SubcommandKind::historyList:
        case SubcommandKind::recordingsList:
        case SubcommandKind::recordingsLog:
            return true;
        default:
            return false;
    }
}

// A command that writes nothing reads the database read-only, unless it would first have to be made,
// raised or given a collection: then, as every other command, it opens it for writing.
core::StoreStatus openFor(const Subcommand& command, storage::SqliteStore& store,
                          const std::filesystem::path& path) {
    if (writesNothing(command) && store.open(path, storage::OpenMode::readOnly) == core::StoreStatus::ok &&
        declareAllCollections(store))
        return core::StoreStatus::ok;
    const auto opened = store.open(path);
    if (opened == core::StoreStatus::ok) declareAllCollections(store);
    return opened;
}

}  // namespace

int runStoreCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    Subcommand command = parseSubcommand(arguments);

    storage::SqliteStore store;
    const auto path = storage::defaultDatabaseFile();
    if (const auto opened = openFor(command, store, path); opened != core::StoreStatus::ok) {
        err << kPrefix << "cannot open " << quotedPath(path) << ": " << core::toString(opened) << " ("
            << store.lastError() << ")\n";
        err.flush();
        return 2;
    }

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
