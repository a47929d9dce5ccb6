/*
 * Checks the recogniser catalogue: which recogniser types can stream or transcribe and in what
 * order they are listed, each type's models and whether it runs on this machine, how a model name
 * is judged live, streaming addresses per service and per region, when prompting may begin under a
 * consent posture, which configured provider the prompter listens with, and which wire format is
 * picked from a service's list. Most tests are table driven and label each case with SCOPED_TRACE
 * or a streamed name, so a failure names its case. Type strings are always matched exactly, so
 * near-misses such as "Deepgram" or "Vosk" act as unknown types.
 */
#include "kelvane/core/speech/recogniser_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kelvane::core {
namespace {

using RecogniserCatalogueStrings = std::vector<std::string>;

// The eleven types in the exact order streamingTypes() must return them; transcribingTypes() holds
// the same eleven in a different order, so order is part of both contracts.
const RecogniserCatalogueStrings kEveryType{"xai",        "elevenlabs", "deepgram", "openai",       "speechmatics", "soniox",
                         "assemblyai", "yandex",     "vosk",     "whisper-live", "riva"};

// Compares the whole vectors, so a reordered, missing or extra entry fails, and then checks that
// every listed type passes both membership tests.
TEST(RecogniserCatalogue, ListsTheElevenTypesInEachOrder) {
    EXPECT_EQ(streamingTypes(), kEveryType);
    EXPECT_EQ(transcribingTypes(),
              (RecogniserCatalogueStrings{"openai", "deepgram", "elevenlabs", "speechmatics", "xai", "yandex", "vosk",
                       "whisper-live", "riva", "assemblyai", "soniox"}));
    for (const auto& type : kEveryType) {
        EXPECT_TRUE(canStreamType(type)) << type;
        EXPECT_TRUE(canTranscribeType(type)) << type;
    }
    // Membership is an exact string match: a capital letter, a trailing space, the empty string or
    // an unlisted service are all refused by both checks.
    for (const std::string type : {"Deepgram", "deepgram ", "", "google"}) {
        EXPECT_FALSE(canStreamType(type)) << type;
        EXPECT_FALSE(canTranscribeType(type)) << type;
    }
}

// One expected row per type: where it runs, the models known for file and live transcription, the
// preferred model for each, and what liveModelFor returns.
struct TypeFacts {
    std::string type;
    bool local;
    RecogniserCatalogueStrings fileModels;
    RecogniserCatalogueStrings liveModels;
    std::string preferredFile;
    std::string preferredLive;
    std::string liveModel;
};

// A type may have models for only one mode, so both lists and both preferred models are checked
// separately. For openai, the live list holds one model and liveModelFor returns it, yet the
// preferred live model is empty. The local types have no model lists at all, and unknown or
// wrongly cased types give empty answers and count as not local.
TEST(RecogniserCatalogue, KnowsEachTypesModelsAndWhereItRuns) {
    const RecogniserCatalogueStrings deepgram{"nova-3", "nova-2", "nova-2-phonecall", "flux-general-multi", "flux-general-en"};
    const RecogniserCatalogueStrings speechmatics{"standard", "enhanced", "melia-1"};
    const RecogniserCatalogueStrings xai{"grok-voice-transcribe-2.0", "grok-voice-transcribe-1.0"};
    const std::vector<TypeFacts> facts{
        {"deepgram", false, deepgram, deepgram, "nova-3", "nova-3", ""},
        {"openai", false, {}, {"gpt-live-transcribe"}, "", "", "gpt-live-transcribe"},
        {"speechmatics", false, speechmatics, speechmatics, "standard", "standard", ""},
        {"assemblyai", false, {"universal-3-5-pro", "universal-2"}, {}, "universal-3-5-pro", "", ""},
        {"xai", false, xai, xai, "grok-voice-transcribe-2.0", "grok-voice-transcribe-2.0",
         "grok-voice-transcribe-2.0"},
        {"yandex", false, {"general", "deferred-general"}, {"general"}, "general", "general", ""},
        {"elevenlabs", false, {}, {"scribe_v2_realtime"}, "", "scribe_v2_realtime", "scribe_v2_realtime"},
        {"soniox", false, {}, {"stt-rt-v5"}, "", "stt-rt-v5", "stt-rt-v5"},
        {"vosk", true, {}, {}, "", "", ""},
        {"whisper-live", true, {}, {}, "", "", "small"},
        {"riva", true, {}, {}, "", "", ""},
        {"unknown", false, {}, {}, "", "", ""},
        {"Vosk", false, {}, {}, "", "", ""},
    };
    for (const auto& f : facts) {
        SCOPED_TRACE(f.type);
        EXPECT_EQ(runsOnThisMachine(f.type), f.local);
        EXPECT_EQ(knownModels(f.type, false), f.fileModels);
        EXPECT_EQ(knownModels(f.type, true), f.liveModels);
        EXPECT_EQ(preferredModelFor(f.type, false), f.preferredFile);
        EXPECT_EQ(preferredModelFor(f.type, true), f.preferredLive);
        EXPECT_EQ(liveModelFor(f.type), f.liveModel);
    }
}

// A model listens live when its name contains "realtime" or "live" in any letter case, at any
// position. "real-time" has a hyphen and "liv" is too short, so neither matches, while "deliver"
// matches because it contains "live".
TEST(RecogniserCatalogue, ALiveModelSaysRealtimeOrLiveInAnyCase) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"gpt-live-transcribe", true},
        {"scribe_v2_realtime", true},
        {"SCRIBE_V2_REALTIME", true},
        {"Live", true},
        {"nova-3", false},
        {"liv", false},
        {"", false},
        {"real-time", false},
        {"deliver", true},  // anywhere, even inside a word
    };
    for (const auto& [model, live] : cases) EXPECT_EQ(listensLive(model), live) << model;
}

TEST(RecogniserCatalogue, OutsideServicesHaveSecureStreamingAddresses) {
    for (const std::string type : {"deepgram", "openai", "elevenlabs", "xai", "soniox", "assemblyai"}) {
        const std::string address(liveAddressFor(type));
        EXPECT_TRUE(address.starts_with("wss://")) << type << " " << address;
        EXPECT_GT(address.size(), 6u) << type;
    }
    // yandex alone is reached over https on port 443.
    const std::string yandex(liveAddressFor("yandex"));
    EXPECT_TRUE(yandex.starts_with("https://")) << yandex;
    EXPECT_TRUE(yandex.ends_with(":443")) << yandex;
    // speechmatics has no single address because it is reached by region, and the local, unknown
    // and wrongly cased types have none either.
    for (const std::string type : {"speechmatics", "vosk", "whisper-live", "riva", "unknown", "Deepgram"})
        EXPECT_EQ(liveAddressFor(type), "") << type;
}

// Regions come back in a fixed order, and each lists its countries as space-separated two-letter
// codes; "global" lists none and acts as the fallback.
TEST(RecogniserCatalogue, SpeechmaticsIsReachedByRegion) {
    const auto regions = liveRegionsFor("speechmatics");
    ASSERT_EQ(regions.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"global", ""},
        {"eu",
         "AT BE BG HR CY CZ DK EE FI FR DE GR HU IE IT LV LT LU MT NL PL PT RO SK SI ES SE GB CH NO IS LI"},
        {"us", "US CA MX BR AR CL CO PE"},
        {"au", "AU NZ SG MY ID PH TH VN JP KR IN"},
    };
    // Collecting the addresses in a set proves the four regions point at four different places.
    std::set<std::string_view> addresses;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        EXPECT_EQ(regions[i].name, expected[i].first);
        EXPECT_EQ(regions[i].countries, expected[i].second);
        EXPECT_TRUE(regions[i].address.starts_with("wss://")) << regions[i].address;
        addresses.insert(regions[i].address);
    }
    EXPECT_EQ(addresses.size(), 4u);
    EXPECT_TRUE(liveRegionsFor("deepgram").empty());
    EXPECT_TRUE(liveRegionsFor("Speechmatics").empty());

    // A country is found only as one whole, upper-case code from a region's list. "DE" and "CA"
    // find their regions, but lower case, an unlisted code, a partial code, two codes together and
    // the empty string all fall back to the first (global) region. Types without regions give "".
    EXPECT_EQ(liveAddressHere("speechmatics", "DE"), regions[1].address);
    EXPECT_EQ(liveAddressHere("speechmatics", "de"), regions[0].address);
    EXPECT_EQ(liveAddressHere("speechmatics", "CA"), regions[2].address);
    EXPECT_EQ(liveAddressHere("speechmatics", "IN"), regions[3].address);
    EXPECT_EQ(liveAddressHere("speechmatics", "ZA"), regions[0].address);
    EXPECT_EQ(liveAddressHere("speechmatics", "D"), regions[0].address);
    EXPECT_EQ(liveAddressHere("speechmatics", "DE AT"), regions[0].address);
    EXPECT_EQ(liveAddressHere("speechmatics", ""), regions[0].address);
    EXPECT_EQ(liveAddressHere("deepgram", "DE"), "");
    EXPECT_EQ(liveAddressHere("vosk", "US"), "");
}

// announce and tone need the call to have been told before prompting; confirm and silent are never
// refused. Values outside the enum (4 and -1) are refused until told, just like the postures that
// tell.
TEST(RecogniserCatalogue, PromptingWaitsUntilAPostureThatTellsHasTold) {
    const std::vector<std::tuple<ConsentPosture, bool, PromptingRefused>> cases{
        {ConsentPosture::announce, false, PromptingRefused::nobodyWasTold},
        {ConsentPosture::announce, true, PromptingRefused::none},
        {ConsentPosture::tone, false, PromptingRefused::nobodyWasTold},
        {ConsentPosture::tone, true, PromptingRefused::none},
        {ConsentPosture::confirm, false, PromptingRefused::none},
        {ConsentPosture::confirm, true, PromptingRefused::none},
        {ConsentPosture::silent, false, PromptingRefused::none},
        {ConsentPosture::silent, true, PromptingRefused::none},
        // A posture this build does not know fails closed.
        {static_cast<ConsentPosture>(4), false, PromptingRefused::nobodyWasTold},
        {static_cast<ConsentPosture>(-1), false, PromptingRefused::nobodyWasTold},
        {static_cast<ConsentPosture>(4), true, PromptingRefused::none},
    };
    for (const auto& [posture, told, refused] : cases)
        EXPECT_EQ(promptingAllowed(posture, told), refused) << static_cast<int>(posture) << " " << told;
    // The "none" result converts to an empty string, so callers can treat any non-empty text as a
    // reason for refusing.
    EXPECT_EQ(toString(PromptingRefused::none), "");
    EXPECT_EQ(toString(PromptingRefused::nobodyWasTold), "nobody-was-told");
}

// Builds a provider enabled by default and marked as neither default nor realtime default, so each
// case sets only the flags it tests.
ProviderConfig provider(std::string id, std::string type, bool enabled = true, bool isDefault = false,
                        bool realtimeDefault = false) {
    ProviderConfig config;
    config.id = std::move(id);
    config.type = std::move(type);
    config.enabled = enabled;
    config.isDefault = isDefault;
    config.isRealtimeDefault = realtimeDefault;
    return config;
}

// A row for the prompter's choice. An empty named means pick by the markings, and an empty chosen
// means the result must carry a null provider.
struct ChoiceCase {
    std::string name;
    std::vector<ProviderConfig> providers;
    std::string named;
    RecogniserCatalogueStrings refused;  // ids the predicate turns down
    RecogniserChoice choice;
    std::string chosen;
};

// When a provider is named, only the first entry with that id counts: if it is off, missing or
// turned down, the result is unavailable and no other provider is tried, even a later enabled one
// with the same id. A named provider also beats the default markings. With no name, the order is:
// an enabled, accepted realtime default, then the default, then the first usable entry in list
// order. noRecogniser means nothing passed.
TEST(RecogniserCatalogue, ThePrompterListensWithTheNamedProviderElseTheBestMarkedUsableOne) {
    const std::vector<ChoiceCase> cases{
        {"a named provider that is off",
         {provider("a", "deepgram", false), provider("b", "deepgram")},
         "a",
         {},
         RecogniserChoice::unavailable,
         ""},
        {"a named provider that is missing",
         {provider("b", "deepgram")},
         "a",
         {},
         RecogniserChoice::unavailable,
         ""},
        {"a named provider turned down",
         {provider("a", "deepgram"), provider("b", "deepgram")},
         "a",
         {"a"},
         RecogniserChoice::unavailable,
         ""},
        {"a named provider",
         {provider("a", "deepgram", true, true, true), provider("b", "vosk")},
         "b",
         {},
         RecogniserChoice::chosen,
         "b"},
        {"the first of two with the name",
         {provider("x", "deepgram"), provider("b", "vosk", false), provider("b", "vosk")},
         "b",
         {},
         RecogniserChoice::unavailable,
         ""},
        {"the realtime default wins over an earlier default",
         {provider("a", "deepgram", true, true), provider("b", "vosk", true, false, true)},
         "",
         {},
         RecogniserChoice::chosen,
         "b"},
        {"a realtime default turned down gives way to the default",
         {provider("a", "deepgram", true, true), provider("b", "vosk", true, false, true)},
         "",
         {"b"},
         RecogniserChoice::chosen,
         "a"},
        {"a realtime default that is off gives way to the default",
         {provider("a", "deepgram", true, true), provider("b", "vosk", false, false, true)},
         "",
         {},
         RecogniserChoice::chosen,
         "a"},
        {"nothing marked takes the first usable",
         {provider("a", "deepgram", false), provider("b", "vosk"), provider("c", "riva")},
         "",
         {"b"},
         RecogniserChoice::chosen,
         "c"},
        {"nothing usable",
         {provider("a", "deepgram", false), provider("b", "vosk")},
         "",
         {"b"},
         RecogniserChoice::noRecogniser,
         ""},
        {"no providers", {}, "", {}, RecogniserChoice::noRecogniser, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts predicate calls per entry, keyed by id plus index, so two entries sharing an id
        // are counted apart. The check after the choice requires that no entry is asked about more
        // than once.
        std::map<std::string, int> calls;
        const auto accepts = [&](const ProviderConfig& p) {
            ++calls[p.id + "@" + std::to_string(&p - c.providers.data())];
            return std::find(c.refused.begin(), c.refused.end(), p.id) == c.refused.end();
        };
        const ChosenRecogniser chosen = recogniserForPrompter(c.providers, c.named, accepts);
        EXPECT_EQ(chosen.choice, c.choice);
        if (c.chosen.empty()) {
            EXPECT_EQ(chosen.provider, nullptr);
        } else {
            ASSERT_NE(chosen.provider, nullptr);
            EXPECT_EQ(chosen.provider->id, c.chosen);
            // A pointer into the list given, not a copy.
            EXPECT_GE(chosen.provider, c.providers.data());
            EXPECT_LT(chosen.provider, c.providers.data() + c.providers.size());
        }
        for (const auto& [who, count] : calls) EXPECT_LE(count, 1) << who;
    }
}

// With a null predicate, a provider is usable only if it is enabled and its type passes the exact
// streaming-type check. "Deepgram" loses despite being the realtime default, "google" despite
// being the default, and "c" is off, so "d" wins. Naming "a" gives unavailable rather than a
// fallback.
TEST(RecogniserCatalogue, WithoutAPredicateThePrompterTakesAnEnabledProviderOfAStreamingType) {
    const std::vector<ProviderConfig> providers{provider("a", "Deepgram", true, true, true),
                                                provider("b", "google", true, true),
                                                provider("c", "vosk", false), provider("d", "soniox")};
    const ChosenRecogniser chosen = recogniserForPrompter(providers, "", nullptr);
    EXPECT_EQ(chosen.choice, RecogniserChoice::chosen);
    ASSERT_NE(chosen.provider, nullptr);
    EXPECT_EQ(chosen.provider->id, "d");
    EXPECT_EQ(recogniserForPrompter(providers, "a", nullptr).choice, RecogniserChoice::unavailable);
}

// Builds a wire format with the given encoding and rate and its third member fixed at 1.
AsrWireFormat format(AsrEncoding encoding, std::uint32_t rate) {
    return {encoding, rate, 1};
}

// The encoding comes from the first listed format whose encoding is pcm16 or mulaw (opus is passed
// over). Then the asked rate is used if the list has that encoding at that rate; otherwise the
// first entry's rate is used. First list: mulaw is first, but mulaw at 16000 is not listed, so the
// result is mulaw at 8000, even though pcm16 at 16000 is listed. In the second list pcm16 at 16000
// exists, but 24000 does not, so 24000 falls back to pcm16 at 8000.
TEST(RecogniserCatalogue, TheWireCarriesTheFirstEncodingWeCanProduceAtTheAskedRateWhenListed) {
    StreamingCapabilities capabilities;
    capabilities.formats = {format(AsrEncoding::opus, 48000), format(AsrEncoding::mulaw, 8000),
                            format(AsrEncoding::pcm16, 16000)};
    EXPECT_EQ(wireFor(capabilities, 16000), format(AsrEncoding::mulaw, 8000));

    capabilities.formats = {format(AsrEncoding::pcm16, 8000), format(AsrEncoding::mulaw, 16000),
                            format(AsrEncoding::pcm16, 16000)};
    EXPECT_EQ(wireFor(capabilities, 16000), format(AsrEncoding::pcm16, 16000));
    EXPECT_EQ(wireFor(capabilities, 24000), format(AsrEncoding::pcm16, 8000));

    // A list with only opus, or an empty list, yields no wire format.
    capabilities.formats = {format(AsrEncoding::opus, 48000), format(AsrEncoding::opus, 16000)};
    EXPECT_EQ(wireFor(capabilities, 16000), std::nullopt);
    capabilities.formats.clear();
    EXPECT_EQ(wireFor(capabilities, 16000), std::nullopt);

    EXPECT_EQ(toString(AsrEncoding::pcm16), "pcm16");
    EXPECT_EQ(toString(AsrEncoding::mulaw), "mulaw");
    EXPECT_EQ(toString(AsrEncoding::opus), "opus");
}

}  // namespace
}  // namespace kelvane::core
