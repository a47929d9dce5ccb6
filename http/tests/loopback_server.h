#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "tls_certificates.h"

namespace kelvane::http::testing {

// A cpp-httplib server of the test's own on 127.0.0.1 and a free port, serving until destroyed.
class LoopbackServer {
public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    explicit LoopbackServer(const KeyPair& tls)
        : server_(std::make_unique<httplib::SSLServer>(tls.certificate.c_str(), tls.key.c_str())) {}
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return *server_; }

    // Starts listening; routes are added before.
    int start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port_;
    }
    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace kelvane::http::testing
