/*
 * Finds speech spans in a recording from its waveform levels, which waveformFor reads from a cache
 * or decodes. Spans for the near side are tagged 0, and spans for the far side are tagged 1 when
 * the recording has one. Spans found over the per-bucket loudest of both sides then follow, all in
 * one list, and makeSpeechFinder wraps the search as a callable.
 */
#include "kelvane/media/speech_finder.h"

#include <algorithm>

#include "kelvane/core/speech/speech_spans.h"
#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/waveform.h"
#include "open_recording.h"

namespace kelvane::media {

namespace {

// A one-channel recording's waveform repeats its one side; only the file tells it from two equal sides.
bool hasFarSide(const std::filesystem::path& file, const Waveform& waveform) {
    if (waveform.far.empty()) return false;
    if (waveform.far != waveform.near) return true;
    Mp3Decoder decoder;
    return succeeded(openRecording(decoder, file)) && decoder.info().channels >= 2;
}

}  // namespace

std::vector<core::SpeechSpan> speechSpansIn(const std::filesystem::path& file, std::chrono::milliseconds duration) {
    // An empty path or a duration of zero or less gives no spans without the file being touched.
    if (file.empty() || duration.count() <= 0) return {};
    Waveform waveform;
    if (!waveformFor(file, waveform) || waveform.near.empty()) return {};

    auto spans = core::speechIn(waveform.near, duration, 0u);
    std::vector<std::uint8_t> loudest = waveform.near;
    if (hasFarSide(file, waveform)) {
        const auto far = core::speechIn(waveform.far, duration, 1u);
        spans.insert(spans.end(), far.begin(), far.end());
        // Example: a bucket with near 40 and far 200 gives 200, and the longer side is cut to the
        // shorter side's length.
        loudest.resize(std::min(waveform.near.size(), waveform.far.size()));
        for (std::size_t i = 0; i < loudest.size(); ++i) loudest[i] = std::max(loudest[i], waveform.far[i]);
    }
    const auto whole = core::speechIn(loudest, duration);
    spans.insert(spans.end(), whole.begin(), whole.end());
    return spans;
}

SpeechFinder makeSpeechFinder() {
    return [](const std::filesystem::path& file, std::chrono::milliseconds duration) {
        return speechSpansIn(file, duration);
    };
}

}  // namespace kelvane::media
