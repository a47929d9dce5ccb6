#include "kelvane/plugins/transcription/transcription_plugin.h"

#include "kelvane/plugins/storage/storage_access.h"
#include "kelvane/plugins/transcription/collections.h"

namespace kelvane::plugins::transcription {
namespace {

constexpr container::Version kServiceVersion{1, 0, 0};

}  // namespace

TranscriptionPlugin::~TranscriptionPlugin() = default;

bool TranscriptionPlugin::initialize(container::PluginContext& context, std::string& error) {
    auto* access = context.find<storage::IStorageAccess>("storage.access", {});
    if (!access) {
        error = "the storage service is not there";
        return false;
    }
    // Queued to the storage thread behind the recordings' declaration, which the start order put first.
    access->declareCollections(std::string(kCollectionOwner), kCollectionVersion,
                               std::string(collectionsDdl()));

    auto* transcripts = access->transcripts();
    auto* providers = access->providers();
    auto* jobs = access->jobs();
    if (!transcripts || !providers || !jobs) {
        error = "the store offers no transcript, provider or job repository";
        return false;
    }
    transcripts_ = transcripts;
    providers_ = providers;
    jobs_ = jobs;

    // The first refused offer ends the sequence; the container withdraws what was offered before it.
    if (!context.offer("transcription.transcripts", kServiceVersion, transcripts_) ||
        !context.offer("transcription.providers", kServiceVersion, providers_) ||
        !context.offer("transcription.jobs", kServiceVersion, jobs_)) {
        error = "something else already offers one of the transcription services";
        return false;
    }
    return true;
}

}  // namespace kelvane::plugins::transcription
