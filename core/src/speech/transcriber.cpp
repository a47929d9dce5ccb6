/*
 * Runs one transcription of a recording end to end. It plans the requests the recogniser can take,
 * prepares audio for each step and sends it, then merges the answers into a Transcript carrying
 * status, language, model, cost and word count. If the recogniser gives no times and a speech
 * finder is present, speech spans are found first so the plan can use them. A failed or cancelled
 * step ends the run at once, while the raw answers already gathered stay in the outcome.
 */
#include "kelvane/core/speech/transcriber.h"

#include <string>
#include <system_error>

#include "asr_log.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/speech/transcript_lines.h"

namespace kelvane::core {

namespace {

constexpr std::string_view kNothingToSend = "there was nothing to send";
constexpr std::string_view kNotPrepared = "the audio could not be prepared";

}  // namespace

// An empty clock falls back to the wall clock.
Transcriber::Transcriber(IAsrProvider& recogniser, Preparer preparer, Clock clock, SpeechFinder finder)
    : recogniser_(recogniser),
      preparer_(std::move(preparer)),
      clock_(clock ? std::move(clock) : defaultWallClock()),
      finder_(std::move(finder)) {}

Transcriber::Outcome Transcriber::run(const Request& request, const CancelPredicate& cancelled) const {
    Outcome outcome;
    Transcript& transcript = outcome.transcript;
    transcript.recording_id = request.recordingId;
    transcript.provider_id = request.providerId;
    transcript.provider_type = std::string(recogniser_.type());
    transcript.model = request.endpoint.model;
    transcript.requested_language = request.options.language;
    transcript.requested_at = clock_();
    transcript.status = TranscriptStatus::running;

    // Marks both the outcome and the transcript, and stamps completion. Only a cancelled status
    // maps to a cancelled transcript; every other status maps to failed.
    const auto fail = [&](AsrStatus status, std::string error, bool retry) -> Outcome& {
        outcome.status = status;
        outcome.error = std::move(error);
        outcome.retry = retry;
        transcript.status = status == AsrStatus::cancelled ? TranscriptStatus::cancelled : TranscriptStatus::failed;
        transcript.error = outcome.error;
        transcript.completed_at = clock_();
        return outcome;
    };

    const AsrCapabilities capabilities = recogniser_.capabilities(request.endpoint);
    AsrSubject subject = request.subject;
    // Spans are found for the main recording and for each usable stem that has a path and a
    // positive duration.
    if (!capabilities.timed && finder_) {
        subject.spans = finder_(subject.path, subject.duration);
        for (auto& stem : subject.stems)
            if (stem.usable && !stem.path.empty() && stem.duration.count() > 0)
                stem.spans = finder_(stem.path, stem.duration);
    }

    const AsrPlan plan = planTranscription(capabilities, subject, request.options);
    if (!plan.usable())
        return fail(AsrStatus::unsupported, plan.failure.empty() ? std::string(kNothingToSend) : plan.failure, false);

    const std::string provider = transcript.provider_type;
    const std::string requests = std::to_string(plan.steps.size());
    asr_log::line(LogLevel::info, "transcribing",
                  {{"recording", request.recordingId}, {"provider", provider}, {"requests", requests}});

    std::vector<AsrRun> runs;
    bool untimed = false;
    for (const AsrStep& step : plan.steps) {
        // Cancellation is checked before each step, not while a step is running here.
        if (cancelled && cancelled()) return fail(AsrStatus::cancelled, "cancelled", false);

        // Without a preparer the path is empty, so the run fails as not prepared.
        const PreparedAudio prepared = preparer_ ? preparer_(step.input) : PreparedAudio{};
        if (!prepared.error.empty()) return fail(AsrStatus::failed, prepared.error, false);
        if (prepared.path.empty()) return fail(AsrStatus::failed, std::string(kNotPrepared), false);

        AsrInput input = step.input;
        input.path = prepared.path;
        AsrOptions options = step.options;
        // Once a step detects a language, later steps without one use it.
        if (options.language.empty()) options.language = transcript.detected_language;

        AsrResult answer = recogniser_.transcribe(request.endpoint, input, options, cancelled);
        // Temporary files are removed whatever the answer was; a removal error is ignored.
        if (prepared.temporary) {
            std::error_code ignored;
            std::filesystem::remove(prepared.path, ignored);
        }

        for (const auto& [name, value] : answer.notes)
            asr_log::line(LogLevel::info, "the recogniser would not answer in that shape, so it was asked for another",
                          {{"recording", request.recordingId},
                           {"provider", request.providerId},
                           {"model", request.endpoint.model},
                           {"name", name},
                           {"value", value}});
        // Raw answers and their counts are kept before the status check, so a failing step still
        // contributes its audio time and cost.
        if (!answer.raw.empty())
            outcome.kept.push_back({voiceText(input.voice, input.name), input.at, answer.raw});
        transcript.audio_ms += answer.audioMs;
        transcript.cost_micros += answer.costMicros;

        if (answer.status != AsrStatus::ok)
            return fail(answer.status, answer.error, worthRetrying(answer.status));

        // The first detected language is kept, while the model follows the last answer that names
        // one.
        if (transcript.detected_language.empty() && !answer.language.empty())
            transcript.detected_language = answer.language;
        if (!answer.model.empty()) transcript.model = answer.model;
        if (!answer.timed) untimed = true;
        runs.push_back({std::move(input), std::move(answer)});
    }

    // The warning is logged only when the plan did not cut the audio; a cut plan logs the info
    // line below instead.
    if (untimed && !plan.cut)
        asr_log::line(LogLevel::warning,
                      "this recogniser answered with words and no times, so the transcript has no turns and nothing "
                      "to follow the sound with",
                      {{"recording", request.recordingId}, {"provider", provider}, {"model", transcript.model}});
    if (plan.cut)
        asr_log::line(LogLevel::info,
                      "this model answers without times, so the recording was cut into phrases here and the lines are "
                      "stamped where they were sent from",
                      {{"recording", request.recordingId},
                       {"provider", provider},
                       {"model", transcript.model},
                       {"requests", requests}});

    transcript.segments = mergeRuns(runs);
    transcript.word_count = countWords(transcript.segments);
    transcript.status = TranscriptStatus::done;
    transcript.completed_at = clock_();
    return outcome;
}

}  // namespace kelvane::core
