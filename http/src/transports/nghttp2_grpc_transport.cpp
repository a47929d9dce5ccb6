/*
 * Opens each gRPC stream as a grpc::Stream bound to the call and sink, and reports the linked
 * nghttp2 library's version, or an empty string when it gives none.
 */
#include "kelvane/http/transports/nghttp2_grpc_transport.h"

#include "transports/grpc_stream.h"

#include <nghttp2/nghttp2.h>

namespace kelvane::http {

std::unique_ptr<core::IGrpcStream> Nghttp2GrpcTransport::open(const Call& call, core::IGrpcStreamSink& sink) {
    return std::make_unique<grpc::Stream>(call, sink);
}

std::string Nghttp2GrpcTransport::libraryVersion() const {
    const nghttp2_info* info = nghttp2_version(0);
    return info != nullptr && info->version_str != nullptr ? info->version_str : "";
}

}  // namespace kelvane::http
