// Round trips on 127.0.0.1 through the system's WebSocket client, beside a bare synchronous Beast client
// against the same in-process echo.
#include <benchmark/benchmark.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <condition_variable>
#include <mutex>

#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "websocket/websocket_peer.h"

namespace {

using namespace std::chrono_literals;
namespace beast = boost::beast;
namespace net = boost::asio;
using kelvane::http::testing::WebSocketPeer;

// 640 bytes, the size of a 20 ms block of 16 kHz 16-bit audio.
const std::vector<std::uint8_t> kMessage(640, 42);

// The opening and each binary message raise one shared counter, and waitFor blocks the caller
// until that counter reaches a target.
class Echoes final : public kelvane::core::IWebSocketSink {
public:
    void opened() override { bump(); }
    void text(std::string_view) override {}
    void binary(std::span<const std::uint8_t>) override { bump(); }
    void reconnecting(std::uint32_t, std::chrono::milliseconds) override {}
    void closed(kelvane::core::WebSocketStatus, std::string_view) override {}

    void waitFor(std::uint64_t count) {
        std::unique_lock hold(mutex_);
        // The predicate form handles spurious wake-ups and any bump that arrived before the wait
        // began.
        changed_.wait(hold, [&] { return seen_ >= count; });
    }

private:
    void bump() {
        std::lock_guard hold(mutex_);
        ++seen_;
        // notify_one is enough because only the benchmark thread ever waits.
        changed_.notify_one();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t seen_ = 0;
};

void BM_RoundTripThroughTheClient(benchmark::State& state) {
    WebSocketPeer peer({});
    Echoes echoes;
    kelvane::http::BeastWebSocketFactory factory;
    kelvane::core::WebSocketEndpoint endpoint;
    endpoint.url = peer.url();
    auto socket = factory.connect(endpoint, echoes);
    // The count of 1 is the opening. After that, the expected count is 1 plus the number of echoes
    // received so far.
    echoes.waitFor(1);
    std::uint64_t expected = 1;
    for (auto _ : state) {
        socket->sendBinary(kMessage);
        // Each send waits for its own echo before the next, so only one message is ever in flight
        // and the time is a full round trip.
        echoes.waitFor(++expected);
    }
    socket->close(1000ms);
}
BENCHMARK(BM_RoundTripThroughTheClient)->Unit(benchmark::kMicrosecond);

void BM_RoundTripBareBeast(benchmark::State& state) {
    WebSocketPeer peer({});
    net::io_context context;
    beast::websocket::stream<net::ip::tcp::socket> ws(context);
    // Synchronous connect and handshake on the caller's thread, with no reconnects or sink between
    // the loop and the socket.
    ws.next_layer().connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(peer.port())});
    ws.handshake("127.0.0.1", "/listen");
    ws.binary(true);
    beast::flat_buffer buffer;
    for (auto _ : state) {
        ws.write(net::buffer(kMessage));
        ws.read(buffer);
        // Consuming the echo empties the buffer, so it does not grow across reads.
        buffer.consume(buffer.size());
    }
    ws.close(beast::websocket::close_code::normal);
}
BENCHMARK(BM_RoundTripBareBeast)->Unit(benchmark::kMicrosecond);

}  // namespace
