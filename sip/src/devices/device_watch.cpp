/*
 * Watches the machine's audio devices through PulseAudio: PulseEvents connects a context on a
 * threaded mainloop, subscribes to sink, source and server events once the context is ready, and
 * nudges a DebouncedWatch on each such event and when a connection that was once ready fails or
 * ends. EndpointWatch owns both, so a burst of device events reaches onChange as one call on the
 * debounce thread. An empty callback gets no watch at all.
 */
#include <pulse/pulseaudio.h>

#include <memory>

#include "devices/debounced_watch.h"
#include "kelvane/sip/devices/device_watch.h"

namespace kelvane::sip {
namespace {

// Sink, source and server (default device) events of the PulseAudio server, on libpulse's own thread.
// Without a server nothing is ever signalled.
class PulseEvents {
public:
    explicit PulseEvents(DebouncedWatch& watch) : watch_(watch) {
        loop_ = pa_threaded_mainloop_new();
        // Each failure stops construction early with started_ false; the destructor frees only
        // what exists.
        if (loop_ == nullptr) return;
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "kelvane-device-watch");
        if (context_ == nullptr) return;
        pa_context_set_state_callback(context_, &PulseEvents::onState, this);
        pa_context_set_subscribe_callback(context_, &PulseEvents::onEvent, this);
        // No autospawn, so a missing server stays missing and nothing is signalled.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
        started_ = pa_threaded_mainloop_start(loop_) >= 0;
    }

    ~PulseEvents() {
        if (loop_ == nullptr) return;
        // Callbacks are cleared and the context torn down under the mainloop lock, so libpulse's
        // thread cannot run them meanwhile; the lock exists only once the thread has started.
        if (started_) pa_threaded_mainloop_lock(loop_);
        if (context_ != nullptr) {
            pa_context_set_state_callback(context_, nullptr, nullptr);
            pa_context_set_subscribe_callback(context_, nullptr, nullptr);
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (started_) {
            // Unlocked first, then the thread is stopped before the mainloop is freed.
            pa_threaded_mainloop_unlock(loop_);
            pa_threaded_mainloop_stop(loop_);
        }
        pa_threaded_mainloop_free(loop_);
    }

    PulseEvents(const PulseEvents&) = delete;
    PulseEvents& operator=(const PulseEvents&) = delete;

private:
    static void onState(pa_context* context, void* data) {
        auto* self = static_cast<PulseEvents*>(data);
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY: {
                const auto mask = static_cast<pa_subscription_mask_t>(
                    PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
                // The subscribe operation is not awaited; only our reference to it is dropped.
                if (auto* operation = pa_context_subscribe(context, mask, nullptr, nullptr)) {
                    pa_operation_unref(operation);
                }
                break;
            }
            case PA_CONTEXT_FAILED:
            case PA_CONTEXT_TERMINATED:
                // The server went away with every device it offered.
                if (self->wasReady_) self->watch_.nudge();
                break;
            default:
                break;
        }
        // Set after the switch, so a failure before the first READY never nudges, as when no
        // server runs at startup.
        if (pa_context_get_state(context) == PA_CONTEXT_READY) self->wasReady_ = true;
    }

    static void onEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* data) {
        // The mask drops the new, change or remove kind, so all three count alike.
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SINK || facility == PA_SUBSCRIPTION_EVENT_SOURCE ||
            facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            static_cast<PulseEvents*>(data)->watch_.nudge();
        }
    }

    DebouncedWatch& watch_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool started_ = false;
    bool wasReady_ = false;
};

class EndpointWatch : public DeviceWatch {
public:
    explicit EndpointWatch(std::function<void()> onChange)
        : debounce_(std::move(onChange)), events_(debounce_) {}

private:
    // Members are destroyed in reverse order, so the events stop before the watch they nudge.
    DebouncedWatch debounce_;  // declared first: outlives the events that nudge it
    PulseEvents events_;
};

}  // namespace

std::unique_ptr<DeviceWatch> watchTheMachinesDevices(std::function<void()> onChange) {
    if (!onChange) return nullptr;
    return std::make_unique<EndpointWatch>(std::move(onChange));
}

}  // namespace kelvane::sip
