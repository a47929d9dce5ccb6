#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kelvane/sip/bridge/bridge_port.h"

namespace kelvane::sip {

// One connection on the bridge: `to` hears `from`. A link taken before the gain carries what
// `from` delivered as it arrived (recordings keep the far end at every speakers volume).
struct BridgeLink {
    int from = -1;
    int to = -1;
    bool beforeGain = false;

    bool operator==(const BridgeLink&) const = default;
};

// The conference bridge: slots (0 the sound device, -1 none) and who hears whom. Every port hears
// the sum of the ports linked to it, each after its gain unless the link says otherwise; a port
// never hears itself unless linked to itself.
//
// The clock thread ticks every 20 ms on the monotonic clock and never waits on the engine: each
// wiring is an immutable plan published by one atomic pointer swap, and a replaced plan, with the
// ports only it still holds, is freed by the engine once the tick count has passed it. Every
// member but `tick` and the counters belongs to the engine thread.
class AudioBridge {
public:
    AudioBridge();
    ~AudioBridge();
    AudioBridge(const AudioBridge&) = delete;
    AudioBridge& operator=(const AudioBridge&) = delete;

    // The lowest free slot from 1 up.
    int attach(std::shared_ptr<BridgePort> port);
    // Slot 0; null takes the device off.
    void setDevice(std::shared_ptr<BridgePort> port);
    // Takes the slot off with every link that names it; an unknown slot is ignored.
    void detach(int slot);
    BridgePort* port(int slot) const;
    // Ports attached from slot 1 up: calls, sounds, taps and outputs.
    std::size_t attached() const { return ports_.size() - ports_.count(0); }

    // Replaces the wiring; links naming a slot without a port are kept aside until it has one.
    void wire(std::vector<BridgeLink> links);
    const std::vector<BridgeLink>& links() const { return links_; }

    void start();
    void stop();
    bool running() const { return thread_.joinable(); }

    // One frame through every port. The clock thread's own step; tests and benchmarks call it
    // while the clock is stopped.
    void tick();
    std::uint64_t ticks() const { return ticks_.load(std::memory_order_acquire); }
    // Plans replaced but not yet freed.
    std::size_t retiredPlans() const { return retired_.size(); }

private:
    struct Plan;
    struct Retired {
        Plan* plan;
        std::uint64_t seenAt;
    };

    void publish();
    void reclaim();
    void run();

    std::map<int, std::shared_ptr<BridgePort>> ports_;
    std::vector<BridgeLink> links_;
    std::vector<Retired> retired_;
    std::atomic<Plan*> plan_;
    std::atomic<std::uint64_t> ticks_{0};
    bool stopping_ = false;  // guarded by clockLock_
    std::mutex clockLock_;
    std::condition_variable clockWake_;  // ends the clock's sleep at once when it is stopped
    std::thread thread_;
};

}  // namespace kelvane::sip
