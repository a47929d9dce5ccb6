#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/ai/job_runner.h"
#include "kelvane/core/ai/provider_config.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/transcriber.h"
#include "kelvane/core/speech/transcript.h"

namespace kelvane::core {

class IRecordingStore;
class ITranscriptStore;
class IProviderStore;

// The seconds a recogniser request may take: the configured value when above 0, else four times the
// audio's whole seconds, within 1200 and 14400.
std::int64_t asrTimeoutFor(std::int64_t durationMs, std::int64_t configuredSeconds);

// Whole seconds as the log lines write durations: "2m5s", "0m40s"; below 0 as 0.
std::string minutesAndSeconds(std::int64_t seconds);

// Turns stored recordings into stored transcripts as persistent "transcribe" jobs: `transcribe` only
// queues one; a worker of the job runner claims it and runs `run`, which reads the recording and the
// provider again, has a Transcriber make the transcript, stores it with the recognisers' own answers
// in a file beside the recording, and reports the outcome to the runner, which decides about retries.
class TranscriptionService {
public:
    using ProviderMaker = std::function<std::shared_ptr<IAsrProvider>(const ProviderConfig&)>;
    using SecretLookup = std::function<std::string(const std::string& providerId)>;
    using Watcher = std::function<void(const Transcript&)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    struct Settings {
        bool automatic = false;  // `observe` queues every finished recording
        std::string language;    // the settings group's preference; jobs carry their own
    };

    // The stores and the runner are borrowed and must outlive the service. An empty clock is the wall
    // clock. Made off.
    TranscriptionService(IRecordingStore& recordings, ITranscriptStore& transcripts, IProviderStore& providers,
                         JobRunner& runner, std::filesystem::path recordingsDirectory, WallClock clock);

    // Installed while the system is wired, replaced only between jobs; each replaces the earlier one.
    void setProviderMaker(ProviderMaker maker) { maker_ = std::move(maker); }
    void setSecretLookup(SecretLookup lookup) { secretLookup_ = std::move(lookup); }
    void setPreparer(Transcriber::Preparer preparer) { preparer_ = std::move(preparer); }
    void setSpeechFinder(Transcriber::SpeechFinder finder) { finder_ = std::move(finder); }
    // Told of every saved transcript, on the worker thread that saved it.
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }
    void setSettings(Settings settings) { settings_ = std::move(settings); }

    // Registers the "transcribe" handler with the runner; once, after the hooks are installed.
    void attach();
    // Switches the service on or off; any thread.
    void arm(bool on);

    // Queues a transcription; an empty provider id takes the default recogniser. Missing while off, and
    // for a recording that is deleted, has no file or is still being written.
    StoreStatus transcribe(const std::string& recordingId, const std::string& providerId,
                           const std::string& language, std::int32_t priority, const std::string& automationId);
    // Queues a finished recording when `automatic` is on; a failure is only logged.
    void observe(const Recording& recording);

    // The handler of one claimed job; every failure is a value in the outcome.
    JobOutcome run(const Job& job, const JobRunner::CancelPredicate& cancelled);

private:
    bool armed() const { return armed_.load(); }
    AsrSubject subjectFor(const Recording& recording) const;
    // The raw file's path relative to the recordings directory, or empty when nothing was kept.
    std::string keepRaw(const Recording& recording, const Transcript& transcript,
                        const std::vector<Transcriber::Outcome::Kept>& kept) const;
    void announce(const Transcript& transcript) const;

    IRecordingStore& recordings_;
    ITranscriptStore& transcripts_;
    IProviderStore& providers_;
    JobRunner& runner_;
    const std::filesystem::path directory_;
    const WallClock clock_;
    std::atomic<bool> armed_{false};
    Settings settings_;
    ProviderMaker maker_;
    SecretLookup secretLookup_;
    Transcriber::Preparer preparer_;
    Transcriber::SpeechFinder finder_;
    Watcher watcher_;
};

}  // namespace kelvane::core
