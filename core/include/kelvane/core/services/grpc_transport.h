#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvane::core {

// Told what happens on one gRPC call. Called on the stream's own I/O thread, never with the stream's lock
// held, so it may write, half-close or ask whether the stream is alive.
class IGrpcStreamSink {
public:
    virtual ~IGrpcStreamSink() = default;
    // The server answered with its response headers; once, and never for an answer that ends with them.
    virtual void opened() = 0;
    // One complete received message, in order.
    virtual void message(std::string_view body) = 0;
    // The call ended: code 0 on success, else a gRPC status code and a sentence. At most once, and never
    // once the stream's destruction has begun.
    virtual void closed(int code, std::string_view message) = 0;
};

// One bidirectional-streaming call. Destroying it ends the call without telling the sink.
class IGrpcStream {
public:
    virtual ~IGrpcStream() = default;
    // Queues one message; false, with nothing queued, once the stream is closing, finished or half-closed.
    // Messages written before the connection is up go out once it is.
    virtual bool write(std::string_view body) = 0;
    // No more messages: the request side ends once the queue has gone out. A second call does nothing.
    virtual void writesDone() = 0;
    // Connected, and neither finished nor being destroyed.
    virtual bool alive() const = 0;
};

class IGrpcTransport {
public:
    struct Call {
        std::string address;  // "https://host[:port]"; any path is not used
        std::string path;     // the method, e.g. "/package.Service/Method"
        // Sent unchanged after the fixed request headers; names in lower case.
        std::vector<std::pair<std::string, std::string>> metadata;
        int deadlineSeconds = 20;  // not read by every transport
    };

    virtual ~IGrpcTransport() = default;
    // Starts the call and returns at once; every failure reaches the sink's `closed`. The sink must
    // outlive the stream.
    virtual std::unique_ptr<IGrpcStream> open(const Call& call, IGrpcStreamSink& sink) = 0;
    // The linked HTTP/2 library's version, empty when it gives none.
    virtual std::string libraryVersion() const = 0;
};

}  // namespace kelvane::core
