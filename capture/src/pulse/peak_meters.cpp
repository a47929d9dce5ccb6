#include "pulse/peak_meters.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kelvane::capture {

void PeakMeters::Meter::onRead(pa_stream* stream, size_t, void* data) {
        auto* meter = static_cast<Meter*>(data);
        const void* bytes = nullptr;
        size_t length = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &bytes, &length) >= 0) {
            if (bytes == nullptr && length == 0) break;
            if (bytes != nullptr) {
                for (size_t at = 0; at + sizeof(float) <= length; at += sizeof(float)) {
                    float value = 0.0f;
                    std::memcpy(&value, static_cast<const char*>(bytes) + at, sizeof value);
                    meter->largest = std::max(meter->largest, value);
                }
            }
            pa_stream_drop(stream);
        }
}

PeakMeters::Meter::~Meter() {
    if (stream == nullptr) return;
    pa_stream_set_read_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

PeakMeters::~PeakMeters() = default;

void PeakMeters::renew(const std::vector<PulseNode>& sinks) {
    std::map<std::string, std::unique_ptr<Meter>> kept;
    for (const auto& sink : sinks) {
        if (sink.monitorSource.empty()) continue;
        auto found = meters_.find(sink.name);
        if (found != meters_.end() && found->second->monitor == sink.monitorSource && found->second->stream &&
            PA_STREAM_IS_GOOD(pa_stream_get_state(found->second->stream))) {
            kept.emplace(sink.name, std::move(found->second));
            continue;
        }
        if (!loop_.ready()) continue;
        auto meter = std::make_unique<Meter>();
        meter->monitor = sink.monitorSource;
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 25, 1};
        meter->stream = pa_stream_new(loop_.context(), "Kelvane peak meter", &spec, nullptr);
        if (meter->stream == nullptr) continue;
        pa_stream_set_read_callback(meter->stream, &Meter::onRead, meter.get());
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<uint32_t>(-1);
        attributes.fragsize = sizeof(float);
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_PEAK_DETECT | PA_STREAM_ADJUST_LATENCY |
                                                          PA_STREAM_DONT_MOVE | PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
        if (pa_stream_connect_record(meter->stream, sink.monitorSource.c_str(), &attributes, flags) < 0) continue;
        kept.emplace(sink.name, std::move(meter));
    }
    meters_ = std::move(kept);
}

float PeakMeters::take(const std::string& sink) {
    auto found = meters_.find(sink);
    if (found == meters_.end()) return 0.0f;
    return std::exchange(found->second->largest, 0.0f);
}

float PeakMeters::takeLargest() {
    float largest = 0.0f;
    for (auto& [name, meter] : meters_) largest = std::max(largest, std::exchange(meter->largest, 0.0f));
    return largest;
}

}  // namespace kelvane::capture
