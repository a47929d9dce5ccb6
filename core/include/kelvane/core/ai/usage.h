#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "kelvane/core/ai/job_kind.h"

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

}  // namespace kelvane::core
