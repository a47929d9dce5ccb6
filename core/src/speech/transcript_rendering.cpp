/*
 * Renders a transcript as plain text, SRT or WebVTT. Each line shows its edited text when it has
 * any, otherwise the recognised text, trimmed; lines left empty are skipped. The label is the
 * display name TranscriptNames gives the line's voice, followed by the speaker when there is one.
 * The subtitle formats fold line breaks into spaces, and WebVTT also escapes markup characters.
 * toString and extensionFor map a format to its name and file suffix, with text as the fallback.
 */
#include "kelvane/core/speech/transcript_rendering.h"

#include <algorithm>
#include <cstdio>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {
namespace {

// Only space, tab, CR and LF are trimmed: "  hi\n" gives "hi", and an all-blank text gives an
// empty view.
std::string_view transcriptRenderingTrimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto begin = text.find_first_not_of(blanks);
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(blanks) - begin + 1);
}

// A blank line inside a cue would end it, so every run of CR and LF becomes one blank.
std::string onOneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inBreak = false;
    for (const char c : text) {
        const bool lineBreak = c == '\r' || c == '\n';
        if (!lineBreak)
            out.push_back(c);
        else if (!inBreak)
            out.push_back(' ');
        // inBreak records whether the previous byte was a break, so "a\r\nb" and "a\n\n\nb" both
        // become "a b".
        inBreak = lineBreak;
    }
    return out;
}

// WebVTT reads tags and "-->" in a cue's text.
std::string escapedForVtt(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each byte is handled once, so an "&" that was already in the text becomes "&amp;" and
    // nothing is escaped twice.
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string subtitleTime(std::int64_t ms, char separator) {
    // Negative times print as zero. 3723004 ms prints as 01:02:03,004 with ','; hours are not
    // wrapped, and past 99 they print wider than two digits.
    const auto t = static_cast<long long>(std::max<std::int64_t>(ms, 0));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld%c%03lld", t / 3600000, t / 60000 % 60,
                  t / 1000 % 60, separator, t % 1000);
    return buffer;
}

// Minutes are not wrapped at the hour: an hour and a half reads 90:00.
std::string textTime(std::int64_t ms) {
    const auto t = static_cast<long long>(std::max<std::int64_t>(ms, 0));
    char buffer[32];
    // 61500 ms prints as 01:01, and the leftover 500 ms are dropped.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", t / 60000, t / 1000 % 60);
    return buffer;
}

}  // namespace

std::string_view toString(TranscriptFormat format) {
    switch (format) {
        case TranscriptFormat::srt:
            return "srt";
        case TranscriptFormat::vtt:
            return "vtt";
        // Any other format value is named, and given a suffix, as plain text.
        default:
            return "text";
    }
}

std::string_view extensionFor(TranscriptFormat format) {
    switch (format) {
        case TranscriptFormat::srt:
            return ".srt";
        case TranscriptFormat::vtt:
            return ".vtt";
        default:
            return ".txt";
    }
}

// A voice string parseVoice cannot read is shown unchanged. The near, far and mixed voices take
// their fixed names; any other voice looks up the name part parseVoice returns among stems, and
// uses that name only if it is non-empty, else the far name.
std::string TranscriptNames::forVoice(std::string_view voice) const {
    const auto parsed = parseVoice(voice);
    if (!parsed) return std::string(voice);
    switch (parsed->first) {
        case Voice::near:
            return near;
        case Voice::far:
            return far;
        case Voice::mixed:
            return mixed;
        default:
            break;
    }
    const auto pair = std::find_if(stems.begin(), stems.end(),
                                   [&](const auto& stem) { return stem.first == parsed->second; });
    if (pair != stems.end() && !pair->second.empty()) return pair->second;
    return far;
}

std::string renderTranscript(const Transcript& transcript, TranscriptFormat format,
                             const TranscriptNames& names) {
    std::string out;
    if (format == TranscriptFormat::vtt) out = "WEBVTT\n\n";
    // A format outside these three yields an empty string.
    if (format != TranscriptFormat::text && format != TranscriptFormat::srt &&
        format != TranscriptFormat::vtt)
        return out;
    // SRT cue numbers count only cues actually written, so skipped blank lines leave no gaps in
    // the numbering.
    std::int64_t number = 0;
    for (const auto& line : transcript.segments) {
        const std::string_view text = transcriptRenderingTrimmed(line.edited_text.empty() ? line.text : line.edited_text);
        if (text.empty()) continue;
        std::string label = names.forVoice(line.voice);
        if (!line.speaker.empty()) label += " \xC2\xB7 " + line.speaker;  // a middle dot
        switch (format) {
            case TranscriptFormat::text:
                // Plain text keeps the line's inner line breaks and the label unflattened, unlike
                // the subtitle formats.
                out += "[" + textTime(line.start_ms) + "] " + label + ": ";
                out += text;
                out += "\n";
                break;
            case TranscriptFormat::srt:
                out += std::to_string(++number) + "\n";
                // SRT separates milliseconds with a comma and WebVTT with a dot.
                out += subtitleTime(line.start_ms, ',') + " --> " + subtitleTime(line.end_ms, ',') + "\n";
                out += onOneLine(label) + ": " + onOneLine(text) + "\n\n";
                break;
            case TranscriptFormat::vtt:
                out += subtitleTime(line.start_ms, '.') + " --> " + subtitleTime(line.end_ms, '.') + "\n";
                // The label goes inside the <v> voice tag; escaping it keeps a ">" in a name from
                // closing the tag early.
                out +=
                    "<v " + escapedForVtt(onOneLine(label)) + ">" + escapedForVtt(onOneLine(text)) + "\n\n";
                break;
        }
    }
    return out;
}

}  // namespace kelvane::core
