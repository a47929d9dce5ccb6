#pragma once

// What the gRPC transport tests share: a sink that records what it is told, a free port, and outside
// servers started for a test.

#include "kelvane/core/services/grpc_transport.h"

#include <sys/types.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kelvane::http::testing {

class RecordingSink final : public core::IGrpcStreamSink {
public:
    void opened() override;
    void message(std::string_view body) override;
    void closed(int code, std::string_view message) override;

    // Each waits up to ten seconds.
    bool waitOpened();
    bool waitClosed();

    int openedCount();
    int closedCount();
    int code();
    std::string sentence();
    std::vector<std::string> messages();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int opened_ = 0;
    int closed_ = 0;
    int code_ = -1;
    std::string sentence_;
    std::vector<std::string> messages_;
};

// A port on 127.0.0.1 that nothing listens on (it was free a moment ago).
int freePort();

// An outside server: started with an argument vector, stopped with SIGTERM when destroyed.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    // Waits up to ten seconds for a connection to the port on 127.0.0.1 to succeed.
    bool waitListening(int port);

private:
    pid_t pid_ = -1;
};

}  // namespace kelvane::http::testing
