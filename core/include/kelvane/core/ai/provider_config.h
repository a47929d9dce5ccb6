#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/stored_lists.h"

namespace kelvane::core {

enum class ProviderKind { asr = 0, llm = 1 };

// "asr", "llm"; "asr" for a value out of range.
std::string_view toString(ProviderKind kind);
std::optional<ProviderKind> parseProviderKind(std::string_view text);

// One configured speech recogniser or chat model. Its token lives in the credential store under the
// provider's id; this record only says whether there is one.
struct ProviderConfig {
    std::string id;
    ProviderKind kind = ProviderKind::asr;
    std::string type;  // the service, which picks the adapter and its knobs
    std::string name;
    std::string endpoint;  // empty uses the type's own
    std::string model;
    std::string region;
    Parameters params;                // knob values a person changed, and extra service parameters
    std::int64_t inPriceMicros = 0;   // per million input tokens
    std::int64_t outPriceMicros = 0;  // per million output tokens
    std::string currency;
    std::int64_t readTimeoutSeconds = 0;  // 0 works it out from the recording's length
    bool hasSecret = false;
    bool enabled = true;
    bool isDefault = false;  // at most one per kind
    std::string realtimeEndpoint;
    std::string language;  // ISO 639-1; empty lets the recogniser decide
    std::string realtimeModel;
    std::int64_t realtimePriceMicros = 0;  // per minute of live audio
    bool isRealtimeDefault = false;        // at most one per kind
    std::vector<std::string> modelsSeen;
    std::chrono::system_clock::time_point createdAt{};
    std::chrono::system_clock::time_point updatedAt{};
};

}  // namespace kelvane::core
