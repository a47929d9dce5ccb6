/*
 * Checks chooseDevices against a fixed list of three present devices. Each table row fills the
 * microphone, speakers and ringer of a fresh AudioSettings. It then compares the source and sink
 * names, the use of each role, whether the ringer plays apart from the speakers, the ringer's
 * sink, and the text describeChoice gives. An empty source or sink name means that side is left to
 * the sound server's default.
 */
#include "audio/device_choice.h"

#include <gtest/gtest.h>

namespace kelvane::sip {
namespace {

using core::DeviceUse;

// headset_mic has only a capture description and speakers and headset_out only a playback one, so
// headset_mic cannot stand in as speakers (third row).
const std::vector<core::AudioDeviceInfo> kPresent = {
    {"PulseAudio", "headset_mic", 1, 0, "Headset", ""},
    {"PulseAudio", "laptop_speakers", 0, 2, "", "Speakers"},
    {"PulseAudio", "headset_out", 0, 2, "", "Headset"},
};

TEST(DeviceChoice, ChosenDevicesAreNamedAndDefaultsLeftToTheServer) {
    struct Case {
        core::AudioDevice microphone, speakers, ringer;
        std::string source, sink;
        DeviceUse microphoneUse, speakersUse, ringerUse;
        bool ringerOnItsOwn;
        std::optional<std::string> ringerSink;
        std::string described;
    };
    // Rows cover nothing set, everything present, wanted devices absent or unfit, and a ringer on
    // the speakers' own device. That last row gives ringerOnItsOwn false and no separate ringer
    // sink.
    const Case cases[] = {
        {{}, {}, {}, "", "", DeviceUse::systemDefault, DeviceUse::systemDefault, DeviceUse::systemDefault, false,
         std::nullopt, "microphone system-default, speakers system-default, ringer system-default"},
        {{"PulseAudio", "headset_mic"}, {"", "headset_out"}, {"", "laptop_speakers"}, "headset_mic", "headset_out",
         DeviceUse::chosen, DeviceUse::chosen, DeviceUse::chosen, true, "laptop_speakers",
         "microphone chosen, speakers chosen, ringer chosen on its own device"},
        // A wanted device that is gone, or that cannot serve the role, leaves the side to the default.
        {{"", "unplugged"}, {"", "headset_mic"}, {"", "headset_out"}, "", "", DeviceUse::missing,
         DeviceUse::missing, DeviceUse::chosen, true, "headset_out", "microphone missing, speakers missing, ringer chosen on its own device"},
        {{}, {"", "headset_out"}, {"", "headset_out"}, "", "headset_out", DeviceUse::systemDefault,
         DeviceUse::chosen, DeviceUse::chosen, false, std::nullopt,
         "microphone system-default, speakers chosen, ringer chosen"},
    };
    for (const auto& c : cases) {
        // A fresh settings object per row, so no choice from an earlier row carries over.
        core::AudioSettings settings;
        settings.microphone = c.microphone;
        settings.speakers = c.speakers;
        settings.ringer = c.ringer;
        const DeviceChoice choice = chooseDevices(settings, kPresent);
        EXPECT_EQ(choice.source, c.source) << c.described;
        EXPECT_EQ(choice.sink, c.sink) << c.described;
        EXPECT_EQ(choice.result.microphone.use, c.microphoneUse) << c.described;
        EXPECT_EQ(choice.result.speakers.use, c.speakersUse) << c.described;
        EXPECT_EQ(choice.result.ringer.use, c.ringerUse) << c.described;
        EXPECT_EQ(choice.result.ringerOnItsOwn, c.ringerOnItsOwn) << c.described;
        EXPECT_EQ(choice.ringerSink, c.ringerSink) << c.described;
        EXPECT_EQ(describeChoice(choice.result), c.described);
    }
}

}  // namespace
}  // namespace kelvane::sip
