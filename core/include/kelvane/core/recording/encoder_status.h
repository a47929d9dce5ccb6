#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane::core {

// What writing a recording's audio came to.
enum class EncoderStatus : std::int32_t {
    ok = 0,
    unwritable = 1,  // the file could not be created or written
    failed = 2,
    noRoom = 3,  // the disk is down to its free-space floor
};

// "ok", "unwritable", "failed", "no-room"; "failed" for a value outside the list.
std::string_view toString(EncoderStatus status);

}  // namespace kelvane::core
