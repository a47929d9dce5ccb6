#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "kelvane/secrets/credential_store.h"

namespace kelvane::secrets {

// A store of secrets sealed with AES-256-GCM in a text file, bound to this installation and machine.
// Its key also depends on a random secret kept in `keyFile`, "credentials.key" beside the file when none
// is named. A key file left beside the sealed file by an earlier version is moved to `keyFile` once,
// its bytes kept.
std::unique_ptr<ICredentialStore> makeSealedFileStore(std::filesystem::path file, std::string binding,
                                                      std::filesystem::path keyFile = {});

// The installation identifier, a line feed and the machine identifier.
std::string sealedBinding(std::string_view installationId);

}  // namespace kelvane::secrets
