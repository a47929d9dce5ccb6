#pragma once

#include <cstdint>

namespace kelvane::core {

// The recordings as they lie on the disk.
class RecordingLibrary {
public:
    // What inspecting a sound file gives. A file has audio when it is readable and lasts above 0 ms.
    struct FileFacts {
        std::uint64_t durationMs = 0;
        std::uint32_t sampleRate = 0;
        std::uint32_t channels = 0;
        bool readable = false;
    };
};

}  // namespace kelvane::core
