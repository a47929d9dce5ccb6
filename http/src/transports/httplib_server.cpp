#include "kelvane/http/transports/httplib_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::http {
namespace {

using core::ApiRequest;
using core::ApiResponse;
using core::Logger;
using core::LogLevel;

constexpr std::string_view kHttplibServerSource = "api";
constexpr std::string_view kHost = "127.0.0.1";
constexpr auto kLongestStartWait = std::chrono::seconds(5);
constexpr const char* kFailedBody = R"({"error":"the phone could not answer this request"})";

bool oneLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

ApiRequest requestOf(const httplib::Request& req, std::string body) {
    ApiRequest request;
    request.method = req.method;
    request.path = req.path;
    const auto question = req.target.find('?');
    if (question != std::string::npos) request.query = req.target.substr(question + 1);
    request.body = std::move(body);
    for (const auto& [name, value] : req.headers) request.headers.emplace_back(name, value);
    return request;
}

// Keeps the ranges that reach into a body of `size` bytes, their ends cut to its last byte; false when
// none does. The library would otherwise promise bytes past the end in a 206 and then break off.
bool fitRanges(httplib::Ranges& ranges, std::uint64_t size) {
    const auto last = static_cast<ssize_t>(size) - 1;
    httplib::Ranges fitting;
    for (auto [first, end] : ranges) {
        if (first < 0) {
            // A suffix: the last `end` bytes.
            if (end > 0 && size > 0) fitting.emplace_back(first, end);
            continue;
        }
        if (first > last) continue;
        if (end < 0 || end > last) end = last;
        fitting.emplace_back(first, end);
    }
    ranges = std::move(fitting);
    return !ranges.empty();
}

void apply(ApiResponse answer, const httplib::Request& req, httplib::Response& res) {
    bool streamed = static_cast<bool>(answer.stream);
    auto& ranges = const_cast<httplib::Request&>(req).ranges;
    if (!streamed) {
        // The library would cut a whole answer to a requested range and keep its status.
        ranges.clear();
    } else if (answer.status == 200 && !ranges.empty() && !fitRanges(ranges, answer.streamSize)) {
        ranges.clear();
        streamed = false;
        answer.status = 416;
        answer.headers.emplace_back("Content-Range", "bytes */" + std::to_string(answer.streamSize));
        answer.contentType.clear();
        answer.body.clear();
    }
    // With a stream and 200, the library says 200 or 206 itself, by the range it serves.
    if (!streamed || answer.status != 200) res.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        if (!oneLine(name) || !oneLine(value)) continue;
        // Content-Type comes from `contentType` alone: two of them would leave the type to the reader.
        if (::strcasecmp(name.c_str(), "Content-Type") == 0) continue;
        res.headers.emplace(name, value);
    }
    if (streamed && answer.streamSize > 0) {
        res.set_content_provider(answer.streamSize, answer.contentType,
                                 [stream = std::move(answer.stream)](std::size_t offset, std::size_t length,
                                                                     httplib::DataSink& sink) {
                                     std::string slice;
                                     if (!stream(offset, length, slice)) return false;
                                     return sink.write(slice.data(), slice.size());
                                 });
    } else if (streamed) {
        res.set_content("", answer.contentType);
    } else if (answer.contentType.empty()) {
        res.body = std::move(answer.body);
    } else {
        res.set_content(std::move(answer.body), answer.contentType);
    }
}

}  // namespace

struct HttplibServer::Impl {
    Handler handler;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::atomic<bool> loopEnded{false};
    std::atomic<std::uint16_t> port{0};

    // Reads the body under the size limit first. The library limits only a body of announced length, so a
    // chunked or compressed one is counted here as it arrives. A multipart body stays with the library,
    // which keeps it out of the request's body, but counts all the same.
    void answerWithBody(const httplib::Request& req, httplib::Response& res,
                        const httplib::ContentReader& reader) {
        // A request with neither length nor chunks has no body (RFC 9112, 6.3). The library would read a POST
        // or PUT like that until the connection closes, so `curl -X POST` waited for its time-out and got 400.
        if (!req.has_header("Content-Length") && !req.has_header("Transfer-Encoding")) {
            answer(req, res, {});
            return;
        }
        std::string body;
        std::uint64_t received = 0;
        bool tooLarge = false;
        const auto within = [&](std::size_t length) {
            received += length;
            tooLarge = received > kLargestBody;
            return !tooLarge;
        };
        const bool read = req.is_multipart_form_data()
                              ? reader([](const httplib::MultipartFormData&) { return true; },
                                       [&](const char*, std::size_t length) { return within(length); })
                              : reader([&](const char* data, std::size_t length) {
                                    if (!within(length)) return false;
                                    body.append(data, length);
                                    return true;
                                });
        if (tooLarge || res.status == 413) {
            res.status = 413;
            // What is left of the body is never read, so the connection cannot carry another request.
            res.set_header("Connection", "close");
            return;
        }
        if (!read) {
            if (res.status == -1) res.status = 400;
            return;
        }
        answer(req, res, std::move(body));
    }

    void answer(const httplib::Request& req, httplib::Response& res, std::string body) {
        ApiResponse response;
        try {
            response = handler(requestOf(req, std::move(body)));
        } catch (const std::exception& e) {
            failed(res, e.what());
            return;
        } catch (...) {
            failed(res, "not a standard exception");
            return;
        }
        apply(std::move(response), req, res);
    }

    // The exception's text stays in the log: it may say more than a caller should read.
    static void failed(httplib::Response& res, std::string_view what) {
        Logger::instance().log(
            LogLevel::error, kHttplibServerSource,
            "a request handler failed: " + std::string(what) + "; the caller was told 500");
        res.status = 500;
        res.set_content(kFailedBody, "application/json");
    }
};

HttplibServer::HttplibServer(Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
}

HttplibServer::~HttplibServer() {
    stop();
}

bool HttplibServer::start(std::uint16_t port) {
    stop();
    auto server = std::make_unique<httplib::Server>();
    Impl* impl = impl_.get();
    // HEAD comes through the GET route; the library leaves a GET's body unread.
    server->Get(".*",
                [impl](const httplib::Request& req, httplib::Response& res) { impl->answer(req, res, {}); });
    const auto withBody = [impl](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
        impl->answerWithBody(req, res, reader);
    };
    server->Post(".*", withBody);
    server->Put(".*", withBody);
    server->Delete(".*", withBody);
    server->set_payload_max_length(kLargestBody);
    server->set_tcp_nodelay(true);
    // The library's default SO_REUSEPORT would let another program share the port and read requests.
    // SO_REUSEADDR alone still refuses a second listener, and lets a restart bind at once.
    server->set_socket_options([](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    });

    const std::string host(kHost);
    int bound = port == 0 ? server->bind_to_any_port(host) : (server->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        Logger::instance().log(LogLevel::warning, kHttplibServerSource,
                               "port " + std::to_string(port) + " is taken; the local API is not running");
        return false;
    }
    impl_->server = std::move(server);
    impl_->port = static_cast<std::uint16_t>(bound);
    impl_->loopEnded = false;
    impl_->listener = std::thread([impl = impl_.get()] {
        impl->server->listen_after_bind();
        impl->loopEnded = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + kLongestStartWait;
    while (!impl_->server->is_running() && !impl_->loopEnded && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Logger::instance().log(LogLevel::info, kHttplibServerSource, "listening on 127.0.0.1:" + std::to_string(bound));
    return true;
}

void HttplibServer::stop() {
    if (!impl_->listener.joinable()) return;
    // The library closes its socket only once its loop runs, and only once.
    while (!impl_->loopEnded) {
        if (impl_->server->is_running()) {
            impl_->server->stop();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    impl_->listener.join();
    impl_->server.reset();
    impl_->port = 0;
}

bool HttplibServer::running() const {
    return impl_->port != 0;
}

std::uint16_t HttplibServer::port() const {
    return impl_->port;
}

}  // namespace kelvane::http
