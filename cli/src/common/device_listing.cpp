/*
 * Lists the sound devices that devicesWorthOffering keeps: a header counts them and counts the
 * rest as hidden, then each kept device gets one line with its label, name and driver passed
 * through printable, and any nonzero channel counts.
 */
#include "kelvane/cli/common/device_listing.h"

#include "kelvane/cli/common/printable.h"

namespace kelvane::cli {
namespace {

// Capture "Mic" and playback "Speakers" give "Mic / Speakers". Equal descriptions appear once, and
// the device name stands in when both are empty.
std::string labelOf(const core::AudioDeviceInfo& device) {
    std::string label = device.captureDescription;
    const std::string& playback = device.playbackDescription;
    if (!playback.empty() && playback != label) label = label.empty() ? playback : label + " / " + playback;
    return label.empty() ? device.name : label;
}

}  // namespace

void describeDevices(std::span<const core::AudioDeviceInfo> devices, std::ostream& out) {
    const auto offered = core::devicesWorthOffering(devices);
    out << offered.size() << " sound device(s), " << devices.size() - offered.size()
        << " hidden as plumbing or as the sound server:\n";
    for (const auto& device : offered) {
        out << "  " << printable(labelOf(device)) << "  (" << printable(device.name) << " ["
            << printable(device.driver) << "])";
        if (device.inputChannels != 0) out << " in=" << device.inputChannels;
        if (device.outputChannels != 0) out << " out=" << device.outputChannels;
        out << '\n';
    }
    out.flush();
}

}  // namespace kelvane::cli
