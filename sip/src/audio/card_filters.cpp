/*
 * Two mediastreamer2 filters stand in for a call's sound card. The reader has one output: on each
 * ticker step it makes as many 16-bit samples as the elapsed ticker time calls for and fills them
 * from the port. The writer has one input and drains every queued block into the port. Each filter
 * keeps a heap CardEnd in its data; make attaches it after creation and uninit deletes it. Every
 * callback is wrapped by step or method so nothing thrown reaches the ticker thread.
 */
#include "audio/card_filters.h"

#include <mediastreamer2/msqueue.h>
#include <mediastreamer2/msticker.h>

#include <algorithm>
#include <cstring>

#include "backend/stack_callback.h"
#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {
namespace {

// Converts ticker milliseconds into samples: a 10 ms gap between steps asks for 10 * kSamplesPerMs
// samples.
constexpr std::uint64_t kSamplesPerMs = kBridgeRate / 1000;
// After a stall the ticker catches up; more than this at once is dropped rather than sent.
constexpr std::uint64_t kMostPerTick = 5 * kBridgeFrame;

// Per-filter state: the port the filter was made with (null gives an idle end), the ticker time of
// the reader's last step, and whether the reader has stepped since its last preprocess.
struct CardEnd {
    std::shared_ptr<CallPort> port;
    std::uint64_t lastTime = 0;
    bool started = false;
};

CardEnd* endOf(MSFilter* f) {
    return static_cast<CardEnd*>(f->data);
}

void uninit(MSFilter* f) {
    delete endOf(f);
    f->data = nullptr;
}

void readerPreprocess(MSFilter* f) {
    CardEnd* end = endOf(f);
    // Cleared on every start, so the first step after a restart paces from one interval back and
    // not from a stale lastTime.
    end->started = false;
    if (end->port) end->port->openReader();
}

void readerProcess(MSFilter* f) {
    CardEnd* end = endOf(f);
    const std::uint64_t now = f->ticker->time;
    if (!end->started) {
        end->started = true;
        // The first step pretends one ticker interval has passed, and at least 1 ms even if the
        // interval reads 0, so it sends a frame rather than nothing.
        end->lastTime = now - static_cast<std::uint64_t>(std::max(f->ticker->interval, 1));
    }
    // Elapsed time times samples per ms, capped: a 200 ms stall asks for 200 * kSamplesPerMs,
    // which is cut to kMostPerTick. The excess is dropped, and lastTime still jumps to now.
    const std::uint64_t due = std::min((now - end->lastTime) * kSamplesPerMs, kMostPerTick);
    end->lastTime = now;
    // Two steps at the same ticker time send no block at all.
    if (due == 0) return;
    // Room for exactly the due samples; b_wptr moves only after they are written, so the block
    // carries only filled samples.
    mblk_t* block = allocb(static_cast<size_t>(due * sizeof(std::int16_t)), 0);
    auto* samples = reinterpret_cast<std::int16_t*>(block->b_wptr);
    // A port fills the samples; an idle end sends silence of the same length.
    if (end->port) end->port->toFarEnd(samples, due);
    else std::memset(samples, 0, due * sizeof(std::int16_t));
    block->b_wptr += due * sizeof(std::int16_t);
    ms_queue_put(f->outputs[0], block);
}

void readerPostprocess(MSFilter* f) {
    if (CardEnd* end = endOf(f); end->port) end->port->closeReader();
}

void writerProcess(MSFilter* f) {
    CardEnd* end = endOf(f);
    while (mblk_t* block = ms_queue_get(f->inputs[0])) {
        // Counts whole samples only: a trailing odd byte is ignored, and an empty block is freed
        // without reaching the port.
        const auto count = static_cast<std::size_t>(block->b_wptr - block->b_rptr) / sizeof(std::int16_t);
        if (end->port && count > 0) end->port->fromFarEnd(reinterpret_cast<const std::int16_t*>(block->b_rptr), count);
        freemsg(block);
    }
}

// The card takes whatever it is offered and reports its own format, so the stack resamples.
int setAnything(MSFilter*, void*) {
    return 0;
}
int getRate(MSFilter*, void* arg) {
    *static_cast<int*>(arg) = static_cast<int>(kBridgeRate);
    return 0;
}
int getChannels(MSFilter*, void* arg) {
    *static_cast<int*>(arg) = 1;
    return 0;
}

// What mediastreamer2's ticker threads call: nothing thrown may cross back into them.
template <void (*Body)(MSFilter*)>
void step(MSFilter* f) {
    shielded("a call's sound card", [f] { Body(f); });
}
template <int (*Body)(MSFilter*, void*)>
int method(MSFilter* f, void* arg) {
    return shielded("a call's sound card", -1, [f, arg] { return Body(f, arg); });
}

// Both filters share this table, which ends with the zero entry. Setting a rate or channel count
// is accepted but ignored, and the getters always report the bridge rate and one channel.
MSFilterMethod kMethods[] = {
    {MS_FILTER_SET_SAMPLE_RATE, method<setAnything>},
    {MS_FILTER_GET_SAMPLE_RATE, method<getRate>},
    {MS_FILTER_SET_NCHANNELS, method<setAnything>},
    {MS_FILTER_GET_NCHANNELS, method<getChannels>},
    {0, nullptr},
};

// No inputs and one output; preprocess opens the port's reader and postprocess closes it.
MSFilterDesc kReader = {MS_FILTER_PLUGIN_ID,
                        "KelvaneCardRead",
                        "what the bridge sends a call",
                        MS_FILTER_OTHER,
                        nullptr,
                        0,
                        1,
                        nullptr,
                        step<readerPreprocess>,
                        step<readerProcess>,
                        step<readerPostprocess>,
                        step<uninit>,
                        kMethods,
                        0};

// One input and no outputs, with neither a preprocess nor a postprocess, so the writer never opens
// or closes the port.
MSFilterDesc kWriter = {MS_FILTER_PLUGIN_ID,
                        "KelvaneCardWrite",
                        "what a call's far end sends the bridge",
                        MS_FILTER_OTHER,
                        nullptr,
                        1,
                        0,
                        nullptr,
                        nullptr,
                        step<writerProcess>,
                        nullptr,
                        step<uninit>,
                        kMethods,
                        0};

// If the factory fails, null is returned and the moved port is released. Otherwise the filter owns
// the CardEnd until its uninit deletes it.
MSFilter* make(MSFactory* factory, MSFilterDesc* desc, std::shared_ptr<CallPort> port) {
    MSFilter* filter = ms_factory_create_filter_from_desc(factory, desc);
    if (filter != nullptr) filter->data = new CardEnd{std::move(port)};
    return filter;
}

}  // namespace

MSFilter* makeCardReader(MSFactory* factory, std::shared_ptr<CallPort> port) {
    return make(factory, &kReader, std::move(port));
}

MSFilter* makeCardWriter(MSFactory* factory, std::shared_ptr<CallPort> port) {
    return make(factory, &kWriter, std::move(port));
}

}  // namespace kelvane::sip
