/*
 * Maps a streaming recogniser type name to the adapter factory for that protocol, and wraps the
 * factory in a ProtocolRecogniser with the caller's socket factory. The same table supplies the
 * list of type names, in table order.
 */
#include "kelvane/http/streaming/streaming_recognisers.h"

#include <array>

#include "kelvane/core/speech/recogniser_catalogue.h"
#include "kelvane/http/streaming/protocol_recogniser.h"
#include "kelvane/http/streaming/streaming_adapters.h"

namespace kelvane::http {
namespace {

struct Row {
    std::string_view type;
    ProtocolRecogniser::Maker make;
};

constexpr std::array<Row, 10> kTable{{
    {"xai", makeXaiStreaming},
    {"elevenlabs", makeElevenLabsStreaming},
    {"deepgram", makeDeepgramStreaming},
    {"openai", makeOpenAiStreaming},
    {"speechmatics", makeSpeechmaticsStreaming},
    {"soniox", makeSonioxStreaming},
    {"assemblyai", makeAssemblyAiStreaming},
    {"vosk", makeVoskStreaming},
    {"whisper-live", makeWhisperStreaming},
    {"riva", makeRivaStreaming},
}};

}  // namespace

// Searches the rows in order; an unknown type gives nullptr.
std::unique_ptr<core::IStreamingAsr> makeStreamingAsr(std::string_view type, core::IWebSocketFactory& factory) {
    for (const Row& row : kTable) {
        if (row.type == type) return std::make_unique<ProtocolRecogniser>(factory, row.make);
    }
    return nullptr;
}

const std::vector<std::string>& streamingAsrTypes() {
    // Built once, on the first call. Initialisation of a function-local static runs only once even
    // when threads call at the same time.
    static const std::vector<std::string> types = [] {
        std::vector<std::string> names;
        names.reserve(kTable.size());
        for (const Row& row : kTable) names.emplace_back(row.type);
        return names;
    }();
    return types;
}

// Answers from the core catalogue, not from this table.
bool canStream(std::string_view type) {
    return core::canStreamType(type);
}

}  // namespace kelvane::http
