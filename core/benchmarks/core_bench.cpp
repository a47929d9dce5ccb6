/*
 * Google Benchmark timings of runtime helpers: posting and draining tasks on an EventLoop, redact
 * over a SIP request, a log line dropped below the level, makeUuid and casefolded on mixed-script
 * text.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"

using namespace kelvane::core;

namespace {

void postAndRun(benchmark::State& state) {
    EventLoop loop;
    int ran = 0;
    for (auto _ : state) {
        // Each iteration posts 64 tasks and runPending drains them, which is why items are counted
        // as 64 per iteration.
        for (int i = 0; i < 64; ++i) loop.post([&ran] { ++ran; });
        loop.runPending();
    }
    benchmark::DoNotOptimize(ran);
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(postAndRun);

void redactSipMessage(benchmark::State& state) {
    const std::string message =
        "REGISTER sip:example.com SIP/2.0\r\n"
        "Via: SIP/2.0/UDP 10.0.0.2:5060;branch=z9hG4bK776asdhds\r\n"
        "From: <sip:1001@example.com>;tag=1928301774\r\n"
        "Authorization: Digest username=\"1001\", realm=\"example.com\", response=\"0123abcd\"\r\n"
        "Contact: <sip:1001@10.0.0.2;transport=udp>\r\nContent-Length: 0\r\n\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(redact(message));
    // Setting the bytes processed from the message size turns the result into a throughput.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.size()));
}
BENCHMARK(redactSipMessage);

void lineAboveTheLevel(benchmark::State& state) {
    class Discard : public ILogSink {
    public:
        void write(const LogRecord&) override {}
    };
    // With a discarding sink and the level at info, the trace line is dropped, so only the level
    // check is timed. Logger is a shared instance, so its sink is reset afterwards.
    Logger::instance().setSink(std::make_shared<Discard>());
    Logger::instance().setLevel(LogLevel::info);
    for (auto _ : state) Logger::instance().log(LogLevel::trace, "bench", "dropped password=x");
    Logger::instance().setSink(nullptr);
}
BENCHMARK(lineAboveTheLevel);

void uuid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(makeUuid());
}
BENCHMARK(uuid);

void casefold(benchmark::State& state) {
    const std::string text = "Grüße aus KÖLN, ΑΘΗΝΑ und МОСКВА — Ünïcödé";
    for (auto _ : state) benchmark::DoNotOptimize(casefolded(text));
}
BENCHMARK(casefold);

}  // namespace
