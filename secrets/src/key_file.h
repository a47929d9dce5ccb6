#pragma once

#include <filesystem>

#include "crypto.h"

namespace kelvane::secrets {

inline constexpr char kKeyFileName[] = "credentials.key";
inline constexpr char kSealedFileName[] = "credentials.sealed";

enum class KeyFileState { missing, damaged, present };

struct KeyFileRead {
    KeyFileState state = KeyFileState::missing;
    Key secret{};
};

// Reads the 32 random bytes kept in the key file; links are not followed.
KeyFileRead readKeyFile(const std::filesystem::path& file);

// Moves a file an earlier version kept elsewhere (the key file, the sealed file) from `from` to `to` with
// its bytes, once: only when `from` is a plain file and nothing is at `to` yet. The folder of `to` is made
// owner-only; false when a move was due and failed.
bool moveOnce(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kelvane::secrets
