/*
 * Mixes 16-bit frames between attached ports on a clock thread of its own. Control calls edit the
 * slot map and the links, then publish rebuilds an immutable Plan and swaps it in atomically; the
 * Plan holds each destination's sources as port indices, plus scratch sized for every port.
 * Swapped-out plans wait in retired_ until the tick counter shows no tick can still read them.
 * Each tick asks every port for a frame, applies its gain in Q15 and measures its level. It then
 * sums each destination's audible sources, saturates the sum and hands it to consume with the
 * frame's sample position.
 */
#include "kelvane/sip/bridge/audio_bridge.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "kelvane/sip/bridge/bridge_format.h"
#include "kelvane/sip/bridge/signal_level.h"

namespace kelvane::sip {

namespace {

using Frame = std::array<std::int16_t, kBridgeFrame>;

std::int16_t saturate(std::int32_t value) {
    // For example, a sum of 40000 becomes 32767 and -40000 becomes -32768.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
}

// A gain in Q15 (32768 is 1): a float multiply and round per sample costs more than the whole mix.
void applyGain(const Frame& in, std::int64_t gain, Frame& out) {
    if (gain < 32768) {
        // Below 1 nothing can overflow: 16-bit products, vector multiplies.
        const auto g = static_cast<std::int16_t>(gain);
        // A sample of 20000 at a gain of 0.5 (16384) gives (20000 * 16384 + 16384) >> 15 = 10000;
        // the added 16384 rounds half up.
        for (std::size_t s = 0; s < kBridgeFrame; ++s) out[s] = static_cast<std::int16_t>((in[s] * g + 16384) >> 15);
        return;
    }
    // Gains from 1 to 16 (up to 524288) multiply in 64 bits and then saturate: 20000 at a gain of
    // 2 gives 40000, which is clamped to 32767.
    for (std::size_t s = 0; s < kBridgeFrame; ++s)
        out[s] = saturate(static_cast<std::int32_t>((in[s] * gain + 16384) >> 15));
}

}  // namespace

struct AudioBridge::Plan {
    struct Source {
        // Index of the source's entry in this plan; beforeGain picks its raw frame over its gained
        // one.
        std::size_t index;
        bool beforeGain;
    };
    struct Entry {
        BridgePort* port;
        std::vector<Source> sources;
    };

    // Entries hold raw pointers; these owners keep each port alive as long as any plan, current or
    // retired, can still reach it.
    std::vector<std::shared_ptr<BridgePort>> owners;  // freed with the plan, on the engine thread
    std::vector<Entry> entries;
    // The clock thread's scratch, sized with the plan so that a tick never allocates.
    std::vector<Frame> raw;
    std::vector<Frame> gained;
    std::vector<const std::int16_t*> delivered;  // after the gain: `raw` itself at a gain of 1
    // char rather than bool, because vector<bool> packs bits and its elements would not be
    // addressable bytes.
    std::vector<char> audible;
    std::vector<std::uint8_t> deliveredLevel;
    std::vector<std::int16_t> rawLevel;  // -1 until some port needs it this tick
    Frame mix{};
    std::array<std::int32_t, kBridgeFrame> sum{};

    // Measured at most once a tick, and only when some port hears it.
    std::uint8_t levelBeforeGain(std::size_t i) {
        if (rawLevel[i] < 0) rawLevel[i] = signalLevel(raw[i].data(), kBridgeFrame);
        return static_cast<std::uint8_t>(rawLevel[i]);
    }
};

AudioBridge::AudioBridge() : plan_(new Plan) {}

AudioBridge::~AudioBridge() {
    // Stopped first, so no tick is reading a plan while the plans are deleted.
    stop();
    for (const Retired& old : retired_) delete old.plan;
    delete plan_.load();
}

int AudioBridge::attach(std::shared_ptr<BridgePort> port) {
    int slot = 1;
    while (ports_.count(slot) != 0) ++slot;
    ports_.emplace(slot, std::move(port));
    publish();
    return slot;
}

void AudioBridge::setDevice(std::shared_ptr<BridgePort> port) {
    // A null port removes slot 0; links to it stay in links_, and publish passes over them.
    if (port) ports_[0] = std::move(port);
    else ports_.erase(0);
    publish();
}

void AudioBridge::detach(int slot) {
    if (ports_.erase(slot) == 0) return;
    std::erase_if(links_, [slot](const BridgeLink& link) { return link.from == slot || link.to == slot; });
    publish();
}

BridgePort* AudioBridge::port(int slot) const {
    const auto found = ports_.find(slot);
    return found == ports_.end() ? nullptr : found->second.get();
}

void AudioBridge::wire(std::vector<BridgeLink> links) {
    links_ = std::move(links);
    publish();
}

void AudioBridge::publish() {
    auto plan = std::make_unique<Plan>();
    std::map<int, std::size_t> indexOf;
    for (const auto& [slot, port] : ports_) {
        indexOf.emplace(slot, plan->entries.size());
        plan->owners.push_back(port);
        plan->entries.push_back(Plan::Entry{port.get(), {}});
    }
    for (const BridgeLink& link : links_) {
        const auto from = indexOf.find(link.from);
        const auto to = indexOf.find(link.to);
        // A link to a slot with no port stays in links_ and comes into use once that slot is
        // filled.
        if (from == indexOf.end() || to == indexOf.end()) continue;
        auto& sources = plan->entries[to->second].sources;
        const Plan::Source source{from->second, link.beforeGain};
        // A repeated link would add the same frame twice, but the same source both before and
        // after gain counts as two sources.
        const bool known = std::any_of(sources.begin(), sources.end(), [&](const Plan::Source& s) {
            return s.index == source.index && s.beforeGain == source.beforeGain;
        });
        if (!known) sources.push_back(source);
    }
    const std::size_t count = plan->entries.size();
    plan->raw.resize(count);
    plan->gained.resize(count);
    plan->delivered.resize(count);
    plan->audible.resize(count);
    plan->deliveredLevel.resize(count);
    plan->rawLevel.resize(count);

    // Because the exchange is acq_rel, the clock thread's acquire load sees a fully built plan.
    Plan* old = plan_.exchange(plan.release(), std::memory_order_acq_rel);
    // Records the tick count right after the swap; any tick that loaded the old plan has not yet
    // raised the count past this.
    retired_.push_back(Retired{old, ticks_.load(std::memory_order_acquire)});
    reclaim();
}

void AudioBridge::reclaim() {
    // A tick that may still use a plan began before the swap; once the count has moved past the
    // count seen after the swap, that tick is over.
    const bool idle = !running();
    const std::uint64_t now = ticks_.load(std::memory_order_acquire);
    std::erase_if(retired_, [&](const Retired& old) {
        // A plan retired at count 7 is kept until a later reclaim sees 8 or more, by which point
        // the tick that may have loaded it has stored its end. A stopped bridge frees all retired
        // plans at once.
        if (!idle && now <= old.seenAt) return false;
        delete old.plan;
        return true;
    });
}

void AudioBridge::start() {
    if (running()) return;
    {
        std::lock_guard<std::mutex> guard(clockLock_);
        stopping_ = false;
    }
    thread_ = std::thread([this] { run(); });
}

void AudioBridge::stop() {
    if (!running()) return;
    {
        std::lock_guard<std::mutex> guard(clockLock_);
        // Set under clockLock_, so run cannot test the flag and then sleep past the notify.
        stopping_ = true;
    }
    clockWake_.notify_all();
    thread_.join();
    // A stopped bridge carries nothing: no port keeps the level of its last frame.
    for (const auto& [slot, port] : ports_) {
        port->receiveLevel_.store(0, std::memory_order_relaxed);
        port->transmitLevel_.store(0, std::memory_order_relaxed);
    }
    // After the join no tick is running, so every retired plan is freed.
    reclaim();
}

void AudioBridge::run() {
    using Clock = std::chrono::steady_clock;
    // Deadlines advance by kBridgeTick from the start, so the time spent inside tick does not
    // build up as drift.
    auto next = Clock::now();
    std::unique_lock<std::mutex> guard(clockLock_);
    while (!stopping_) {
        // Unlocked while mixing, so stop can set stopping_ without waiting for a tick to finish.
        guard.unlock();
        tick();
        next += kBridgeTick;
        const auto now = Clock::now();
        // After a long stall (a suspended machine) start afresh rather than race to catch up.
        if (now - next > 10 * kBridgeTick) next = now;
        guard.lock();
        // Returns early when stop notifies with stopping_ set.
        clockWake_.wait_until(guard, next, [this] { return stopping_; });
    }
}

void AudioBridge::tick() {
    Plan& plan = *plan_.load(std::memory_order_acquire);
    const std::uint64_t count = ticks_.load(std::memory_order_relaxed);
    // Tick n starts at sample n * kBridgeFrame.
    const std::uint64_t clock = count * kBridgeFrame;

    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        BridgePort& port = *plan.entries[i].port;
        // A port with nothing to give is left out of every mix this tick and shows a receive level
        // of 0.
        const bool audible = port.produce(plan.raw[i].data());
        plan.audible[i] = audible;
        if (!audible) {
            port.receiveLevel_.store(0, std::memory_order_relaxed);
            continue;
        }
        // Clamped to 0 through 16 and scaled to Q15: 0.5 gives 16384, 1 gives 32768 and 16 gives
        // 524288.
        const std::int64_t gain = std::llround(std::clamp(port.gain(), 0.0f, 16.0f) * 32768.0f);
        // Cleared each tick, so levelBeforeGain cannot return last tick's value.
        plan.rawLevel[i] = -1;
        if (gain == 32768) {
            plan.delivered[i] = plan.raw[i].data();
        } else {
            applyGain(plan.raw[i], gain, plan.gained[i]);
            plan.delivered[i] = plan.gained[i].data();
        }
        const std::uint8_t level = signalLevel(plan.delivered[i], kBridgeFrame);
        plan.deliveredLevel[i] = level;
        // At unity both levels come from the same frame, so the frame is not measured twice.
        if (gain == 32768) plan.rawLevel[i] = level;
        port.receiveLevel_.store(level, std::memory_order_relaxed);
    }

    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        Plan::Entry& entry = plan.entries[i];
        std::size_t heard = 0;
        const std::int16_t* only = nullptr;
        const std::int16_t* pending = nullptr;
        const Plan::Source* onlySource = nullptr;
        // Sources go into the sum two at a time: half the passes over it.
        for (const Plan::Source& source : entry.sources) {
            if (!plan.audible[source.index]) continue;
            const std::int16_t* frame =
                source.beforeGain ? plan.raw[source.index].data() : plan.delivered[source.index];
            // With five sources A to E: A is held, B starts the sum as A+B, C waits, D adds C+D,
            // and E is still waiting, so it is added after the loop.
            if (++heard == 1) {
                only = frame;
                onlySource = &source;
            } else if (heard == 2) {
                for (std::size_t s = 0; s < kBridgeFrame; ++s) plan.sum[s] = only[s] + frame[s];
            } else if (pending == nullptr) {
                pending = frame;
            } else {
                for (std::size_t s = 0; s < kBridgeFrame; ++s) plan.sum[s] += pending[s] + frame[s];
                pending = nullptr;
            }
        }
        if (pending != nullptr)
            for (std::size_t s = 0; s < kBridgeFrame; ++s) plan.sum[s] += pending[s];
        // With no audible source the port is given nullptr, and each port decides what that means.
        if (heard == 0) {
            entry.port->transmitLevel_.store(0, std::memory_order_relaxed);
            entry.port->consume(clock, nullptr);
            continue;
        }
        // One source passes as it is, its level known already; only a real mix is summed and saturated.
        const std::int16_t* mix = only;
        std::uint8_t level = 0;
        if (heard == 1) {
            level = onlySource->beforeGain ? plan.levelBeforeGain(onlySource->index)
                                           : plan.deliveredLevel[onlySource->index];
        } else {
            std::uint32_t sum = 0;
            for (std::size_t s = 0; s < kBridgeFrame; ++s) {
                const std::int16_t value = saturate(plan.sum[s]);
                plan.mix[s] = value;
                // The level comes from the saturated values, so it matches the frame actually
                // delivered.
                sum += static_cast<std::uint32_t>(value < 0 ? -value : value);
            }
            mix = plan.mix.data();
            level = signalLevelOfSum(sum, kBridgeFrame);
        }
        entry.port->transmitLevel_.store(level, std::memory_order_relaxed);
        // mix points at a source's frame or at the plan's scratch, and both are rewritten on the
        // next tick.
        entry.port->consume(clock, mix);
    }

    // The only write to ticks_, released at the end so that reclaim's acquire load proves this
    // tick is over.
    ticks_.store(count + 1, std::memory_order_release);
}

}  // namespace kelvane::sip
