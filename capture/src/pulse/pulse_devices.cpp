#include "pulse/pulse_devices.h"

#include <unistd.h>

#include "kelvane/capture/applications/applications.h"
#include "kelvane/capture/capture/image_of.h"

namespace kelvane::capture {
namespace {

bool usedByAnother(const PulseNode& node, const std::vector<PulseStream>& streams, std::uint32_t self) {
    for (const auto& stream : streams) {
        if (stream.device != node.index || stream.corked || !stream.hasClient || stream.processId == self) {
            continue;
        }
        const std::string name = holderName(stream);
        if (name.empty() || !neverAConversation(name)) return true;
    }
    return false;
}

}  // namespace

std::string holderName(const PulseStream& stream) {
    return stream.binary.empty() ? posix::imageOf(stream.processId) : stream.binary;
}

bool listSideDevices(PulseLoop& loop, Side side, bool withUse, PeakMeters* meters, SideDevices& out) {
    out = SideDevices{};
    PulseNodes nodes;
    if (!listNodes(loop, nodes)) return false;
    std::vector<PulseStream> streams;
    if (withUse && !(side == Side::far ? listStreams(loop, &streams, nullptr) : listStreams(loop, nullptr, &streams))) {
        return false;
    }
    if (meters != nullptr) meters->renew(nodes.sinks);
    const auto self = static_cast<std::uint32_t>(::getpid());
    const auto& list = side == Side::far ? nodes.sinks : nodes.sources;
    const auto& defaultName = side == Side::far ? nodes.defaultSink : nodes.defaultSource;
    for (const auto& node : list) {
        if (side == Side::near && node.monitor) continue;
        Device device;
        device.id = node.name;
        device.name = node.description;
        device.isDefault = !node.name.empty() && node.name == defaultName;
        device.isCommunicationsDefault = node.phone;
        device.inUse = withUse && usedByAnother(node, streams, self);
        if (side == Side::far && meters != nullptr) device.peak = meters->take(node.name);
        out.devices.push_back(std::move(device));
        out.sources.push_back(side == Side::far ? node.monitorSource : node.name);
    }
    return true;
}

}  // namespace kelvane::capture
