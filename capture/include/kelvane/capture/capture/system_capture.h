#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kelvane::capture {

enum class Side { near = 0, far = 1 };  // the microphone; what the machine plays

enum class CaptureError {
    none = 0,
    noBackend = 1,  // no system capture for this platform
    noServer = 2,   // no sound server answers
    noDevice = 3,   // no device of the side's kind matches the request
    refused = 4,    // the device would not open the stream
};

std::string_view toString(CaptureError error);  // "none" for values not listed
std::string_view toString(Side side);           // "near", else "far"

struct CaptureRequest {
    std::string outputDevice;  // far side; empty: chosen automatically and followed
    std::string inputDevice;   // near side; likewise
    std::uint32_t sampleRate = 16000;
    std::uint32_t frameLength = 320;  // samples per block
};

struct CaptureStatus {
    bool running = false;
    std::string outputDevice;  // name of the device each side records now; empty until it opened
    std::string inputDevice;
    std::uint64_t nearDeliveries = 0;  // reads handed to the callback since the last start
    std::uint64_t farDeliveries = 0;
    std::uint64_t undelivered = 0;  // reads with no callback to hand them to
};

// One device as the automatic choice sees it.
struct Device {
    std::string id;    // the server's name for it
    std::string name;  // its description
    bool isDefault = false;
    bool isCommunicationsDefault = false;
    bool inUse = false;  // another application holds an active stream on it
    float peak = 0.0f;   // outputs only
};

// Mono blocks at the request's rate; the span lives only during the call. Near and far may call at once.
using FrameCallback =
    std::function<void(Side side, std::span<const std::int16_t> samples, std::chrono::steady_clock::time_point at)>;

// Records the microphone (near side) and what the machine plays (far side) of a conversation held by
// another application.
class ISystemCapture {
public:
    enum class Yields { nothing = 0, whatTheMachinePlays = 1, theSoundCard = 2 };

    virtual ~ISystemCapture() = default;
    // Returns once both sides opened or one failed; a failure leaves nothing running.
    virtual CaptureError start(const CaptureRequest& request, FrameCallback callback) = 0;
    // Afterwards no callback runs or begins. Never from the callback.
    virtual void stop() = 0;
    virtual CaptureStatus status() const = 0;
    virtual Yields mustYieldTheSoundCard() const = 0;
    virtual void holdOffWhatTheMachinePlays(bool) {}
};

// The capture of this platform (the sound server), idle.
std::unique_ptr<ISystemCapture> makeSystemCapture();

// Index of the device carrying the conversation, or the largest size_t for none. One rule, two names.
std::size_t theOneCarryingSound(std::span<const Device> devices);
std::size_t theOneBeingListenedTo(std::span<const Device> devices);

// Whether a device string names this device: its name in any ASCII letter case, or its id exactly.
bool namesDevice(std::string_view wanted, const Device& device);

}  // namespace kelvane::capture
