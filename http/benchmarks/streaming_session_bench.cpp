// StreamingSession::send of one 20 ms block over a socket that takes everything: it should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "kelvane/http/streaming/streaming_session.h"

namespace {

// Relaxed atomic counter, raised by the replacement operator new below; it is read only before and
// after the timed loop.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Counts every allocation of the program; the pair below is malloc and free underneath, as GCC cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough because only the total matters, not its order relative to other
    // memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-size request becomes malloc(1), because operator new must return a distinct, non-null
    // pointer even for size 0.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
// The sized form of delete must also go to free, or sized deallocations would reach a delete that
// does not match this new.
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using namespace kelvane;

// Every send succeeds, the socket is always open and nothing is ever buffered, so the session
// never meets back-pressure or a failure.
class NullSocket final : public core::IWebSocket {
public:
    bool sendBinary(std::span<const std::uint8_t>) override { return true; }
    bool sendText(std::string_view) override { return true; }
    bool isOpen() const override { return true; }
    std::uint64_t buffered() const override { return 0; }
    void close(std::chrono::milliseconds) override {}
};

class NullFactory final : public core::IWebSocketFactory {
public:
    std::unique_ptr<core::IWebSocket> connect(const core::WebSocketEndpoint&, core::IWebSocketSink& sink) override {
        // Keeps the sink the session passed in, so the benchmark can announce the opening itself.
        opened = &sink;
        return std::make_unique<NullSocket>();
    }
    core::IWebSocketSink* opened = nullptr;
};

class Adapter final : public http::IStreamingProtocol {
public:
    std::string_view type() const override { return "null"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return {}; }
    std::string address(const core::AsrEndpoint&, const core::StreamingOptions&) const override {
        return "ws://127.0.0.1:9/";
    }
    void read(std::string_view, http::StreamingHeard&) override {}
};

class NullSink final : public core::IStreamingAsrSink {
public:
    void listening() override {}
    void partial(const core::AsrPartial&) override {}
    void turn(const core::AsrTurn&) override {}
    void gap(std::chrono::milliseconds, std::chrono::milliseconds) override {}
    void spent(std::int64_t) override {}
    void finished(const core::AsrResult&) override {}
};

void BM_SessionSendOfA20MillisecondBlock(benchmark::State& state) {
    NullFactory factory;
    NullSink sink;
    http::StreamingSession session(factory, std::make_unique<Adapter>(), core::AsrEndpoint{},
                                   core::StreamingOptions{}, sink, [] { return false; });
    // This relies on the session having called connect while it was constructed; otherwise opened
    // is still null here.
    factory.opened->opened();
    // 320 samples of 16-bit audio is 20 ms at 16 kHz.
    const std::vector<std::int16_t> block(320, 1);
    std::chrono::milliseconds at{0};
    // Taken after all setup, so only allocations made during the sends are counted.
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        // Each send is stamped 20 ms after the previous one, as consecutive blocks of a live
        // stream would be.
        at += std::chrono::milliseconds{20};
        benchmark::DoNotOptimize(session.send(at, block));
    }
    state.counters["allocations per send"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SessionSendOfA20MillisecondBlock);

}  // namespace
