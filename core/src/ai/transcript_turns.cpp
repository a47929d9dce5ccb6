/*
 * Renders a transcript as one line per segment, "[start ms] speaker: text", and can keep only the
 * segments of one voice.
 */
#include "kelvane/core/ai/transcript_turns.h"

#include <optional>

#include "kelvane/core/speech/speaker_words.h"

namespace kelvane::core {
namespace {

std::string turnsOf(const Transcript& transcript, std::optional<Voice> only) {
    const std::string& language =
        transcript.detected_language.empty() ? transcript.requested_language : transcript.detected_language;
    std::string out;
    for (const TranscriptSegment& segment : transcript.segments) {
        // An edit replaces the recognised text, and a segment whose text is still empty is
        // skipped.
        const std::string& text = segment.edited_text.empty() ? segment.text : segment.edited_text;
        if (text.empty()) continue;
        const auto parsed = parseVoice(segment.voice);
        // With a filter, a segment whose voice does not parse is dropped; without a filter it
        // counts as mixed.
        if (only && (!parsed || parsed->first != *only)) continue;
        const Voice voice = parsed ? parsed->first : Voice::mixed;
        if (!out.empty()) out += '\n';
        out.append("[").append(std::to_string(segment.start_ms)).append(" ms] ");
        // A stem segment shows its own speaker name when it has one; every other segment gets the
        // word for its voice in the transcript's language.
        if (voice == Voice::stem && !segment.speaker.empty())
            out.append(segment.speaker);
        else
            out.append(speakerWord(voice, language));
        out.append(": ").append(text);
    }
    return out;
}

}  // namespace

std::string asTurns(const Transcript& transcript) {
    return turnsOf(transcript, std::nullopt);
}

std::string asTurns(const Transcript& transcript, Voice voice) {
    return turnsOf(transcript, voice);
}

}  // namespace kelvane::core
