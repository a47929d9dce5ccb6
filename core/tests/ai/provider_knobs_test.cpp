/*
 * Checks the per-provider knob tables: which tuning settings each speech-recognition (asr) and
 * chat (llm) provider type offers, in what order, with what kind and fallback, and whether each is
 * sent and clearable. Also checks finding a knob by name and reading its value from the
 * parameters. The local line helper turns a knob into one string, so a whole table can be compared
 * as a list of strings. The join and limits helpers put together the expected tables from shared
 * pieces, such as the three turn-timing knobs.
 */
#include "kelvane/core/ai/provider_knobs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvane::core;

namespace {

// A knob as one line: name, kind, fallback ("-" when empty), then S when sent and C when clearable.
std::string line(const ProviderKnob& knob) {
    // The words follow the order of the KnobKind values, so casting the kind to an int selects its
    // word.
    static const char* kinds[] = {"number", "decimal", "flag", "text"};
    std::string text = knob.name + " " + kinds[static_cast<int>(knob.kind)] + " " +
                       (knob.fallback.empty() ? "-" : knob.fallback);
    if (knob.sent) text += " S";
    if (knob.clearable) text += " C";
    return text;
}

std::vector<std::string> lines(ProviderKind kind, std::string_view type) {
    std::vector<std::string> out;
    for (const auto& knob : knobsFor(kind, type)) out.push_back(line(knob));
    return out;
}

using Lines = std::vector<std::string>;

// Every asr type has these turn knobs, including unknown types, and they come after the size and
// duration limits.
const Lines kTurns = {"turn_idle_ms number 2500", "turn_join_ms number 3000", "turn_longest_words number 50"};

Lines join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Gives the three limit lines in the order bytes, duration, concurrent, with the duration
// defaulting to "0". For example, limits("2147483648", "2") yields "max_bytes number 2147483648",
// "max_duration number 0" and "max_concurrent number 2". Only yandex passes a real duration,
// 14400.
Lines limits(const std::string& bytes, const std::string& concurrent, const std::string& duration = "0") {
    return {"max_bytes number " + bytes, "max_duration number " + duration, "max_concurrent number " + concurrent};
}

struct KnobRow {
    ProviderKind kind;
    const char* type;
    Lines knobs;
};

}  // namespace

TEST(ProviderKnobs, EveryTypeHasItsKnobsInOrder) {
    // These are the chat knobs shared by the openai, xai and yandex llm types. The anthropic type
    // differs: its max_output is 8192, sent but not clearable, and it has no json_mode.
    const Lines openAiChat = {"temperature decimal 0 S C", "max_output number 4096 S C", "json_mode flag true S"};
    // Type names are matched exactly. An unknown asr type, the empty type and "Deepgram" with a
    // capital get only the turn knobs, while an unknown or mis-cased llm type gets no knobs at
    // all. Yandex puts folder_id first for both kinds, and its asr table ends with the operations
    // address.
    const std::vector<KnobRow> rows = {
        {ProviderKind::asr, "deepgram",
         join({{"multichannel flag true S", "diarisation flag true S"}, limits("2147483648", "2"), kTurns})},
        {ProviderKind::asr, "elevenlabs",
         join({{"diarisation flag true S"}, limits("1073741824", "2"), kTurns, {"turn_gap_ms number 1500"}})},
        {ProviderKind::asr, "speechmatics",
         join({{"diarisation flag true S"}, limits("4294967296", "2"), kTurns,
               {"turn_gap_ms number 1500", "operating_point text - S C"}})},
        {ProviderKind::asr, "xai",
         join({{"multichannel flag true S", "diarisation flag true S", "format flag true S"},
               limits("500000000", "2"), kTurns, {"turn_gap_ms number 1500"}})},
        {ProviderKind::asr, "yandex",
         join({{"folder_id text - S C", "text_normalization flag true S"}, limits("45000000", "2", "14400"),
               kTurns, {"operations_url text https://operation.api.cloud.yandex.net/"}})},
        {ProviderKind::asr, "openai",
         join({{"word_timestamps flag true S", "multichannel flag false S", "diarisation flag false S"},
               limits("26214400", "1"), kTurns})},
        {ProviderKind::asr, "assemblyai", kTurns},
        {ProviderKind::asr, "soniox", kTurns},
        {ProviderKind::asr, "vosk", kTurns},
        {ProviderKind::asr, "", kTurns},
        {ProviderKind::asr, "Deepgram", kTurns},
        {ProviderKind::llm, "anthropic",
         {"temperature decimal 0 S C", "max_output number 8192 S", "context_tokens number 200000",
          "max_concurrent number 2"}},
        {ProviderKind::llm, "openai", join({openAiChat, {"context_tokens number 8192", "max_concurrent number 2"}})},
        {ProviderKind::llm, "xai", join({openAiChat, {"context_tokens number 256000", "max_concurrent number 2"}})},
        {ProviderKind::llm, "yandex",
         join({{"folder_id text - S C"}, openAiChat, {"context_tokens number 32000", "max_concurrent number 2"}})},
        {ProviderKind::llm, "Anthropic", {}},
        {ProviderKind::llm, "deepgram", {}},
        {ProviderKind::llm, "", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(lines(row.kind, row.type), row.knobs) << toString(row.kind) << " " << row.type;
}

// These rules hold for every type and kind listed: a flag that is sent is never clearable, and the
// llm context_tokens and max_concurrent knobs are kept locally and never sent.
TEST(ProviderKnobs, SentFlagsAreNeverClearableAndChatLimitsAreNeverSent) {
    for (const auto kind : {ProviderKind::asr, ProviderKind::llm})
        for (const char* type : {"deepgram", "elevenlabs", "speechmatics", "xai", "yandex", "openai", "anthropic"})
            for (const auto& knob : knobsFor(kind, type)) {
                if (knob.kind == KnobKind::flag && knob.sent) {
                    EXPECT_FALSE(knob.clearable) << type << knob.name;
                }
                if (kind == ProviderKind::llm && (knob.name == "context_tokens" || knob.name == "max_concurrent")) {
                    EXPECT_FALSE(knob.sent) << type << knob.name;
                }
            }
}

TEST(ProviderKnobs, TheYandexOperationsAddressIsOneConstant) {
    // The fallback of the yandex operations_url knob must be the shared constant, so the address
    // is defined in one place.
    const auto knob = knobIn(knobsFor(ProviderKind::asr, "yandex"), "operations_url");
    ASSERT_TRUE(knob.has_value());
    EXPECT_EQ(knob->fallback, kYandexOperationsAddress);
    EXPECT_TRUE(kYandexOperationsAddress.starts_with("https://"));
}

// isKnob and knobIn match names exactly. knobIn returns an empty optional for a name not in the
// list, and also for an empty list.
TEST(ProviderKnobs, LookUpByName) {
    const auto chat = knobsFor(ProviderKind::llm, "anthropic");
    EXPECT_TRUE(isKnob(chat, "max_output"));
    EXPECT_FALSE(isKnob(chat, "json_mode"));
    EXPECT_FALSE(isKnob(chat, "Max_output"));
    const auto maxOutput = knobIn(chat, "max_output");
    ASSERT_TRUE(maxOutput.has_value());
    EXPECT_EQ(line(*maxOutput), "max_output number 8192 S");
    EXPECT_FALSE(knobIn(chat, "folder_id").has_value());
    EXPECT_FALSE(knobIn({}, "max_output").has_value());

    // Knob lists are built anew: a changed copy leaves the next one as it was.
    auto changed = knobsFor(ProviderKind::llm, "openai");
    // "0" is the temperature fallback, which is the first openai chat knob.
    changed.front().fallback = "1";
    EXPECT_EQ(knobsFor(ProviderKind::llm, "openai").front().fallback, "0");
}

TEST(ProviderKnobs, ValueComesFromTheParamsThenTheFallback) {
    const auto openai = knobsFor(ProviderKind::llm, "openai");
    struct Case {
        Parameters params;
        const char* name;
        const char* value;
    };
    // Parameters can hold the same name twice, and the first one wins, so "0.7" is read rather
    // than "0.1". A name that is present wins even with an empty value. A missing name falls back
    // to the knob's default, and other parameters have no effect on it. A name that is not a knob,
    // such as top_p, reads as empty unless the parameters supply it.
    const Case cases[] = {
        {{{"temperature", ""}}, "temperature", ""},
        {{{"temperature", "0.7"}, {"temperature", "0.1"}}, "temperature", "0.7"},
        {{}, "temperature", "0"},
        {{{"max_output", "1024"}}, "temperature", "0"},
        {{}, "top_p", ""},
        {{{"top_p", "0.9"}}, "top_p", "0.9"},
    };
    for (const auto& c : cases) EXPECT_EQ(knobValue(c.params, openai, c.name), c.value) << c.name;
}
