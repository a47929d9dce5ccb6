#pragma once

#include <filesystem>

#include "crypto.h"

namespace kelvane::secrets {

inline constexpr char kKeyFileName[] = "credentials.key";

enum class KeyFileState { missing, damaged, present };

struct KeyFileRead {
    KeyFileState state = KeyFileState::missing;
    Key secret{};
};

// Reads the 32 random bytes kept in the key file; links are not followed.
KeyFileRead readKeyFile(const std::filesystem::path& file);

}  // namespace kelvane::secrets
