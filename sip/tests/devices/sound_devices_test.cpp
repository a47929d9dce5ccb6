/*
 * Checks how sound devices are listed and described. describedWith matches ALSA names of the form
 * "x:CARD=id,DEV=n" to sound-server nodes by card, device and role, and fills defaults from a name
 * map. readAlsaPcms parses cards and pcm files from a proc-like folder. readMachineSound combines
 * those files with what a running server offers. The C hooks kelvane_pulse_aud_* are checked with
 * and without a server. Each test that builds a fake proc folder removes it at the end.
 */
#include "kelvane/sip/devices/sound_devices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "kelvane/sip/devices/pulse_hooks.h"
#include "pulse_server.h"

namespace kelvane::sip {
namespace {

using testing::makeTempDir;
using testing::NoSoundServer;
using testing::PulseServer;

core::AudioDeviceInfo alsa(std::string name, int in, int out) {
    // The two numbers go straight into the entry's input and output counts, so (0, 2) is a
    // playback-only device.
    return {"ALSA", std::move(name), in, out, {}, {}};
}

TEST(DescribedWith, FindsTheNodeOfTheCardAndDevice) {
    struct Case {
        std::vector<SoundServerNode> nodes;
        std::string expected;
    };
    // First case: card and device both match. Second: a card's only node is taken even though
    // DEV=1 differs from its device 0. Third: two nodes, neither for device 1, so nothing. Last
    // two: the role or the card is wrong.
    const Case cases[] = {
        {{{"PCH", 0, core::DeviceRole::playback, "Speakers"},
          {"PCH", 1, core::DeviceRole::playback, "Digital"}},
         "Digital"},
        {{{"PCH", 0, core::DeviceRole::playback, "Speakers"}}, "Speakers"},  // the card's only node
        {{{"PCH", 0, core::DeviceRole::playback, "Speakers"}, {"PCH", 2, core::DeviceRole::playback, "HDMI"}},
         ""},
        {{{"PCH", 1, core::DeviceRole::capture, "Microphone"}}, ""},  // wrong role
        {{{"USB", 1, core::DeviceRole::playback, "Headset"}}, ""},    // wrong card
    };
    for (const auto& c : cases) {
        const auto out = describedWith({alsa("hw:CARD=PCH,DEV=1", 0, 2)}, c.nodes, {});
        EXPECT_EQ(out[0].playbackDescription, c.expected);
        // The device has no input, so its capture description stays empty.
        EXPECT_EQ(out[0].captureDescription, "");
    }
    // No card named, or an empty one: nothing found.
    const std::vector<SoundServerNode> one = {{"PCH", 0, core::DeviceRole::playback, "Speakers"}};
    // A numeric "hw:0,0" names no card by id, and "CARD=" with an empty id matches nothing.
    EXPECT_EQ(describedWith({alsa("hw:0,0", 0, 2)}, one, {})[0].playbackDescription, "");
    EXPECT_EQ(describedWith({alsa("hw:CARD=,DEV=0", 0, 2)}, one, {})[0].playbackDescription, "");
    // Without "DEV=" the device is 0.
    EXPECT_EQ(describedWith({alsa("front:CARD=PCH", 0, 2)}, one, {})[0].playbackDescription, "Speakers");
    // Other drivers are left alone.
    core::AudioDeviceInfo pulse{"PulseAudio", "hw:CARD=PCH,DEV=0", 0, 2, {}, {}};
    EXPECT_EQ(describedWith({pulse}, one, {})[0].playbackDescription, "");
}

TEST(DescribedWith, DropsDescriptionsSharedByOfferedDevicesAndFillsDefaults) {
    // Both cards' playback nodes read "Same", which would not tell them apart, so both playback
    // descriptions are dropped; the distinct capture descriptions stay.
    const std::vector<SoundServerNode> nodes = {{"A", 0, core::DeviceRole::playback, "Same"},
                                                {"B", 0, core::DeviceRole::playback, "Same"},
                                                {"A", 0, core::DeviceRole::capture, "Mic A"},
                                                {"B", 0, core::DeviceRole::capture, "Mic B"}};
    const auto out =
        describedWith({alsa("usb:CARD=A", 1, 2), alsa("usb:CARD=B", 1, 2), alsa("default", 1, 2)}, nodes,
                      {{"default", "The machine's default"}});
    EXPECT_EQ(out[0].playbackDescription, "");
    EXPECT_EQ(out[1].playbackDescription, "");
    EXPECT_EQ(out[0].captureDescription, "Mic A");
    EXPECT_EQ(out[1].captureDescription, "Mic B");
    // The "default" entry takes its description from the map for both roles.
    EXPECT_EQ(out[2].playbackDescription, "The machine's default");
    EXPECT_EQ(out[2].captureDescription, "The machine's default");
}

TEST(SoundDevices, PositionOfTheDefault) {
    const std::vector<core::AudioDeviceInfo> devices = {alsa("Headset", 1, 0), alsa("Headset", 0, 2)};
    // Both entries are named "Headset", so the role picks between them: index 1 for playback
    // (outputs only), index 0 for capture. An empty name finds nothing.
    EXPECT_EQ(positionOfDefault(devices, "Headset", core::DeviceRole::playback), 1u);
    EXPECT_EQ(positionOfDefault(devices, "Headset", core::DeviceRole::capture), 0u);
    EXPECT_FALSE(positionOfDefault(devices, "", core::DeviceRole::capture));
}

TEST(SoundDevices, ReadsTheKernelsAlsaDevices) {
    const auto proc = makeTempDir("kelvane-asound");
    // Each card line holds an index, an id in brackets, a driver and a long name; the indented
    // line below it is detail.
    std::ofstream(proc / "cards") << " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
                                     "                      HDA Intel PCH at 0xf7f10000 irq 30\n"
                                     " 1 [Headset        ]: USB-Audio - USB Headset\n"
                                     "                      Logitech USB Headset at usb-0000:00:14.0-2\n";
    // Each pcm line starts "card-device"; its third field is the name, followed by a playback and
    // optional capture flag.
    std::ofstream(proc / "pcm") << "00-00: ALC3246 Analog : ALC3246 Analog : playback 1 : capture 1\n"
                                   "00-03: HDMI 0 : HDMI 0 : playback 1\n"
                                   "01-00: USB Audio : USB Audio : playback 1 : capture 1\n";
    const auto pcms = readAlsaPcms(proc);
    ASSERT_EQ(pcms.size(), 3u);
    // Entry 1 comes from "00-03": card 0 maps to id PCH, device 3, playback only.
    EXPECT_EQ(pcms[1].cardId, "PCH");
    EXPECT_EQ(pcms[1].device, 3);
    EXPECT_TRUE(pcms[1].playback);
    EXPECT_FALSE(pcms[1].capture);

    NoSoundServer noServer;
    const auto sound = readMachineSound({proc, std::chrono::milliseconds(500), true});
    EXPECT_EQ(sound.server, "");
    // Four entries: "default" first, described by the first card's long name, then one
    // "hw:CARD=id,DEV=n" per pcm, described as "card long name, pcm name".
    ASSERT_EQ(sound.devices.size(), 4u);
    EXPECT_EQ(sound.devices[0].name, "default");
    EXPECT_EQ(sound.devices[0].playbackDescription, "HDA Intel PCH");
    EXPECT_EQ(sound.devices[2].name, "hw:CARD=PCH,DEV=3");
    EXPECT_EQ(sound.devices[2].playbackDescription, "HDA Intel PCH, HDMI 0");
    EXPECT_EQ(sound.devices[2].captureDescription, "");
    EXPECT_EQ(sound.devices[3].captureDescription, "USB Headset, USB Audio");
    std::filesystem::remove_all(proc);
}

TEST(SoundDevices, NoServerAndNoCardIsNothing) {
    NoSoundServer noServer;
    const auto empty = makeTempDir("kelvane-asound");
    const auto sound = readMachineSound({empty, std::chrono::milliseconds(500), true});
    EXPECT_TRUE(sound.devices.empty());
    EXPECT_EQ(sound.server, "");
    // Without a server, the hooks report unavailable, give no factory, clear the name buffers to
    // empty strings and return 0.
    EXPECT_EQ(kelvane_pulse_aud_available(), 0);
    EXPECT_EQ(kelvane_pulse_aud_factory(), nullptr);
    char capture[8] = "x";
    char playback[8] = "y";
    EXPECT_EQ(kelvane_pulse_aud_default_names(capture, sizeof capture, playback, sizeof playback), 0);
    EXPECT_STREQ(capture, "");
    EXPECT_STREQ(playback, "");
    EXPECT_EQ(kelvane_pulse_aud_default_names(nullptr, 0, nullptr, 4), 0);
    std::filesystem::remove_all(empty);
}

TEST(SoundDevices, ListsTheSoundServersDevices) {
    PulseServer server;
    if (!server.available()) GTEST_SKIP() << "no PulseAudio daemon can run here";
    // A proc folder that does not exist leaves only the server's devices.
    const auto sound = readMachineSound({"/nonexistent", std::chrono::milliseconds(3000), true});
    EXPECT_FALSE(sound.server.empty());
    EXPECT_EQ(sound.defaultPlayback, "kelvane_speakers");
    EXPECT_EQ(sound.defaultCapture, "kelvane_mic");
    // The source comes first, then the sink; the sink's monitor source is left out.
    ASSERT_EQ(sound.devices.size(), 2u);  // the sink's monitor is no microphone
    EXPECT_EQ(sound.devices[0].name, "kelvane_mic");
    EXPECT_EQ(sound.devices[0].driver, "PulseAudio");
    EXPECT_TRUE(sound.devices[0].canCapture());
    EXPECT_FALSE(sound.devices[0].canPlay());
    EXPECT_EQ(sound.devices[0].captureDescription, "Test_Microphone");
    EXPECT_EQ(sound.devices[1].name, "kelvane_speakers");
    EXPECT_EQ(sound.devices[1].playbackDescription, "Test_Speakers");

    EXPECT_EQ(kelvane_pulse_aud_available(), 1);
    const auto* described = kelvane_pulse_aud_factory();
    ASSERT_NE(described, nullptr);
    EXPECT_STREQ(described->default_playback, "kelvane_speakers");
    EXPECT_NE(std::string(described->name), "");
    char capture[6];
    char playback[64];
    // A 6-byte buffer gets the first five characters plus the terminator, and the call still
    // returns 1.
    EXPECT_EQ(kelvane_pulse_aud_default_names(capture, sizeof capture, playback, sizeof playback), 1);
    EXPECT_STREQ(capture, "kelva");  // cut to fit, terminated
    EXPECT_STREQ(playback, "kelvane_speakers");
}

}  // namespace
}  // namespace kelvane::sip
