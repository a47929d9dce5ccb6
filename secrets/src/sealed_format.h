#pragma once

#include <map>
#include <string>
#include <string_view>

#include "hex.h"

namespace kelvane::secrets {

inline constexpr std::string_view kSealedSignature = "kelvane sealed 1";

struct SealedEntry {
    Bytes iv;
    Bytes sealed;  // ciphertext followed by the tag
};

// Ordered by the bytes of the key names.
using SealedEntries = std::map<std::string, SealedEntry>;

enum class SealedVerdict { ours, notOurs, otherInstallation };

struct SealedContents {
    SealedVerdict verdict = SealedVerdict::ours;
    SealedEntries entries;  // those read before a refusal stay
};

// Reads the text of a sealed file; lines may end in LF or CRLF.
SealedContents parseSealedText(std::string_view text, std::string_view bindingDigest);

// The signature line, the binding line and one line per entry, each ending in LF.
std::string sealedText(std::string_view bindingDigest, const SealedEntries& entries);

}  // namespace kelvane::secrets
