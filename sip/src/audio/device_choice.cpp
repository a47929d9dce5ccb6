/*
 * Settles the audio settings against the devices present. Core picks the microphone and speakers
 * and plans the ringer, then each chosen index is turned into a device name, or into an empty name
 * that leaves the choice to the server's default. An index that falls outside the list is
 * rewritten as missing, so the result reports what was really used.
 */
#include "audio/device_choice.h"

namespace kelvane::sip {
namespace {

// True only when an index is set and points into present. With two devices, index 1 passes and
// index 2 fails.
bool inList(const core::DeviceSelection& selection, std::span<const core::AudioDeviceInfo> present) {
    return selection.index && *selection.index < present.size();
}

void correctToMissing(core::DeviceSelection& selection) {
    selection.use = core::DeviceUse::missing;
    selection.index.reset();
}

// The server's default is the system's default device, and it follows the user's later choice of
// default; naming today's default would pin the stream to it.
std::string deviceFor(core::DeviceSelection& selection, std::span<const core::AudioDeviceInfo> present) {
    if (inList(selection, present)) return present[*selection.index].name;
    // An index past the end, such as 3 with two devices, is marked missing. A selection with no
    // index keeps the use core gave it, and both cases yield the default's empty name.
    if (selection.index) correctToMissing(selection);
    return {};
}

}  // namespace

DeviceChoice chooseDevices(const core::AudioSettings& settings, std::span<const core::AudioDeviceInfo> present) {
    DeviceChoice choice;
    core::AudioApplyResult& result = choice.result;
    result.microphone = core::chooseDevice(settings.microphone, present, core::DeviceRole::capture);
    result.speakers = core::chooseDevice(settings.speakers, present, core::DeviceRole::playback);
    result = core::planRinger(settings.ringer, present, result);
    choice.source = deviceFor(result.microphone, present);
    choice.sink = deviceFor(result.speakers, present);
    // A ringer planned on its own device whose index is out of range stops being on its own and is
    // marked missing, so ringerSink stays empty.
    if (result.ringerOnItsOwn && !inList(result.ringer, present)) {
        result.ringerOnItsOwn = false;
        correctToMissing(result.ringer);
    }
    if (result.ringerOnItsOwn) choice.ringerSink = present[*result.ringer.index].name;
    return choice;
}

std::string describeChoice(const core::AudioApplyResult& result) {
    return "microphone " + std::string(core::toString(result.microphone.use)) + ", speakers " +
           std::string(core::toString(result.speakers.use)) + ", ringer " +
           std::string(core::toString(result.ringer.use)) + (result.ringerOnItsOwn ? " on its own device" : "");
}

}  // namespace kelvane::sip
