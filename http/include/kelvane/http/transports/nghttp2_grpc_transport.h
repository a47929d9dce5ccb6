#pragma once

#include "kelvane/core/services/grpc_transport.h"

namespace kelvane::http {

// Bidirectional-streaming gRPC calls over HTTP/2 on TLS, each stream with its own connection and I/O
// thread, and no gRPC library. Holds no state: one instance opens any number of streams.
class Nghttp2GrpcTransport final : public core::IGrpcTransport {
public:
    std::unique_ptr<core::IGrpcStream> open(const Call& call, core::IGrpcStreamSink& sink) override;
    std::string libraryVersion() const override;
};

}  // namespace kelvane::http
