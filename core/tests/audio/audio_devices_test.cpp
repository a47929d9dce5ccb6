/*
 * Tests device and codec planning. chooseDevice matches a wanted driver and name against the
 * present devices for a capture or playback role. devicesWorthOffering filters the device list
 * shown to users, and planRinger places the ringer beside already-applied microphone and speaker
 * choices. describeCodec parses "name/rate/channels" ids, and planCodecs merges saved codec
 * choices with what the stack offers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/core/audio/audio_devices.h"
#include "kelvane/core/audio/codecs.h"

using namespace kelvane::core;

namespace {
// The channel counts decide which roles a device can serve: input channels for capture, output
// channels for playback.
AudioDeviceInfo device(std::string driver, std::string name, int in, int out) {
    AudioDeviceInfo info;
    info.driver = std::move(driver);
    info.name = std::move(name);
    info.inputChannels = in;
    info.outputChannels = out;
    return info;
}

std::vector<std::string> names(const std::vector<AudioDeviceInfo>& devices) {
    std::vector<std::string> out;
    for (const auto& d : devices) out.push_back(d.name);
    return out;
}

// Every device gets 2 in and 2 out channels, so only the names affect the filtering.
std::vector<AudioDeviceInfo> devicesNamed(std::vector<std::string> list) {
    std::vector<AudioDeviceInfo> out;
    for (auto& name : list) out.push_back(device("ALSA", std::move(name), 2, 2));
    return out;
}
}  // namespace

TEST(AudioDevices, ChooseDevice) {
    // Headset exists on both drivers with opposite roles, and Speakers exists on both, so the
    // cases can test driver matching, role matching and list order.
    const std::vector<AudioDeviceInfo> present{
        device("A", "Headset", 0, 2),  // plays only
        device("A", "Speakers", 0, 2), device("B", "Speakers", 0, 2),
        device("B", "Headset", 1, 0),  // captures only
    };
    struct Case {
        AudioDevice wanted;
        DeviceRole role;
        DeviceUse use;
        std::optional<std::size_t> index;
    };
    // An empty name means the system default, with no index, whatever the driver. An empty driver
    // matches any driver, taking the first fitting entry, so Speakers for playback is index 1. A
    // given driver must match. The device must support the role, so Speakers cannot capture, and
    // driver A's Headset only plays. Names are compared exactly, including case.
    const std::vector<Case> cases{
        {{"", ""}, DeviceRole::playback, DeviceUse::systemDefault, std::nullopt},
        {{"B", ""}, DeviceRole::capture, DeviceUse::systemDefault, std::nullopt},  // no name: default
        {{"", "Speakers"}, DeviceRole::playback, DeviceUse::chosen, 1},
        {{"B", "Speakers"}, DeviceRole::playback, DeviceUse::chosen, 2},
        {{"C", "Speakers"}, DeviceRole::playback, DeviceUse::missing, std::nullopt},
        {{"", "Speakers"}, DeviceRole::capture, DeviceUse::missing, std::nullopt},
        {{"", "Headset"}, DeviceRole::capture, DeviceUse::chosen, 3},
        {{"A", "Headset"}, DeviceRole::capture, DeviceUse::missing, std::nullopt},
        {{"", "headset"}, DeviceRole::playback, DeviceUse::missing, std::nullopt},  // exact names
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted.driver + "/" + c.wanted.name + " " + std::string(toString(c.role)));
        const DeviceSelection selection = chooseDevice(c.wanted, present, c.role);
        EXPECT_EQ(selection.use, c.use);
        EXPECT_EQ(selection.index, c.index);
        // The selection always echoes the wanted device unchanged, even when it is missing or the
        // default.
        EXPECT_EQ(selection.device, c.wanted);
    }
    EXPECT_EQ(chooseDevice({"", "Speakers"}, {}, DeviceRole::playback).use, DeviceUse::missing);
    EXPECT_EQ(toString(DeviceUse::systemDefault), "system-default");
    // An out-of-range role prints as "unknown".
    EXPECT_EQ(toString(static_cast<DeviceRole>(2)), "unknown");
    EXPECT_EQ(parseDeviceUse("missing"), DeviceUse::missing);
}

TEST(AudioDevices, DevicesWorthOffering) {
    using Names = std::vector<std::string>;
    // "default" and "hw:0,0" are hidden when a real device such as "USB Headset" remains. But when
    // only entries like "default" and "pulse" are present, the whole list comes back unchanged, so
    // the list is never emptied by filtering.
    EXPECT_EQ(names(devicesWorthOffering(devicesNamed({"default", "hw:0,0", "USB Headset"}))),
              Names{"USB Headset"});
    EXPECT_EQ(names(devicesWorthOffering(devicesNamed({"default", "pulse"}))), (Names{"default", "pulse"}));
    // All prefixed entries ("plughw:", "dmix:", "front:" and so on) are hidden, as are the plain
    // names "null", "pipewire", "jack", "oss", "sysdefault" and "nullsink". "Default" with a
    // capital and a bare "hw" stay.
    EXPECT_EQ(names(devicesWorthOffering(devicesNamed(
                  {"plughw:1",   "dmix:0",         "dsnoop:0",     "front:CARD=0", "rear:0",
                   "side:0",     "center_lfe:0",   "surround51:0", "iec958:0",     "usbstream:0",
                   "null",       "hdmi:0",         "pipewire",     "jack",         "oss",
                   "sysdefault", "Built-in Audio", "Default",      "hw",           "nullsink"}))),
              (Names{"Built-in Audio", "Default", "hw"}));
    EXPECT_TRUE(devicesWorthOffering({}).empty());
}

TEST(AudioDevices, PlanRinger) {
    // Bell is a second playback device, separate from Speakers, which lets the ringer land on its
    // own device.
    const std::vector<AudioDeviceInfo> present{device("A", "Speakers", 0, 2), device("A", "Bell", 0, 1),
                                               device("A", "Mic", 1, 0)};
    AudioApplyResult applied;
    applied.microphone = chooseDevice({"", "Mic"}, present, DeviceRole::capture);
    applied.speakers = chooseDevice({}, present, DeviceRole::playback);

    // planRinger picks the ringer for playback and copies the microphone and speaker choices from
    // applied. ringerOnItsOwn is set when the ringer is a chosen device different from the
    // speakers, and speakers at the system default count as different.
    AudioApplyResult planned = planRinger({"", "Bell"}, present, applied);
    EXPECT_EQ(planned.ringer.use, DeviceUse::chosen);
    EXPECT_EQ(planned.ringer.index, 1u);
    EXPECT_TRUE(planned.ringerOnItsOwn);  // speakers at the system default
    EXPECT_EQ(planned.microphone, applied.microphone);
    EXPECT_EQ(planned.speakers, applied.speakers);

    applied.speakers = chooseDevice({"", "Bell"}, present, DeviceRole::playback);
    // Speakers and ringer are the same Bell device here, so the ringer is not on its own.
    EXPECT_FALSE(planRinger({"", "Bell"}, present, applied).ringerOnItsOwn);  // the same device
    EXPECT_TRUE(planRinger({"", "Speakers"}, present, applied).ringerOnItsOwn);

    applied.ringerOnItsOwn = true;
    // The flag is recomputed rather than carried over: it was true in applied, but a missing
    // ringer makes it false.
    planned = planRinger({"", "Gone"}, present, applied);
    EXPECT_EQ(planned.ringer.use, DeviceUse::missing);
    EXPECT_FALSE(planned.ringerOnItsOwn);
    // A ringer left at the system default is never counted as on its own.
    EXPECT_FALSE(planRinger({}, present, applied).ringerOnItsOwn);  // ringer at the system default
}

TEST(Codecs, DescribeCodec) {
    struct Case {
        const char* id;
        CodecInfo info;
    };
    // The name is the text before the first slash and may be empty. A missing rate gives 0, and a
    // missing channel field gives 1. A rate that is not a plain number, or that needs more than 32
    // bits, gives 0. A sign, an empty channel field or an extra fourth field gives 0 channels.
    const std::vector<Case> cases{
        {"PCMU/8000/1", {"PCMU/8000/1", "PCMU", 8000, 1}},
        {"opus/48000/2", {"opus/48000/2", "opus", 48000, 2}},
        {"G722/16000", {"G722/16000", "G722", 16000, 1}},
        {"x/abc/2", {"x/abc/2", "x", 0, 2}},
        {"speex", {"speex", "speex", 0, 1}},
        {"", {"", "", 0, 1}},
        {"L16/4294967295/3", {"L16/4294967295/3", "L16", 4294967295u, 3}},
        {"L16/4294967296/1", {"L16/4294967296/1", "L16", 0, 1}},  // past 32 bits
        {"a/+8000/-1", {"a/+8000/-1", "a", 0, 0}},
        {"a/8000/", {"a/8000/", "a", 8000, 0}},
        {"a/8000/2/x", {"a/8000/2/x", "a", 8000, 0}},
        {"/8000/1", {"/8000/1", "", 8000, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(describeCodec(c.id), c.info) << c.id;
}

TEST(Codecs, OfferedByDefault) {
    // Only these four names with this exact case are offered by default, at any rate.
    for (const char* id : {"opus/48000/2", "G722/16000/1", "PCMU/8000/1", "PCMA/8000/1"})
        EXPECT_TRUE(offeredByDefault(describeCodec(id))) << id;
    for (const char* id : {"OPUS/48000/2", "g722/16000/1", "GSM/8000/1", "speex/8000/1", ""})
        EXPECT_FALSE(offeredByDefault(describeCodec(id))) << id;
}

TEST(Codecs, PlanCodecs) {
    const auto codecs = [](std::vector<const char*> ids) {
        std::vector<CodecInfo> out;
        for (const char* id : ids) out.push_back(describeCodec(id));
        return out;
    };
    using Plan = std::vector<CodecChoice>;
    struct Case {
        const char* what;
        Plan saved;
        std::vector<CodecInfo> available;
        Plan planned;
    };
    // The plan lists saved entries first, in saved order, dropping those the stack no longer has.
    // Next come unsaved default codecs, enabled and in the fixed preference order opus, G722,
    // PCMU, PCMA regardless of availability order. Everything else follows, disabled. If no entry
    // ends up enabled, the first one is switched on, as the "all saved choices off" and "only
    // non-default" cases show. A duplicate saved id stays twice, and with nothing available the
    // plan is empty.
    const std::vector<Case> cases{
        {"saved, then defaults, then the rest",
         {{"PCMA/8000/1", false}},
         codecs({"opus/48000/2", "PCMA/8000/1", "GSM/8000/1"}),
         {{"PCMA/8000/1", false}, {"opus/48000/2", true}, {"GSM/8000/1", false}}},
        {"a new installation",
         {},
         codecs(
             {"speex/16000/1", "PCMA/8000/1", "PCMU/8000/1", "G722/16000/1", "opus/48000/2", "GSM/8000/1"}),
         {{"opus/48000/2", true},
          {"G722/16000/1", true},
          {"PCMU/8000/1", true},
          {"PCMA/8000/1", true},
          {"speex/16000/1", false},
          {"GSM/8000/1", false}}},
        {"all saved choices off",
         {{"GSM/8000/1", false}, {"PCMU/8000/1", false}},
         codecs({"PCMU/8000/1", "GSM/8000/1"}),
         {{"GSM/8000/1", true}, {"PCMU/8000/1", false}}},
        {"codecs gone from the stack are dropped, new ones join at the end",
         {{"iLBC/8000/1", true}, {"PCMU/8000/1", true}, {"speex/8000/1", true}},
         codecs({"PCMU/8000/1", "speex/8000/1", "speex/32000/1", "opus/48000/2"}),
         {{"PCMU/8000/1", true}, {"speex/8000/1", true}, {"opus/48000/2", true}, {"speex/32000/1", false}}},
        {"a preferred name at two clock rates",
         {},
         codecs({"GSM/8000/1", "PCMU/8000/1", "PCMU/16000/1"}),
         {{"PCMU/8000/1", true}, {"PCMU/16000/1", true}, {"GSM/8000/1", false}}},
        {"a duplicate saved id stays twice",
         {{"PCMU/8000/1", true}, {"PCMU/8000/1", false}},
         codecs({"PCMU/8000/1"}),
         {{"PCMU/8000/1", true}, {"PCMU/8000/1", false}}},
        {"only non-default codecs",
         {},
         codecs({"GSM/8000/1", "speex/8000/1"}),
         {{"GSM/8000/1", true}, {"speex/8000/1", false}}},
        {"nothing available", {{"PCMU/8000/1", true}}, {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(planCodecs(c.saved, c.available), c.planned) << c.what;
}
