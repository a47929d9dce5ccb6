#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/ai/llm_request.h"

namespace kelvane::core {

// How one service family and model want a request phrased.
struct LlmDialect {
    std::string answerLimitField;  // the parameter carrying the answer limit; empty sends none
    bool familyFlag = true;        // set per family by the table; nothing reads it
    bool sendsTemperature = true;
    double temperatureCeiling = 2.0;
    JsonAsk jsonAsk = JsonAsk::words;
    Thinking thinking = Thinking::asTheModelLikes;
};

// The first row of the built-in table that matches the family exactly and the model lower-cased,
// or the fallback.
LlmDialect dialectFor(std::string_view family, std::string_view model);
// The same, adjusted by the stored dialect parameters among `params` (the first pair of each name).
LlmDialect dialectFor(std::string_view family, std::string_view model,
                      const std::vector<std::pair<std::string, std::string>>& params);

// The four parameter names reserved for the dialect, which are never sent to a service.
bool isDialectName(std::string_view name);

// The corrections a refusal calls for: answer limit, temperature, JSON, thinking, in that order. Only
// the fixed names and values are ever given; nothing of the refusal's text is copied into them.
std::vector<std::pair<std::string, std::string>> correctionsFor(std::string_view refusal, const LlmDialect& dialect);

// Asks through `ask` (which must hold a function) up to three times, applying the corrections of each
// refusal to a copy of the endpoint; a passing answer carries the corrections in `learned`.
LlmAnswer askLearning(const std::function<LlmAnswer(const LlmEndpoint&)>& ask, std::string_view family,
                      const LlmEndpoint& endpoint);

}  // namespace kelvane::core
