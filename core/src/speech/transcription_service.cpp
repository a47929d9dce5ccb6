/*
 * Queues and runs transcription jobs. transcribe and observe post transcribe jobs to the JobRunner
 * after checking that the module is armed and the recording has audio, and attach registers run as
 * the runner's handler for those jobs. run checks the recording and provider again, builds a
 * Transcriber request from the recording (subjectFor), the provider's settings and the job's
 * parameters, and runs it. On success it keeps the provider's raw answers beside the recording
 * with keepRaw. The transcript is then saved, passed to the watcher and logged, and the job's
 * outcome reports done and cost, or an error and whether to retry.
 */
#include "kelvane/core/speech/transcription_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "asr_log.h"
#include "kelvane/core/ai/provider_store.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/core/speech/websocket.h"

namespace kelvane::core {

namespace {

using TranscriptionServiceOrdered = nlohmann::ordered_json;

// Bounds on the derived timeout, in seconds: 20 minutes and 4 hours.
constexpr std::int64_t kShortestTimeout = 1200;
constexpr std::int64_t kLongestTimeout = 14400;
constexpr std::string_view kRawFolder = "transcripts";
constexpr std::string_view kNotKept = "the provider's own answer could not be kept";

// The job's parameters: empty for no language, else {"language":"de"}.
std::string transcriptionServiceParamsFor(const std::string& language) {
    if (language.empty()) return {};
    // With the replace handler, invalid UTF-8 in the language is replaced instead of making the
    // dump throw.
    return nlohmann::json{{"language", language}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The language a job's parameters ask for; empty when they ask for none. A "language" that is not a
// string throws the JSON library's type error, which the runner reports as the job's failure.
std::string languageIn(const std::string& params) {
    if (params.empty()) return {};
    // Parsing without exceptions marks bad JSON as discarded, and that is read as no language.
    const auto document = nlohmann::json::parse(params, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return {};
    const auto member = document.find("language");
    if (member == document.end()) return {};
    return member->get<std::string>();
}

std::string durationText(std::int64_t milliseconds) {
    // Milliseconds are cut down to whole seconds, so 125999 ms prints as 2m5s.
    return minutesAndSeconds(milliseconds / 1000);
}

}  // namespace

// A configured timeout wins; otherwise four seconds per second of audio, clamped. 600 s of audio
// gives 2400 s, 60 s gives 1200 s, and 2 h gives 14400 s.
std::int64_t asrTimeoutFor(std::int64_t durationMs, std::int64_t configuredSeconds) {
    if (configuredSeconds > 0) return configuredSeconds;
    return std::clamp<std::int64_t>(4 * (durationMs / 1000), kShortestTimeout, kLongestTimeout);
}

std::string minutesAndSeconds(std::int64_t seconds) {
    // Negative inputs print as 0m0s, and minutes are not wrapped at the hour.
    seconds = std::max<std::int64_t>(seconds, 0);
    return std::to_string(seconds / 60) + "m" + std::to_string(seconds % 60) + "s";
}

// An empty clock is replaced by defaultWallClock.
TranscriptionService::TranscriptionService(IRecordingStore& recordings, ITranscriptStore& transcripts,
                                           IProviderStore& providers, JobRunner& runner,
                                           std::filesystem::path recordingsDirectory, WallClock clock)
    : recordings_(recordings),
      transcripts_(transcripts),
      providers_(providers),
      runner_(runner),
      directory_(std::move(recordingsDirectory)),
      clock_(clock ? std::move(clock) : defaultWallClock()) {}

void TranscriptionService::attach() {
    // The handler captures this, so the service must stay alive for as long as the runner can call
    // it.
    runner_.handle(JobKind::transcribe,
                   [this](const Job& job, const JobRunner::CancelPredicate& cancelled) { return run(job, cancelled); });
}

void TranscriptionService::arm(bool on) {
    // exchange returns the previous value, so only a real change is logged.
    if (armed_.exchange(on) == on) return;
    Logger::instance().log(LogLevel::info, "asr",
                           on ? "Transcription is on"
                              : "Transcription is off; nothing will be queued and nothing claimed will run");
}

StoreStatus TranscriptionService::transcribe(const std::string& recordingId, const std::string& providerId,
                                             const std::string& language, std::int32_t priority,
                                             const std::string& automationId) {
    // While off, the call reports missing, the same as for an absent recording.
    if (!armed()) return StoreStatus::missing;
    Recording recording;
    if (const StoreStatus read = recordings_.recording(recordingId, recording); read != StoreStatus::ok) return read;
    // Deleted recordings, recordings without a file and unfinished recordings cannot be queued.
    if (recording.isDeleted() || recording.file_path.empty() || recording.unfinished) return StoreStatus::missing;

    std::string provider = providerId;
    // An empty provider id means the default ASR provider; if that lookup fails, its status is
    // returned.
    if (provider.empty()) {
        ProviderConfig config;
        if (const StoreStatus found = providers_.defaultProvider(ProviderKind::asr, config); found != StoreStatus::ok)
            return found;
        provider = config.id;
    }

    Job job;
    job.kind = JobKind::transcribe;
    job.recordingId = recordingId;
    job.providerId = provider;
    job.priority = priority;
    job.automationId = automationId;
    // With no language the parameters stay empty, and run then falls back to the provider's own
    // language.
    job.params = transcriptionServiceParamsFor(language);
    return runner_.post(job);
}

void TranscriptionService::observe(const Recording& recording) {
    // Automatic queuing runs only when settings_.automatic is on; a failure to queue is logged,
    // not returned.
    if (!settings_.automatic || recording.id.empty() || recording.isDeleted() || recording.file_path.empty()) return;
    ProviderConfig provider;
    if (providers_.defaultProvider(ProviderKind::asr, provider) != StoreStatus::ok) return;
    // The default provider's id is passed explicitly, and transcribe applies its own checks on
    // top.
    const StoreStatus queued = transcribe(recording.id, provider.id, {}, 0, {});
    if (queued == StoreStatus::ok) return;
    asr_log::line(LogLevel::warning, "a recording could not be queued for transcription",
                  {{"recording", recording.id}, {"status", toString(queued)}});
}

JobOutcome TranscriptionService::run(const Job& job, const JobRunner::CancelPredicate& cancelled) {
    JobOutcome outcome;
    // fail sets the error and returns a copy of outcome, keeping any retry flag set before it.
    const auto fail = [&](std::string error) {
        outcome.error = std::move(error);
        return outcome;
    };
    // The flag is checked again here because the module may have been switched off after the job
    // was queued.
    if (!armed()) return fail("the transcription module is off");
    Recording recording;
    if (recordings_.recording(job.recordingId, recording) != StoreStatus::ok)
        return fail("the recording is no longer there");
    // A stored path that could lead out of the recordings directory names no audio of ours.
    if (recording.isDeleted() || recording.file_path.empty() || libraryFilePath(directory_, recording.file_path).empty())
        return fail("the recording no longer has any audio");
    ProviderConfig provider;
    if (providers_.provider(job.providerId, provider) != StoreStatus::ok)
        return fail("the provider this job was for is no longer configured");
    if (!provider.enabled) return fail("the provider this job was for is switched off");
    // maker_ is read into a local once, and that copy is the one used.
    const ProviderMaker maker = maker_;
    if (!maker) return fail("this build has no way to reach a provider");
    const std::shared_ptr<IAsrProvider> recogniser = maker(provider);
    if (!recogniser) return fail("nothing here knows how to speak to a " + provider.type + " provider");

    Transcriber::Request request;
    request.recordingId = recording.id;
    request.subject = subjectFor(recording);
    request.providerId = provider.id;
    AsrEndpoint& endpoint = request.endpoint;
    endpoint.address = provider.endpoint;
    endpoint.model = provider.model;
    endpoint.region = provider.region;
    endpoint.params = provider.params;
    // The timeout comes from the provider's read timeout when set, otherwise from the recording's
    // length.
    endpoint.timeoutSeconds = asrTimeoutFor(recording.duration_ms, provider.readTimeoutSeconds);
    // A secret is looked up only when the provider has one and a lookup function is set.
    if (const SecretLookup lookup = secretLookup_; provider.hasSecret && lookup) endpoint.secret = lookup(provider.id);
    // The language named in the job comes first; when there is none, the provider's language
    // applies.
    request.options.language = languageIn(job.params);
    if (request.options.language.empty()) request.options.language = provider.language;

    {
        // The address may carry a key in its query or a password; the logger masks neither.
        WebSocketEndpoint shown;
        shown.url = endpoint.address;
        shown.secret = endpoint.secret;
        const std::string address = shown.redacted();
        asr_log::line(LogLevel::info, "transcribing",
                      {{"recording", recording.id},
                       {"provider", provider.name.empty() ? provider.id : provider.name},
                       {"type", provider.type},
                       {"model", provider.model.empty() ? std::string_view("none named") : provider.model},
                       {"endpoint", address},
                       {"language", request.options.language}});
    }

    const Transcriber transcriber(*recogniser, preparer_, clock_, finder_);
    const auto began = std::chrono::steady_clock::now();
    Transcriber::Outcome made = transcriber.run(request, cancelled);
    // Elapsed time is measured on the steady clock, so changes to the wall clock do not distort
    // it; it is reported only in the failure log.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    Transcript& transcript = made.transcript;

    const bool ok = made.status == AsrStatus::ok;
    if (ok) {
        // A successful transcript gets its id before keepRaw, which files the raw answers under
        // that id.
        if (transcript.id.empty()) transcript.id = makeUuid();
        transcript.raw_path = keepRaw(recording, transcript, made.kept);
    }

    // The transcript is saved whether the run succeeded or failed.
    if (const StoreStatus saved = transcripts_.save(transcript); saved != StoreStatus::ok) {
        // The retry makes a transcript of another name; this one's raw file would be nobody's.
        if (!transcript.raw_path.empty()) deleteLibraryFile(directory_, transcript.raw_path);
        // Only busy and unwritable save results ask the runner to try again.
        outcome.retry = saved == StoreStatus::busy || saved == StoreStatus::unwritable;
        return fail("the transcript could not be written: " + std::string(toString(saved)));
    }
    // The watcher gets the transcript only after it has been saved.
    announce(transcript);

    if (ok) {
        std::int64_t lastEnd = 0;
        // The latest end of any line is logged next to the audio sent and the recording's length,
        // so the three can be compared.
        for (const auto& line : transcript.segments) lastEnd = std::max(lastEnd, line.end_ms);
        const std::string lines = std::to_string(transcript.segments.size());
        const std::string words = std::to_string(transcript.word_count);
        const std::string conversation = std::to_string(recording.duration_ms);
        const std::string sent = std::to_string(transcript.audio_ms);
        const std::string ends = std::to_string(lastEnd);
        asr_log::line(LogLevel::info, "transcribed",
                      {{"recording", recording.id},
                       {"transcript", transcript.id},
                       {"provider", transcript.provider_type},
                       {"model", transcript.model},
                       {"language", transcript.detected_language},
                       {"lines", lines},
                       {"words", words},
                       {"conversation_ms", conversation},
                       {"sent_ms", sent},
                       {"last_line_ends_ms", ends}});
        outcome.done = true;
        // Cost is reported only for a successful run.
        outcome.costMicros = transcript.cost_micros;
        return outcome;
    }

    // On failure, whether to try again is decided by the transcriber's own outcome.
    outcome.retry = made.retry;
    const std::string audio = durationText(recording.duration_ms);
    const std::string spent = minutesAndSeconds(elapsed.count());
    const std::string limit = minutesAndSeconds(endpoint.timeoutSeconds);
    asr_log::line(LogLevel::warning, "a transcription failed",
                  {{"recording", recording.id},
                   {"status", toString(made.status)},
                   {"error", made.error},
                   {"audio", audio},
                   {"elapsed", spent},
                   {"limit", limit},
                   {"again", made.retry ? "yes" : "no"}});
    return fail(made.error);
}

AsrSubject TranscriptionService::subjectFor(const Recording& recording) const {
    AsrSubject subject;
    subject.path = libraryFilePath(directory_, recording.file_path);
    // Any format other than "wav" is treated as MPEG.
    subject.format = recording.format == "wav" ? "audio/wav" : "audio/mpeg";
    subject.channels = static_cast<std::int32_t>(recording.channels);
    // nearFar needs the "near-far" layout and more than one channel; planTranscription also needs
    // at least two channels before it splits.
    subject.nearFar = recording.channel_layout == "near-far" && recording.channels > 1;
    subject.duration = std::chrono::milliseconds(recording.duration_ms);
    subject.bytes = recording.bytes;
    subject.parties = recording.party_count;
    for (const auto& stem : recording.stems) {
        AsrSubject::Stem made;
        made.name = stem.id;
        made.path = libraryFilePath(directory_, stem.file_path);
        made.offset = std::chrono::milliseconds(stem.offset_ms);
        made.duration = std::chrono::milliseconds(stem.duration_ms);
        made.bytes = stem.bytes;
        // A stem is usable only when its path resolves inside the recordings directory and its
        // dropped_at is still the default time point.
        made.usable = !made.path.empty() && stem.dropped_at == std::chrono::system_clock::time_point{};
        subject.stems.push_back(std::move(made));
    }
    return subject;
}

std::string TranscriptionService::keepRaw(const Recording& recording, const Transcript& transcript,
                                          const std::vector<Transcriber::Outcome::Kept>& kept) const {
    // With no kept answers there is nothing to file, and raw_path stays empty.
    if (kept.empty()) return {};
    if (transcript.id.empty()) {
        Logger::instance().log(LogLevel::warning, "asr",
                               "a provider's answer could not be kept: the transcript has no name yet, so there is "
                               "nothing to file it under");
        return {};
    }
    // The raw file goes in the recording's own folder as "<transcript id>.json"; a recording with
    // no folder uses "transcripts".
    std::filesystem::path folder = fromUtf8(recording.file_path).parent_path();
    if (folder.empty()) folder = kRawFolder;
    const std::string relative = readablePath((folder / (transcript.id + ".json")).generic_string());
    const std::filesystem::path file = libraryFilePath(directory_, relative);
    // A path that does not resolve inside the recordings directory is not written, only logged.
    if (file.empty()) {
        asr_log::line(LogLevel::warning, kNotKept, {{"transcript", transcript.id}});
        return {};
    }
    // The folders are made owner-only before the file is written into them.
    makeOwnerOnlyDirectories(file.parent_path());

    TranscriptionServiceOrdered answers = TranscriptionServiceOrdered::array();
    for (const auto& one : kept) {
        TranscriptionServiceOrdered entry = TranscriptionServiceOrdered::object();
        entry["voice"] = one.voice;
        entry["offset_ms"] = one.offset.count();
        // Each entry records the voice and offset next to the answer, so the answer can be lined
        // up with its part of the recording.
        TranscriptionServiceOrdered parsed = TranscriptionServiceOrdered::parse(one.answer, nullptr, false);
        // What is not JSON (invalid UTF-8 included) is kept as a string, so no answer can lose the transcript.
        entry["answer"] = parsed.is_discarded() ? TranscriptionServiceOrdered(validUtf8(one.answer)) : std::move(parsed);
        answers.push_back(std::move(entry));
    }
    const std::string text = answers.dump(-1, ' ', false, TranscriptionServiceOrdered::error_handler_t::replace);
    // Written whole through a name beside it and owner-only: it holds what was said.
    if (const FileOutcome written = replaceFile(file, text); !written.ok) {
        asr_log::line(LogLevel::warning, kNotKept, {{"transcript", transcript.id}});
        return {};
    }
    // The relative path becomes raw_path; every failure above returns empty instead, and the
    // transcript is saved all the same.
    return relative;
}

void TranscriptionService::announce(const Transcript& transcript) const {
    // watcher_ is copied into a local and called only if it is set.
    if (const Watcher watcher = watcher_; watcher) watcher(transcript);
}

}  // namespace kelvane::core
