#include "kelvane/capture/capture/system_capture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "capture/block_framer.h"

namespace kelvane::capture {
namespace {

TEST(CaptureTexts, ErrorsAndSides) {
    EXPECT_EQ(toString(CaptureError::none), "none");
    EXPECT_EQ(toString(CaptureError::noBackend), "no-backend");
    EXPECT_EQ(toString(CaptureError::noServer), "no-server");
    EXPECT_EQ(toString(CaptureError::noDevice), "no-device");
    EXPECT_EQ(toString(CaptureError::refused), "refused");
    EXPECT_EQ(toString(static_cast<CaptureError>(42)), "none");
    EXPECT_EQ(toString(Side::near), "near");
    EXPECT_EQ(toString(Side::far), "far");
    EXPECT_EQ(toString(static_cast<Side>(7)), "far");
}

TEST(CaptureTexts, RequestDefaults) {
    const CaptureRequest request;
    EXPECT_TRUE(request.outputDevice.empty());
    EXPECT_TRUE(request.inputDevice.empty());
    EXPECT_EQ(request.sampleRate, 16000u);
    EXPECT_EQ(request.frameLength, 320u);
}

Device device(bool inUse, float peak, bool communications, bool isDefault) {
    Device d;
    d.inUse = inUse;
    d.peak = peak;
    d.isCommunicationsDefault = communications;
    d.isDefault = isDefault;
    return d;
}

TEST(ChoiceRule, InUseThenSoundThenRolesThenLouderThenFirst) {
    const struct {
        const char* what;
        std::vector<Device> devices;
        std::size_t chosen;
    } cases[] = {
        {"empty", {}, std::numeric_limits<std::size_t>::max()},
        {"one quiet device", {device(false, 0, false, false)}, 0},
        {"in use beats playing", {device(false, 0.5f, true, true), device(true, 0, false, false)}, 1},
        {"playing beats the phone role", {device(false, 0, true, false), device(false, 0.01f, false, false)}, 1},
        {"the phone role beats the default", {device(false, 0, false, true), device(false, 0, true, false)}, 1},
        {"the default beats nothing", {device(false, 0, false, false), device(false, 0, false, true)}, 1},
        {"a peak at the threshold is quiet", {device(false, 0, false, true), device(false, 0.0005f, false, false)}, 0},
        {"louder of two playing", {device(false, 0.2f, false, false), device(false, 0.4f, false, false)}, 1},
        {"first of two equally loud", {device(false, 0.4f, false, false), device(false, 0.4f, false, false)}, 0},
        {"first of two in use and silent", {device(true, 0, false, false), device(true, 0, false, false)}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(theOneCarryingSound(c.devices), c.chosen) << c.what;
        EXPECT_EQ(theOneBeingListenedTo(c.devices), c.chosen) << c.what;
    }
}

TEST(ChoiceRule, DeviceStringsMatchNamesInAnyCaseAndIdsExactly) {
    Device d;
    d.id = "alsa_output.pci-0000_00_1f.3.analog-stereo";
    d.name = "Built-in Audio Analog Stereo";
    EXPECT_TRUE(namesDevice("built-in AUDIO analog stereo", d));
    EXPECT_TRUE(namesDevice("alsa_output.pci-0000_00_1f.3.analog-stereo", d));
    EXPECT_FALSE(namesDevice("ALSA_OUTPUT.pci-0000_00_1f.3.analog-stereo", d));
    EXPECT_FALSE(namesDevice("Built-in Audio", d));
    EXPECT_FALSE(namesDevice("", d));
}

std::vector<std::size_t> sizesOf(BlockFramer& framer) {
    std::vector<std::size_t> sizes;
    framer.drain([&](std::span<const std::int16_t> block) { sizes.push_back(block.size()); });
    return sizes;
}

TEST(BlockFramer, HandsWholeFramesAndKeepsTheRest) {
    BlockFramer framer(320);
    std::vector<std::int16_t> piece(500, 7);
    framer.addBytes(piece.data(), piece.size() * 2);
    EXPECT_EQ(sizesOf(framer), std::vector<std::size_t>{320});
    piece.assign(140, 9);
    framer.addBytes(piece.data(), piece.size() * 2);
    std::vector<std::int16_t> seen;
    framer.drain([&](std::span<const std::int16_t> block) { seen.assign(block.begin(), block.end()); });
    ASSERT_EQ(seen.size(), 320u);
    EXPECT_EQ(seen[179], 7);
    EXPECT_EQ(seen[180], 9);

    // A hole gives that many zero samples, at most one frame.
    framer.addSilence(100);
    EXPECT_TRUE(sizesOf(framer).empty());
    framer.addSilence(1000);
    EXPECT_EQ(sizesOf(framer), std::vector<std::size_t>{320});
    framer.addSilence(220);
    seen.clear();
    framer.drain([&](std::span<const std::int16_t> block) { seen.assign(block.begin(), block.end()); });
    EXPECT_EQ(seen, std::vector<std::int16_t>(320, 0));
}

}  // namespace
}  // namespace kelvane::capture
