#include "kelvane/core/runtime/installation.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/secrets/credential_store.h"
#include "kelvane/secrets/sealed_file_store.h"
#include "key_file.h"

namespace kelvane::secrets {

ChosenStore makeCredentialStore() {
    ChosenStore chosen;
    chosen.store = makePlatformCredentialStore();
    if (chosen.store && chosen.store->available()) {
        chosen.kind = ChosenStore::systemKeyring;
        return chosen;
    }
    core::Logger::instance().log(core::LogLevel::info, "secrets",
                                 "no system keyring answered; keeping passwords in a sealed file of our own");
    // The key stays apart from the sealed file, out of the folder that holds the logs.
    auto sealed = makeSealedFileStore(core::stateDirectory() / "credentials.sealed",
                                      sealedBinding(core::installationId()), core::configDirectory() / kKeyFileName);
    if (sealed) {
        chosen.store = std::move(sealed);
        chosen.kind = ChosenStore::sealedFile;
    } else {
        chosen.kind = ChosenStore::none;
    }
    return chosen;
}

}  // namespace kelvane::secrets
