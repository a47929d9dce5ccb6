#pragma once

#include <chrono>
#include <string>

namespace kelvane::core {

class RecordingController {
public:
    // Relative path of a recording's file under the recordings directory: "YYYY/MM/DD/ID.mp3" by the
    // machine's local date of `start`, or "YYYY/MM/DD/ID/STEM.mp3" for a stem. Every byte of a name
    // other than an ASCII letter, digit, "-" or "_" becomes "-"; an empty name becomes "unnamed".
    static std::string relativePath(const std::string& id, std::chrono::system_clock::time_point start,
                                    const std::string& stem);
};

}  // namespace kelvane::core
