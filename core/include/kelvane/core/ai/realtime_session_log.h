#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// One ended live prompter session, as its log keeps it: what it listened with, for how long, and what it
// cost. The month's sums are what the prompter's monthly ceilings are checked against.
struct RealtimeSessionRecord {
    std::string id;  // made when empty
    std::string seanceId;
    std::string recordingId;
    std::string transcriptId;
    std::string templateId;
    std::string templateCode;
    RealtimeMode mode = RealtimeMode::subtitles;
    std::string asrProviderId;
    std::string asrProviderType;
    std::string providerId;  // the language model's, empty without one
    std::string model;
    std::string language;
    std::string intoLanguage;
    TurnPolicy turnPolicy = TurnPolicy::provider;
    std::chrono::system_clock::time_point startedAt;
    std::chrono::system_clock::time_point endedAt;
    std::int64_t listenedMs = 0;
    std::int64_t lostMs = 0;
    std::int64_t turns = 0;
    std::int64_t asked = 0;
    std::int64_t recogniserMicros = 0;
    std::int64_t modelMicros = 0;
    std::string currency;
    std::string status = "ended";
    std::string error;
};

struct RealtimeSpend {
    std::int64_t recogniserMicros = 0;
    std::int64_t modelMicros = 0;
};

class IRealtimeSessionLog {
public:
    virtual ~IRealtimeSessionLog() = default;
    // Adds the session, giving an empty id a UUID (written back).
    virtual StoreStatus addRealtimeSession(RealtimeSessionRecord& record) = 0;
    // The spend of the sessions started at or after `since`.
    virtual StoreStatus realtimeSpendSince(std::chrono::system_clock::time_point since, RealtimeSpend& spend) = 0;
};

}  // namespace kelvane::core
