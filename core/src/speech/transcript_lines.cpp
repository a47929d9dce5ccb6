/*
 * Turns recogniser output into transcript lines and counts their words. mergeRuns moves each run's
 * segment and word times onto the recording's clock using the run's input offset, then labels,
 * sorts and numbers the lines. countWords and wordsIn both count runs of non-blank bytes through
 * countRuns, but with different sets of blank bytes. asRealtimeTranscript builds a finished,
 * non-primary "realtime" transcript from live turns taken in order of start, summing words and the
 * latest end as it goes.
 */
#include "kelvane/core/speech/transcript_lines.h"

#include <algorithm>
#include <chrono>

#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

// With no voice list on the input, every segment takes the input's own voice and name; otherwise
// the segment's channel indexes the list, and a missing or out-of-range channel falls back to
// mixed.
std::string voiceOf(const AsrInput& input, const AsrSegment& segment) {
    if (input.voices.empty()) return voiceText(input.voice, input.name);
    // A channel below 0 is as unknown as one beyond the list.
    if (segment.channel && *segment.channel >= 0 &&
        static_cast<std::size_t>(*segment.channel) < input.voices.size())
        return voiceText(input.voices[static_cast<std::size_t>(*segment.channel)], {});
    return voiceText(Voice::mixed, {});
}

// A word is counted at the byte where a run of non-separators begins, so "  a  bc " gives 2 and
// empty or all-blank text gives 0.
template <typename Separator>
std::uint64_t countRuns(std::string_view text, Separator separates) {
    std::uint64_t words = 0;
    bool inWord = false;
    for (const char byte : text) {
        const bool separator = separates(byte);
        if (!separator && !inWord) ++words;
        inWord = !separator;
    }
    return words;
}

}  // namespace

std::vector<TranscriptSegment> mergeRuns(const std::vector<AsrRun>& runs) {
    std::vector<TranscriptSegment> lines;
    for (const auto& run : runs) {
        // at is the input's offset into the recording; adding it puts every run's times on one
        // shared clock.
        const std::int64_t at = run.input.at.count();
        for (const auto& segment : run.result.segments) {
            TranscriptSegment line;
            line.start_ms = segment.start.count() + at;
            // An end before its start is raised to the start: start 500 and end 400 with at 1000
            // give 1500 to 1500, never a negative length.
            line.end_ms = std::max(segment.end.count() + at, line.start_ms);
            line.voice = voiceOf(run.input, segment);
            line.speaker = validUtf8(segment.speaker);
            line.text = validUtf8(segment.text);
            line.confidence = segment.confidence;
            line.words.reserve(segment.words.size());
            for (const auto& word : segment.words) {
                const std::int64_t start = word.start.count() + at;
                line.words.push_back(
                    {start, std::max(word.end.count() + at, start), validUtf8(word.text), word.confidence});
            }
            lines.push_back(std::move(line));
        }
    }
    // Lines are ordered by start, then end, then voice text; being stable, lines equal in all
    // three keep the order of their runs.
    std::stable_sort(lines.begin(), lines.end(), [](const TranscriptSegment& a, const TranscriptSegment& b) {
        if (a.start_ms != b.start_ms) return a.start_ms < b.start_ms;
        if (a.end_ms != b.end_ms) return a.end_ms < b.end_ms;
        return a.voice < b.voice;
    });
    // Ordinals are given only after sorting, so they count 0, 1, 2 in time order.
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i].ordinal = static_cast<std::int32_t>(i);
    return lines;
}

std::uint64_t countWords(const std::vector<TranscriptSegment>& segments) {
    std::uint64_t words = 0;
    for (const auto& segment : segments)
        words += countRuns(segment.text, [](char byte) {
            return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
                   byte == '\r';
        });
    return words;
}

std::uint64_t wordsIn(std::string_view text) {
    // Vertical tab and form feed stay inside words here, unlike countWords.
    return countRuns(text,
                     [](char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; });
}

Transcript asRealtimeTranscript(const std::string& recordingId, const std::vector<AsrTurn>& turns,
                                const std::string& providerId, const std::string& providerType,
                                const std::string& model, const std::string& language) {
    Transcript transcript;
    transcript.recording_id = recordingId;
    transcript.provider_id = providerId;
    transcript.provider_type = providerType;
    transcript.model = model;
    transcript.requested_language = language;
    transcript.status = TranscriptStatus::done;
    transcript.is_primary = false;
    transcript.source = "realtime";
    // Both times are the same instant because the turns already hold finished text.
    transcript.requested_at = transcript.completed_at = std::chrono::system_clock::now();

    std::vector<const AsrTurn*> ordered;
    ordered.reserve(turns.size());
    for (const auto& turn : turns) ordered.push_back(&turn);
    // Pointers are sorted so turns are not copied; only start is compared, so turns with equal
    // starts keep their given order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const AsrTurn* a, const AsrTurn* b) { return a->start < b->start; });

    transcript.segments.reserve(ordered.size());
    for (const AsrTurn* turn : ordered) {
        TranscriptSegment line;
        // The ordinal is the number of lines already added, so lines count from 0 in start order.
        line.ordinal = static_cast<std::int32_t>(transcript.segments.size());
        line.start_ms = turn->start.count();
        // Unlike mergeRuns, no offset is added and an end before its start is kept as it is.
        line.end_ms = turn->end.count();
        line.voice = voiceText(turn->voice, {});
        line.text = validUtf8(turn->text);
        line.confidence = turn->confidence;
        // Words are counted on the raw turn text, before validUtf8, and audio_ms ends as the
        // latest end of any turn, or 0 with no turns.
        transcript.word_count += wordsIn(turn->text);
        transcript.audio_ms = std::max(transcript.audio_ms, line.end_ms);
        transcript.segments.push_back(std::move(line));
    }
    return transcript;
}

}  // namespace kelvane::core
