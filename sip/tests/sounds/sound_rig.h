#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "audio/call_audio.h"
#include "bridge/bridge_signals.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "kelvane/sip/bridge/bridge_format.h"
#include "sounds/sound_context.h"

namespace kelvane::sip::test {

// A WAVE file of a sine in the test's own folder: 16-bit PCM, or A-law when asked.
inline std::filesystem::path writeSine(const std::filesystem::path& path, double frequency, std::size_t samples,
                                       std::uint32_t rate = kBridgeRate, std::uint16_t channels = 1) {
    std::vector<std::int16_t> pcm;
    for (std::size_t i = 0; i < samples; ++i) {
        const auto value = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * frequency * i / rate));
        for (std::uint16_t c = 0; c < channels; ++c) pcm.push_back(value);
    }
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    return path;
}

// The bridge without the stack: calls are bare ports the test feeds silence, slot 0 a running
// device port read back after every tick, the clock ticked by hand; closures run when the test
// turns the loop.
struct SoundRig {
    core::EventLoop loop;
    LoopPoster poster{loop};
    CallAudio audio;
    bool nullDevice = false;
    bool running = true;
    SoundContext context{audio, poster, [this] { return running; }, [this] { return nullDevice; }};
    std::map<std::string, std::shared_ptr<CallPort>> calls;
    std::map<std::string, std::vector<std::int16_t>> heard;  // the latest frame each call was sent
    std::vector<std::int16_t> speaker;
    std::filesystem::path folder;

    SoundRig() {
        folder = std::filesystem::temp_directory_path() /
                 ("kelvane-sounds-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        audio.device().setRunning(true);
    }
    ~SoundRig() { std::filesystem::remove_all(folder); }

    void addCall(const std::string& id, bool live = true) {
        calls[id] = audio.addCall(id);
        calls[id]->openReader();
        audio.setMedia(id, live, false, false);
    }

    std::string sine(const std::string& name, double frequency, std::size_t samples) {
        return writeSine(folder / name, frequency, samples).string();
    }

    void step(int times = 1) {
        for (int i = 0; i < times; ++i) {
            std::vector<std::int16_t> silence(kBridgeFrame, 0);
            for (auto& [id, port] : calls) port->fromFarEnd(silence.data(), silence.size());
            audio.device().captured(silence.data(), silence.size());
            audio.bridge().tick();
            for (auto& [id, port] : calls) {
                heard[id].assign(kBridgeFrame, 0);
                port->toFarEnd(heard[id].data(), kBridgeFrame);
            }
            speaker.assign(kBridgeFrame, 0);
            audio.device().playable(speaker.data(), kBridgeFrame);
        }
    }

    // Whether the tone sounded on the speakers, or to a call, in the latest frame.
    bool onSpeakers(double frequency) const { return toneAmplitude(speaker, frequency) > 1000; }
    bool toCall(const std::string& id, double frequency) const {
        const auto found = heard.find(id);
        return found != heard.end() && toneAmplitude(found->second, frequency) > 1000;
    }
};

}  // namespace kelvane::sip::test
