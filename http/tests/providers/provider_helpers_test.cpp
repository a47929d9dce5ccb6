/*
 * Pins down the small helpers that the provider readers share: typed member lookups that fall back
 * instead of failing, and the parsing of knob text and JSON values. They also cover the mapping of
 * an HTTP answer to an ASR status, and the shaping of times, confidences, addresses, secrets and
 * language codes. Each test feeds edge values, such as out-of-range numbers, wrong JSON types,
 * NaN, infinities and empty text, and checks the fallback or clamp that results. The readOr tests
 * share the one kMembers object. The knob tests read the openai ASR knob table, so they rely on
 * its defaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kelvane/http/providers/answer_status.h"
#include "kelvane/http/providers/answer_times.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/knob_reading.h"
#include "kelvane/http/providers/language_codes.h"
#include "kelvane/http/providers/provider_requests.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;
using nlohmann::json;
using streaming::readOr;

// One member per edge case: big is 2^32, just past int, and huge is the largest unsigned 64-bit
// value. edge, 2147483647.5, truncates to exactly the int maximum, and farFloat, 3e10, is past int
// as a float.
const json kMembers = json::parse(R"({
    "t": true, "f": false, "int": 2, "neg": -3, "big": 4294967296, "huge": 18446744073709551615,
    "float": 2.9, "negFloat": -2.9, "farFloat": 3e10, "edge": 2147483647.5, "s": "7", "null": null,
    "arr": [1], "obj": {"a": 1}})");

TEST(ReadOr, IntTakesBooleansAndNumbersThatFit) {
    struct Case {
        std::string key;
        int value;
    } cases[] = {{"t", 1},
                 {"f", 0},
                 {"int", 2},
                 {"neg", -3},
                 {"float", 2},
                 {"negFloat", -2},
                 {"edge", 2147483647},
                 // out of int's range, whether integer or floating
                 {"big", -1},
                 {"huge", -1},
                 {"farFloat", -1},
                 // wrong types, null, missing
                 {"s", -1},
                 {"null", -1},
                 {"arr", -1},
                 {"obj", -1},
                 {"missing", -1}};
    // Booleans read as 1 and 0, and floats truncate toward zero, so 2.9 gives 2 and -2.9 gives -2.
    // Values outside int, strings, null, arrays, objects and missing keys all give the fallback.
    for (const auto& c : cases) EXPECT_EQ(readOr<int>(kMembers, c.key, -1), c.value) << c.key;
    // A holder that is not an object gives the fallback; an array is not indexed by a key such as
    // "0".
    EXPECT_EQ(readOr<int>(json::array({1, 2}), "0", -1), -1);
    // A string root gives the fallback even when its text equals the key.
    EXPECT_EQ(readOr<int>(json("t"), "t", -1), -1);
    // The int minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // int. That minimum is read exactly, while the value one below it falls back.
    EXPECT_EQ(readOr<int>(json::parse(R"({"min":-2147483648,"below":-2147483649})"), "min", 0),
              -2147483647 - 1);
    EXPECT_EQ(readOr<int>(json::parse(R"({"min":-2147483648,"below":-2147483649})"), "below", 0), 0);
}

TEST(ReadOr, OtherTypesTakeOnlyTheirOwn) {
    // Doubles accept integers, even the unsigned maximum, which becomes 18446744073709551615.0,
    // but not booleans, strings or null.
    EXPECT_EQ(readOr<double>(kMembers, "float", -1), 2.9);
    EXPECT_EQ(readOr<double>(kMembers, "int", -1), 2.0);
    EXPECT_EQ(readOr<double>(kMembers, "huge", -1), 18446744073709551615.0);
    EXPECT_EQ(readOr<double>(kMembers, "t", -1), -1);
    EXPECT_EQ(readOr<double>(kMembers, "s", -1), -1);
    EXPECT_EQ(readOr<double>(kMembers, "null", -1), -1);

    // bool reads true and false members. The int and s cases pass a fallback equal to the expected
    // result, so they do not show how other types are read.
    EXPECT_TRUE(readOr<bool>(kMembers, "t", false));
    EXPECT_FALSE(readOr<bool>(kMembers, "f", true));
    EXPECT_TRUE(readOr<bool>(kMembers, "int", true));
    EXPECT_FALSE(readOr<bool>(kMembers, "s", false));

    // Strings come only from string members; null, numbers and a null root fall back.
    EXPECT_EQ(readOr<std::string>(kMembers, "s", "x"), "7");
    EXPECT_EQ(readOr<std::string>(kMembers, "null", "x"), "x");
    EXPECT_EQ(readOr<std::string>(kMembers, "int", "x"), "x");
    EXPECT_EQ(readOr<std::string>(json(nullptr), "s", "x"), "x");

    // A json read returns any present non-null value, false included; null and missing keys give
    // the fallback.
    EXPECT_EQ(readOr<json>(kMembers, "obj", json()), json::parse(R"({"a":1})"));
    EXPECT_EQ(readOr<json>(kMembers, "f", json()), json(false));
    EXPECT_EQ(readOr<json>(kMembers, "null", json("fb")), json("fb"));
    EXPECT_EQ(readOr<json>(kMembers, "missing", json(3)), json(3));
}

TEST(JsonValueOf, ParsesOneDocumentElseKeepsTheText) {
    struct Case {
        std::string text;
        json value;
    } cases[] = {
        {"42", 42},
        {"0.5", 0.5},
        {"true", true},
        {"null", nullptr},
        {"[1,2]", json::array({1, 2})},
        {R"("quoted")", "quoted"},
        {R"({"b":1,"a":[true]})", json::parse(R"({"a":[true],"b":1})")},
        {"auto", "auto"},
        {"", ""},
        {"1 2", "1 2"},
        {"[1,2] // note", "[1,2] // note"},
        {"{", "{"},
    };
    // jsonValueOf keeps the text as a JSON string unless the whole text parses as exactly one
    // value, so two values, a trailing comment or a lone brace stay text.
    for (const auto& c : cases) {
        const json value = jsonValueOf(c.text);
        EXPECT_EQ(value, c.value) << c.text;
        // Type names are compared too, so 42 must come back as a number and not as the string
        // "42"; objects match whatever their key order.
        EXPECT_STREQ(value.type_name(), c.value.type_name()) << c.text;
    }
    // 0.5 stays a floating value, not an integer.
    EXPECT_TRUE(jsonValueOf("0.5").is_number_float());
}

TEST(JsonValueOf, TextCutMidCharacterIsWrittenWithAReplacement) {
    // \xc3 opens a two-byte UTF-8 character that never ends; dumpJson writes the replacement
    // character in its place rather than failing.
    const json value = jsonValueOf("caf\xc3");
    EXPECT_EQ(dumpJson(json{{"prompt", value}}), "{\"prompt\":\"caf\xef\xbf\xbd\"}");
    // parseJson on a cut-off object returns a discarded value for the caller to test.
    EXPECT_TRUE(parseJson("{\"a\":").is_discarded());
}

TEST(OutOfCredit, FindsTheTenPhrasesWithoutCase) {
    for (const std::string body :
         {"insufficient_quota", "Insufficient Quota", "no credits", "OUT OF CREDITS",
          "You exceeded your current quota", "quota exceeded", "check your Billing details",
          "402 Payment Required", "please add funds", "TOP UP now"})
        EXPECT_TRUE(streaming::outOfCredit(body)) << body;
    // Matching ignores case but needs the whole phrase: topup without a space, bare quota and
    // rate-limit wording do not count.
    for (const std::string body : {"", "Too many requests", "rate limit reached", "topup", "quota"})
        EXPECT_FALSE(streaming::outOfCredit(body)) << body;
}

TEST(AsrStatusFor, MapsEveryRow) {
    struct Case {
        int status;
        std::string body;
        std::string error;
        AsrStatus mapped;
        // mapped422Failed is the status expected when asrStatusFor is told to treat 422 as failed;
        // only the 422 row differs.
        AsrStatus mapped422Failed;
    } cases[] = {
        {200, "", "", AsrStatus::ok, AsrStatus::ok},
        {204, "", "", AsrStatus::ok, AsrStatus::ok},
        {299, "", "", AsrStatus::ok, AsrStatus::ok},
        {400, "", "", AsrStatus::unsupported, AsrStatus::unsupported},
        {404, "", "", AsrStatus::unsupported, AsrStatus::unsupported},
        {422, "", "", AsrStatus::unsupported, AsrStatus::failed},
        {401, "", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {403, "", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {408, "", "", AsrStatus::timeout, AsrStatus::timeout},
        {413, "", "", AsrStatus::tooLarge, AsrStatus::tooLarge},
        {429, "You exceeded your current quota", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {429, "TOP UP", "", AsrStatus::unauthorised, AsrStatus::unauthorised},
        {429, "Too many requests", "", AsrStatus::unavailable, AsrStatus::unavailable},
        {100, "", "", AsrStatus::failed, AsrStatus::failed},
        {302, "", "", AsrStatus::failed, AsrStatus::failed},
        {409, "", "", AsrStatus::failed, AsrStatus::failed},
        {499, "", "", AsrStatus::failed, AsrStatus::failed},
        {500, "", "", AsrStatus::unavailable, AsrStatus::unavailable},
        {503, "", "", AsrStatus::unavailable, AsrStatus::unavailable},
        {0, "", "ConnectionTimeout", AsrStatus::timeout, AsrStatus::timeout},
        {0, "", "Read", AsrStatus::timeout, AsrStatus::timeout},
        {0, "", "Write", AsrStatus::timeout, AsrStatus::timeout},
        {0, "", "read", AsrStatus::unavailable, AsrStatus::unavailable},
        {0, "", "Connection", AsrStatus::unavailable, AsrStatus::unavailable},
        {0, "", "SSLServerVerification", AsrStatus::unavailable, AsrStatus::unavailable},
        {0, "", "", AsrStatus::unavailable, AsrStatus::unavailable},
    };
    // 2xx is ok, 400 and 404 are unsupported, 401 and 403 unauthorised, 408 timeout and 413
    // tooLarge. 429 is unauthorised only when the body reads as out of credit, 5xx is unavailable
    // and other codes failed. Status 0 means no answer: ConnectionTimeout, Read and Write are
    // timeouts, matched with case, and any other error is unavailable.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body + c.error);
        // The response is built from the status, an empty second member, the body and the
        // transport error name.
        const core::HttpResponse response{c.status, {}, c.body, c.error};
        EXPECT_EQ(asrStatusFor(response), c.mapped);
        EXPECT_EQ(asrStatusFor(response, Unprocessable::failed), c.mapped422Failed);
    }
}

TEST(ErrorSentence, PrefersTheServicesWords) {
    // A body with no error text falls back to the given sentence, then to one naming the status,
    // and with status 0 to the transport error.
    EXPECT_EQ(errorSentence({500, {}, "{}", ""}, "it broke"), "it broke");
    EXPECT_EQ(errorSentence({500, {}, "", ""}, ""), "the provider answered 500");
    EXPECT_EQ(errorSentence({0, {}, "", "Connection"}, ""), "Connection");
}

TEST(WithoutSecret, MasksSecretsOfEightOrMore) {
    // Every occurrence becomes one ellipsis, back-to-back ones included, and the surrounding text
    // is kept.
    EXPECT_EQ(withoutSecret("key sk-12345678 and sk-12345678!", "sk-12345678"), "key \u2026 and \u2026!");
    EXPECT_EQ(withoutSecret("abcdefghabcdefgh", "abcdefgh"), "\u2026\u2026");
    // A seven-character secret is left in place, and an empty secret changes nothing.
    EXPECT_EQ(withoutSecret("key 1234567 shown", "1234567"), "key 1234567 shown");
    EXPECT_EQ(withoutSecret("nothing", ""), "nothing");
}

TEST(JoinAddress, OneSlashBetween) {
    // Trailing slashes on the base collapse to one, but a leading slash on the path is kept, which
    // gives // in the last case.
    EXPECT_EQ(joinAddress("https://api.example/v1///", "models"), "https://api.example/v1/models");
    EXPECT_EQ(joinAddress("https://api.example/v1", "audio/transcriptions"),
              "https://api.example/v1/audio/transcriptions");
    EXPECT_EQ(joinAddress("https://api.example/v1/", "/models"), "https://api.example/v1//models");
}

TEST(AddressRefusal, OnlyHttpAddressesWithAHost) {
    EXPECT_EQ(addressRefusal(""), "this provider has no address");
    // Only a lowercase http or https scheme with a non-empty host passes. A capitalised scheme, a
    // missing host or no scheme is refused, with the address quoted.
    for (const std::string address : {"ftp://host/v1", "HTTP://host/v1", "https://", "http:///v1", "host/v1"})
        EXPECT_EQ(addressRefusal(address), "not an address this phone can send to: " + address);
    // nullopt means the address is accepted; an IP address with a port counts as a host.
    EXPECT_EQ(addressRefusal("http://127.0.0.1:8000/v1"), std::nullopt);
    // An empty secret yields no header. Otherwise the prefix and secret form the value, and an
    // empty prefix leaves the bare secret.
    EXPECT_TRUE(authorization("Authorization", "Bearer ", "").empty());
    EXPECT_EQ(authorization("xi-api-key", "", "k"), (core::HeaderPairs{{"xi-api-key", "k"}}));
}

TEST(SecondsToMilliseconds, RoundsHalvesAwayAndRefusesWhatDoesNotFit) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double seconds;
        std::int64_t milliseconds;
    } cases[] = {{-0.5, 0},      {std::nan(""), 0},
                 {kInfinity, 0}, {-kInfinity, 0},
                 {1.2345, 1235}, {0.0005, 1},
                 {0.0004, 0},    {2.5, 2500},
                 {1e300, 0},     {4e15, 4000000000000000000},
                 {9.3e15, 0},    {0, 0}};
    // Negative, NaN and infinite seconds give 0, and rounding is half away from zero: 1.2345 s is
    // 1234.5 ms and becomes 1235, 0.0005 s becomes 1 and 0.0004 s becomes 0. 4e15 s is 4e18 ms and
    // fits int64. 9.3e15 s would be 9.3e18, past its maximum near 9.22e18, so it gives 0, as does
    // 1e300.
    for (const auto& c : cases) EXPECT_EQ(millisecondsOf(c.seconds), c.milliseconds) << c.seconds;
    EXPECT_EQ(millisecondsAt(json::parse(R"({"t":1.5,"s":"1.5"})"), "t").count(), 1500);
    // millisecondsAt reads only numeric members, so the string "1.5" gives 0.
    EXPECT_EQ(millisecondsAt(json::parse(R"({"t":1.5,"s":"1.5"})"), "s").count(), 0);
}

TEST(Confidences, StayBetweenZeroAndOne) {
    EXPECT_EQ(clampConfidence(1.7), 1.0);
    EXPECT_EQ(clampConfidence(-0.2), 0.0);
    EXPECT_EQ(clampConfidence(0.25), 0.25);
    // NaN counts as 0.
    EXPECT_EQ(clampConfidence(std::nan("")), 0.0);
}

TEST(NoSegmentHasWords, LooksAtEverySegment) {
    std::vector<core::AsrSegment> segments(3);
    EXPECT_TRUE(noSegmentHasWords({}));
    EXPECT_TRUE(noSegmentHasWords(segments));
    // One word in the last segment is enough, so every segment is checked, not only the first.
    segments[2].words.push_back({});
    EXPECT_FALSE(noSegmentHasWords(segments));
}

TEST(KnobReaders, ReadSwitchesAndNumbers) {
    struct Switch {
        std::string text;
        bool fallback;
        bool value;
    } switches[] = {{"true", false, true}, {"1", false, true},   {"yes", false, true},
                    {"True", true, false}, {"YES", true, false}, {"no", true, false},
                    {"", true, true},      {"", false, false},   {" true", true, false}};
    // Only exact lowercase true, 1 and yes switch on. Other text, even with a leading space,
    // switches off whatever the fallback, and only empty text keeps the fallback.
    for (const auto& c : switches) EXPECT_EQ(knobSwitch(c.text, c.fallback), c.value) << "'" << c.text << "'";

    struct Number {
        std::string text;
        std::uint64_t value;
    } numbers[] = {{"12abc", 12},
                   {"abc", 77},
                   {"", 77},
                   {"  42", 42},
                   {"+5", 5},
                   {"0", 0},
                   {"-1", 77},
                   {" -0", 77},
                   {"18446744073709551615", 18446744073709551615ull},
                   {"18446744073709551616", 77},
                   {"1e3", 1}};
    // Leading spaces and a plus sign are skipped and digits are read up to the first non-digit, so
    // 12abc is 12 and 1e3 is 1. No digits, any minus sign (even on zero) or a value past 2^64 - 1
    // gives the fallback 77.
    for (const auto& c : numbers) EXPECT_EQ(knobNumber(c.text, 77), c.value) << "'" << c.text << "'";

    // The expectations below rely on this table's defaults for word_timestamps and max_concurrent.
    const auto knobs = core::knobsFor(core::ProviderKind::asr, "openai");
    // Parameters are name and text pairs kept in order, and a name may repeat.
    const core::Parameters params{{"max_bytes", ""}, {"diarisation", "yes"}, {"max_bytes", "5"}};
    EXPECT_EQ(knobNumber(params, knobs, "max_bytes", 9), 9u);  // the first, even empty
    EXPECT_TRUE(knobSwitch(params, knobs, "diarisation", false));
    EXPECT_TRUE(knobSwitch(params, knobs, "word_timestamps", false));  // the knob's own default
    // Absent from the parameters, max_concurrent takes the knob's default of 1 over the passed 9,
    // while an unknown knob keeps 9.
    EXPECT_EQ(knobNumber(params, knobs, "max_concurrent", 9), 1u);
    EXPECT_EQ(knobNumber(params, knobs, "no_such_knob", 9), 9u);

    // concurrencyOf lifts 0 to 1 and caps at the int32 maximum; durationOf caps at the int64
    // maximum.
    EXPECT_EQ(concurrencyOf(0), 1);
    EXPECT_EQ(concurrencyOf(3), 3);
    EXPECT_EQ(concurrencyOf(1ull << 40), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(durationOf(600).count(), 600);
    EXPECT_EQ(durationOf(std::numeric_limits<std::uint64_t>::max()).count(),
              std::numeric_limits<std::int64_t>::max());
}

TEST(AsLanguageCode, LowersAndLooksUpNames) {
    struct Case {
        std::string language;
        std::string code;
    } cases[] = {{"English", "en"},    {"EN", "en"},       {"eng", "eng"},
                 {"GER", "ger"},       {"en-US", "en-us"}, {"Norwegian Bokmål", "nb"},
                 {"ÉLVISH", "Élvish"}, {"", ""},           {"x1", "x1"}};
    // Only ASCII letters are lowered, so É stays capital. Known English names map to codes, and
    // three-letter codes are kept, not shortened.
    for (const auto& c : cases) EXPECT_EQ(asLanguageCode(c.language), c.code) << c.language;
}

}  // namespace
}  // namespace kelvane::http
