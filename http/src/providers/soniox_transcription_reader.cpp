// Soniox's transcripts, and the words of its refusals.
#include <limits>
#include <optional>

#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/providers/soniox_asr_provider.h"

namespace kelvane::http {
namespace {

using core::AsrSegment;
using core::AsrWord;
using nlohmann::json;
using std::chrono::milliseconds;
using streaming::readOr;

// A token from the same speaker starts a new segment only when it begins more than 700 ms after
// the open segment's end. With an end of 1000, a start of 1701 splits and a start of 1700 does
// not.
constexpr std::int64_t kTurnGapMs = 700;

// A token starts a new segment after `end` when it starts more than the gap later; held at the 64-bit end.
bool startsAfterGap(std::int64_t start, std::int64_t end) {
    // When adding the gap to `end` would pass the int64 maximum, no start can lie beyond it, so
    // the answer is false instead of an overflowing sum.
    if (end > std::numeric_limits<std::int64_t>::max() - kTurnGapMs) return false;
    return start > end + kTurnGapMs;
}

// Appends segments to the result it references as tokens arrive in order. token() extends the open
// segment or opens a new one, and close() must be called after the last token, or the final open
// segment never reaches the result.
class TokenGrouping {
public:
    explicit TokenGrouping(core::AsrResult& result) : result_(result) {}

    void token(const json& token) {
        if (!token.is_object()) return;
        // Translated tokens are skipped, so segments and words hold only the spoken transcript.
        if (readOr<std::string>(token, "translation_status", {}) == "translation") return;
        AsrWord word;
        word.text = readOr<std::string>(token, "text", {});
        // A token with empty text neither opens nor splits a segment.
        if (word.text.empty()) return;
        word.start = milliseconds(integerAt(token, "start_ms"));
        word.end = milliseconds(integerAt(token, "end_ms"));
        word.confidence = readOr<double>(token, "confidence", 0);
        std::string speaker = readOr<std::string>(token, "speaker", {});

        // A new segment opens on the first kept token, on any change of speaker (including to or
        // from an empty speaker), or after a long enough silence.
        if (!open_ || speaker != open_->speaker ||
            startsAfterGap(word.start.count(), open_->end.count())) {
            close();
            open_.emplace();
            open_->start = word.start;
            open_->speaker = std::move(speaker);
        }
        // The language comes from the first kept token that carries a non-empty one. Later tokens
        // are read only while it is still empty.
        if (result_.language.empty()) result_.language = readOr<std::string>(token, "language", {});
        // Token texts are joined as they stand, with no separator added.
        open_->text += word.text;
        open_->end = word.end;
        open_->words.push_back(std::move(word));
    }

    void close() {
        if (!open_) return;
        double sum = 0;
        for (const AsrWord& word : open_->words) sum += word.confidence;
        // `words` is never empty here, because a segment is only opened inside token(), which
        // pushes a word right after. The mean of 0.9 and 0.7 gives 0.8.
        open_->confidence = sum / static_cast<double>(open_->words.size());
        result_.segments.push_back(std::move(*open_));
        open_.reset();
    }

private:
    core::AsrResult& result_;
    std::optional<AsrSegment> open_;
};

}  // namespace

core::AsrResult readSonioxTranscription(std::string_view body) {
    const json root = parseJson(body);
    if (!root.is_object()) return asrFailure(core::AsrStatus::malformed, "the answer was not an object");

    core::AsrResult result;
    result.raw = std::string(body);
    const auto tokens = root.find("tokens");
    // Tokens win over `text`. The plain-text fallback is used only when `tokens` is missing, is
    // not an array, or is empty.
    if (tokens != root.end() && tokens->is_array() && !tokens->empty()) {
        TokenGrouping grouping(result);
        for (const json& token : *tokens) grouping.token(token);
        grouping.close();
    } else if (std::string text = readOr<std::string>(root, "text", {}); !text.empty()) {
        AsrSegment whole;
        whole.text = std::move(text);
        result.segments.push_back(std::move(whole));
        // The fallback returns early with one untimed segment, so audioMs is left unset.
        return result;
    }
    // Tokens that were all filtered out, or an answer with neither tokens nor text, count as
    // malformed.
    if (result.segments.empty())
        return asrFailure(core::AsrStatus::malformed, "the answer carried no transcript");
    // The last segment's end is the end of the last kept token.
    result.audioMs = result.segments.back().end.count();
    return result;
}

std::string sonioxErrorText(std::string_view body) {
    const json root = parseJson(body);
    if (!root.is_object()) return {};
    // The first of these keys with a non-empty string wins. An answer with none of them gives an
    // empty string.
    for (const std::string_view key : {"error_message", "error_type", "message", "detail"}) {
        std::string text = readOr<std::string>(root, key, {});
        if (!text.empty()) return text;
    }
    return {};
}

}  // namespace kelvane::http
