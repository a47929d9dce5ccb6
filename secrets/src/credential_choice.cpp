#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/installation.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/secrets/credential_store.h"
#include "kelvane/secrets/sealed_file_store.h"
#include "key_file.h"
#include "owner_files.h"

namespace kelvane::secrets {

namespace {

constexpr char kInstallationFileName[] = "credentials.installation";

// The installation identifier the sealed file is bound to, kept beside its key. The state folder's own
// (in "telemetry.json") is made afresh when that folder is cleared with the logs, and the saved passwords
// must not go with it; the first run that keeps a copy takes the identifier in force, which an existing
// file is bound to.
std::string boundInstallation(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kInstallationFileName;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const auto kept = readWholeFile(file)) {
            const std::string id = kept->substr(0, kept->find('\n'));
            if (!id.empty()) return id;
        }
        if (attempt > 0) break;
        const std::string id = core::installationId();
        // Never over a copy another run kept meanwhile: that one is read back instead.
        core::makeOwnerOnlyDirectories(folder);
        if (createOwnerOnly(file, id + "\n") != CreateOutcome::exists) return id;
    }
    return core::installationId();
}

}  // namespace

ChosenStore makeCredentialStore() {
    ChosenStore chosen;
    chosen.store = makePlatformCredentialStore();
    if (chosen.store && chosen.store->available()) {
        chosen.kind = ChosenStore::systemKeyring;
        return chosen;
    }
    core::Logger::instance().log(core::LogLevel::info, "secrets",
                                 "no system keyring answered; keeping passwords in a sealed file of our own");
    // The sealed file and its key live with the settings, out of the folder that holds the logs, so
    // clearing the logs loses no password. What earlier versions left in the state folder is moved there
    // once, never over a file already in place.
    const std::filesystem::path folder = core::configDirectory();
    const std::filesystem::path file = folder / kSealedFileName;
    for (const char* name : {kSealedFileName, kKeyFileName}) {
        if (!moveOnce(core::stateDirectory() / name, folder / name))
            core::Logger::instance().log(core::LogLevel::warning, "secrets",
                                         std::string("could not move ") + name + " to " + folder.string());
    }
    auto sealed = makeSealedFileStore(file, sealedBinding(boundInstallation(folder)), folder / kKeyFileName);
    if (sealed) {
        chosen.store = std::move(sealed);
        chosen.kind = ChosenStore::sealedFile;
    } else {
        chosen.kind = ChosenStore::none;
    }
    return chosen;
}

}  // namespace kelvane::secrets
