/*
 * Tests the providers editor beyond its connection test. Covered here: a new draft's defaults in
 * each family, and how a stored provider's parameters are split into knobs, dialect pairs and
 * typed text when it is opened. Also covered: type changes, type-dependent flags, which types each
 * country is offered, and knob metadata. Saving is checked for trimmed fields, parameter order,
 * and the conversion of prices and waiting time to and from stored numbers. The rest covers
 * closing, removing, defaults, the row list and translation contexts, mostly through the fixture's
 * ordered signal list.
 */
#include "kelvane/app/providers/providers_view_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <fstream>
#include <limits>

#include "kelvane/app/providers/provider_types.h"
#include "kelvane/core/speech/recogniser_catalogue.h"
#include "providers_fixture.h"
#include "test_folder.h"
#include "catalogue.h"

namespace kelvane::ui {
namespace {

using core::ProviderKind;
using testing::keysOf;
using Params = core::Parameters;

class ProvidersEditor : public testing::ProvidersFixture {};

// The streaming address a type is expected to get: the catalogue's global one if there is one,
// otherwise the one for the system locale's territory code, so the expectations hold on any
// machine.
QString liveHere(const char* type) {
    const std::string_view global = core::liveAddressFor(type);
    if (!global.empty()) return QString::fromUtf8(global.data(), static_cast<qsizetype>(global.size()));
    const std::string code = QLocale::territoryToCode(QLocale::system().territory()).toStdString();
    const std::string_view here = core::liveAddressHere(type, code);
    return QString::fromUtf8(here.data(), static_cast<qsizetype>(here.size()));
}

TEST_F(ProvidersEditor, ANewDraftIsTheDefaultOnlyWhileNothingIsConfigured) {
    EXPECT_EQ(model.kindText(), "asr");
    EXPECT_TRUE(model.listens());
    EXPECT_FALSE(model.priced());
    model.add();
    // add() emits knobs, editing, types and draft in that order.
    EXPECT_EQ(order, (QStringList{"knobs", "editing", "types", "draft"}));
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.editingId(), "");
    EXPECT_EQ(model.type(), "openai");
    EXPECT_TRUE(model.endpoint().startsWith("https://")) << model.endpoint().toStdString();
    EXPECT_TRUE(model.endpoint().endsWith("/v1"));
    EXPECT_EQ(model.realtimeEndpoint(), liveHere("openai"));
    // With no providers shown, a new draft is the default in both roles and switched on.
    EXPECT_TRUE(model.isDefault());
    EXPECT_TRUE(model.isRealtimeDefault());
    EXPECT_TRUE(model.switchedOn());
    EXPECT_EQ(model.knobValue("word_timestamps"), "true");
    EXPECT_EQ(model.knobValue("turn_idle_ms"), "2500");
    EXPECT_EQ(model.knobValue("no such knob"), "");

    // Once a provider exists, a new draft is the default in neither role.
    model.showProviders({provider("p1", "deepgram", "Deepgram")}, true);
    model.add();
    EXPECT_FALSE(model.isDefault());
    EXPECT_FALSE(model.isRealtimeDefault());

    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    models.add();
    EXPECT_EQ(models.kindText(), "llm");
    EXPECT_TRUE(models.priced());
    // A chat-family draft starts at the local address and has no streaming address.
    EXPECT_EQ(models.endpoint(), "http://127.0.0.1:11434/v1");
    EXPECT_EQ(models.realtimeEndpoint(), "");
    EXPECT_TRUE(models.isDefault());
    EXPECT_TRUE(models.isRealtimeDefault());  // the same test in both instances
    EXPECT_EQ(models.knobValue("temperature"), "0");
}

TEST_F(ProvidersEditor, OpeningAStoredProviderSplitsItsParametersAndShowsItsNumbers) {
    core::ProviderConfig stored = provider("m1", "anthropic", "Claude", ProviderKind::llm);
    stored.model = "claude-opus-5";
    // Two names are knobs, one is a dialect pair, and "extra" and "top_k" are free pairs; only the
    // free pairs reach the params text.
    stored.params = {{"extra", "1"}, {"max_output", "1000"}, {"dialect_temperature", "false"}, {"temperature", ""},
                     {"top_k", "5"}};
    // 90 seconds is shown as "1" minute, since waitText drops the remainder.
    stored.readTimeoutSeconds = 90;
    // Prices are stored in millionths: 2'500'000 is shown as "2.5" and 150 as "0.00015".
    stored.inPriceMicros = 2'500'000;
    stored.outPriceMicros = 150;
    stored.hasSecret = true;
    stored.enabled = false;
    stored.modelsSeen = {"claude-opus-5", "claude-sonnet-5"};
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    models.showProviders({provider("m0", "openai", "Local", ProviderKind::llm), stored}, true);
    QSignalSpy draft(&models, &ProvidersViewModel::draftChanged);
    models.edit("m1");
    EXPECT_EQ(draft.count(), 1);
    EXPECT_EQ(models.editingId(), "m1");
    EXPECT_EQ(models.type(), "anthropic");
    EXPECT_EQ(models.params(), "extra = 1\ntop_k = 5");
    EXPECT_EQ(models.knobValue("max_output"), "1000");
    EXPECT_EQ(models.knobValue("temperature"), "");  // stored empty, not the default
    // A knob missing from the stored params shows the type's own default.
    EXPECT_EQ(models.knobValue("context_tokens"), "200000");
    EXPECT_EQ(models.draft().dialectParams, (TextPairs{{"dialect_temperature", "false"}}));
    EXPECT_EQ(models.draft().modelsSeen, (QStringList{"claude-opus-5", "claude-sonnet-5"}));
    EXPECT_EQ(models.waitMinutes(), "1");
    EXPECT_EQ(models.inPrice(), "2.5");
    EXPECT_EQ(models.outPrice(), "0.00015");
    // hasToken comes from the stored secret flag, while the token text is never filled.
    EXPECT_TRUE(models.hasToken());
    EXPECT_EQ(models.token(), "");
    EXPECT_FALSE(models.switchedOn());
    EXPECT_FALSE(models.isDefault());

    // An id no row has opens a new draft.
    models.edit("gone");
    EXPECT_TRUE(models.editing());
    EXPECT_EQ(models.editingId(), "");
    EXPECT_EQ(models.params(), "");
    EXPECT_FALSE(models.hasToken());

    // A stored recogniser without a streaming address gets the type's own.
    model.showProviders({provider("r1", "deepgram", "Deepgram")}, true);
    model.edit("r1");
    EXPECT_EQ(model.realtimeEndpoint(), liveHere("deepgram"));
}

TEST_F(ProvidersEditor, ChangingTheType) {
    model.add();
    model.setModel("whisper-1");
    model.setParams("turn_idle_ms = 900\nextra = 1");
    model.setKnob("word_timestamps", "false");
    // Cleared after setup, so order records only what setType emits: knobs then draft, with the
    // type list unchanged.
    clearSignals();

    model.setType("vosk");
    EXPECT_EQ(order, (QStringList{"knobs", "draft"}));
    EXPECT_EQ(model.endpoint(), "");  // the catalogue has no address for it
    EXPECT_EQ(model.realtimeEndpoint(), liveHere("vosk"));
    EXPECT_EQ(model.realtimeModel(), "");
    EXPECT_EQ(model.addressExample(), "http://127.0.0.1:8000/v1");
    EXPECT_EQ(model.knobValue("turn_idle_ms"), "900");  // named by the params text
    EXPECT_EQ(model.knobValue("word_timestamps"), "");  // the old type's knob is gone
    EXPECT_EQ(model.model(), "whisper-1");
    // This type runs on the user's own machine, so runsHere is true.
    EXPECT_TRUE(model.runsHere());

    model.setType("speechmatics");
    EXPECT_EQ(model.endpoint(), catalogueEntry(ProviderKind::asr, "speechmatics")->address);
    EXPECT_EQ(model.realtimeEndpoint(), liveHere("speechmatics"));
    EXPECT_EQ(model.realtimeModel(), "standard");  // the first live model known
    EXPECT_EQ(model.knobValue("turn_idle_ms"), "900");

    // A type with no model to choose clears the typed model and needs none.
    model.setType("xai");
    EXPECT_EQ(model.model(), "");
    EXPECT_FALSE(model.needsModel());
    model.setType("something else");  // not in the catalogue: the addresses stay
    EXPECT_EQ(model.endpoint(), catalogueEntry(ProviderKind::asr, "xai")->address);
    // An unknown type needs a model again, and its example address falls back to the local one.
    EXPECT_TRUE(model.needsModel());
    EXPECT_EQ(model.addressExample(), "http://127.0.0.1:8000/v1");

    // In the chat family the same type keeps a typed model and still needs one.
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    models.add();
    models.setModel("grok-x");
    models.setType("xai");
    EXPECT_EQ(models.model(), "grok-x");
    EXPECT_TRUE(models.needsModel());
    EXPECT_EQ(models.endpoint(), catalogueEntry(ProviderKind::llm, "xai")->address);
    EXPECT_EQ(models.realtimeEndpoint(), "");
    EXPECT_EQ(models.knobValue("context_tokens"), "256000");

    // An existing provider keeps its addresses and models.
    core::ProviderConfig stored = provider("r1", "deepgram", "Deepgram");
    stored.realtimeEndpoint = "wss://127.0.0.1:9";
    stored.realtimeModel = "nova-2";
    model.showProviders({stored}, true);
    model.edit("r1");
    model.setType("elevenlabs");
    EXPECT_EQ(model.endpoint(), "http://127.0.0.1:9/r1");
    EXPECT_EQ(model.realtimeEndpoint(), "wss://127.0.0.1:9");
    EXPECT_EQ(model.realtimeModel(), "nova-2");
}

TEST_F(ProvidersEditor, DraftFlagsFollowTheType) {
    struct Case {
        const char* type;
        const char* model;
        bool stream, transcribe, withoutTimes, here;
        const char* liveModel;
    };
    // Each row gives the type, the model typed, then the expected stream, transcribe,
    // answers-without-times and runs-here flags and the live model example.
    const Case cases[] = {
        {"openai", "gpt-4o-transcribe", true, true, true, false, "gpt-live-transcribe"},
        {"openai", " gpt-4o-transcribe-diarize ", true, true, false, false, "gpt-live-transcribe"},
        {"openai", "whisper-1", true, true, false, false, "gpt-live-transcribe"},
        {"deepgram", "gpt-4o", true, true, false, false, ""},
        {"whisper-live", "", true, true, false, true, "small"},
        {"unknown", "", false, false, false, false, ""},
    };
    model.add();
    for (const Case& c : cases) {
        model.setType(c.type);
        model.setModel(c.model);
        EXPECT_EQ(model.canStream(), c.stream) << c.type;
        EXPECT_EQ(model.canTranscribe(), c.transcribe) << c.type;
        EXPECT_EQ(model.modelAnswersWithoutTimes(), c.withoutTimes) << c.type << " " << c.model;
        EXPECT_EQ(model.runsHere(), c.here) << c.type;
        EXPECT_EQ(model.liveModelExample(), c.liveModel) << c.type;
        // The live address example is the catalogue's global address for the type, empty when it
        // has none.
        EXPECT_EQ(model.liveAddressExample().toStdString(), core::liveAddressFor(c.type)) << c.type;
    }
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    models.add();
    // A chat editor reports no streaming, transcription, local running or live examples, even for
    // type ids that recognisers use.
    for (const char* type : {"openai", "vosk"}) {
        models.setType(type);
        EXPECT_FALSE(models.canStream());
        EXPECT_FALSE(models.canTranscribe());
        EXPECT_FALSE(models.runsHere());
        EXPECT_EQ(models.liveModelExample(), "");
        EXPECT_EQ(models.liveAddressExample(), "");
    }
    // The chat family's example address is the local one.
    EXPECT_EQ(models.addressExample(), "http://127.0.0.1:11434/v1");
}

TEST_F(ProvidersEditor, CountryBoundTypesAreOfferedInTheirCountriesOrWhileOneIsOpen) {
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    struct Case {
        const char* country;
        bool yandex;
    };
    // Only the exact upper-case code offers the country-bound type; the lower-case code, an empty
    // code and another country do not.
    for (const Case c : {Case{"KZ", true}, Case{"", false}, Case{"kz", false}, Case{"DE", false}}) {
        for (ProvidersViewModel* instance : {&model, &models}) {
            instance->setCountry(c.country);
            const QStringList ids = keysOf(instance->types(), "id");
            EXPECT_EQ(ids.contains("yandex"), c.yandex) << c.country;
            // The list is the family's full type list, less the one country-bound type whenever it
            // is withheld.
            EXPECT_EQ(ids.size(), static_cast<qsizetype>(providerTypes(instance->family()).size()) - (c.yandex ? 0 : 1));
        }
    }
    // Setting the same country again says nothing.
    clearSignals();
    // The loop's last case already set this country, so setting it again emits no typesChanged.
    model.setCountry("DE");
    EXPECT_EQ(typesSpy.count(), 0);
    model.setCountry("");
    EXPECT_EQ(typesSpy.count(), 1);

    model.showProviders({provider("y1", "yandex", "SpeechKit")}, true);
    // Opening a stored provider of a withheld type offers that type while it is open; cancelling
    // withdraws it again.
    model.edit("y1");
    EXPECT_TRUE(keysOf(model.types(), "id").contains("yandex"));
    model.cancel();
    EXPECT_FALSE(keysOf(model.types(), "id").contains("yandex"));

    model.setCountry("KZ");
    const QVariantList types = model.types();
    EXPECT_EQ(keysOf(types, "id").first(), "openai");
    const QVariantMap vosk = types.at(keysOf(types, "id").indexOf("vosk")).toMap();
    EXPECT_EQ(vosk.value("label").toString(), "Vosk (on your own machine)");
    // A type without a catalogue address has an empty endpoint in its row.
    EXPECT_EQ(vosk.value("endpoint").toString(), "");
    EXPECT_TRUE(vosk.value("transcribes").toBool());
    EXPECT_TRUE(vosk.value("listens").toBool());
    EXPECT_EQ(keysOf(types, "label").at(keysOf(types, "id").indexOf("yandex")), "Yandex SpeechKit");
    models.setCountry("KZ");
    const QVariantList modelTypes = models.types();
    // The chat family offers these four types in this fixed order.
    EXPECT_EQ(keysOf(modelTypes, "id"), (QStringList{"openai", "anthropic", "xai", "yandex"}));
    EXPECT_EQ(keysOf(modelTypes, "label"),
              (QStringList{"OpenAI-compatible (Ollama, vLLM, OpenAI)", "Anthropic (Claude)", "xAI (Grok)",
                           "Yandex AI Studio (YandexGPT)"}));
    // Each type row carries its default model.
    EXPECT_EQ(keysOf(modelTypes, "model").at(1), "claude-sonnet-4-20250514");
    EXPECT_FALSE(modelTypes.first().toMap().value("transcribes").toBool());
}

TEST_F(ProvidersEditor, KnobsOfATypeWithTheirDialect) {
    struct Case {
        ProviderKind kind;
        const char* type;
        QStringList names;
    };
    // The turn knobs end every recogniser type's list, even an unknown type's; an unknown chat
    // type has no knobs.
    const QStringList turns{"turn_idle_ms", "turn_join_ms", "turn_longest_words"};
    const Case cases[] = {
        {ProviderKind::asr, "deepgram",
         QStringList{"multichannel", "diarisation", "max_bytes", "max_duration", "max_concurrent"} + turns},
        {ProviderKind::llm, "anthropic", {"temperature", "max_output", "context_tokens", "max_concurrent"}},
        {ProviderKind::asr, "nobody knows", turns},
        {ProviderKind::llm, "nobody knows", {}},
    };
    for (const Case& c : cases) {
        ProvidersViewModel editor;
        editor.setFamily(c.kind);
        editor.add();
        editor.setType(c.type);
        EXPECT_EQ(keysOf(editor.knobs(), "name"), c.names) << c.type;
    }

    model.add();
    model.setType("deepgram");
    // Each knob row carries its kind, current value, fallback, whether it is sent, whether it can
    // be cleared, its ceiling and whether the dialect accepts it.
    const QVariantMap multichannel = model.knobs().first().toMap();
    EXPECT_EQ(multichannel.value("kind").toString(), "flag");
    EXPECT_EQ(multichannel.value("value").toString(), "true");
    EXPECT_EQ(multichannel.value("fallback").toString(), "true");
    EXPECT_TRUE(multichannel.value("sent").toBool());
    EXPECT_FALSE(multichannel.value("clearable").toBool());
    EXPECT_EQ(multichannel.value("ceiling").toDouble(), 2.0);
    EXPECT_TRUE(multichannel.value("accepted").toBool());
    EXPECT_EQ(model.knobs().at(2).toMap().value("kind").toString(), "number");

    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    models.add();
    // With this model the dialect refuses temperature, so only that knob is marked not accepted.
    models.setModel("gpt-5");
    const auto temperature = [&] { return models.knobs().first().toMap(); };
    EXPECT_EQ(temperature().value("kind").toString(), "decimal");
    EXPECT_TRUE(temperature().value("clearable").toBool());
    EXPECT_FALSE(temperature().value("accepted").toBool());
    EXPECT_TRUE(models.knobs().at(1).toMap().value("accepted").toBool());  // only the temperature is refused
    EXPECT_EQ(temperature().value("ceiling").toDouble(), 2.0);
    models.setType("anthropic");
    models.setModel("claude-sonnet-4-20250514");
    // The temperature ceiling depends on type and model: 2 before, 1 here.
    EXPECT_EQ(temperature().value("ceiling").toDouble(), 1.0);
}

TEST_F(ProvidersEditor, SettingAKnob) {
    install();
    model.add();
    model.setType("speechmatics");
    // A reached outcome is shown first, so the knob change can be seen resetting it.
    const quint64 number = startTest();
    core::AsrProbe answered;
    answered.ok = true;
    model.showTestOutcome(answered, number);
    ASSERT_EQ(model.testState(), "reached");
    clearSignals();

    model.setKnob("operating_point", "enhanced");
    EXPECT_EQ(order, (QStringList{"test", "draft"}));  // the test is reset; the list is not rebuilt
    EXPECT_EQ(model.testState(), "idle");
    EXPECT_EQ(model.knobValue("operating_point"), "enhanced");
    model.setKnob("operating_point", "enhanced");  // the same value
    model.setKnob("no such knob", "1");
    // An unchanged value and an unknown knob emit nothing, so order still holds the two signals
    // from before.
    EXPECT_EQ(order.size(), 2);

    // A clearable knob emptied is written with an empty value; one left at its default is not written.
    model.setKnob("operating_point", "");
    model.setKnob("max_concurrent", "3");
    model.setKnob("turn_idle_ms", "2500");
    model.setName("Speechmatics");
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    // Only max_concurrent is written: turn_idle_ms was set back to its default of 2500.
    EXPECT_EQ(saved[0].config.params, (Params{{"max_concurrent", "3"}}));
    // The fallback of "operating_point" is empty, so emptying it is no change.

    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    // A chat editor with only a save action, recording into the same list.
    models.setActions([&](core::ProviderConfig config, QString) { saved.push_back({config, {}}); }, {}, {}, {});
    models.add();
    models.setName("Local");
    // Temperature can be cleared, and its default is "0", so emptying it is a change and is saved
    // as an empty value.
    models.setKnob("temperature", "");
    models.save();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].config.params, (Params{{"temperature", ""}}));
    saved[1].config.id = "m1";
    models.showProviders({saved[1].config}, true);
    models.edit("m1");
    // Reopened, the empty temperature stays a knob value and does not show up in the params text.
    EXPECT_EQ(models.knobValue("temperature"), "");
    EXPECT_EQ(models.params(), "");
}

TEST_F(ProvidersEditor, TheSavedConfigurationIsTheDraftTrimmedWithItsParametersInOrder) {
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    std::vector<core::ProviderConfig> configs;
    models.setActions([&](core::ProviderConfig config, QString) { configs.push_back(config); }, {}, {}, {});
    core::ProviderConfig stored = provider("m1", "openai", "Local", ProviderKind::llm);
    // "dialect_json" is a dialect pair, "json_mode" a knob and "seed" a free pair. Typed params
    // replace the free pairs whole, so "seed" is not saved.
    stored.params = {{"dialect_json", "prefill"}, {"json_mode", "false"}, {"seed", "7"}};
    stored.modelsSeen = {"a", "b"};
    stored.createdAt = std::chrono::system_clock::time_point(std::chrono::seconds(5));
    models.showProviders({stored}, true);
    models.edit("m1");
    models.setName("  Local model  ");
    models.setEndpoint(" http://127.0.0.1:11434/v1 ");
    models.setModel(" qwen ");
    models.setRegion(" eu ");
    models.setLanguage(" de ");
    models.setKnob("max_output", "100");
    // Five lines: a pair, an empty line, a nameless one, one without "=", and one with blanks around it.
    models.setParams("a = 1\n\n=2\nb\n  c = d = e  ");
    // " 5 " is trimmed and saved as 5 × 60 = 300 seconds.
    models.setWaitMinutes(" 5 ");
    models.setInPrice("2.5");
    models.setOutPrice("3");
    // A chat provider has no live price, so this is dropped (see realtimePriceMicros below).
    models.setRealtimePrice("9");
    models.setIsDefault(true);
    models.save();
    ASSERT_EQ(configs.size(), 1u);
    const core::ProviderConfig& config = configs[0];
    EXPECT_EQ(config.id, "m1");
    EXPECT_EQ(config.kind, ProviderKind::llm);
    EXPECT_EQ(config.name, "Local model");
    EXPECT_EQ(config.endpoint, "http://127.0.0.1:11434/v1");
    EXPECT_EQ(config.model, "qwen");
    EXPECT_EQ(config.region, "eu");
    EXPECT_EQ(config.language, "de");
    // Changed knobs in the type's order, then the dialect pairs, then the typed pairs.
    EXPECT_EQ(config.params, (Params{{"max_output", "100"},
                                     {"json_mode", "false"},
                                     {"dialect_json", "prefill"},
                                     {"a", "1"},
                                     {"c", "d = e"}}));
    EXPECT_EQ(config.readTimeoutSeconds, 300);
    EXPECT_EQ(config.inPriceMicros, 2'500'000);
    // "3" becomes 3 × 1'000'000 = 3'000'000 millionths.
    EXPECT_EQ(config.outPriceMicros, 3'000'000);
    EXPECT_EQ(config.realtimePriceMicros, 0);  // not a recogniser's
    EXPECT_EQ(config.modelsSeen, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(config.isDefault);
    EXPECT_TRUE(config.enabled);
    EXPECT_EQ(config.createdAt, std::chrono::system_clock::time_point{});  // the store keeps its own times
    // Saving closes the editor.
    EXPECT_FALSE(models.editing());

    // Recognisers keep the live price only for types that stream, and never the chat fields.
    install();
    model.add();
    model.setName("Stream");
    // 0.5 becomes 500'000 millionths; the default type streams, so the live price is kept.
    model.setRealtimePrice("0.5");
    model.setInPrice("1");
    // The chat price and waiting time are dropped for a recogniser.
    model.setWaitMinutes("5");
    model.save();
    model.add();
    model.setName("Files");
    // An unknown type cannot stream, so its live price is saved as 0.
    model.setType("unknown");
    model.setEndpoint("http://127.0.0.1:9");
    model.setRealtimePrice("0.5");
    model.save();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].config.realtimePriceMicros, 500'000);
    EXPECT_EQ(saved[0].config.inPriceMicros, 0);
    EXPECT_EQ(saved[0].config.readTimeoutSeconds, 0);
    EXPECT_EQ(saved[1].config.realtimePriceMicros, 0);
    EXPECT_EQ(saved[1].config.kind, ProviderKind::asr);
}

TEST_F(ProvidersEditor, PricesAndWaitingTimeRoundTrip) {
    struct Case {
        const char* typed;
        std::int64_t micros;
        const char* shown;
    };
    // Prices are read as dot decimals and rounded to millionths: 0.0000006 gives 1 and 0.0000004
    // gives 0. Zero, negative, unreadable, non-finite and comma-decimal prices are saved as 0 and
    // shown empty. So are prices whose millionths pass the int64 maximum: 9223372036855 × 10^6
    // does, 9e12 × 10^6 does not.
    const Case prices[] = {
        {"2.5", 2'500'000, "2.5"}, {" 3 ", 3'000'000, "3"},     {"0.00015", 150, "0.00015"},
        {"0.0000006", 1, "0.000001"}, {"0.0000004", 0, ""},   {"0", 0, ""},
        {"-1", 0, ""},             {"letters", 0, ""},         {"", 0, ""},
        {"1e300", 0, ""},          {"inf", 0, ""},             {"nan", 0, ""},
        {"9223372036855", 0, ""},  {"9e12", 9'000'000'000'000'000'000, "9000000000000"},
        {"2,5", 0, ""},
    };
    struct Wait {
        const char* typed;
        std::int64_t seconds;
        const char* shown;
    };
    // Minutes must be a whole number above zero. 153722867280912930 × 60 = 9223372036854775800
    // fits in int64, while one more minute passes its maximum of 9223372036854775807 and is saved
    // as 0.
    const Wait waits[] = {
        {"5", 300, "5"}, {" 2 ", 120, "2"}, {"0", 0, ""}, {"-3", 0, ""}, {"1.5", 0, ""}, {"x", 0, ""},
        {"153722867280912930", 153722867280912930LL * 60, "153722867280912930"},
        {"153722867280912931", 0, ""}, {"99999999999999999999", 0, ""},
    };
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    std::vector<core::ProviderConfig> configs;
    models.setActions([&](core::ProviderConfig config, QString) { configs.push_back(config); }, {}, {}, {});
    // Saves a new draft, gives the saved config an id, then shows and reopens it, so the shown
    // text comes from the stored numbers rather than the typed text.
    const auto roundTrip = [&](const char* price, const char* wait) {
        models.add();
        models.setName("m");
        models.setInPrice(price);
        models.setOutPrice(price);
        models.setWaitMinutes(wait);
        models.save();
        configs.back().id = "m";
        models.showProviders({configs.back()}, true);
        models.edit("m");
        return configs.back();
    };
    for (const Case& c : prices) {
        const core::ProviderConfig config = roundTrip(c.typed, "");
        EXPECT_EQ(config.inPriceMicros, c.micros) << c.typed;
        EXPECT_EQ(config.outPriceMicros, c.micros) << c.typed;
        EXPECT_EQ(models.inPrice(), c.shown) << c.typed;
    }
    for (const Wait& w : waits) {
        const core::ProviderConfig config = roundTrip("", w.typed);
        EXPECT_EQ(config.readTimeoutSeconds, w.seconds) << w.typed;
        EXPECT_EQ(models.waitMinutes(), w.shown) << w.typed;
    }
    // The largest price is shown with all six decimals; the waiting time is shown in whole
    // minutes, so 90 s gives 1 and 30 s gives 0.
    EXPECT_EQ(priceText(std::numeric_limits<std::int64_t>::max()), "9223372036854.775807");
    EXPECT_EQ(waitText(90), "1");
    EXPECT_EQ(waitText(30), "0");
}

TEST_F(ProvidersEditor, SavingNeedsAnOpenCompleteDraftAndAnAction) {
    model.add();
    model.setName("Nameless");
    model.save();  // no action: the editor stays open
    EXPECT_TRUE(model.editing());
    install();
    // A blank name makes the draft incomplete, so the save is refused and the editor stays open.
    model.setName("   ");
    model.save();
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(model.editing());
    EXPECT_FALSE(model.complete());
    model.setName("Whisper");
    // An endpoint of only blanks also makes the draft incomplete.
    model.setEndpoint(" \t");
    EXPECT_FALSE(model.complete());
    model.save();
    EXPECT_TRUE(saved.empty());
    model.setEndpoint("http://127.0.0.1:9");
    EXPECT_TRUE(model.complete());
    clearSignals();
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].config.id, "");
    // Saving closes the editor, emitting editing, types, draft, then knobs last, unlike add().
    EXPECT_EQ(order, (QStringList{"editing", "types", "draft", "knobs"}));
    EXPECT_FALSE(model.editing());
    model.save();  // closed: nothing
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(rowsSpy.count(), 0);  // the list changes only when the program shows it
}

TEST_F(ProvidersEditor, ClosingTheEditor) {
    install();
    model.cancel();  // closed already
    EXPECT_TRUE(order.isEmpty());
    model.add();
    model.setName("Half typed");
    model.setType("deepgram");
    const quint64 number = startTest();
    // An empty probe is shown only to leave a shown state for cancel to reset.
    model.showTestOutcome(core::AsrProbe{}, number);
    clearSignals();
    model.cancel();
    // cancel resets the test first, then closes and resets the draft.
    EXPECT_EQ(order, (QStringList{"test", "editing", "types", "draft", "knobs"}));
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(model.name(), "");
    EXPECT_EQ(model.type(), "openai");
    EXPECT_EQ(model.testState(), "idle");
    EXPECT_EQ(model.knobValue("turn_idle_ms"), "");  // a fresh draft holds no knob values

    // Opening over a shown test resets it first.
    model.add();
    const quint64 again = startTest();
    model.showTestOutcome(core::AsrProbe{}, again);
    clearSignals();
    model.add();
    // Opening over a shown test resets the test first, then emits the same sequence as a plain
    // add().
    EXPECT_EQ(order, (QStringList{"test", "knobs", "editing", "types", "draft"}));
}

TEST_F(ProvidersEditor, RemovingAndDefaults) {
    core::ProviderConfig first = provider("p1", "deepgram", "One");
    first.hasSecret = true;
    core::ProviderConfig second = provider("p2", "openai", "Two");
    second.isDefault = true;
    model.showProviders({first, second}, true);

    // Without an action the edited provider's editor still closes.
    model.edit("p1");
    // Removing another provider leaves the editor open; removing the edited one closes it, even
    // with no remove action.
    model.remove("p2");
    EXPECT_TRUE(model.editing());
    model.remove("p1");
    EXPECT_FALSE(model.editing());

    install();
    model.edit("p1");
    model.setName("Renamed");
    // Judging by the saved rows, the first flag picks the live-default role over the plain one and
    // the second is the value set. An unknown id saves nothing.
    model.makeDefault("p1", true, true);
    model.makeDefault("p2", false, false);
    model.makeDefault("nobody", false, true);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].token, "");
    EXPECT_EQ(saved[0].config.name, "One");  // the row, not the draft
    EXPECT_TRUE(saved[0].config.isRealtimeDefault);
    EXPECT_FALSE(saved[0].config.isDefault);
    EXPECT_TRUE(saved[0].config.hasSecret);
    EXPECT_FALSE(saved[1].config.isDefault);
    // Making a provider the default does not touch the open draft.
    EXPECT_EQ(model.name(), "Renamed");
    EXPECT_TRUE(model.editing());

    model.remove("nobody");
    model.remove("p1");
    EXPECT_EQ(removed, (QStringList{"nobody", "p1"}));
    EXPECT_FALSE(model.editing());
    EXPECT_EQ(refreshes, 0);  // held for the program, never called here
}

TEST_F(ProvidersEditor, ShowingTheList) {
    core::ProviderConfig off = provider("p1", "deepgram", "Off");
    off.enabled = false;
    core::ProviderConfig plain = provider("p2", "unknown", "Plain");
    plain.hasSecret = true;
    core::ProviderConfig chosen = provider("p3", "vosk", "Chosen");
    chosen.isDefault = true;
    chosen.isRealtimeDefault = true;
    model.showProviders({off, plain, chosen}, true);
    EXPECT_EQ(rowsSpy.count(), 1);
    EXPECT_EQ(model.count(), 3);
    const QVariantList rows = model.rowsNow();
    // rowsNow returns the same list as the "rows" property.
    EXPECT_EQ(rows, model.property("rows").toList());
    EXPECT_EQ(keysOf(rows, "id"), (QStringList{"p1", "p2", "p3"}));
    const QVariantMap vosk = rows[2].toMap();
    EXPECT_EQ(vosk.value("type").toString(), "vosk");
    EXPECT_EQ(vosk.value("endpoint").toString(), "http://127.0.0.1:9/p3");
    EXPECT_TRUE(vosk.value("isDefault").toBool());
    EXPECT_TRUE(vosk.value("isRealtimeDefault").toBool());
    EXPECT_TRUE(vosk.value("transcribes").toBool());
    EXPECT_TRUE(vosk.value("listens").toBool());
    // An unknown type does not listen, and its row still shows the stored secret flag.
    EXPECT_FALSE(rows[1].toMap().value("listens").toBool());
    EXPECT_TRUE(rows[1].toMap().value("hasSecret").toBool());
    EXPECT_FALSE(rows[0].toMap().value("enabled").toBool());
    EXPECT_EQ(keysOf(model.usable(), "id"), (QStringList{"p3", "p2"}));  // the default first, the off one left out

    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    models.showProviders({provider("m1", "openai", "Chat", ProviderKind::llm)}, true);
    EXPECT_FALSE(models.rowsNow().first().toMap().value("transcribes").toBool());
    EXPECT_FALSE(models.rowsNow().first().toMap().value("listens").toBool());

    // A failed read changes nothing: the rows stay, and so does an editor open on a provider.
    model.edit("p2");
    clearSignals();
    model.showProviders({}, false);
    EXPECT_TRUE(order.isEmpty());
    EXPECT_EQ(model.count(), 3);
    EXPECT_TRUE(model.editing());

    // A list without the edited provider closes the editor; a new draft stays open.
    model.showProviders({off, chosen}, true);
    // The edited provider is gone, so the new rows are emitted first, then the signals of closing
    // the editor.
    EXPECT_EQ(order, (QStringList{"rows", "editing", "types", "draft", "knobs"}));
    EXPECT_FALSE(model.editing());
    model.add();
    // An open new draft is not tied to any row, so an empty list leaves it open.
    model.showProviders({}, true);
    EXPECT_TRUE(model.editing());
    EXPECT_EQ(model.count(), 0);
}

TEST_F(ProvidersEditor, LabelsAndSentencesAreTranslatedInTheirContexts) {
    TestFolder folder;
    const std::filesystem::path qm = folder / "providers.qm";
    // Type labels are looked up under the unqualified class name and sentences under the
    // namespaced one; the chat-family label has no entry, so it stays in English.
    ASSERT_TRUE(compileCatalogue(
        qm,
        "<context><name>ProvidersViewModel</name>"
        "<message><source>Deepgram</source><translation>Deepgram (de)</translation></message>"
        "<message><source>Yandex SpeechKit</source><translation>Yandex (de)</translation></message></context>"
        "<context><name>kelvane::ui::ProvidersViewModel</name>"
        "<message><source>Asking…</source><translation>Frage…</translation></message></context>"));
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));
    install();
    model.add();
    // Installed only while the labels are fetched and the test is started, so the values are taken
    // under the translation.
    QCoreApplication::installTranslator(&translator);
    const QString deepgram = typeLabel(ProviderKind::asr, "deepgram");
    const QString yandex = typeLabel(ProviderKind::asr, "yandex");
    const QString yandexModels = typeLabel(ProviderKind::llm, "yandex");
    model.test();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(deepgram, "Deepgram (de)");
    EXPECT_EQ(yandex, "Yandex (de)");
    EXPECT_EQ(yandexModels, "Yandex AI Studio (YandexGPT)");
    // The detail was fixed when test() ran, so it keeps the translation after the translator is
    // removed.
    EXPECT_EQ(model.testDetail(), "Frage…");
}

}  // namespace
}  // namespace kelvane::ui
