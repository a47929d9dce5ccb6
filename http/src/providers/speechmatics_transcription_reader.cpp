// Speechmatics' "json-v2" transcripts, and the words of its refusals.
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/speechmatics_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using nlohmann::json;
using streaming::readOr;

// "channel_<n>" with n > 0 is channel n - 1; anything else is no channel.
std::optional<std::int32_t> channelOf(const std::string& text) {
    // "channel_1" gives 0 and "channel_12" gives 11. "channel_0", "channel_" and "channel_-2" give
    // no channel, and "channel_3x" gives 2 because strtol stops at the 'x'.
    constexpr std::string_view prefix = "channel_";
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const char* start = text.c_str() + prefix.size();
    char* end = nullptr;
    // errno is reset so that ERANGE reflects only this strtol call.
    errno = 0;
    const long number = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || number <= 0 || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number - 1);
}

// The segments as the words come, with the running confidence of the open one.
class Segmenter {
public:
    // Feed punctuation() and word() calls in document order, then call finish() once. finish()
    // moves the segments out.
    explicit Segmenter(std::int64_t turnGapMs) : turnGapMs_(turnGapMs) {}

    void punctuation(const std::string& content, std::chrono::milliseconds end) {
        // Punctuation that arrives before the first word has no segment to join and is dropped.
        if (!open_) return;
        open_->text += content;
        // Punctuation can only push the segment's and the last word's end later, never earlier.
        open_->end = std::max(open_->end, end);
        if (!open_->words.empty()) {
            core::AsrWord& last = open_->words.back();
            // The mark is glued to the previous word with no space.
            last.text += content;
            last.end = std::max(last.end, end);
        }
    }

    void word(const std::string& content, std::chrono::milliseconds start, std::chrono::milliseconds end,
              const std::string& speaker, std::optional<std::int32_t> channel, double confidence) {
        // Subtracted in 128 bits: both are at most 2^63 - 1, so the gap cannot overflow.
        const __int128 silence = static_cast<__int128>(start.count()) - lastEnd_.count();
        // Silence is measured from the previous word's end, not from punctuation, so trailing
        // marks do not shrink it. With a 1500 ms gap, a previous end of 2000 and a start of 3600,
        // the silence is 1600 and a new segment opens.
        if (open_ && (open_->speaker != speaker || open_->channel != channel || silence > turnGapMs_))
            close();
        if (open_) {
            // Words inside a segment are joined by single spaces.
            open_->text += ' ';
        } else {
            open_.emplace();
            open_->start = start;
            open_->speaker = speaker;
            open_->channel = channel;
        }
        open_->text += content;
        open_->end = end;
        lastEnd_ = end;
        open_->words.push_back({start, end, content, confidence});
        // The sum and the count cover only the open segment. close() resets both.
        confidenceSum_ += confidence;
        ++counted_;
    }

    std::vector<AsrSegment> finish() {
        close();
        return std::move(segments_);
    }

private:
    void close() {
        if (!open_) return;
        // The segment's confidence is the clamped mean of its words, left unset when no word was
        // counted.
        if (counted_ > 0) open_->confidence = clampConfidence(confidenceSum_ / static_cast<double>(counted_));
        // A segment with empty text is dropped rather than kept.
        if (!open_->text.empty()) segments_.push_back(std::move(*open_));
        open_.reset();
        confidenceSum_ = 0;
        counted_ = 0;
    }

    std::int64_t turnGapMs_;
    std::optional<AsrSegment> open_;
    std::chrono::milliseconds lastEnd_{0};
    double confidenceSum_ = 0;
    std::int64_t counted_ = 0;
    std::vector<AsrSegment> segments_;
};

}  // namespace

core::AsrResult readSpeechmaticsTranscription(std::string_view body, std::int64_t turnGapMs) {
    const json root = parseJson(body);
    if (!root.is_object())
        return asrFailure(core::AsrStatus::malformed,
                          "the answer was not the JSON object this shape describes");

    const auto results = root.find("results");
    // An empty `results` array is not a failure. It gives a result with no segments.
    if (results == root.end() || !results->is_array())
        return asrFailure(core::AsrStatus::malformed, "the answer carried no results");

    core::AsrResult result;
    result.raw = std::string(body);
    const json metadata = readOr<json>(root, "metadata", json());
    const json config = readOr<json>(metadata, "transcription_config", json());
    // The language and the operating point, reported as the model, come from
    // `metadata.transcription_config` when present.
    if (config.is_object()) {
        result.language = readOr<std::string>(config, "language", {});
        result.model = readOr<std::string>(config, "operating_point", {});
    }

    Segmenter segmenter(turnGapMs);
    for (const json& element : *results) {
        if (!element.is_object()) continue;
        const auto alternatives = element.find("alternatives");
        if (alternatives == element.end() || !alternatives->is_array() || alternatives->empty()) continue;
        // Only the first alternative of each element is read.
        const json& alternative = alternatives->front();
        const std::string content = readOr<std::string>(alternative, "content", {});
        if (content.empty()) continue;

        const std::string type = readOr<std::string>(element, "type", {});
        const auto end = millisecondsAt(element, "end_time");
        // Elements of any type other than "punctuation" or "word" are ignored.
        if (type == "punctuation") {
            segmenter.punctuation(content, end);
        } else if (type == "word") {
            segmenter.word(content, millisecondsAt(element, "start_time"), end,
                           readOr<std::string>(alternative, "speaker", {}),
                           channelOf(readOr<std::string>(element, "channel", {})),
                           clampConfidence(readOr<double>(alternative, "confidence", 0)));
        }
    }
    result.segments = segmenter.finish();
    // audioMs is left unset when no segment was produced.
    if (!result.segments.empty()) result.audioMs = result.segments.back().end.count();
    return result;
}

std::string speechmaticsErrorText(std::string_view body) {
    const json root = parseJson(body);
    std::string text;
    if (!root.is_object()) return text;
    // Every present string member is joined in this order with ": ". An error "bad" and a detail
    // "x" give "bad: x".
    for (const std::string_view key : {"error", "detail", "message"}) {
        const auto member = root.find(key);
        if (member == root.end() || !member->is_string()) continue;
        if (!text.empty()) text += ": ";
        text += member->get_ref<const std::string&>();
    }
    return text;
}

}  // namespace kelvane::http
