#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/stored_lists.h"

namespace kelvane::core {

enum class LlmRole { system = 0, user = 1, assistant = 2 };

// "system", "user", "assistant"; "user" for a value out of range.
std::string_view toString(LlmRole role);
// Exactly the lower-case texts; nothing for anything else.
std::optional<LlmRole> parseLlmRole(std::string_view text);

struct LlmMessage {
    LlmRole role = LlmRole::user;
    std::string text;
};

// The outcome of one chat request. `refused` is a request the service rejected for one of its
// parameters, which dialect learning may correct; `tooLarge` also stands for an answer cut off by its limit.
enum class LlmStatus {
    ok = 0,
    unauthorised = 1,
    rateLimited = 2,
    tooLarge = 3,
    unreachable = 4,
    refused = 5,
    unsupported = 6,
    malformed = 7,
    cancelled = 8,
    failed = 9,
};

// "ok", "unauthorised", "rate-limited", … "failed"; "failed" for a value out of range.
std::string_view toString(LlmStatus status);
// True for rate-limited, unreachable and failed only.
bool worthRetrying(LlmStatus status);

// How to reach one chat model; built from a provider configuration for each job.
struct LlmEndpoint {
    std::string address;  // a provider refuses to ask without one
    std::string model;
    std::string region;
    Parameters params;   // knob values, extra request parameters and the stored dialect parameters
    std::string secret;  // the access token; never logged, never put into a request body
    std::int64_t timeoutSeconds = 120;
};

struct LlmOptions {
    std::int32_t maxTokens = 0;  // 0 or less leaves the answer limit to the provider
    bool wantsJson = false;
    std::string prefill;  // the start of the assistant's answer, where the dialect asks for JSON so
};

struct LlmUsage {
    std::int32_t inputTokens = 0;
    std::int32_t outputTokens = 0;
};

// One answer. `request` and `response` are the bodies as sent and received, never a header.
struct LlmAnswer {
    LlmStatus status = LlmStatus::failed;
    std::string text;
    std::string error;  // a lower-case sentence; for a refusal, the service's own text
    LlmUsage usage;
    std::string model;  // the model the service says answered; empty when it did not say
    std::string response;
    std::string request;
    Parameters learned;  // dialect corrections that made the request pass
};

struct LlmCapabilities {
    std::int32_t contextTokens = 8192;
    std::int32_t outputTokens = 4096;
    bool jsonMode = false;  // the service can be told to answer in JSON
    bool prefill = false;   // the service accepts the start of the assistant's answer
    std::int32_t concurrency = 2;
};

struct LlmProbe {
    bool ok = false;  // the service answered
    LlmStatus status = LlmStatus::failed;
    std::string error;
    std::vector<std::string> models;  // the names the service lists
    Parameters learned;
};

enum class JsonAsk { words = 0, responseFormat = 1, prefill = 2 };

// "words", "response_format", "prefill"; "words" for a value out of range.
std::string_view toString(JsonAsk ask);
// Exactly the texts; `fallback` for anything else, the empty text included.
JsonAsk parseJsonAsk(std::string_view text, JsonAsk fallback);

enum class Thinking { asTheModelLikes = 0, off = 1, low = 2 };

// "as-the-model-likes", "off", "low"; "as-the-model-likes" for a value out of range.
std::string_view toString(Thinking thinking);
// Exactly the texts; `fallback` for anything else, the empty text included.
Thinking parseThinking(std::string_view text, Thinking fallback);

}  // namespace kelvane::core
