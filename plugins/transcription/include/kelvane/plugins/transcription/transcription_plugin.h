#pragma once

#include <string>
#include <string_view>

#include "kelvane/container/manifest.h"
#include "kelvane/container/plugin.h"
#include "kelvane/core/ai/job.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/speech/transcript_store.h"

namespace kelvane::plugins::transcription {

// The plugin "transcription": declares the tables of recogniser providers, the job queue and transcripts,
// and hands the storage plugin's stores on as "transcription.transcripts", "transcription.providers" and
// "transcription.jobs". It holds no data and no thread; the stores belong to the storage plugin.
class TranscriptionPlugin final : public container::IPlugin {
public:
    TranscriptionPlugin() = default;
    ~TranscriptionPlugin() override;

    // Refuses without "storage.access", when a store is missing, or at the first offer the registry
    // refuses; the declaration is queued before any refusal but the first.
    bool initialize(container::PluginContext& context, std::string& error) override;

private:
    core::ITranscriptStore* transcripts_ = nullptr;
    core::IProviderStore* providers_ = nullptr;
    core::IJobStore* jobs_ = nullptr;
};

// "transcription", "Transcription", at the program's version; requires "mediastorage" (whose recordings its
// transcripts point at), suggests "taxonomy"; it has an interface.
container::Manifest transcriptionManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest transcriptionManifest(std::string_view versionText);

}  // namespace kelvane::plugins::transcription
