#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane::media {

enum class DecoderStatus : std::int32_t {
    ok = 0,
    missing = 1,    // the file does not exist
    malformed = 2,  // the file exists but is not audio this library reads
    failed = 3,     // an operation on a closed decoder, a failed seek, a channel the file lacks
};

// "ok", "missing", "malformed", "failed"; "failed" for a value outside the list.
std::string_view toString(DecoderStatus status);
inline bool succeeded(DecoderStatus status) {
    return status == DecoderStatus::ok;
}

}  // namespace kelvane::media
