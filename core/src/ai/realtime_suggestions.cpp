#include "kelvane/core/ai/realtime_suggestions.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace kelvane::core {

// Turns live answers into one finished realtime artifact of moments shape, stored both as readable
// text and as a JSON list of moments.
std::optional<Artifact> asRealtimeSuggestions(const std::string& recordingId, const std::string& transcriptId,
                                              const std::vector<PromptedAnswer>& answers,
                                              const PromptTemplate& live) {
    // Returns nothing when there are no answers, and also, below, when every answer's text is
    // empty.
    if (answers.empty()) return std::nullopt;
    Artifact artifact;
    artifact.recordingId = recordingId;
    artifact.transcriptId = transcriptId;
    artifact.templateId = live.id;
    artifact.templateCode = live.code;
    artifact.templateName = live.name;
    artifact.templateVersion = live.version;
    artifact.kind = ArtifactKind::realtime;
    artifact.shape = AnswerShape::moments;
    artifact.status = ArtifactStatus::done;
    artifact.language = live.language;

    nlohmann::json moments = nlohmann::json::array();
    for (const auto& answer : answers) {
        if (answer.text.empty()) continue;
        if (!artifact.content.empty()) artifact.content += "\n\n";
        // Each moment reads "[atMs ms] text", with a blank line between moments, so an answer at
        // 1200 with text "Hi" becomes "[1200 ms] Hi".
        artifact.content += "[" + std::to_string(answer.atMs) + " ms] " + answer.text;
        moments.push_back(nlohmann::json{{"at_ms", answer.atMs}, {"text", answer.text}});
    }
    if (moments.empty()) return std::nullopt;

    // A streamed answer may be cut inside a character; the replacing handler keeps the JSON valid
    // where the strict one would throw.
    const nlohmann::json structured = {{"moments", std::move(moments)}};
    artifact.structured = structured.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The turn range comes from the first and last answers even when their text was empty and
    // skipped, so the answers are taken to be in order.
    artifact.turnFrom = answers.front().fromTurn;
    artifact.turnTo = answers.back().toTurn;
    // The artifact is made in one step, so request and completion share one timestamp.
    artifact.requestedAt = std::chrono::system_clock::now();
    artifact.completedAt = artifact.requestedAt;
    return artifact;
}

}  // namespace kelvane::core
