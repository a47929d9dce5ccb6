/*
 * C-callable hooks that each take a fresh look at the PulseAudio-API server, waiting at most
 * kAnswerWithin, and hand its answer back as plain C data. Nothing is kept between calls except
 * the per-thread struct the factory fills, so every call asks the server again.
 */
#include "kelvane/sip/devices/pulse_hooks.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "devices/pulse_client.h"

namespace {

constexpr std::chrono::milliseconds kAnswerWithin{1500};

// Copies at most size − 1 bytes and always ends with a NUL: size 4 and "alsa_input" give "als". A
// null buffer, or a size of zero or less, is left untouched.
void copyInto(char* buffer, int size, const std::string& text) {
    if (buffer == nullptr || size <= 0) return;
    const auto length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int kelvane_pulse_aud_available(void) {
    return kelvane::sip::readPulse(kAnswerWithin) ? 1 : 0;
}

__attribute__((visibility("default"))) const struct kelvane_pulse_aud_server* kelvane_pulse_aud_factory(
    void) {
    // One struct per calling thread: the returned pointer stays valid on that thread, and that
    // thread's next successful call overwrites it.
    thread_local kelvane_pulse_aud_server server;
    const auto snapshot = kelvane::sip::readPulse(kAnswerWithin);
    if (!snapshot) return nullptr;
    copyInto(server.name, sizeof server.name, snapshot->serverName);
    copyInto(server.version, sizeof server.version, snapshot->serverVersion);
    copyInto(server.default_capture, sizeof server.default_capture, snapshot->defaultSource);
    copyInto(server.default_playback, sizeof server.default_playback, snapshot->defaultSink);
    return &server;
}

__attribute__((visibility("default"))) int kelvane_pulse_aud_default_names(char* capture, int captureSize,
                                                                           char* playback, int playbackSize) {
    const auto snapshot = kelvane::sip::readPulse(kAnswerWithin);
    copyInto(capture, captureSize, snapshot ? snapshot->defaultSource : std::string());
    copyInto(playback, playbackSize, snapshot ? snapshot->defaultSink : std::string());
    return snapshot ? 1 : 0;
}

}  // extern "C"
