/*
 * Tests the SpeechKit protobuf messages: yandex::sessionOptions and yandex::audioChunk must write
 * exact request bytes, and yandex::readResponse must turn a StreamingResponse into a Heard. The
 * first two tests compare against hand-built byte tables and against answers made with the
 * protobuf put helpers. The SpeechKitProtoc fixture then checks both directions with the protoc
 * tool and a schema written in SetUp. It decodes what the code writes and encodes text answers for
 * the code to read, so the code's field numbers must match the schema's.
 */
#include "kelvane/http/streaming/speechkit_messages.h"
#include "kelvane/http/streaming/protobuf.h"
#include "streaming/protoc_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kelvane::http {
namespace {

namespace pb = protobuf;
using std::chrono::milliseconds;
using yandex::Heard;

// Each int is narrowed to a char, so values above 127 such as 0xFF keep only their low eight bits.
std::string speechkitMessagesBytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

core::AsrEndpoint endpointWith(std::string model) {
    core::AsrEndpoint endpoint;
    endpoint.model = std::move(model);
    return endpoint;
}

// Only the wire's sample rate is set; its encoding and channel count keep their defaults.
core::StreamingOptions optionsWith(std::string language, std::uint32_t rate) {
    core::StreamingOptions options;
    options.language = std::move(language);
    options.wire.sampleRate = rate;
    return options;
}

// Expected requests are put together from named fragments, so a change in one option shows up as
// one fragment out of place. The order of the fragments is the order in which sessionOptions must
// write its fields.
TEST(SpeechKitRequests, ByteTables) {
    // RawAudio: LINEAR16_PCM, 16000 (0x3E80: 80 7D), one channel.
    const std::string raw16k = speechkitMessagesBytes({0x08, 0x01, 0x10, 0x80, 0x7D, 0x18, 0x01});
    const std::string format16k = speechkitMessagesBytes({0x12, 0x09, 0x0A, 0x07}) + raw16k;
    const std::string normalisation = speechkitMessagesBytes({0x1A, 0x02, 0x08, 0x01});
    const std::string realTime = speechkitMessagesBytes({0x28, 0x01});
    const std::string model = speechkitMessagesBytes({0x0A, 0x07}) + "general";
    const std::string russian = speechkitMessagesBytes({0x22, 0x09, 0x08, 0x01, 0x12, 0x05}) + "ru-RU";
    // Nests the recognition bytes twice, each layer a fixed prefix byte and then the length as a
    // single byte, so it holds only while every layer fits a one-byte length; all cases here are
    // short enough.
    const auto wrapped = [](const std::string& recognition) {
        const std::string streaming = speechkitMessagesBytes({0x0A, static_cast<int>(recognition.size())}) + recognition;
        return speechkitMessagesBytes({0x0A, static_cast<int>(streaming.size())}) + streaming;
    };
    struct Case {
        const char* what;
        std::string written;
        std::string expected;
    };
    // cases[0] is read again below, so it must stay first. The case with neither model nor
    // language shows both fields left out, not written empty.
    const std::vector<Case> cases{
        {"model and language", yandex::sessionOptions(endpointWith("general"), optionsWith("ru-RU", 16000)),
         wrapped(model + format16k + normalisation + russian + realTime)},
        {"neither model nor language", yandex::sessionOptions(endpointWith(""), optionsWith("", 16000)),
         wrapped(format16k + normalisation + realTime)},
        // 8000 is 0x1F40: C0 3E.
        {"8 kHz", yandex::sessionOptions(endpointWith(""), optionsWith("", 8000)),
         wrapped(speechkitMessagesBytes({0x12, 0x09, 0x0A, 0x07, 0x08, 0x01, 0x10, 0xC0, 0x3E, 0x18, 0x01}) + normalisation +
                 realTime)},
        {"empty chunk", yandex::audioChunk(""), speechkitMessagesBytes({0x12, 0x02, 0x0A, 0x00})},
        {"two bytes", yandex::audioChunk(speechkitMessagesBytes({0x01, 0x02})), speechkitMessagesBytes({0x12, 0x04, 0x0A, 0x02, 0x01, 0x02})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, c.expected) << c.what;

    // The options' other members are not read: the audio is always 16-bit PCM on one channel.
    core::StreamingOptions mulaw = optionsWith("ru-RU", 16000);
    mulaw.wire.encoding = core::AsrEncoding::mulaw;
    mulaw.wire.channels = 2;
    mulaw.voice = core::Voice::near;
    EXPECT_EQ(yandex::sessionOptions(endpointWith("general"), mulaw), cases[0].expected);

    // 20 ms of 16 kHz audio: a two-byte length inside, the same outside.
    const std::string audio(640, '\x7F');
    // 640 is 16000 samples a second for 0.02 s at two bytes a sample; the audio follows its prefix
    // unchanged.
    EXPECT_EQ(yandex::audioChunk(audio), speechkitMessagesBytes({0x12, 0x83, 0x05, 0x0A, 0x80, 0x05}) + audio);
}

// Answers built with the codec: the shapes and the edge cases of reading.
TEST(SpeechKitAnswers, ShapesAndEdges) {
    // Writes text, start and end under fields 2, 3 and 4, the numbers the schema below gives an
    // Alternative's text, start_time_ms and end_time_ms.
    const auto alternative = [](const std::string& text, std::int64_t start, std::int64_t end) {
        std::string out;
        pb::putBytes(out, 2, text);
        pb::putInt(out, 3, start);
        pb::putInt(out, 4, end);
        return out;
    };
    // Puts each alternative under field 1, the repeated alternatives of an AlternativeUpdate in
    // the schema.
    const auto update = [](std::initializer_list<std::string> alternatives) {
        std::string out;
        for (const auto& one : alternatives) pb::putMessage(out, 1, one);
        return out;
    };
    // Holds only fields 1 to 3, which the schema keeps outside the event oneof, so readResponse
    // sees progress and no text.
    std::string progress;
    pb::putBytes(progress, 1, speechkitMessagesBytes({0x0A, 0x02, 'i', 'd'}));
    pb::putBytes(progress, 2, speechkitMessagesBytes({0x08, 0x05}));
    pb::putInt(progress, 3, 1700000000000);

    // A partial under field 4 comes after the progress fields, and this later field sets the
    // shape.
    std::string progressThenPartial = progress;
    pb::putMessage(progressThenPartial, 4, update({alternative("hel", 100, 300)}));

    // Field 10 alone leaves the answer not understood, but after field 1 it does not take over:
    // the shape stays progress and the answer stays understood.
    std::string field10;
    pb::putBytes(field10, 10, "classifier");
    std::string field10AfterProgress;
    pb::putBytes(field10AfterProgress, 1, "uuid");
    pb::putBytes(field10AfterProgress, 10, "classifier");

    // Texts are joined as written, so one plus two gives one two. Start 500 is the first
    // alternative's even though the second starts at 100, and end 1200 is the second's.
    std::string twoAlternatives;
    pb::putMessage(twoAlternatives, 5, update({alternative("one ", 500, 900), alternative("two", 100, 1200)}));

    // A broken Alternative (a varint that never ends) inside a sound outer message.
    std::string brokenInner;
    // The text ok, read before the break, is kept and joined with next, while start and end, 1 and
    // 2, come from next alone.
    pb::putMessage(brokenInner, 5,
                   update({speechkitMessagesBytes({0x12, 0x02, 'o', 'k', 0x18, 0xFF}), alternative("next", 1, 2)}));
    // The trailing field 9, the schema's channel_tag, comes after the broken event, and the outer
    // walk still finishes with the answer understood.
    pb::putInt(brokenInner, 9, 0);

    // Field 6 is the schema's eou_update; it is understood but carries no text.
    std::string eou;
    pb::putBytes(eou, 6, speechkitMessagesBytes({0x10, 0x64}));

    // Members after text default to no partial, no final and zero times, so the short cases list
    // only shape, understood and text.
    struct Case {
        const char* what;
        std::string message;
        std::string shape;
        bool understood;
        std::string text;
        bool partial = false;
        bool final = false;
        std::int64_t start = 0;
        std::int64_t end = 0;
    };
    // The empty message gives an empty shape, and bytes that are not protobuf get a shape of their
    // own; neither is understood.
    const std::vector<Case> cases{
        {"progress only", progress, "progress", true, ""},
        {"the later field decides", progressThenPartial, "partial", true, "hel", true, false, 100, 300},
        {"field 10 alone", field10, "field 10", false, ""},
        {"field 10 after field 1", field10AfterProgress, "progress", true, ""},
        {"two alternatives", twoAlternatives, "final", true, "one two", false, true, 500, 1200},
        {"a broken alternative ends only its own walk", brokenInner, "final", true, "oknext", false, true, 1, 2},
        {"end of utterance", eou, "eou_update", true, ""},
        {"empty", "", "", false, ""},
        {"not protobuf", "\xFF\xFF\xFF", "(not protobuf)", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Heard heard = yandex::readResponse(c.message);
        EXPECT_EQ(heard.shape, c.shape);
        EXPECT_EQ(heard.understood, c.understood);
        EXPECT_EQ(heard.text, c.text);
        EXPECT_EQ(heard.partial, c.partial);
        EXPECT_EQ(heard.final, c.final);
        EXPECT_EQ(heard.start, c.start);
        EXPECT_EQ(heard.end, c.end);
        // No case here is a refinement, so refines must stay 0 throughout.
        EXPECT_FALSE(heard.refines);
    }
}

// The service's messages as protoc writes and reads them from a schema made after the field table.
class SpeechKitProtoc : public testing::ProtocFolder {
protected:
    // Runs the base setup first; if that skipped the test or failed fatally, the schema is not
    // written. The field numbers in this schema mirror those the code writes and reads, so protoc
    // names what the code puts on the wire.
    void SetUp() override {
        ProtocFolder::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        writeFile("speechkit.proto", R"(syntax = "proto3";
package speechkit.stt.v3;

message RawAudio {
  enum AudioEncoding { AUDIO_ENCODING_UNSPECIFIED = 0; LINEAR16_PCM = 1; }
  AudioEncoding audio_encoding = 1;
  int64 sample_rate_hertz = 2;
  int64 audio_channel_count = 3;
}
message AudioFormatOptions { RawAudio raw_audio = 1; }
message TextNormalizationOptions {
  enum TextNormalization { TEXT_NORMALIZATION_UNSPECIFIED = 0; TEXT_NORMALIZATION_ENABLED = 1; }
  TextNormalization text_normalization = 1;
}
message LanguageRestrictionOptions {
  enum LanguageRestrictionType { LANGUAGE_RESTRICTION_TYPE_UNSPECIFIED = 0; WHITELIST = 1; BLACKLIST = 2; }
  LanguageRestrictionType restriction_type = 1;
  repeated string language_code = 2;
}
message RecognitionModelOptions {
  enum AudioProcessingType { AUDIO_PROCESSING_TYPE_UNSPECIFIED = 0; REAL_TIME = 1; FULL_DATA = 2; }
  string model = 1;
  AudioFormatOptions audio_format = 2;
  TextNormalizationOptions text_normalization = 3;
  LanguageRestrictionOptions language_restriction = 4;
  AudioProcessingType audio_processing_type = 5;
}
message StreamingOptions { RecognitionModelOptions recognition_model = 1; }
message AudioChunk { bytes data = 1; }
message StreamingRequest {
  oneof Event {
    StreamingOptions session_options = 1;
    AudioChunk chunk = 2;
  }
}

message Word { string text = 1; int64 start_time_ms = 2; int64 end_time_ms = 3; }
message LanguageEstimation { string language_code = 1; double probability = 2; }
message Alternative {
  repeated Word words = 1;
  string text = 2;
  int64 start_time_ms = 3;
  int64 end_time_ms = 4;
  double confidence = 5;
  repeated LanguageEstimation languages = 6;
}
message AlternativeUpdate { repeated Alternative alternatives = 1; string channel_tag = 2; }
message EouUpdate { int64 time_ms = 2; }
message FinalRefinement { int64 final_index = 1; AlternativeUpdate normalized_text = 2; }
message StatusCode { int32 code_type = 1; string message = 2; }
message SessionUuid { string uuid = 1; }
message AudioCursors { int64 received_data_ms = 1; }
message ClassifierUpdate { string classifier = 1; }
message StreamingResponse {
  SessionUuid session_uuid = 1;
  AudioCursors audio_cursors = 2;
  int64 response_wall_time_ms = 3;
  oneof Event {
    AlternativeUpdate partial = 4;
    AlternativeUpdate final = 5;
    EouUpdate eou_update = 6;
    FinalRefinement final_refinement = 7;
    StatusCode status_code = 8;
    ClassifierUpdate classifier_update = 10;
  }
  string channel_tag = 9;
}
)");
    }

    // Writes the bytes to a file, has protoc print them as text for the named type, and returns
    // that text. When protoc exits nonzero it returns a fixed marker, so the failure shows up in
    // the comparison.
    std::string decoded(const std::string& type, const std::string& message) {
        writeFile("message.bin", message);
        if (run("protoc --decode=speechkit.stt.v3." + type + " speechkit.proto < message.bin > decoded.txt") != 0)
            return "(protoc failed)";
        return readFile("decoded.txt");
    }
    // A StreamingResponse from its text form.
    std::string answer(const std::string& text) {
        writeFile("answer.txt", text);
        // A failed encode is recorded as a test failure, but whatever answer.bin holds is still
        // returned.
        EXPECT_EQ(run("protoc --encode=speechkit.stt.v3.StreamingResponse speechkit.proto < answer.txt > answer.bin"),
                  0);
        return readFile("answer.bin");
    }
};

// A full set of options decodes to every field, the 48000 Hz rate included. With neither model nor
// language, protoc shows no model and no language_restriction at all.
TEST_F(SpeechKitProtoc, DecodesTheSessionOptions) {
    EXPECT_EQ(decoded("StreamingRequest", yandex::sessionOptions(endpointWith("general:rc"), optionsWith("kk-KZ", 48000))),
              R"(session_options {
  recognition_model {
    model: "general:rc"
    audio_format {
      raw_audio {
        audio_encoding: LINEAR16_PCM
        sample_rate_hertz: 48000
        audio_channel_count: 1
      }
    }
    text_normalization {
      text_normalization: TEXT_NORMALIZATION_ENABLED
    }
    language_restriction {
      restriction_type: WHITELIST
      language_code: "kk-KZ"
    }
    audio_processing_type: REAL_TIME
  }
}
)");
    EXPECT_EQ(decoded("StreamingRequest", yandex::sessionOptions(endpointWith(""), optionsWith("", 16000))),
              R"(session_options {
  recognition_model {
    audio_format {
      raw_audio {
        audio_encoding: LINEAR16_PCM
        sample_rate_hertz: 16000
        audio_channel_count: 1
      }
    }
    text_normalization {
      text_normalization: TEXT_NORMALIZATION_ENABLED
    }
    audio_processing_type: REAL_TIME
  }
}
)");
}

TEST_F(SpeechKitProtoc, DecodesAnAudioChunk) {
    EXPECT_EQ(decoded("StreamingRequest", yandex::audioChunk("\x01\x02\x03\x04")), "chunk {\n  data: \"\\001\\002\\003\\004\"\n}\n");
    // Empty data still gives a chunk, printed with no data line because protoc leaves out an empty
    // bytes field.
    EXPECT_EQ(decoded("StreamingRequest", yandex::audioChunk("")), "chunk {\n}\n");
}

TEST_F(SpeechKitProtoc, ReadsAPartial) {
    // Session, cursor and wall-time fields before the partial and a channel_tag after it do not
    // disturb reading, and the UTF-8 text comes through unchanged.
    const Heard heard = yandex::readResponse(answer(
        R"(session_uuid { uuid: "u1" } audio_cursors { received_data_ms: 400 } response_wall_time_ms: 12 )"
        R"(partial { alternatives { text: "приве" start_time_ms: 40 end_time_ms: 380 } } channel_tag: "0")"));
    EXPECT_EQ(heard.shape, "partial");
    EXPECT_TRUE(heard.understood);
    EXPECT_TRUE(heard.partial);
    EXPECT_FALSE(heard.final);
    EXPECT_EQ(heard.text, "приве");
    EXPECT_EQ(heard.start, 40);
    EXPECT_TRUE(heard.started);
    EXPECT_EQ(heard.end, 380);
}

TEST_F(SpeechKitProtoc, ReadsAFinalWithWordsAndLanguages) {
    const Heard heard = yandex::readResponse(answer(R"(final { alternatives {
        words { text: "hello" start_time_ms: 1200 end_time_ms: 1800 }
        words { text: "there" start_time_ms: 1900 end_time_ms: 3400 }
        text: "hello there" start_time_ms: 1200 end_time_ms: 3400 confidence: 0.5
        languages { language_code: "" probability: 0.99 }
        languages { language_code: "en-US" probability: 0.2 }
        languages { language_code: "de-DE" probability: 0.4 }
        languages { language_code: "fr-FR" probability: 0.7 } } })"));
    EXPECT_EQ(heard.shape, "final");
    EXPECT_TRUE(heard.final);
    EXPECT_FALSE(heard.partial);
    EXPECT_EQ(heard.text, "hello there");
    EXPECT_EQ(heard.start, 1200);
    EXPECT_EQ(heard.end, 3400);
    EXPECT_EQ(heard.confidence, 0.5);
    // The empty code is passed over, "en-US" taken first; "de-DE" is no surer than the confidence 0.5,
    // "fr-FR" is.
    EXPECT_EQ(heard.language, "fr-FR");
    const std::vector<core::AsrWord> words{{milliseconds{1200}, milliseconds{1800}, "hello", 0},
                                           {milliseconds{1900}, milliseconds{3400}, "there", 0}};
    EXPECT_EQ(heard.words, words);
}

// With final_index 3 the refinement names the final it refines. Without the index, refines reads
// 0, the same as an index of 0. Either way the answer counts as final.
TEST_F(SpeechKitProtoc, ReadsRefinementsWithAndWithoutTheirIndex) {
    Heard heard = yandex::readResponse(
        answer(R"(final_refinement { final_index: 3 normalized_text { alternatives { text: "Hello, there." } } })"));
    EXPECT_EQ(heard.shape, "final_refinement");
    EXPECT_TRUE(heard.understood);
    EXPECT_TRUE(heard.final);
    EXPECT_EQ(heard.refines, 3);
    EXPECT_EQ(heard.text, "Hello, there.");

    heard = yandex::readResponse(answer(R"(final_refinement { normalized_text { alternatives { text: "Zero." } } })"));
    EXPECT_EQ(heard.refines, 0);
    EXPECT_TRUE(heard.final);
    EXPECT_EQ(heard.text, "Zero.");
}

TEST_F(SpeechKitProtoc, ReadsAStatusAnUnknownFieldAndATruncatedAnswer) {
    // The status message goes to remark, not to text.
    Heard heard = yandex::readResponse(answer(R"(status_code { code_type: 2 message: "audio is too loud" })"));
    EXPECT_EQ(heard.shape, "status_code");
    EXPECT_TRUE(heard.understood);
    EXPECT_EQ(heard.remark, "audio is too loud");
    EXPECT_TRUE(heard.text.empty());

    // A classifier update alone is named by its field number and is not understood.
    heard = yandex::readResponse(answer(R"(classifier_update { classifier: "gender" })"));
    EXPECT_EQ(heard.shape, "field 10");
    EXPECT_FALSE(heard.understood);

    // Two encoded messages one after the other read as one: a partial, then a final cut short.
    const std::string whole = answer(R"(partial { alternatives { text: "kept" } })") +
                              answer(R"(final { alternatives { text: "lost in the cut" } })");
    // Cutting the last 4 bytes breaks the final. The text from the partial, read before the break,
    // survives, while the shape marks the answer as not protobuf.
    heard = yandex::readResponse(std::string_view(whole).substr(0, whole.size() - 4));
    EXPECT_EQ(heard.shape, "(not protobuf)");
    EXPECT_FALSE(heard.understood);
    EXPECT_EQ(heard.text, "kept");
}

}  // namespace
}  // namespace kelvane::http
