#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pulse/pulse_loop.h"

namespace kelvane::capture {

// A sink or a source as the server lists it.
struct PulseNode {
    std::uint32_t index = 0;
    std::string name;
    std::string description;
    std::string monitorSource;  // sinks: the source that hears them
    bool monitor = false;       // sources: only mirrors a sink
    bool phone = false;         // "device.intended_roles" lists "phone"
};

struct PulseNodes {
    std::string defaultSink;
    std::string defaultSource;
    std::vector<PulseNode> sinks;
    std::vector<PulseNode> sources;  // microphones and monitors alike
};

// A sink input or a source output. Process id, binary and name are what the application declared:
// they name things, they grant nothing.
struct PulseStream {
    std::uint32_t index = 0;
    std::uint32_t device = 0;  // the sink or source index
    bool hasClient = false;    // false for the server's own streams
    bool corked = false;
    std::uint32_t processId = 0;  // 0 when not declared or not a number
    std::string binary;           // "application.process.binary", lower-cased
    std::string application;      // "application.name"
};

bool listNodes(PulseLoop& loop, PulseNodes& nodes);
// Both lists with one request each, asked together.
bool listStreams(PulseLoop& loop, std::vector<PulseStream>* sinkInputs, std::vector<PulseStream>* sourceOutputs);

}  // namespace kelvane::capture
