/*
 * Tests the Soniox streaming adapter that makeSonioxStreaming returns: the WebSocket address it
 * derives from an endpoint, the bearer header made from the secret, the single JSON configuration
 * it opens with, its fixed wire settings and capabilities, and how it reads server messages. The
 * readLines helper hands one message to an adapter and gives back what it heard as text lines.
 * Tokens left pending by one message carry into the next read on the same adapter, which is why
 * two tests keep a single adapter across several reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kelvane/http/streaming/streaming_adapters.h"
#include "streaming/heard_lines.h"

namespace kelvane::http {
namespace {

using testing::readLines;
using ::testing::ElementsAre;

// An empty address falls back to the public host, and http and https become ws and wss. The
// transcribe-websocket path is appended when the address has no path beyond a slash, while /custom
// is kept as given.
TEST(SonioxStreaming, AddressesAndTheKeyInTheHandshake) {
    const auto adapter = makeSonioxStreaming();
    const struct Case {
        std::string address, expected;
    } cases[] = {
        {"", "wss://stt-rt.soniox.com/transcribe-websocket"},
        {"http://127.0.0.1:9/", "ws://127.0.0.1:9/transcribe-websocket"},
        {"https://x.example/custom", "wss://x.example/custom"},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.address = c.address;
        EXPECT_EQ(adapter->address(endpoint, {}), c.expected) << c.address;
    }
    // With no secret no header is sent at all; the secret k becomes one Authorization header,
    // Bearer k.
    core::AsrEndpoint endpoint;
    EXPECT_TRUE(adapter->headers(endpoint).empty());
    endpoint.secret = "k";
    EXPECT_THAT(adapter->headers(endpoint), ElementsAre(std::pair<std::string, std::string>{"Authorization", "Bearer k"}));
}

// Every case sets the secret s3cr3t, yet none of the expected texts holds it, so the key travels
// only in the handshake header. Keys come out sorted, and an empty model and language leave model
// and language_hints out. A default wire format is written as pcm_s16le at 16000 Hz on one
// channel. A model that is not valid UTF-8 is still written, with its bad byte replaced.
TEST(SonioxStreaming, OpeningConfiguresWithoutTheKey) {
    const struct Case {
        std::string model, language, target;
        bool diarise;
        core::AsrWireFormat wire;
        std::string expected;
    } cases[] = {
        {"", "", "", false, {},
         R"({"audio_format":"pcm_s16le","enable_endpoint_detection":true,"enable_language_identification":true,)"
         R"("num_channels":1,"sample_rate":16000})"},
        {"stt-rt-preview", "de", "en", true, {core::AsrEncoding::mulaw, 8000, 1},
         R"({"audio_format":"mulaw","enable_endpoint_detection":true,"enable_speaker_diarization":true,)"
         R"("language_hints":["de"],"model":"stt-rt-preview","num_channels":1,"sample_rate":8000,)"
         R"("translation":{"target_language":"en","type":"one_way"}})"},
        {"m\xff", "", "", false, {},
         "{\"audio_format\":\"pcm_s16le\",\"enable_endpoint_detection\":true,\"enable_language_identification\":true,"
         "\"model\":\"m\xef\xbf\xbd\",\"num_channels\":1,\"sample_rate\":16000}"},
    };
    for (const auto& c : cases) {
        core::AsrEndpoint endpoint;
        endpoint.model = c.model;
        endpoint.secret = "s3cr3t";
        core::StreamingOptions options;
        options.language = c.language;
        options.translateTo = c.target;
        options.diarise = c.diarise;
        options.wire = c.wire;
        EXPECT_THAT(makeSonioxStreaming()->opening(endpoint, options), ElementsAre(c.expected)) << c.model;
    }
}

// closing(9) gives one empty text message with no trace of the 9, and endOfTurn is empty, which
// fits takesTurnEnds being false below.
TEST(SonioxStreaming, SlotsOfTheWire) {
    const auto adapter = makeSonioxStreaming();
    EXPECT_EQ(adapter->type(), "soniox");
    EXPECT_THAT(adapter->closing(9), ElementsAre(""));
    EXPECT_FALSE(adapter->closingIsBinary());
    EXPECT_TRUE(adapter->audioIsBinary());
    EXPECT_TRUE(adapter->endOfTurn().empty());
    const auto caps = adapter->capabilities({});
    EXPECT_EQ((std::vector<bool>{caps.marksTurns, caps.takesTurnEnds, caps.translates, caps.live, caps.takesLanguage,
                                 caps.tellsLanguage}),
              (std::vector<bool>{true, false, true, true, true, true}));
    EXPECT_EQ(caps.languages.size(), 39u);
    // Every advertised format is 16-bit PCM on one channel; only the rate differs.
    EXPECT_EQ(caps.formats, (std::vector<core::AsrWireFormat>{{core::AsrEncoding::pcm16, 16000, 1},
                                                              {core::AsrEncoding::pcm16, 8000, 1},
                                                              {core::AsrEncoding::pcm16, 44100, 1},
                                                              {core::AsrEncoding::pcm16, 48000, 1}}));
    EXPECT_TRUE(caps.diarisation);
    EXPECT_FALSE(caps.diarisationFlag);
}

// In the first message, final Hel and non-final lo join into the partial Hello from 100 to 300.
// The second message resends lo as final, ending at 350, and the earlier non-final lo is dropped
// rather than kept, so the turn reads Hello, not Hellolo. The translation token stays out of the
// text, and the end marker settles the turn with confidence 0.6, not the first token's 0.8.
TEST(SonioxStreaming, TokensGatherUntilTheEndMarker) {
    const auto adapter = makeSonioxStreaming();
    EXPECT_THAT(readLines(*adapter, R"({"tokens":[{"text":"Hel","start_ms":100,"end_ms":200,"is_final":true,"confidence":0.8,"language":"en"},)"
                                    R"({"text":"lo","start_ms":200,"end_ms":300,"is_final":false}]})"),
                ElementsAre("understood tokens", "partial Hello 100-300"));
    EXPECT_THAT(readLines(*adapter, R"({"tokens":[{"text":"lo","start_ms":200,"end_ms":350,"is_final":true,"confidence":0.6},)"
                                    R"({"text":"Hallo","translation_status":"translation","is_final":true,"source_language":"de"},)"
                                    R"({"text":"<end>","is_final":true}]})"),
                ElementsAre("understood tokens", "turn Hello 100-350 c0.6 lang de"));  // the latest batch that named one
    // An end marker with nothing pending.
    EXPECT_THAT(readLines(*adapter, R"({"tokens":[{"text":"<end>"}]})"), ElementsAre("understood tokens"));
    // Translations alone, not final: the partial shows them, with the pending start and no end.
    EXPECT_THAT(readLines(*adapter, R"({"tokens":[{"text":"Guten","translation_status":"translation","start_ms":5,"end_ms":9}]})"),
                ElementsAre("understood tokens", "partial Guten 100-0"));
}

// Read straight into a StreamingHeard: the translation token fills the turn's translation, its
// source_language becomes the turn's language, and only the original Hola forms the text.
TEST(SonioxStreaming, TheTurnCarriesItsTranslation) {
    const auto adapter = makeSonioxStreaming();
    StreamingHeard heard;
    adapter->read(R"({"tokens":[{"text":"Hola","start_ms":0,"end_ms":400,"is_final":true},)"
                  R"({"text":"Hello","translation_status":"translation","is_final":true,"source_language":"es"},)"
                  R"({"text":"<end>","is_final":true}]})",
                  heard);
    ASSERT_EQ(heard.turns.size(), 1u);
    EXPECT_EQ(heard.turns[0].text, "Hola");
    EXPECT_EQ(heard.turns[0].translation, "Hello");
    EXPECT_EQ(heard.turns[0].language, "es");
}

// Codes 401 and 403 map to unauthorised, using error_message or, lacking it, error_type; other
// codes without a message get a fixed failure text. A JSON array reads as not json, and a tokens
// value that is not an array is understood but yields nothing.
TEST(SonioxStreaming, ReadsErrorsAndOtherShapes) {
    const struct Case {
        std::string message;
        std::vector<std::string> lines;
    } cases[] = {
        {R"({"error_code":401,"error_message":"Invalid API key."})", {"understood error", "unauthorised: Invalid API key."}},
        {R"({"error_code":403,"error_type":"forbidden"})", {"understood error", "unauthorised: forbidden"}},
        {R"({"error_code":503})", {"understood error", "failed: the recogniser refused the session"}},
        {R"({"error_message":"bad config"})", {"understood error", "failed: bad config"}},
        {R"({"type":"keepalive"})", {"unknown keepalive"}},
        {"[]", {"unknown (not json)"}},
        // Final tokens without an end marker: the session finishes, nothing is settled.
        {R"({"tokens":[{"text":"bye","is_final":true,"start_ms":1,"end_ms":2}],"finished":true})",
         {"understood tokens", "partial bye 1-2", "finished"}},
        {R"({"tokens":"x"})", {"understood tokens"}},
        // Times a cast could not hold count as 0; items that are not tokens are passed over.
        {R"({"tokens":[1,{"text":""},{"text":"a","start_ms":1e300,"end_ms":-1e300}]})", {"understood tokens", "partial a 0-0"}},
    };
    // A fresh adapter per case stops tokens pending from one case from leaking into the next.
    for (const auto& c : cases) {
        const auto adapter = makeSonioxStreaming();
        EXPECT_EQ(readLines(*adapter, c.message), c.lines) << c.message;
    }
}

}  // namespace
}  // namespace kelvane::http
