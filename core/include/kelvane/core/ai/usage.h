#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "kelvane/core/ai/job_kind.h"
#include "kelvane/core/ai/llm_request.h"

namespace kelvane::core {

// One priced call to a model or recogniser. Money is in millionths of `currency`.
struct UsageEntry {
    std::string id;
    std::chrono::system_clock::time_point at{};  // kept in whole seconds
    std::string providerId;
    std::string providerType;
    std::string model;
    JobKind kind = JobKind::generate;
    std::string jobId;
    std::string recordingId;
    std::int32_t promptTokens = 0;
    std::int32_t answerTokens = 0;
    std::int64_t costMicros = 0;
    std::string currency;  // empty when the provider has none
};

// Sums over usage entries. The cost adds every entry whatever its currency; `currency` is set only
// when the entries that name one all name the same.
struct UsageTotals {
    std::int32_t calls = 0;
    std::int64_t promptTokens = 0;
    std::int64_t answerTokens = 0;
    std::int64_t costMicros = 0;
    std::string currency;
};

// The cost of one chat answer in micro-units, prices per million tokens, a half micro-unit going up;
// 0 when neither price is above zero. A cost beyond the 64-bit range is held at its end.
std::int64_t costMicros(const LlmUsage& usage, std::int64_t inPriceMicros, std::int64_t outPriceMicros);

}  // namespace kelvane::core
