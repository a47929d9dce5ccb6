#include "websocket/websocket_peer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <thread>

namespace kelvane::http::testing {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace ssl = net::ssl;
namespace ws = beast::websocket;
using tcp = net::ip::tcp;

struct WebSocketPeer::State {
    Options options;
    net::io_context context;
    tcp::acceptor acceptor{context};
    std::optional<ssl::context> tls;
    std::thread listener;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::shared_ptr<tcp::socket>> sockets;  // closed at the end, which ends their threads
    std::vector<std::thread> threads;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string target;
    std::vector<Frame> frames;
    int connections = 0;
    // The code and reason of the first close frame received; later ones leave it unchanged.
    std::optional<std::pair<int, std::string>> close;
    // Set only by the destructor. It ends listen and cuts short a closeLater wait.
    bool stopping = false;

    template <typename Stream>
    void serve(Stream& stream) {
        beast::flat_buffer buffer;
        beast::http::request<beast::http::string_body> request;
        beast::error_code ec;
        beast::http::read(stream, buffer, request, ec);
        if (ec) return;
        {
            std::lock_guard hold(mutex);
            headers.clear();
            for (const auto& field : request) headers.emplace_back(field.name_string(), field.value());
            target = std::string(request.target());
        }
        if (options.mode == Mode::refuse) {
            beast::http::response<beast::http::string_body> answer{
                static_cast<beast::http::status>(options.refusal), request.version()};
            answer.body() = "no";
            answer.prepare_payload();
            beast::http::write(stream, answer, ec);
            return;
        }
        ws::stream<Stream&> socket(stream);
        socket.accept(request, ec);
        if (ec) return;
        if (options.mode == Mode::closeLater) {
            std::unique_lock hold(mutex);
            // closeLater holds the open connection for closeAfter, but returns early once the
            // destructor sets stopping.
            changed.wait_for(hold, options.closeAfter, [this] { return stopping; });
        }
        if (options.mode == Mode::closeAtOnce || options.mode == Mode::closeLater) {
            socket.close(ws::close_code::normal, ec);
            return;
        }
        if (options.script) return play(socket);
        for (;;) {
            beast::flat_buffer message;
            socket.read(message, ec);
            if (ec == ws::error::closed) {
                std::lock_guard hold(mutex);
                if (!close) close = std::pair{static_cast<int>(socket.reason().code), std::string(socket.reason().reason.c_str())};
                changed.notify_all();
                return;
            }
            if (ec) return;
            // The echo keeps the frame type of the message received, text or binary.
            socket.text(socket.got_text());
            socket.write(message.data(), ec);
            if (ec) return;
        }
    }

    void record(Frame frame) {
        // Appends under the mutex and wakes waitForFrames.
        std::lock_guard hold(mutex);
        frames.push_back(std::move(frame));
        changed.notify_all();
    }

    // Writes what the script answers; false once the connection failed.
    template <typename Socket>
    bool answer(Socket& socket, const Frame* received) {
        // The script is called with null for the opening and then with each received frame. Each
        // string it returns is recorded before it is written.
        for (auto& text : options.script(received)) {
            record(Frame{.fromPeer = true, .text = true, .bytes = text});
            beast::error_code ec;
            socket.text(true);
            socket.write(net::buffer(text), ec);
            if (ec) return false;
        }
        return true;
    }

    template <typename Socket>
    void play(Socket& socket) {
        if (!answer(socket, nullptr)) return;
        for (;;) {
            beast::flat_buffer message;
            beast::error_code ec;
            socket.read(message, ec);
            if (ec == ws::error::closed) {
                std::lock_guard hold(mutex);
                if (!close) close = std::pair{static_cast<int>(socket.reason().code), std::string(socket.reason().reason.c_str())};
                changed.notify_all();
                return;
            }
            if (ec) return;
            const Frame received{.fromPeer = false, .text = socket.got_text(), .bytes = beast::buffers_to_string(message.data())};
            record(received);
            if (!answer(socket, &received)) return;
        }
    }

    void connection(std::shared_ptr<tcp::socket> socket) {
        // Plain connections are served directly. With TLS, a failed server handshake ends the
        // connection without serving it.
        if (!tls) return serve(*socket);
        beast::ssl_stream<tcp::socket&> secured(*socket, *tls);
        beast::error_code ec;
        secured.handshake(ssl::stream_base::server, ec);
        if (!ec) serve(secured);
    }

    void listen() {
        for (;;) {
            // Shared so the socket lives on both in sockets, for shutdown, and in its serving
            // thread.
            auto socket = std::make_shared<tcp::socket>(context);
            beast::error_code ec;
            acceptor.accept(*socket, ec);
            std::lock_guard hold(mutex);
            // Checked after accept, under the mutex. The destructor's wake-up connection arrives
            // with stopping already set, so it is neither counted nor served.
            if (ec || stopping) return;
            ++connections;
            sockets.push_back(socket);
            // In silent mode the connection is counted and kept but no thread serves it, so the
            // client never gets an upgrade reply.
            if (options.mode != Mode::silent) threads.emplace_back([this, socket] { connection(socket); });
        }
    }
};

WebSocketPeer::WebSocketPeer(Options options) : state_(std::make_shared<State>()) {
    state_->options = options;
    if (options.tls != nullptr) {
        state_->tls.emplace(ssl::context::tls_server);
        state_->tls->use_certificate_chain_file(options.tls->certificate.string());
        state_->tls->use_private_key_file(options.tls->key.string(), ssl::context::pem);
    }
    // Port 0 lets the system pick a free loopback port; port() reads it back from the acceptor.
    const tcp::endpoint here(net::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(here.protocol());
    state_->acceptor.set_option(tcp::acceptor::reuse_address(true));
    state_->acceptor.bind(here);
    state_->acceptor.listen();
    // The thread gets a raw State pointer. The destructor joins it while state_ still holds State.
    state_->listener = std::thread([state = state_.get()] { state->listen(); });
}

WebSocketPeer::~WebSocketPeer() {
    {
        std::lock_guard hold(state_->mutex);
        state_->stopping = true;
        state_->changed.notify_all();
        beast::error_code ignored;
        // Shutting down the sockets makes blocked reads fail, so the serving threads return.
        for (const auto& socket : state_->sockets) socket->shutdown(tcp::socket::shutdown_both, ignored);
    }
    // Wakes the blocked accept.
    {
        tcp::socket poke(state_->context);
        beast::error_code ignored;
        // The connect result is ignored; it only needs to make accept return.
        poke.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port())), ignored);
    }
    state_->listener.join();
    // The serving threads are joined after the listener, so no new thread can be added while they
    // are joined.
    for (auto& thread : state_->threads) thread.join();
}

int WebSocketPeer::port() const {
    return state_->acceptor.local_endpoint().port();
}

std::string WebSocketPeer::url(const std::string& host, const std::string& path) const {
    return std::string(state_->options.tls != nullptr ? "wss://" : "ws://") + host + ":" + std::to_string(port()) +
           path;
}

std::vector<std::pair<std::string, std::string>> WebSocketPeer::lastHeaders() const {
    std::lock_guard hold(state_->mutex);
    return state_->headers;
}

int WebSocketPeer::connections() const {
    std::lock_guard hold(state_->mutex);
    return state_->connections;
}

std::optional<std::pair<int, std::string>> WebSocketPeer::closeSeen(std::chrono::milliseconds wait) const {
    std::unique_lock hold(state_->mutex);
    // Returns nullopt if no close frame arrived within wait.
    state_->changed.wait_for(hold, wait, [&] { return state_->close.has_value(); });
    return state_->close;
}

std::string WebSocketPeer::lastTarget() const {
    std::lock_guard hold(state_->mutex);
    return state_->target;
}

std::vector<WebSocketPeer::Frame> WebSocketPeer::frames() const {
    std::lock_guard hold(state_->mutex);
    return state_->frames;
}

bool WebSocketPeer::waitForFrames(const std::function<bool(const std::vector<Frame>&)>& condition,
                                  std::chrono::milliseconds wait) const {
    std::unique_lock hold(state_->mutex);
    return state_->changed.wait_for(hold, wait, [&] { return condition(state_->frames); });
}

// Binds a free loopback port and releases it on return, giving a port number with nothing
// listening.
int closedPort() {
    net::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

}  // namespace kelvane::http::testing
