#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/websocket.h"

namespace kelvane::http {

// The WebSocket recogniser of a configured type name (exact case) over the factory, which must outlive it;
// empty for any other name, "yandex" among them (makeYandexStreaming makes that one over gRPC).
std::unique_ptr<core::IStreamingAsr> makeStreamingAsr(std::string_view type, core::IWebSocketFactory& factory);
// The type names makeStreamingAsr knows, in table order; one list for the life of the process.
const std::vector<std::string>& streamingAsrTypes();
// Whether a type can stream at all, by the core's catalogue: "yandex" too.
bool canStream(std::string_view type);

}  // namespace kelvane::http
