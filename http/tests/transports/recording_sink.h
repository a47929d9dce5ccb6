#pragma once

// A gRPC stream sink that records what it is told.

#include "kelvane/core/services/grpc_transport.h"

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


}  // namespace kelvane::http::testing
