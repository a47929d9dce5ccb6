/*
 * Takes a one-shot snapshot of the PulseAudio server: readPulse drives its own non-threaded
 * mainloop until the context is ready, then asks for the server info, the sink list and the source
 * list, and iterates until all three have answered, the deadline passes or anything fails. Each
 * callback fills the shared Reading, and each request lowers pending once, a list doing so at its
 * end-of-list call. A failure or timeout yields nullopt rather than a partial snapshot.
 */
#include "devices/pulse_client.h"

#include <pulse/pulseaudio.h>

#include <cstdlib>

namespace kelvane::sip {
namespace {

struct Reading {
    PulseSnapshot snapshot;
    int pending = 0;
    bool failed = false;
};

// Returns -1 when the property is absent, empty, has trailing characters, is negative or is
// 1048576 or more: "3" gives 3, "3a" gives -1.
int intProperty(pa_proplist* properties, const char* key) {
    const char* value = properties ? pa_proplist_gets(properties, key) : nullptr;
    if (value == nullptr || *value == '\0') return -1;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return (end && *end == '\0' && number >= 0 && number < 1 << 20) ? static_cast<int>(number) : -1;
}

PulseNode nodeOf(const char* name, const char* description, int channels, pa_proplist* properties) {
    PulseNode node;
    node.name = name ? name : "";
    node.description = description ? description : "";
    node.channels = channels;
    node.alsaCard = intProperty(properties, "alsa.card");
    node.alsaDevice = intProperty(properties, "alsa.device");
    return node;
}

void onServer(pa_context*, const pa_server_info* info, void* data) {
    auto* reading = static_cast<Reading*>(data);
    if (info) {
        reading->snapshot.serverName = info->server_name ? info->server_name : "";
        reading->snapshot.serverVersion = info->server_version ? info->server_version : "";
        reading->snapshot.defaultSink = info->default_sink_name ? info->default_sink_name : "";
        reading->snapshot.defaultSource = info->default_source_name ? info->default_source_name : "";
    }
    // Lowered even with no info, so the wait still finishes.
    --reading->pending;
}

void onSink(pa_context*, const pa_sink_info* info, int eol, void* data) {
    auto* reading = static_cast<Reading*>(data);
    if (eol != 0) {
        // A negative eol means the list failed; pending still drops, so the loop stops on failed
        // rather than waiting.
        if (eol < 0) reading->failed = true;
        --reading->pending;
        return;
    }
    reading->snapshot.sinks.push_back(
        nodeOf(info->name, info->description, info->channel_map.channels, info->proplist));
}

void onSource(pa_context*, const pa_source_info* info, int eol, void* data) {
    auto* reading = static_cast<Reading*>(data);
    if (eol != 0) {
        if (eol < 0) reading->failed = true;
        --reading->pending;
        return;
    }
    auto node = nodeOf(info->name, info->description, info->channel_map.channels, info->proplist);
    // A source that monitors a sink is flagged, not left out.
    node.monitor = info->monitor_of_sink != PA_INVALID_INDEX;
    reading->snapshot.sources.push_back(std::move(node));
}

void ask(pa_operation* operation, Reading& reading) {
    // A request the context would not start counts as a failure and never raises pending.
    if (operation == nullptr) {
        reading.failed = true;
        return;
    }
    ++reading.pending;
    pa_operation_unref(operation);
}

}  // namespace

std::optional<PulseSnapshot> readPulse(std::chrono::milliseconds timeout) {
    pa_mainloop* loop = pa_mainloop_new();
    if (loop == nullptr) return std::nullopt;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "kelvane");
    Reading reading;
    bool asked = false;
    bool done = false;
    if (context != nullptr && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done && !reading.failed) {
            const auto state = pa_context_get_state(context);
            if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) break;
            if (state == PA_CONTEXT_READY && !asked) {
                asked = true;
                ask(pa_context_get_server_info(context, onServer, &reading), reading);
                ask(pa_context_get_sink_info_list(context, onSink, &reading), reading);
                ask(pa_context_get_source_info_list(context, onSource, &reading), reading);
            }
            // Checked only after asking, so a pending of 0 before the requests go out does not
            // count as done.
            if (asked && reading.pending == 0) {
                done = true;
                break;
            }
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero()) break;
            // Bounds the poll by the time left: 250 ms left gives 250000.
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
            // Prepare, poll and dispatch make one iteration; any error ends the wait unfinished.
            if (pa_mainloop_prepare(loop, static_cast<int>(micros)) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0) {
                break;
            }
        }
        // Disconnects only a context whose connect succeeded; the unref below covers any created
        // context.
        pa_context_disconnect(context);
    }
    if (context != nullptr) pa_context_unref(context);
    pa_mainloop_free(loop);
    // A finished read with any failed request still yields nothing.
    if (!done || reading.failed) return std::nullopt;
    return std::move(reading.snapshot);
}

}  // namespace kelvane::sip
