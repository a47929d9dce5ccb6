#pragma once

#include <memory>

#include "kelvane/core/services/grpc_transport.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::http {

// "yandex": SpeechKit's live recognition, one bidirectional gRPC call per session over the transport, which
// must outlive the recogniser and its sessions. The endpoint's "auth" setting "iam" sends the secret as a
// "Bearer " identity token, anything else as an "Api-Key "; "folder_id" goes as "x-folder-id".
std::unique_ptr<core::IStreamingAsr> makeYandexStreaming(core::IGrpcTransport& transport);

}  // namespace kelvane::http
