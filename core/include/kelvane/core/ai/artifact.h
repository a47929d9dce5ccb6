#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/ai/taxonomy.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

enum class ArtifactStatus { queued = 0, running = 1, done = 2, failed = 3 };

// "queued", "running", "done", "failed"; "queued" for a value out of range.
std::string_view toString(ArtifactStatus status);
std::optional<ArtifactStatus> parseArtifactStatus(std::string_view text);

// One generated result attached to a recording.
struct Artifact {
    std::string id;
    std::string recordingId;
    std::string transcriptId;
    std::string templateId;
    std::string templateCode;
    std::string templateName;
    std::int32_t templateVersion = 1;
    std::string providerId;
    std::string providerType;
    std::string model;
    ArtifactKind kind = ArtifactKind::custom;
    AnswerShape shape = AnswerShape::plain;
    ArtifactStatus status = ArtifactStatus::queued;
    std::string content;
    std::string structured;
    std::string raw;
    std::string language;
    std::string question;
    std::int32_t turnFrom = -1;  // -1: no live-conversation turns
    std::int32_t turnTo = -1;
    std::int32_t parts = 1;
    std::chrono::system_clock::time_point requestedAt{};
    std::chrono::system_clock::time_point completedAt{};
    std::string error;
    std::int32_t promptTokens = 0;
    std::int32_t answerTokens = 0;
    std::int64_t costMicros = 0;
    std::string currency;
    std::string supersedes;  // the earlier artifact this one replaces
    bool superseded = false;
};

struct ArtifactQuery {
    std::string recordingId;  // empty: all recordings
    std::optional<ArtifactKind> kind;
    bool currentOnly = true;  // leave out superseded artifacts
};

// A dictionary code a model used although the dictionary lacks it.
struct CodeSuggestion {
    std::string id;
    TaxonomyKind kind = TaxonomyKind::category;
    std::string code;
    std::string recordingId;  // where it was last seen
    std::string artifactId;
    std::int32_t seen = 1;
    std::chrono::system_clock::time_point lastAt{};
};

class ITemplateStore {
public:
    virtual ~ITemplateStore() = default;
    // Every save raises the version.
    virtual StoreStatus save(PromptTemplate& prompt) = 0;
    virtual StoreStatus templates(std::vector<PromptTemplate>& into) = 0;
    // All or nothing; an id that names no template is no failure.
    virtual StoreStatus orderTemplates(
        const std::vector<std::pair<std::string, std::int32_t>>& positions) = 0;
    virtual StoreStatus prompt(const std::string& id, PromptTemplate& into) = 0;
    virtual StoreStatus removeTemplate(const std::string& id) = 0;
    virtual StoreStatus restoreShippedTemplates() = 0;
};

class IArtifactStore {
public:
    virtual ~IArtifactStore() = default;
    // Marks the artifact it supersedes in the same transaction.
    virtual StoreStatus save(Artifact& artifact) = 0;
    virtual StoreStatus artifacts(const ArtifactQuery& query, std::vector<Artifact>& into) = 0;
    virtual StoreStatus artifact(const std::string& id, Artifact& into) = 0;
    virtual StoreStatus removeArtifact(const std::string& id) = 0;
    virtual StoreStatus suggestCode(CodeSuggestion& suggestion) = 0;
    virtual StoreStatus suggestions(TaxonomyKind kind, std::vector<CodeSuggestion>& into) = 0;
    virtual StoreStatus forgetSuggestion(const std::string& code, TaxonomyKind kind) = 0;
};

}  // namespace kelvane::core
