/*
 * Encodes the session-opening request and the audio frames of a protobuf streaming protocol by
 * hand, and decodes its responses into one Heard. sessionOptions and audioChunk build nested
 * messages inside out with the protobuf writer helpers. readResponse walks the top-level response
 * and dispatches to the readers below, which fill the same Heard in place. Decoding keeps no state
 * between calls: each response gives a fresh Heard.
 */
#include "kelvane/http/streaming/speechkit_messages.h"

#include "kelvane/http/streaming/protobuf.h"

namespace kelvane::http::yandex {
namespace {

namespace pb = protobuf;
using std::chrono::milliseconds;

// The service's enumeration values this session asks for.
constexpr std::int32_t kLinear16Pcm = 1;
constexpr std::int32_t kNormalisationOn = 1;
constexpr std::int32_t kWhitelist = 1;
constexpr std::int32_t kRealTime = 1;

// Each reader below walks one message of the schema and hands nested ones to the next, so the depth is the
// schema's and a broken inner message ends only its own walk.

// A phrase's words arrive one field at a time: room for a usual phrase is made once, not grown word by word.
constexpr std::size_t kUsualWords = 16;

// The word is appended before its fields are read, so words keep their order, and a word with no
// known fields still appears with empty text and zero times. Fields 2 and 3 are taken as
// milliseconds.
void readWord(std::string_view bytes, Heard& heard) {
    // The reserve is made only for the first word of a Heard.
    if (heard.words.empty()) heard.words.reserve(kUsualWords);
    core::AsrWord& word = heard.words.emplace_back();
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        switch (field->number) {
            case 1: word.text = std::string(field->bytes); break;
            case 2: word.start = milliseconds{static_cast<std::int64_t>(field->value)}; break;
            case 3: word.end = milliseconds{static_cast<std::int64_t>(field->value)}; break;
            default: break;
        }
    }
}

// An estimate with a code is taken when none is chosen yet, or when it is surer than the alternative's own
// confidence.
void readLanguage(std::string_view bytes, Heard& heard) {
    std::string_view code;
    double probability = 0;
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        if (field->number == 1 && field->wire == pb::Wire::bytes) code = field->bytes;
        if (field->number == 2 && field->wire == pb::Wire::fixed64) probability = pb::asDouble(field->value);
    }
    if (code.empty()) return;
    // Example: with confidence 0.8 already set, an estimate of 0.9 replaces the language and one
    // of 0.6 does not. A missing probability counts as 0.
    if (heard.language.empty() || probability > heard.confidence) heard.language = std::string(code);
}

// Every alternative in an update appends its text and words to the same Heard. start comes from
// the first alternative that has one, while end and confidence come from the last. Field 5 is read
// as a double only in its fixed64 wire form.
void readAlternative(std::string_view bytes, Heard& heard) {
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        switch (field->number) {
            case 1: readWord(field->bytes, heard); break;
            case 2: heard.text.append(field->bytes); break;
            case 3:
                // started guards start because 0 is a real start time and cannot mean unset.
                if (!heard.started) heard.start = static_cast<std::int64_t>(field->value);
                heard.started = true;
                break;
            case 4: heard.end = static_cast<std::int64_t>(field->value); break;
            case 5:
                if (field->wire == pb::Wire::fixed64) heard.confidence = pb::asDouble(field->value);
                break;
            case 6: readLanguage(field->bytes, heard); break;
            default: break;
        }
    }
}

// Only field 1 is read, and each occurrence is handled as another alternative.
void readUpdate(std::string_view bytes, Heard& heard) {
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        if (field->number == 1) readAlternative(field->bytes, heard);
    }
}

// refines is reset first, so a refinement without field 1 reports 0 and not an earlier value.
// Field 1 keeps only its low 32 bits, read as signed: a varint of 4294967295 gives -1. Field 2
// carries a final update.
void readRefinement(std::string_view bytes, Heard& heard) {
    heard.refines = 0;
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        if (field->number == 1 && field->wire == pb::Wire::varint) {
            heard.refines = static_cast<std::int32_t>(static_cast<std::uint32_t>(field->value));
        } else if (field->number == 2) {
            heard.final = true;
            readUpdate(field->bytes, heard);
        }
    }
}

// Only field 2 is kept, as the remark text.
void readStatus(std::string_view bytes, Heard& heard) {
    pb::Reader reader(bytes);
    while (const auto field = reader.next()) {
        if (field->number == 2) heard.remark = std::string(field->bytes);
    }
}

}  // namespace

// Inner messages are built before the messages that hold them, because putMessage takes finished
// bytes. The raw audio settings go into the format message. The format, the normalisation, the
// model name when set, the language restriction when a language is given, and the real-time mode
// go into the model message. The model message is then wrapped twice more to form the request.
std::string sessionOptions(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) {
    std::string raw;
    pb::putEnum(raw, 1, kLinear16Pcm);
    pb::putInt(raw, 2, options.wire.sampleRate);
    pb::putInt(raw, 3, 1);
    std::string format;
    pb::putMessage(format, 1, raw);
    std::string normalisation;
    pb::putEnum(normalisation, 1, kNormalisationOn);

    std::string model;
    if (!endpoint.model.empty()) pb::putBytes(model, 1, endpoint.model);
    pb::putMessage(model, 2, format);
    pb::putMessage(model, 3, normalisation);
    if (!options.language.empty()) {
        std::string restriction;
        pb::putEnum(restriction, 1, kWhitelist);
        pb::putBytes(restriction, 2, options.language);
        pb::putMessage(model, 4, restriction);
    }
    pb::putEnum(model, 5, kRealTime);

    std::string streaming;
    pb::putMessage(streaming, 1, model);
    std::string request;
    pb::putMessage(request, 1, streaming);
    return request;
}

// Runs for every block of audio: the AudioChunk's own field header is short enough to need no allocation, so
// the request is written in one.
std::string audioChunk(std::string_view audio) {
    std::string header;
    pb::putKey(header, 1, pb::Wire::bytes);
    pb::putVarint(header, audio.size());
    std::string request;
    // The outer key for field 2 with the bytes wire type is one byte and a length varint is at
    // most ten, so the extra 12 covers both. The audio is copied once; building the inner message
    // first and then wrapping it would copy it twice.
    request.reserve(header.size() + audio.size() + 12);
    pb::putKey(request, 2, pb::Wire::bytes);
    // The outer length counts the inner key and length as well as the audio. 320 bytes of audio
    // take a two-byte inner length and a one-byte key, so the outer length is 323.
    pb::putVarint(request, header.size() + audio.size());
    request += header;
    request.append(audio);
    return request;
}

// Fields 1, 2, 3 and 9 only mark the message understood, and name it progress if nothing has named
// it yet. Fields 4 to 8 set the shape, the last such field winning, and fill the Heard through the
// readers. An unknown field names the shape only when nothing else has.
Heard readResponse(std::string_view message) {
    Heard heard;
    pb::Reader reader(message);
    while (const auto field = reader.next()) {
        switch (field->number) {
            case 1:
            case 2:
            case 3:
            case 9:
                heard.understood = true;
                if (heard.shape.empty()) heard.shape = "progress";
                break;
            case 4:
                heard.shape = "partial";
                heard.partial = true;
                heard.understood = true;
                readUpdate(field->bytes, heard);
                break;
            case 5:
                heard.shape = "final";
                heard.final = true;
                heard.understood = true;
                readUpdate(field->bytes, heard);
                break;
            case 6:
                heard.shape = "eou_update";
                heard.understood = true;
                break;
            case 7:
                heard.shape = "final_refinement";
                heard.understood = true;
                readRefinement(field->bytes, heard);
                break;
            case 8:
                heard.shape = "status_code";
                heard.understood = true;
                readStatus(field->bytes, heard);
                break;
            default:
                if (heard.shape.empty()) heard.shape = "field " + std::to_string(field->number);
                break;
        }
    }
    // When the reader reports the bytes broken, the message counts as not understood even if some
    // fields were read. Whatever those fields filled stays in the Heard.
    if (reader.broken()) {
        heard.understood = false;
        heard.shape = "(not protobuf)";
    }
    return heard;
}

}  // namespace kelvane::http::yandex
