#include "kelvane/capture/capture/system_capture.h"

#include <limits>

#include "applications/ascii.h"

namespace kelvane::capture {
namespace {

constexpr float kSystemCaptureSounding = 0.0005f;

int scoreOf(const Device& device) {
    int score = device.inUse ? 8 : 0;
    if (device.peak > kSystemCaptureSounding) {
        score += 4;
    } else if (device.isCommunicationsDefault) {
        score += 2;
    } else if (device.isDefault) {
        score += 1;
    }
    return score;
}

}  // namespace

std::string_view toString(CaptureError error) {
    switch (error) {
        case CaptureError::noBackend:
            return "no-backend";
        case CaptureError::noServer:
            return "no-server";
        case CaptureError::noDevice:
            return "no-device";
        case CaptureError::refused:
            return "refused";
        default:
            return "none";
    }
}

std::string_view toString(Side side) {
    return side == Side::near ? "near" : "far";
}

std::size_t theOneCarryingSound(std::span<const Device> devices) {
    std::size_t best = std::numeric_limits<std::size_t>::max();
    int bestScore = -1;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const int score = scoreOf(devices[i]);
        if (score > bestScore || (score == bestScore && devices[i].peak > devices[best].peak)) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::size_t theOneBeingListenedTo(std::span<const Device> devices) {
    return theOneCarryingSound(devices);
}

bool namesDevice(std::string_view wanted, const Device& device) {
    if (device.id == wanted) return true;
    if (device.name.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (asciiLower(device.name[i]) != asciiLower(wanted[i])) return false;
    }
    return true;
}

}  // namespace kelvane::capture
