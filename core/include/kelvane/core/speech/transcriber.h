#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/transcript.h"
#include "kelvane/core/speech/transcription_plan.h"

namespace kelvane::core {

// Makes one transcript of one recording with one file recogniser: plans the requests, prepares each
// piece of audio, sends the requests one after another and joins the answers into lines. It neither
// retries nor waits; a failure is a status, a sentence and whether a later attempt may help.
class Transcriber {
public:
    using Preparer = std::function<PreparedAudio(const AsrInput&)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using SpeechFinder =
        std::function<std::vector<SpeechSpan>(const std::filesystem::path&, std::chrono::milliseconds)>;

    struct Request {
        std::string recordingId;
        AsrSubject subject;
        std::string providerId;
        AsrEndpoint endpoint;
        AsrOptions options;
    };

    struct Outcome {
        // One recogniser answer as received, for the raw-answers file.
        struct Kept {
            std::string voice;  // the voice text of the request
            std::chrono::milliseconds offset{0};  // where the request's audio begins in the recording
            std::string answer;

            bool operator==(const Kept&) const = default;
        };

        Transcript transcript;  // filled also when the run failed, without lines then
        AsrStatus status = AsrStatus::ok;
        std::string error;
        bool retry = false;
        std::vector<Kept> kept;  // in the order of the requests, the failing one's included
    };

    // The recogniser is borrowed and must outlive the transcriber. An empty clock is the wall clock;
    // the preparer and the speech finder may be empty.
    Transcriber(IAsrProvider& recogniser, Preparer preparer, Clock clock, SpeechFinder finder);

    // Blocks on the calling thread for the whole transcription. An empty predicate never cancels; it is
    // read before each request and handed to each.
    Outcome run(const Request& request, const CancelPredicate& cancelled) const;

private:
    IAsrProvider& recogniser_;
    Preparer preparer_;
    Clock clock_;
    SpeechFinder finder_;
};

}  // namespace kelvane::core
