#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/capture/gate/conversation_gate.h"
#include "pulse/pulse_devices.h"

namespace kelvane::capture {

// One look at the machine.
struct MachineLook {
    bool held = false;           // some application holds a microphone
    bool playing = false;        // sound plays on some output
    bool holdersOutput = false;  // a holder has an output of its own
    std::string process;         // the holder the conversation is named after
    std::string label;
};

// Reads who holds a microphone and who plays, on the thread that owns the loop.
class PulseWatch {
public:
    PulseWatch(PulseLoop& loop, DetectorSettings settings);

    // Lists the devices and renews the meters; done by look every 2 s.
    void refresh(std::chrono::steady_clock::time_point now);
    bool noDevices() const { return microphones_.empty() && sinkCount_ == 0; }
    MachineLook look(std::chrono::steady_clock::time_point now);

private:
    struct Holder {
        std::uint32_t processId;
        std::string name;
        std::string label;
    };
    std::string nameOf(const PulseStream& stream);
    bool excluded(std::uint32_t processId, const std::string& name) const;

    PulseLoop& loop_;
    DetectorSettings settings_;
    PeakMeters meters_;
    std::vector<std::uint32_t> microphones_;  // source indexes in the server's order
    std::size_t sinkCount_ = 0;
    bool refreshed_ = false;
    std::chrono::steady_clock::time_point lastRefresh_{};
    std::map<std::uint32_t, std::string> images_;  // image names by process id, kept from one refresh to the next
    std::map<std::uint32_t, std::string> seenImages_;
    std::vector<PulseStream> sinkInputs_;
    std::vector<PulseStream> sourceOutputs_;
};

}  // namespace kelvane::capture
