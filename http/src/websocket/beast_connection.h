/*
 * Runs one WebSocket connection attempt over Boost.Beast, plain or over TLS, on an Asio I/O
 * thread, and reports each outcome to the link's events tagged with its attempt number. start
 * resolves the host; the attempt then connects, sets up names and runs the TLS handshake for the
 * secure kind, and upgrades, each opening step checking ended_ first so a completion after end or
 * close does nothing. Once open, reads loop and a queue is written one message at a time, each
 * message's size going to linkWritten once sent or dropped. end reports the final status at most
 * once, and every handler holds a shared_ptr that keeps the connection alive until it completes.
 */
#pragma once

// One connection attempt over Boost.Beast, private to the WebSocket link. Its two instantiations, plain and
// over TLS, compile in files of their own (each minutes of Beast), beside each other and beside the link.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/header_safety.h"
#include "websocket/link.h"

namespace kelvane::http::websocket::beast_connection {

namespace beast = boost::beast;
namespace net = boost::asio;
namespace ssl = net::ssl;
namespace ws = beast::websocket;
using tcp = net::ip::tcp;
using beast::error_code;
using core::WebSocketStatus;

// Beast's own limit, kept on purpose: one received message is at most 16 MiB.
inline constexpr std::size_t kLargestMessage = 16 * 1024 * 1024;
// How long a closing handshake may take before the connection is cut.
inline constexpr std::chrono::seconds kClosingGrace{1};

// Where a "ws" or "wss" address leads.
struct Target {
    // False when the address could not be read; start then ends the attempt without resolving.
    bool ok = false;
    bool secure = false;
    bool literal = false;    // an IP address, checked as such in the certificate
    std::string host;        // without brackets
    // Kept as text and handed to the resolver together with host.
    std::string port;
    std::string authority;   // the Host header: as written in the address
    std::string path;        // with the query
};

Target targetOf(const std::string& url);

// "<opening>: <the error's message>", the message starting in lower case.
std::string sentence(std::string_view opening, const error_code& ec);
// Decides, in connected, whether a connect error is reported as unreachable or as failed.
bool unreachable(const error_code& ec);
// Decides, in readFailed, whether a read or write error is reported as dropped rather than failed.
bool goneAway(const error_code& ec);

// One message waiting to go out; binary sets the frame type on the stream just before its write.
struct Outgoing {
    std::string bytes;
    bool binary = false;
};

// The face an attempt shows the link, so that plain and secure attempts are held alike.
class Link {
public:
    virtual ~Link() = default;
    virtual void start() = 0;
    virtual void send(Outgoing message) = 0;
    virtual void close(std::uint16_t code, const std::string& reason) = 0;
};

// What every attempt of one socket shares; lives on the I/O thread.
struct Shared {
    // events is held by reference, so the object it names must outlive this one.
    Shared(const core::WebSocketEndpoint& endpoint, ILinkEvents& events);

    // Made on the first secure attempt: the machine's trust, peer verification on.
    ssl::context& tls();

    const core::WebSocketEndpoint endpoint;
    ILinkEvents& events;
    const Target target;
    std::optional<ssl::context> context;
};

// Secure picks the stream under the WebSocket: a Beast tcp_stream, or an ssl_stream over one.
template <bool Secure>
class Connection final : public Link, public std::enable_shared_from_this<Connection<Secure>> {
    using Next = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    // The TLS context is passed only to the secure kind; for the plain kind the pack is empty and
    // ws_ is built from the I/O context alone.
    template <typename... TlsContext>
    Connection(net::io_context& context, Shared& shared, std::uint64_t attempt, TlsContext&... tls)
        : shared_(shared), attempt_(attempt), resolver_(context), ws_(context, tls...), closeTimer_(context) {}

    void start() override {
        const Target& target = shared_.target;
        // An unusable address is never resolved; its failure is reported through end like any
        // other.
        if (!target.ok) return end(WebSocketStatus::failed, "the address names no host");
        resolver_.async_resolve(target.host, target.port,
                                [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type found) {
                                    self->resolved(ec, found);
                                });
    }

    void send(Outgoing message) override {
        // A message that can no longer go out still has its size reported to linkWritten, just as
        // a sent one would.
        if (ended_ || closing_) return giveUp(message.bytes.size());
        queue_.push_back(std::move(message));
        // Sending before the upgrade is allowed: write does nothing until open_, and the queue is
        // drained once the upgrade completes.
        write();
    }

    void close(std::uint16_t code, const std::string& reason) override {
        if (closing_) return;
        closing_ = true;
        ended_ = true;  // nothing more is reported from here on
        dropQueue();
        // Before the upgrade there is no closing handshake to make, so the socket is simply
        // closed.
        if (!open_) return cut();
        // Whichever finishes first, the close handshake or the grace timer, cuts the socket; cut
        // cancels the timer, so an aborted wait must not cut again.
        ws_.async_close(ws::close_reason(static_cast<ws::close_code>(code), reason),
                        [self = this->shared_from_this()](error_code) { self->cut(); });
        closeTimer_.expires_after(kClosingGrace);
        closeTimer_.async_wait([self = this->shared_from_this()](error_code ec) {
            if (ec != net::error::operation_aborted) self->cut();
        });
    }

private:
    const core::WebSocketEndpoint& endpoint() const { return shared_.endpoint; }

    std::chrono::seconds handshakeTime() const {
        // At least one second, even when the endpoint asks for zero or less; this limit covers
        // connect plus TLS and, separately, the upgrade.
        return std::chrono::seconds{std::max<std::int64_t>(endpoint().handshakeSeconds, 1)};
    }

    void resolved(const error_code& ec, const tcp::resolver::results_type& found) {
        if (ended_) return;
        if (ec) return end(WebSocketStatus::unreachable, sentence("could not find " + shared_.target.host, ec));
        auto& lowest = beast::get_lowest_layer(ws_);
        // This expiry on the TCP layer bounds both the connect and the TLS handshake, since it is
        // only lifted in upgrade.
        lowest.expires_after(handshakeTime());
        lowest.async_connect(found, [self = this->shared_from_this()](error_code ec, const tcp::endpoint&) {
            self->connected(ec);
        });
    }

    void connected(const error_code& ec) {
        if (ended_) return;
        if (ec) {
            const std::string reason = sentence("could not connect to " + shared_.target.authority, ec);
            // A connect that ran past the expiry is a timeout; other errors are sorted by
            // unreachable.
            if (ec == beast::error::timeout) return end(WebSocketStatus::timeout, reason);
            return end(unreachable(ec) ? WebSocketStatus::unreachable : WebSocketStatus::failed, reason);
        }
        // Audio goes out in small messages, each as soon as it is heard.
        error_code ignored;
        // A failure to set TCP_NODELAY is ignored and the attempt goes on.
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Secure) {
            SSL* ssl = ws_.next_layer().native_handle();
            const Target& target = shared_.target;
            // Beast sets neither the server name nor the name check: without the check, any certificate
            // the store trusts would pass for any host.
            bool named = false;
            if (target.literal) {
                // An IP address is set as the required certificate name with no SNI, since SNI
                // carries only host names.
                named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), target.host.c_str()) == 1;
            } else {
                named = SSL_set_tlsext_host_name(ssl, target.host.c_str()) == 1 &&
                        SSL_set1_host(ssl, target.host.c_str()) == 1;
            }
            if (!named) return end(WebSocketStatus::untrusted, "the server's name could not be set for checking");
            ws_.next_layer().async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](error_code ec) {
                self->secured(ec);
            });
        } else {
            upgrade();
        }
    }

    void secured(const error_code& ec) {
        if (ended_) return;
        // A handshake that ran past the TCP expiry is a timeout; any other TLS failure is reported
        // as untrusted.
        if (ec == beast::error::timeout) return end(WebSocketStatus::timeout, "the TLS handshake took too long");
        if (ec) return end(WebSocketStatus::untrusted, sentence("the TLS handshake failed", ec));
        upgrade();
    }

    void upgrade() {
        // From here Beast's WebSocket timeouts govern instead of the TCP expiry.
        beast::get_lowest_layer(ws_).expires_never();
        ws::stream_base::timeout timeout;
        timeout.handshake_timeout = handshakeTime();
        if (endpoint().pingSeconds > 0) {
            // Beast pings after half the idle time and gives up after the whole of it without a word.
            timeout.idle_timeout = std::chrono::seconds{endpoint().pingSeconds * 2};
            timeout.keep_alive_pings = true;
        } else {
            timeout.idle_timeout = ws::stream_base::none();
            timeout.keep_alive_pings = false;
        }
        ws_.set_option(timeout);
        ws_.read_message_max(kLargestMessage);
        ws::permessage_deflate noCompression;
        // Compression is never offered, so each message goes out as given.
        noCompression.client_enable = false;
        ws_.set_option(noCompression);
        // Captures this rather than a shared pointer: the decorator lives inside ws_, which the
        // connection owns.
        ws_.set_option(ws::stream_base::decorator([this](ws::request_type& request) {
            request.set(beast::http::field::user_agent, std::string(core::userAgent()));
            if (!endpoint().subprotocol.empty())
                request.set(beast::http::field::sec_websocket_protocol, core::headerSafeValue(endpoint().subprotocol));
            // A later pair replaces an earlier one of the same name, whatever its letter case.
            for (const auto& [name, value] : endpoint().headers)
                request.set(core::headerSafeName(name), core::headerSafeValue(value));
        }));
        // The authority goes into the Host header as written in the address, and the path carries
        // its query.
        ws_.async_handshake(response_, shared_.target.authority, shared_.target.path,
                            [self = this->shared_from_this()](error_code ec) { self->upgraded(ec); });
    }

    void upgraded(const error_code& ec) {
        if (ended_) return;
        if (ec == beast::error::timeout) return end(WebSocketStatus::timeout, "the WebSocket handshake took too long");
        if (ec == ws::error::upgrade_declined) {
            // response_ still holds the refused answer, so its HTTP status can be read here.
            const unsigned status = response_.result_int();
            const std::string reason = "the handshake was answered with HTTP " + std::to_string(status);
            if (status == 401 || status == 403) return end(WebSocketStatus::unauthorised, reason);
            // 401 and 403 are unauthorised, other statuses of 400 and above refused, and anything
            // lower failed.
            return end(status >= 400 ? WebSocketStatus::refused : WebSocketStatus::failed, reason);
        }
        if (ec) return end(WebSocketStatus::failed, sentence("the WebSocket handshake failed", ec));
        // The handshake answer is no longer needed once the link is open.
        response_ = {};
        open_ = true;
        // Opened is reported before the first read and the first queued write begin.
        shared_.events.linkOpened(attempt_);
        read();
        write();
    }

    void read() {
        ws_.async_read(incoming_, [self = this->shared_from_this()](error_code ec, std::size_t) { self->arrived(ec); });
    }

    void arrived(const error_code& ec) {
        // Errors are still sorted after end, but end reports nothing once ended_ is set.
        if (ec) return readFailed(ec);
        // After close or end, incoming messages are dropped unreported while reading goes on until
        // the socket fails.
        if (!ended_) {
            const auto data = incoming_.cdata();
            const auto* bytes = static_cast<const std::uint8_t*>(data.data());
            if (ws_.got_text()) {
                // The views point into incoming_ and hold only during the callback, since it is
                // consumed right after.
                shared_.events.linkText(attempt_, {reinterpret_cast<const char*>(bytes), data.size()});
            } else {
                shared_.events.linkBinary(attempt_, {bytes, data.size()});
            }
        }
        // Emptied before each read so that every message starts at the front of the buffer.
        incoming_.consume(incoming_.size());
        read();
    }

    void readFailed(const error_code& ec) {
        if (ec == ws::error::closed) {
            // A close frame's reason, when one is given, becomes the reported text.
            const std::string said(ws_.reason().reason.c_str());
            return end(WebSocketStatus::dropped, said.empty() ? "the far end closed the connection" : said);
        }
        if (ec == beast::error::timeout) return end(WebSocketStatus::timeout, "the far end stopped answering pings");
        if (ec == ws::error::message_too_big)
            return end(WebSocketStatus::failed, "the far end sent a message larger than 16 MiB");
        if (goneAway(ec)) return end(WebSocketStatus::dropped, sentence("the connection went away", ec));
        end(WebSocketStatus::failed, sentence("the connection failed", ec));
    }

    void write() {
        if (writing_ || queue_.empty() || !open_ || ended_) return;
        writing_ = true;
        // The frame type is a setting of the stream, so it is set afresh before each write.
        ws_.binary(queue_.front().binary);
        ws_.async_write(net::buffer(queue_.front().bytes), [self = this->shared_from_this()](error_code ec, std::size_t) {
            self->written(ec);
        });
    }

    void written(const error_code& ec) {
        writing_ = false;
        // The front is the message just written; it is reported and removed whether or not the
        // write succeeded.
        if (!queue_.empty()) {
            giveUp(queue_.front().bytes.size());
            queue_.pop_front();
        }
        // A write error goes through the same sorting as a read error.
        if (ec) return readFailed(ec);
        write();
    }

    void end(WebSocketStatus status, std::string reason) {
        if (ended_) return;
        // Set before anything else, so every later completion and any second end return at once.
        ended_ = true;
        open_ = false;
        dropQueue();
        cut();
        shared_.events.linkEnded(attempt_, status, std::move(reason));
    }

    void dropQueue() {
        // The message being written stays until its write completes.
        while (queue_.size() > (writing_ ? 1u : 0u)) {
            giveUp(queue_.back().bytes.size());
            queue_.pop_back();
        }
    }

    void giveUp(std::size_t bytes) { shared_.events.linkWritten(bytes); }

    void cut() {
        // Cancelling makes a pending resolve or wait complete with operation_aborted; closing the
        // socket does the same to a pending connect, read or write.
        closeTimer_.cancel();
        resolver_.cancel();
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    Shared& shared_;
    // Passed with every event sent to the link.
    const std::uint64_t attempt_;
    tcp::resolver resolver_;
    ws::stream<Next> ws_;
    net::steady_timer closeTimer_;
    beast::flat_buffer incoming_;
    ws::response_type response_;
    std::deque<Outgoing> queue_;
    // open_ means upgraded and not yet ended; ended_ means nothing more is reported; closing_
    // means close was asked, so a second close and any later send are turned away.
    bool open_ = false;
    bool writing_ = false;
    bool ended_ = false;
    bool closing_ = false;
};

// The attempts, each instantiated in a file of its own.
std::shared_ptr<Link> openPlain(net::io_context& context, Shared& shared, std::uint64_t attempt);
std::shared_ptr<Link> openSecure(net::io_context& context, Shared& shared, std::uint64_t attempt);

}  // namespace kelvane::http::websocket::beast_connection
