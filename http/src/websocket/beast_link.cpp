// The link's thread and its attempts' shared parts; the attempts themselves are beast_plain_connection.cpp
// and beast_secure_connection.cpp.
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/address.hpp>

#include <thread>

#include "kelvane/http/transports/machine_trust.h"
#include "kelvane/http/transports/split_url.h"
#include "websocket/beast_connection.h"

namespace kelvane::http::websocket {
namespace beast_connection {

Target targetOf(const std::string& url) {
    Target target;
    target.secure = url.starts_with("wss:");
    const SplitUrl parts = split((target.secure ? "https" : "http") + url.substr(target.secure ? 3 : 2));
    if (!parts.ok) return target;
    target.authority = parts.base.substr(parts.base.find("://") + 3);
    target.path = parts.path;
    target.port = target.secure ? "443" : "80";
    std::string_view host = parts.host;
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    target.host = std::string(host);
    const std::string_view afterHost = std::string_view(target.authority).substr(parts.host.size());
    if (afterHost.starts_with(':') && afterHost.size() > 1) target.port = std::string(afterHost.substr(1));
    error_code ec;
    net::ip::make_address(target.host, ec);
    target.literal = !ec;
    target.ok = !target.host.empty();
    return target;
}

std::string sentence(std::string_view opening, const error_code& ec) {
    std::string text = ec.message();
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || !(text[1] >= 'A' && text[1] <= 'Z')))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return std::string(opening) + ": " + text;
}

bool unreachable(const error_code& ec) {
    return ec == net::error::connection_refused || ec == net::error::host_unreachable ||
           ec == net::error::network_unreachable || ec == net::error::host_not_found ||
           ec == net::error::host_not_found_try_again || ec == net::error::no_data;
}

bool goneAway(const error_code& ec) {
    return ec == net::error::eof || ec == net::error::connection_reset || ec == net::error::broken_pipe ||
           ec == net::error::connection_aborted || ec == ssl::error::stream_truncated ||
           ec == beast::http::error::end_of_stream;
}

Shared::Shared(const core::WebSocketEndpoint& endpoint, ILinkEvents& events)
    : endpoint(endpoint), events(events), target(targetOf(endpoint.url)) {}

ssl::context& Shared::tls() {
    if (!context) {
        context.emplace(ssl::context::tls_client);
        context->set_verify_mode(ssl::verify_peer);
        const std::string pem = trustStoreForWebSockets();
        error_code ignored;
        if (pem == "SYSTEM") {
            context->set_default_verify_paths(ignored);
        } else {
            context->add_certificate_authority(net::buffer(pem), ignored);
        }
    }
    return *context;
}

}  // namespace beast_connection

using namespace beast_connection;

struct LinkRunner::Io {
    Io(const core::WebSocketEndpoint& endpoint, ILinkEvents& events)
        : work(net::make_work_guard(context)), shared(endpoint, events) {}

    net::io_context context{1};  // one thread runs it
    net::executor_work_guard<net::io_context::executor_type> work;
    Shared shared;
    std::shared_ptr<Link> current;  // touched on the I/O thread only
    std::thread thread;
};

LinkRunner::LinkRunner(const core::WebSocketEndpoint& endpoint, ILinkEvents& events)
    : io_(std::make_unique<Io>(endpoint, events)) {
    io_->thread = std::thread([io = io_.get()] { io->context.run(); });
}

LinkRunner::~LinkRunner() {
    net::post(io_->context, [io = io_.get()] {
        if (io->current) io->current->close(1000, "");
        io->current.reset();
    });
    io_->work.reset();
    io_->thread.join();
}

void LinkRunner::begin(std::uint64_t attempt) {
    net::post(io_->context, [io = io_.get(), attempt] {
        if (io->current) io->current->close(1000, "");
        if (io->shared.target.secure) {
            io->current = openSecure(io->context, io->shared, attempt);
        } else {
            io->current = openPlain(io->context, io->shared, attempt);
        }
        io->current->start();
    });
}

void LinkRunner::send(std::string message, bool binary) {
    // Dispatched, not posted: a message sent from the link's own thread (an opening message sent as the
    // socket opens) is queued at once, so audio posted meanwhile from another thread cannot overtake it.
    net::dispatch(io_->context, [io = io_.get(), message = Outgoing{std::move(message), binary}]() mutable {
        if (io->current) {
            io->current->send(std::move(message));
        } else {
            io->shared.events.linkWritten(message.bytes.size());
        }
    });
}

void LinkRunner::close(std::uint16_t code, std::string reason) {
    net::post(io_->context, [io = io_.get(), code, reason = std::move(reason)] {
        if (io->current) io->current->close(code, reason);
    });
}

}  // namespace kelvane::http::websocket
