/*
 * Decides how a recording is sent to a recogniser: as one request set for the whole file, as the
 * near channel plus the far channel, or as the near channel plus each stem file. planTranscription
 * first cuts the options down to what the provider supports, then picks one of these layouts and
 * passes each piece of audio to Planner::add. add caps the length of a request by the provider's
 * seconds and bytes, cuts at speech spans when it has them, picks a format, and appends steps to
 * the plan it shares; once a failure is set, no later audio is added. piecesOfSpeech joins speech
 * spans into pieces no longer than a given length and widens short pieces to a minimum.
 */
#include "kelvane/core/speech/transcription_plan.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvane::core {

namespace {

using std::chrono::milliseconds;

// Pieces cut at speech last at most 20 s, even when the provider accepts more.
constexpr milliseconds kLongestPiece{20000};
// A piece shorter than 1.2 s is widened with the audio around it.
constexpr milliseconds kNarrowestPiece{1200};
constexpr std::string_view kNoAudio = "the recording has no audio to send";
constexpr std::string_view kTooLittle = "the provider takes less audio than one piece of this recording";
constexpr std::string_view kNoFormat = "no audio format this build writes is one the provider accepts";

// The formats the media library can prepare.
bool writable(std::string_view format) {
    return format == "audio/mpeg" || format == "audio/wav";
}

// The spans with a length, on one channel (or none), in order of start; equal starts keep their order.
std::vector<SpeechSpan> track(const std::vector<SpeechSpan>& spans, std::optional<std::uint32_t> channel) {
    std::vector<SpeechSpan> out;
    for (const auto& span : spans)
        if (span.end > span.start && span.channel == channel) out.push_back(span);
    std::stable_sort(out.begin(), out.end(), [](const SpeechSpan& a, const SpeechSpan& b) { return a.start < b.start; });
    return out;
}

// Gives bytes per millisecond, or 0 when either value is unknown; 0 turns off the byte limit in
// Planner::add.
double byteRate(std::uint64_t bytes, milliseconds duration) {
    return bytes > 0 && duration.count() > 0 ? double(bytes) / double(duration.count()) : 0.0;
}

// One call of the step maker: the audio of one file (or one channel of it) as one or more requests.
struct Audio {
    std::filesystem::path file;
    Voice voice = Voice::mixed;
    std::string name;
    // Set when only one channel of a multichannel file is sent.
    std::optional<std::uint32_t> channel;
    // Where this file starts on the recording's clock; it is added to each step's at.
    milliseconds offset{0};
    milliseconds duration{0};
    double byteRate = 0;
    std::uint32_t channels = 1;
    std::vector<Voice> voices;
    std::vector<SpeechSpan> spans;
    AsrOptions options;
};

// Collects steps into its public plan. It holds the capabilities and subject by reference, so both
// must outlive it.
class Planner {
public:
    Planner(const AsrCapabilities& capabilities, const AsrSubject& subject)
        : capabilities_(capabilities), subject_(subject) {}

    void add(const Audio& audio) {
        // limit starts as the whole file and shrinks to the provider's caps. For example, a
        // 1,000,000 byte cap at 16 bytes per ms gives 62500 ms.
        milliseconds limit = audio.duration;
        if (capabilities_.maxSeconds.count() > 0) {
            const milliseconds most = capabilities_.maxSeconds;
            if (most < limit) limit = most;
        }
        if (capabilities_.maxBytes > 0 && audio.byteRate > 0) {
            // trunc rounds down, so at the average rate a request never goes over maxBytes.
            const double fits = std::max(0.0, std::trunc(double(capabilities_.maxBytes) / audio.byteRate));
            if (fits < double(limit.count())) limit = milliseconds(static_cast<std::int64_t>(fits));
        }
        // A limit under 1 ms means not even one piece fits, for example when the byte rate is far
        // above the byte cap.
        if (limit.count() <= 0) {
            plan.failure = kTooLittle;
            return;
        }

        // With no usable spans piecesOfSpeech returns nothing, and the file is then cut into fixed
        // slices instead.
        const auto pieces = piecesOfSpeech(audio.spans, std::min(limit, kLongestPiece), audio.duration);
        // cut is true when the file goes out in parts, whether they follow speech or the limit.
        const bool cut = !pieces.empty() || limit < audio.duration;
        // prepare asks for the audio to be written anew, as it must be for a single channel or for
        // a part of the file.
        bool prepare = audio.channel.has_value() || cut;

        const auto& formats = capabilities_.formats;
        std::string format;
        // The stored file goes as it is only when it is sent whole, on all channels, in a format
        // the provider accepts.
        if (!prepare && std::find(formats.begin(), formats.end(), subject_.format) != formats.end()) {
            format = subject_.format;
        } else {
            // Otherwise the format is the first one in the provider's list that this build can
            // write.
            const auto first = std::find_if(formats.begin(), formats.end(), writable);
            if (first == formats.end()) {
                plan.failure = kNoFormat;
                return;
            }
            format = *first;
        }
        // A file is never sent under another type's name: one the recogniser does not take is written anew.
        if (format != subject_.format) prepare = true;

        // Each step's at is its start within this file plus the file's offset, so the results of
        // every file line up on the recording's clock.
        const auto step = [&](milliseconds from, milliseconds length) {
            AsrStep made;
            made.input.path = audio.file;
            made.input.format = format;
            made.input.voice = audio.voice;
            made.input.name = audio.name;
            made.input.from = from;
            made.input.length = length;
            made.input.at = from + audio.offset;
            made.input.channel = audio.channel;
            made.input.channels = audio.channels;
            made.input.voices = audio.voices;
            made.input.prepare = prepare;
            made.options = audio.options;
            plan.steps.push_back(std::move(made));
        };
        if (pieces.empty()) {
            // The slices have fixed length and the last may be shorter: 50 s at a 20 s limit gives
            // 0 to 20, 20 to 40 and 40 to 50.
            for (milliseconds from{0}; from < audio.duration; from += limit) step(from, std::min(limit, audio.duration - from));
            return;
        }
        // plan.cut is set only when the pieces follow speech, not for fixed slicing.
        plan.cut = true;
        for (const auto& piece : pieces) step(piece.start, piece.length());
    }

    AsrPlan plan;

private:
    const AsrCapabilities& capabilities_;
    const AsrSubject& subject_;
};

}  // namespace

AsrPlan planTranscription(const AsrCapabilities& capabilities, const AsrSubject& subject, const AsrOptions& options) {
    Planner planner(capabilities, subject);
    AsrPlan& plan = planner.plan;
    // A recording with no path or no positive duration fails before anything is planned.
    if (subject.path.empty() || subject.duration.count() <= 0) {
        plan.failure = kNoAudio;
        return plan;
    }

    // Word timestamps and language are dropped where the provider does not take them; diarisation
    // starts off and is switched on per layout below.
    AsrOptions base = options;
    if (!capabilities.wordTimestamps) base.words = false;
    if (!capabilities.takesLanguage) base.language.clear();
    base.diarise = false;

    const double rate = byteRate(subject.bytes, subject.duration);
    const bool apart = subject.nearFar && subject.channels >= 2;
    // Speech spans are used only when capabilities.timed is false and the subject has spans.
    const bool pauses = !capabilities.timed && !subject.spans.empty();
    std::vector<SpeechSpan> whole, near, far;
    if (pauses) {
        whole = track(subject.spans, std::nullopt);
        // Spans without a channel belong to the whole file, channel 0 to the near side and channel
        // 1 to the far side.
        near = track(subject.spans, 0u);
        far = track(subject.spans, 1u);
    }
    // Stems count only if there is at least one and every stem is usable with a path and a
    // positive duration; a single bad stem means none are used.
    const bool stemsUsable =
        !subject.stems.empty() && std::all_of(subject.stems.begin(), subject.stems.end(), [](const auto& stem) {
            return stem.usable && !stem.path.empty() && stem.duration.count() > 0;
        });

    const auto channels = static_cast<std::uint32_t>(std::max(subject.channels, 0));
    // The file's byte rate is split evenly across its channels; a count of 0 is treated as 1.
    const double perChannel = rate / double(std::max<std::uint32_t>(channels, 1));
    // Diarisation on a split recording is asked for only when more than two parties took part.
    const bool manyParties = capabilities.diarisation && subject.parties > 2;
    const auto recording = [&](Voice voice) {
        Audio audio;
        audio.file = subject.path;
        audio.voice = voice;
        audio.duration = subject.duration;
        audio.options = base;
        return audio;
    };

    // The whole file goes as one request set when it is not a near/far recording, or when the
    // stems cannot be used and the provider takes multichannel audio itself.
    if (!apart || (!stemsUsable && capabilities.multichannel)) {
        Audio audio = recording(Voice::mixed);
        audio.channels = channels;
        audio.byteRate = rate;
        audio.spans = whole;
        if (apart) {
            // Index 0 is near and 1 is far, the order in which mergeRuns maps segment channels to
            // voices.
            audio.voices = {Voice::near, Voice::far};
            audio.options.diarise = manyParties;
        } else {
            // A plain recording asks for diarisation whenever the provider offers it.
            audio.options.diarise = capabilities.diarisation;
        }
        planner.add(audio);
        return plan;
    }

    // In both split layouts, the near channel is planned first and is never diarised.
    Audio nearSide = recording(Voice::near);
    nearSide.channel = 0u;
    nearSide.byteRate = perChannel;
    nearSide.spans = near;
    planner.add(nearSide);

    // Usable stems take the place of the far channel.
    if (stemsUsable) {
        for (const auto& stem : subject.stems) {
            // A failure from the near side or an earlier stem stops the remaining stems.
            if (!plan.failure.empty()) break;
            Audio audio;
            audio.file = stem.path;
            audio.voice = Voice::stem;
            audio.name = stem.name;
            audio.offset = stem.offset;
            audio.duration = stem.duration;
            audio.byteRate = byteRate(stem.bytes, stem.duration);
            // A stem is one track: the finder's spans without a channel, never each list of it at once.
            if (pauses) audio.spans = track(stem.spans, std::nullopt);
            audio.options = base;
            planner.add(audio);
        }
        return plan;
    }

    // The far side is not added once the near side has failed.
    if (!plan.failure.empty()) return plan;
    Audio farSide = recording(Voice::far);
    farSide.channel = 1u;
    farSide.byteRate = perChannel;
    farSide.spans = far;
    farSide.options.diarise = manyParties;
    planner.add(farSide);
    return plan;
}

std::vector<SpeechSpan> piecesOfSpeech(std::span<const SpeechSpan> spans, std::chrono::milliseconds longest,
                                       std::chrono::milliseconds total) {
    std::vector<SpeechSpan> pieces;
    // With no spans, or a longest of 0 or less, the result is empty, and Planner::add then slices
    // the file at fixed lengths.
    if (spans.empty() || longest.count() <= 0) return pieces;

    for (const auto& span : spans) {
        // Spans are taken in the given order, which track sorts by start; spans with no length are
        // skipped.
        if (span.end <= span.start) continue;
        if (!pieces.empty()) {
            SpeechSpan& current = pieces.back();
            // A span joins the current piece when it starts at or after the piece's end and the
            // joined piece is no longer than longest: with a 20 s longest, 0 to 5 s and 7 to 12 s
            // become 0 to 12 s. An overlapping span starts a new piece.
            if (span.end - current.start <= longest && current.end <= span.start) {
                current.end = span.end;
                continue;
            }
        }
        SpeechSpan piece = span;
        // A span longer than longest is cut into full-length pieces plus a remainder: 0 to 45 s at
        // 20 s gives 0 to 20, 20 to 40 and 40 to 45.
        while (piece.length() > longest) {
            SpeechSpan first = piece;
            first.end = piece.start + longest;
            pieces.push_back(first);
            piece.start = first.end;
        }
        pieces.push_back(piece);
    }

    for (auto& piece : pieces) {
        const milliseconds length = piece.length();
        if (length >= kNarrowestPiece) continue;
        const milliseconds missing = kNarrowestPiece - length;
        // Half of the shortfall goes before the piece, but never before 0; the rest goes after it,
        // but never past total when total is known.
        const milliseconds before = std::min(piece.start, milliseconds(missing.count() / 2));
        const milliseconds rest = missing - before;
        const milliseconds after =
            total.count() > 0 ? std::min(rest, std::max(milliseconds(0), total - piece.end)) : rest;
        piece.end += after;
        // Whatever could not go after the piece is added before it, clamped at 0. With total
        // 10000, the piece 9600 to 9900 lacks 900 ms: 450 goes before, only 100 fits after, and
        // the other 350 also goes before, giving 8800 to 10000.
        piece.start = std::max(milliseconds(0), piece.start - before - (rest - after));
    }
    return pieces;
}

}  // namespace kelvane::core
