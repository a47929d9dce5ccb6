#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kelvane::sip {

struct PulseNode {
    std::string name;
    std::string description;
    int channels = 0;
    bool monitor = false;  // a source that only mirrors a sink
    int alsaCard = -1;     // from the node's "alsa.card", -1 when it is not an ALSA device
    int alsaDevice = -1;
};

struct PulseSnapshot {
    std::string serverName;
    std::string serverVersion;
    std::string defaultSink;
    std::string defaultSource;
    std::vector<PulseNode> sinks;
    std::vector<PulseNode> sources;
};

// One look at the PulseAudio server (PipeWire serves the same API): empty when none answers within
// the timeout. Never starts a server.
std::optional<PulseSnapshot> readPulse(std::chrono::milliseconds timeout);

}  // namespace kelvane::sip
