/*
 * Builds recogniser and chat-model objects from a provider's type string, all sharing client_ or
 * sockets_. Types are matched exactly and case-sensitively, and any unmatched type gives nullptr,
 * which callers must handle. Local streaming recognisers are wrapped in a StreamedTranscription,
 * which creates a new streaming session from the maker each time it is used. providerSecret reads
 * the key saved under the same "provider:" prefix that ProviderHooks writes.
 */
#include "kelvane/app/processing/provider_factories.h"

#include "kelvane/core/speech/streamed_transcription.h"
#include "kelvane/http/providers/anthropic_chat_provider.h"
#include "kelvane/http/providers/assemblyai_asr_provider.h"
#include "kelvane/http/providers/deepgram_asr_provider.h"
#include "kelvane/http/providers/elevenlabs_asr_provider.h"
#include "kelvane/http/providers/openai_asr_provider.h"
#include "kelvane/http/providers/openai_chat_provider.h"
#include "kelvane/http/providers/soniox_asr_provider.h"
#include "kelvane/http/providers/speechmatics_asr_provider.h"
#include "kelvane/http/providers/xai_asr_provider.h"
#include "kelvane/http/providers/yandex_asr_provider.h"
#include "kelvane/http/streaming/streaming_recognisers.h"
#include "kelvane/media/asr_reading.h"

namespace kelvane::ui {

// Only provider.type is read. "openai", "xai" and "yandex" also name chat models in chatModelFor.
std::shared_ptr<core::IAsrProvider> ProviderFactories::recogniserFor(const core::ProviderConfig& provider) const {
    const std::string& type = provider.type;
    if (type == "openai") return std::make_shared<http::OpenAiAsrProvider>(client_);
    if (type == "deepgram") return std::make_shared<http::DeepgramAsrProvider>(client_);
    if (type == "elevenlabs") return std::make_shared<http::ElevenLabsAsrProvider>(client_);
    // No wait function: the provider paces its status polls itself.
    if (type == "speechmatics") return std::make_shared<http::SpeechmaticsAsrProvider>(client_);
    if (type == "xai") return std::make_shared<http::XaiAsrProvider>(client_);
    if (type == "yandex") return std::make_shared<http::YandexAsrProvider>(client_);
    if (type == "assemblyai") return std::make_shared<http::AssemblyAiAsrProvider>(client_);
    if (type == "soniox") return std::make_shared<http::SonioxAsrProvider>(client_);
    // The recognisers on the user's own machine or server hear a stored recording played into a fresh
    // streaming session each time.
    if (type == "vosk" || type == "whisper-live" || type == "riva") {
        // sockets_ is captured by reference, so this factory must outlive the returned object.
        // type is copied, so the maker does not depend on provider staying alive.
        auto maker = [&sockets = sockets_, type] { return http::makeStreamingAsr(type, sockets); };
        return std::make_shared<core::StreamedTranscription>(type, std::move(maker), media::makePcmReader());
    }
    return nullptr;
}

std::shared_ptr<core::ILlmProvider> ProviderFactories::chatModelFor(const core::ProviderConfig& provider) const {
    const std::string& type = provider.type;
    if (type == "anthropic") return std::make_shared<http::AnthropicChatProvider>(client_);
    // Three types share one implementation, told apart by the type passed to it.
    if (type == "openai" || type == "xai" || type == "yandex")
        return std::make_shared<http::OpenAiChatProvider>(client_, type);
    return nullptr;
}

// No type check here: the result is whatever makeStreamingAsr gives for the type, unknown types
// included.
std::unique_ptr<core::IStreamingAsr> ProviderFactories::streamingRecogniserFor(const std::string& type) const {
    return http::makeStreamingAsr(type, sockets_);
}

std::string ProviderFactories::providerSecret(const std::string& providerId) const {
    std::string secret;
    // The fetch status is ignored, so a failed fetch cannot be told apart from a stored empty
    // secret. A null store gives an empty string.
    if (store_ != nullptr) (void)store_->fetch("provider:" + providerId, secret);
    return secret;
}

}  // namespace kelvane::ui
