/*
 * Lists the machine's sound devices. readMachineSound asks the PulseAudio-API server first and
 * turns its sources and sinks into devices. Without an answer it reads /proc/asound's cards and
 * pcm files into AlsaPcm records, then makes one hw: device per PCM plus a leading "default". It
 * describes these from the same records. Descriptions are looked up by the card and device in a
 * name, dropped where several offered devices would share one, and only then completed from a
 * table of default names.
 */
#include "kelvane/sip/devices/sound_devices.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "devices/pulse_client.h"
#include "trace/text_utf8.h"

namespace kelvane::sip {
namespace {

using core::AudioDeviceInfo;
using core::DeviceRole;

constexpr std::string_view kPulseDriver = "PulseAudio";
constexpr std::string_view kAlsaDriver = "ALSA";

// Leading blanks are spaces and tabs; trailing ones also include CR and LF, so a line read from a
// file loses its line end. All-blank text gives an empty string.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool serves(const AudioDeviceInfo& device, DeviceRole role) {
    return role == DeviceRole::capture ? device.canCapture() : device.canPlay();
}

std::string& descriptionFor(AudioDeviceInfo& device, DeviceRole role) {
    return role == DeviceRole::capture ? device.captureDescription : device.playbackDescription;
}

// The card after "CARD=", up to a comma; the digits after "DEV=" (0 when absent).
std::optional<std::pair<std::string, int>> cardAndDevice(const std::string& name) {
    // "hw:CARD=PCH,DEV=3" gives ("PCH", 3) and "hw:CARD=PCH" gives ("PCH", 0); a name without
    // CARD=, or with nothing after it, gives nothing.
    const auto at = name.find("CARD=");
    if (at == std::string::npos) return std::nullopt;
    const auto start = at + 5;
    const auto end = name.find(',', start);
    std::string card = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (card.empty()) return std::nullopt;
    int device = 0;
    if (const auto dev = name.find("DEV="); dev != std::string::npos) {
        std::size_t i = dev + 4;
        // Digits stop being taken once the value reaches 100000, so a long run of digits cannot
        // overflow the int.
        while (i < name.size() && name[i] >= '0' && name[i] <= '9' && device < 100000) {
            device = device * 10 + (name[i] - '0');
            ++i;
        }
    }
    return std::make_pair(std::move(card), device);
}

// Among nodes of the same card and role, the same device number wins. Failing that, a card with a
// single such node lends its description; otherwise the result is empty. A name without CARD=,
// such as "default", always gets empty.
std::string lookUp(const std::string& name, DeviceRole role, std::span<const SoundServerNode> nodes) {
    const auto where = cardAndDevice(name);
    if (!where) return {};
    std::vector<const SoundServerNode*> ofCard;
    for (const auto& node : nodes) {
        if (node.card == where->first && node.role == role) ofCard.push_back(&node);
    }
    for (const auto* node : ofCard) {
        if (node->device == where->second) return node->description;
    }
    return ofCard.size() == 1 ? ofCard.front()->description : std::string();
}

// A description that several offered devices would carry tells them apart from nothing; drop it.
void dropSharedDescriptions(std::vector<AudioDeviceInfo>& devices, DeviceRole role) {
    // Only offered devices are counted, but a repeated description is cleared from every device
    // carrying it, offered or not.
    const auto offered = core::devicesWorthOffering(devices);
    std::set<std::string> offeredNames;
    for (const auto& device : offered) offeredNames.insert(device.name);
    std::map<std::string, int> counts;
    for (auto& device : devices) {
        const auto& description = descriptionFor(device, role);
        if (offeredNames.count(device.name) != 0 && !description.empty()) ++counts[description];
    }
    for (auto& device : devices) {
        auto& description = descriptionFor(device, role);
        if (const auto it = counts.find(description); it != counts.end() && it->second > 1)
            description.clear();
    }
}

// A missing or unreadable file gives an empty string.
std::string readFirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return trimmed(line);
}

// Sources and sinks become separate entries even for one piece of hardware, and a channel count
// below one is raised to one.
MachineSound fromPulse(const PulseSnapshot& snapshot) {
    MachineSound sound;
    sound.server = snapshot.serverName.empty() ? std::string(kPulseDriver) : snapshot.serverName;
    for (const auto& source : snapshot.sources) {
        if (source.monitor) continue;  // a sink's mirror is no microphone
        AudioDeviceInfo device;
        device.driver = kPulseDriver;
        device.name = asText(source.name);
        device.inputChannels = std::max(1, source.channels);
        device.captureDescription = asText(source.description);
        sound.devices.push_back(std::move(device));
    }
    for (const auto& sink : snapshot.sinks) {
        AudioDeviceInfo device;
        device.driver = kPulseDriver;
        device.name = asText(sink.name);
        device.outputChannels = std::max(1, sink.channels);
        device.playbackDescription = asText(sink.description);
        sound.devices.push_back(std::move(device));
    }
    sound.defaultCapture = snapshot.defaultSource;
    sound.defaultPlayback = snapshot.defaultSink;
    return sound;
}

}  // namespace

// Order matters: node descriptions are thinned out first, and defaultNames fills only what is
// still empty afterwards, so a default's name is never dropped as shared. Only ALSA devices are
// touched.
std::vector<AudioDeviceInfo> describedWith(std::vector<AudioDeviceInfo> devices,
                                           std::span<const SoundServerNode> nodes,
                                           const std::map<std::string, std::string>& defaultNames) {
    for (auto& device : devices) {
        if (device.driver != kAlsaDriver) continue;
        for (const auto role : {DeviceRole::capture, DeviceRole::playback}) {
            if (serves(device, role)) descriptionFor(device, role) = lookUp(device.name, role, nodes);
        }
    }
    dropSharedDescriptions(devices, DeviceRole::capture);
    dropSharedDescriptions(devices, DeviceRole::playback);
    for (auto& device : devices) {
        if (device.driver != kAlsaDriver) continue;
        const auto it = defaultNames.find(device.name);
        if (it == defaultNames.end()) continue;
        for (const auto role : {DeviceRole::capture, DeviceRole::playback}) {
            if (serves(device, role) && descriptionFor(device, role).empty())
                descriptionFor(device, role) = it->second;
        }
    }
    return devices;
}

// The first device with that name that serves the role; an empty name or no match gives nothing.
std::optional<std::size_t> positionOfDefault(std::span<const AudioDeviceInfo> devices,
                                             const std::string& name, DeviceRole role) {
    if (name.empty()) return std::nullopt;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].name == name && serves(devices[i], role)) return i;
    }
    return std::nullopt;
}

std::vector<AlsaPcm> readAlsaPcms(const std::filesystem::path& procAsound) {
    // /proc/asound/cards: " 0 [PCH            ]: HDA-Intel - HDA Intel PCH"
    std::map<int, std::pair<std::string, std::string>> cards;
    {
        std::ifstream in(procAsound / "cards");
        std::string line;
        while (std::getline(in, line)) {
            const auto open = line.find('[');
            // ']' is searched from '[' on, so a ']' before it is not taken.
            const auto close = line.find(']', open == std::string::npos ? 0 : open);
            if (open == std::string::npos || close == std::string::npos) continue;
            const std::string index = trimmed(std::string_view(line).substr(0, open));
            // One to four digits only, which keeps stoi within int. The sample line gives index 0,
            // id "PCH" and name "HDA Intel PCH".
            if (index.empty() || !std::all_of(index.begin(), index.end(), ::isdigit) || index.size() > 4)
                continue;
            std::string id = trimmed(std::string_view(line).substr(open + 1, close - open - 1));
            std::string name;
            if (const auto dash = line.find(" - ", close); dash != std::string::npos) {
                name = trimmed(std::string_view(line).substr(dash + 3));
            }
            cards[std::stoi(index)] = {std::move(id), std::move(name)};
        }
    }
    // /proc/asound/pcm: "00-00: ALC3246 Analog : ALC3246 Analog : playback 1 : capture 1"
    std::vector<AlsaPcm> pcms;
    std::ifstream in(procAsound / "pcm");
    std::string line;
    while (std::getline(in, line)) {
        // A PCM line starts "CC-DD:", two digits each for card and device at fixed positions; any
        // other line is skipped.
        if (line.size() < 6 || line[2] != '-' || line[5] != ':') continue;
        const auto digits = [](std::string_view t) {
            return !t.empty() && std::all_of(t.begin(), t.end(), ::isdigit);
        };
        const std::string cardText = line.substr(0, 2);
        const std::string deviceText = line.substr(3, 2);
        if (!digits(cardText) || !digits(deviceText)) continue;
        AlsaPcm pcm;
        pcm.cardIndex = std::stoi(cardText);
        pcm.device = std::stoi(deviceText);
        std::vector<std::string> fields;
        std::stringstream rest(line.substr(6));
        // Fields are split at ':' and trimmed. The first is the PCM's name, and any field starting
        // with "playback" or "capture" marks that direction; the sample gives "ALC3246 Analog"
        // with both.
        for (std::string field; std::getline(rest, field, ':');) fields.push_back(trimmed(field));
        pcm.pcmName = fields.empty() ? std::string() : asText(fields.front());
        for (const auto& field : fields) {
            if (field.rfind("playback", 0) == 0) pcm.playback = true;
            if (field.rfind("capture", 0) == 0) pcm.capture = true;
        }
        if (const auto it = cards.find(pcm.cardIndex); it != cards.end()) {
            pcm.cardId = it->second.first;
            pcm.cardName = asText(it->second.second);
        }
        // A card missing from the cards file takes its id from cardN/id, and failing that the
        // index itself.
        if (pcm.cardId.empty())
            pcm.cardId = readFirstLine(procAsound / ("card" + std::to_string(pcm.cardIndex)) / "id");
        if (pcm.cardId.empty()) pcm.cardId = std::to_string(pcm.cardIndex);
        pcms.push_back(std::move(pcm));
    }
    return pcms;
}

std::vector<AudioDeviceInfo> alsaDevices(std::span<const AlsaPcm> pcms) {
    std::vector<AudioDeviceInfo> devices;
    if (pcms.empty()) return devices;
    const bool anyCapture = std::any_of(pcms.begin(), pcms.end(), [](const AlsaPcm& p) { return p.capture; });
    const bool anyPlayback =
        std::any_of(pcms.begin(), pcms.end(), [](const AlsaPcm& p) { return p.playback; });
    // "default" comes first, with two channels on each side that at least one PCM offers; every
    // hw: entry also gets a fixed two.
    devices.push_back({std::string(kAlsaDriver), "default", anyCapture ? 2 : 0, anyPlayback ? 2 : 0, {}, {}});
    for (const auto& pcm : pcms) {
        AudioDeviceInfo device;
        device.driver = kAlsaDriver;
        device.name = "hw:CARD=" + pcm.cardId + ",DEV=" + std::to_string(pcm.device);
        device.inputChannels = pcm.capture ? 2 : 0;
        device.outputChannels = pcm.playback ? 2 : 0;
        devices.push_back(std::move(device));
    }
    return devices;
}

std::vector<SoundServerNode> alsaNodes(std::span<const AlsaPcm> pcms) {
    std::vector<SoundServerNode> nodes;
    for (const auto& pcm : pcms) {
        std::string description = pcm.cardName;
        // The sample lines give "HDA Intel PCH, ALC3246 Analog", or either part alone when the
        // other is empty; there is one node per direction the PCM offers.
        if (!pcm.pcmName.empty()) description += (description.empty() ? "" : ", ") + pcm.pcmName;
        if (pcm.capture) nodes.push_back({pcm.cardId, pcm.device, DeviceRole::capture, description});
        if (pcm.playback) nodes.push_back({pcm.cardId, pcm.device, DeviceRole::playback, description});
    }
    return nodes;
}

MachineSound readMachineSound(const SoundSources& sources) {
    // A server that answers is taken as it is, even with no devices; /proc is read only when the
    // server is not asked or does not answer in time.
    if (sources.askTheServer) {
        if (const auto snapshot = readPulse(sources.serverTimeout)) return fromPulse(*snapshot);
    }
    MachineSound sound;
    const auto pcms = readAlsaPcms(sources.procAsound);
    if (pcms.empty()) return sound;
    std::map<std::string, std::string> defaultNames;
    // ALSA's "default" plays on the first card unless the machine says otherwise.
    const auto first = std::min_element(pcms.begin(), pcms.end(), [](const AlsaPcm& a, const AlsaPcm& b) {
        return a.cardIndex < b.cardIndex;
    });
    // "default" has no CARD= and so gets no description from the nodes; this gives it the
    // lowest-numbered card's name instead.
    if (!first->cardName.empty()) defaultNames["default"] = first->cardName;
    sound.devices = describedWith(alsaDevices(pcms), alsaNodes(pcms), defaultNames);
    sound.defaultCapture = "default";
    sound.defaultPlayback = "default";
    return sound;
}

}  // namespace kelvane::sip
