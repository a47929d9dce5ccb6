#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "kelvane/core/services/api_records.h"

namespace kelvane::http {

// The local API's HTTP server: 127.0.0.1 only, GET (and HEAD), POST, PUT and DELETE on every path, each
// request handed to one handler. Bodies over 1 MiB are answered 413 without reaching it; a handler that
// throws gives 500. The handler runs on the library's request threads, several at once. start, stop and
// the destructor belong to one owning thread; running and port may be read from any.
class HttplibServer {
public:
    using Handler = std::function<core::ApiResponse(const core::ApiRequest&)>;

    static constexpr std::uint64_t kLargestBody = 1048576;

    explicit HttplibServer(Handler handler);
    ~HttplibServer();
    HttplibServer(const HttplibServer&) = delete;
    HttplibServer& operator=(const HttplibServer&) = delete;

    // Stops whatever runs, then serves on the port (0: any free one). False, with a warning, when the
    // port cannot be had.
    bool start(std::uint16_t port);
    // Closes the listening socket and waits for the server to wind down; nothing when not started.
    void stop();
    bool running() const;
    // The port served; 0 when not serving.
    std::uint16_t port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kelvane::http
