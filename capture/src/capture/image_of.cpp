#include "kelvane/capture/capture/image_of.h"

#include <filesystem>
#include <fstream>

#include "applications/ascii.h"

namespace kelvane::capture::posix {
std::string imageOf(unsigned long processId) {
    if (processId == 0) return {};
    const std::filesystem::path process = "/proc/" + std::to_string(processId);
    std::error_code error;
    const auto exe = std::filesystem::read_symlink(process / "exe", error);
    if (!error && !exe.filename().empty()) return asciiLowered(exe.filename().string());
    std::ifstream comm(process / "comm");
    std::string line;
    if (comm && std::getline(comm, line)) return line;
    return {};
}

}  // namespace kelvane::capture::posix
