#pragma once

// One gRPC call over its own HTTP/2 connection, socket and I/O thread.

#include "kelvane/core/services/grpc_transport.h"
#include "transports/grpc_connection.h"

#include <nghttp2/nghttp2.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kelvane::http::grpc {

class Stream final : public core::IGrpcStream {
public:
    Stream(const core::IGrpcTransport::Call& call, core::IGrpcStreamSink& sink);
    ~Stream() override;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool write(std::string_view body) override;
    void writesDone() override;
    bool alive() const override;

private:
    void run();
    std::optional<Failure> connect();
    std::optional<Failure> openSession();
    void loop();
    // Hands the session's pending bytes to TLS; false when that failed.
    bool flush(bool recordFailures = true);
    void wake();
    void failNow(const Failure& failure);
    void record(int code, std::string sentence);
    void conclude();
    bool publishSocket(int fd);

    // nghttp2's callbacks, with the stream as user data.
    static int onHeader(nghttp2_session*, const nghttp2_frame* frame, const std::uint8_t* name, std::size_t nameLength,
                        const std::uint8_t* value, std::size_t valueLength, std::uint8_t flags, void* self);
    static int onFrame(nghttp2_session*, const nghttp2_frame* frame, void* self);
    static int onDataChunk(nghttp2_session*, std::uint8_t flags, std::int32_t streamId, const std::uint8_t* data,
                           std::size_t length, void* self);
    static int onStreamClose(nghttp2_session*, std::int32_t streamId, std::uint32_t errorCode, void* self);
    static ssize_t readBody(nghttp2_session*, std::int32_t streamId, std::uint8_t* buffer, std::size_t length,
                            std::uint32_t* dataFlags, nghttp2_data_source*, void* self);

    const core::IGrpcTransport::Call call_;
    core::IGrpcStreamSink& sink_;
    std::string host_;
    int socket_ = -1;  // guarded by mutex_ until connected, then only closed by the destructor
    int wakeup_ = -1;  // an eventfd that a queued message rings, so it need not wait for the poll's bound
    Tls tls_;
    nghttp2_session* session_ = nullptr;
    std::int32_t streamId_ = -1;
    std::string received_;

    // The answer, touched only on the I/O thread.
    int httpStatus_ = 0;
    std::optional<int> grpcStatus_;
    std::string grpcMessage_;
    std::string wrongContentType_;
    bool streamClosed_ = false;
    bool serverEnded_ = false;  // the server's END_STREAM came

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::size_t offset_ = 0;
    std::optional<Failure> recorded_;
    bool deferred_ = false;
    bool halfClosed_ = false;
    bool connected_ = false;
    bool ended_ = false;
    bool accepted_ = false;
    bool finished_ = false;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace kelvane::http::grpc
