#pragma once

// The parts of the prompter's sessions shared by its source files.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/app/prompter/prompter_sessions.h"
#include "kelvane/core/ai/realtime_session_log.h"
#include "kelvane/core/ai/realtime_suggestions.h"
#include "kelvane/core/speech/realtime_spend.h"
#include "kelvane/plugins/realtime/session.h"

namespace kelvane::ui {

inline constexpr char kPrompterSource[] = "realtime";

struct PrompterSessions::Engine {
    std::unique_ptr<plugins::realtime::Session> session;
    std::string listeningKey;
    // The conversation the record belongs to.
    std::string callUuid;
    std::string captureRecordingId;
    // The record: what was heard of this conversation across its sessions.
    std::vector<core::AsrTurn> turns;
    std::string transcriptId;
    std::string suggestionsId;
    std::uint64_t turnBase = 0;
    // What the running (or last) session ran with.
    core::PromptTemplate usedTemplate;
    core::ProviderConfig recogniser;
    std::optional<core::ProviderConfig> model;
    std::string seanceId;
    std::string currency;
    std::string intoLanguage;
    std::chrono::system_clock::time_point startedAt{};
};

struct PrompterSessions::Answers {
    std::mutex lock;
    std::vector<core::PromptedAnswer> list;
};

struct PrompterSessions::Choice {
    core::PromptTemplate prompt;
    core::ProviderConfig recogniser;
    std::optional<core::ProviderConfig> model;
    core::RealtimeSpendSettings spend;
    std::string currency;
    // This month's sums from the log; empty when they could not be read.
    std::optional<std::int64_t> recogniserEarlier;
    std::optional<std::int64_t> modelEarlier;
    // What of the ended sessions the log held when the sums were read.
    std::int64_t loggedRecogniser = 0;
    std::int64_t loggedModel = 0;
};

struct PrompterSessions::Filing {
    bool file = false;  // the results go against the recording; else only the log row is written
    std::vector<core::AsrTurn> turns;
    std::vector<core::PromptedAnswer> answers;
    std::string callUuid;
    std::string captureRecordingId;
    core::PromptTemplate prompt;
    std::string recogniserId;
    std::string recogniserType;
    std::string recogniserModel;
    std::string transcriptId;
    std::string suggestionsId;
    core::RealtimeSessionRecord row;
};

}  // namespace kelvane::ui
