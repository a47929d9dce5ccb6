#pragma once

// C entry points of the sound-server device layer, for code that cannot take C++ types.

#ifdef __cplusplus
extern "C" {
#endif

// What the sound server says of itself; empty texts when it did not say.
struct kelvane_pulse_aud_server {
    char name[128];  // e.g. "pulseaudio", or "PulseAudio (on PipeWire 0.3.65)"
    char version[64];
    char default_capture[256];
    char default_playback[256];
};

// 1 when a PulseAudio server (PipeWire serves the same API) answers, else 0.
int kelvane_pulse_aud_available(void);

// The server's own description, or null when no server answers. The record belongs to the calling
// thread and stays valid until that thread calls this again.
const struct kelvane_pulse_aud_server* kelvane_pulse_aud_factory(void);

// Writes the server's default capture (source) and playback (sink) device names into the buffers
// that are non-null and have room, cut to fit and always terminated; empty texts when no server
// answers. Returns 1 when the server answered, else 0.
int kelvane_pulse_aud_default_names(char* capture, int captureSize, char* playback, int playbackSize);

#ifdef __cplusplus
}
#endif
