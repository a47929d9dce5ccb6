#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::core {

// A stored recording transcribed by a streaming recogniser, so the transcriber can use one like a file
// recogniser: the piece is decoded, played into a fresh session at up to eight times real time, and the
// session's final answer returned. Each call makes its own recogniser, session and sink; the session is
// closed before the call returns.
class StreamedTranscription final : public IAsrProvider {
public:
    // Empty when this build has no adapter for the type.
    using RecogniserFactory = std::function<std::unique_ptr<IStreamingAsr>()>;
    // The file's audio as one channel at that rate; false when it could not be read.
    using SampleReader = std::function<bool(const std::filesystem::path&, std::uint32_t, std::vector<std::int16_t>&)>;
    // The steady clock that paces sending and bounds the waits; empty is std::chrono::steady_clock::now.
    using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;

    StreamedTranscription(std::string type, RecogniserFactory factory, SampleReader reader, SteadyClock clock = {});

    std::string_view type() const override;
    AsrCapabilities capabilities(const AsrEndpoint& endpoint) const override;
    AsrResult transcribe(const AsrEndpoint& endpoint, const AsrInput& input, const AsrOptions& options,
                         const CancelPredicate& cancelled) override;
    AsrProbe probe(const AsrEndpoint& endpoint) override;

private:
    std::chrono::steady_clock::time_point now() const;

    std::string type_;
    RecogniserFactory factory_;
    SampleReader reader_;
    SteadyClock clock_;
};

}  // namespace kelvane::core
