/*
 * Exercises the editor's connection test. test() passes the draft, the typed token and a fresh
 * number to the recorded test action, and shows "trying". Later, showTestOutcome for recognisers
 * or takeTestResult for chat models turns the probe into a state, a sentence and the models on
 * offer. An outcome is taken only for the latest number, and only while the settings it tested
 * still stand. Other cases cover learned dialect pairs merging into the saved parameters, and a
 * typed token reaching only the save and test actions.
 */
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTest>

#include <algorithm>
#include <optional>
#include <thread>

#include "kelvane/core/ai/llm_provider.h"
#include "kelvane/core/speech/recogniser_catalogue.h"
#include "providers_fixture.h"

namespace kelvane::ui {
namespace {

using core::ProviderKind;

class ConnectionTest : public testing::ProvidersFixture {
protected:
    // Builds a recogniser probe. A failed one is marked unauthorised, and the message and models
    // are moved in, so the defaults give no message and no models.
    static core::AsrProbe answer(bool ok, std::vector<std::string> models, std::string message = {}) {
        core::AsrProbe probe;
        probe.ok = ok;
        probe.status = ok ? core::AsrStatus::ok : core::AsrStatus::unauthorised;
        probe.message = std::move(message);
        probe.models = std::move(models);
        return probe;
    }
    // Converts catalogue or probe names to the QStringList form the view model exposes, keeping
    // their order.
    static QStringList list(const std::vector<std::string>& names) {
        QStringList out;
        for (const auto& name : names) out << QString::fromStdString(name);
        return out;
    }
};

TEST_F(ConnectionTest, EveryOutcomeHasItsStateAndSentence) {
    struct Case {
        const char* type;
        core::AsrProbe outcome;
        const char* state;
        const char* detail;
    };
    // With no models listed, the sentence depends on the type: the first type has no model to
    // choose, while others, unknown ones included, need the name typed. A failure without a
    // message reads "Nothing answered."; with one, the message follows "Refused: ".
    const Case cases[] = {
        {"xai", answer(true, {}), "reached", "Answered. This recogniser has no model to choose."},
        {"deepgram", answer(true, {}), "reached", "Answered. It does not list its models — type the name."},
        {"unknown", answer(true, {}), "reached", "Answered. It does not list its models — type the name."},
        {"deepgram", answer(true, {"nova-3", "nova-2", "base"}), "reached", "Answered, and offers 3 model(s)."},
        {"deepgram", answer(false, {}), "refused", "Nothing answered."},
        {"deepgram", answer(false, {}, "the key was refused"), "refused", "Refused: the key was refused"},
    };
    // install() must come first: without a test action, test() stays idle and records nothing, as
    // the next test shows.
    install();
    for (const Case& c : cases) {
        // Each case opens a fresh draft, so only the fixture's recorded lists carry over between
        // cases.
        model.add();
        model.setType(c.type);
        model.setEndpoint("http://127.0.0.1:9");
        // Cleared just before test(), so order holds only what the test and its outcome emit, and
        // the "draft" count below counts only the outcome's effect.
        clearSignals();
        const quint64 number = startTest();
        EXPECT_EQ(model.testState(), "trying");
        EXPECT_EQ(model.testDetail(), "Asking…");
        // Starting a test emits testChanged alone and leaves the draft untouched.
        EXPECT_EQ(order, QStringList{"test"});
        model.showTestOutcome(c.outcome, number);
        EXPECT_EQ(model.testState(), c.state) << c.type;
        EXPECT_EQ(model.testDetail(), c.detail) << c.type;
        EXPECT_EQ(model.testModels(), list(c.outcome.models));
        // Models reported by an answer become the models seen; none leaves them alone.
        EXPECT_EQ(order.count("draft"), c.outcome.ok && !c.outcome.models.empty() ? 1 : 0) << c.type;
        // Whatever the outcome, testChanged comes last, after any draftChanged caused by newly
        // seen models.
        EXPECT_EQ(order.last(), "test");
    }
    // The last add() made a new draft and its case reported no models, so nothing was copied in.
    EXPECT_EQ(model.draft().modelsSeen, QStringList());  // the last case reported none
    // tested keeps every call, so its last entry carries the type and endpoint set in the final
    // case.
    EXPECT_EQ(tested.back().config.type, "deepgram");
    EXPECT_EQ(tested.back().config.endpoint, "http://127.0.0.1:9");
    // The numbers count from 1, one per test started.
    for (std::size_t i = 0; i < tested.size(); ++i) EXPECT_EQ(tested[i].number, i + 1);
}

TEST_F(ConnectionTest, ATestNeedsAnActionAndAnEndpointButNoNameNorEditor) {
    model.test();  // no action
    EXPECT_EQ(model.testState(), "idle");
    install();
    model.add();
    // An endpoint of only blanks counts as missing: the test action is not called, the state stays
    // idle and testChanged is not emitted.
    model.setEndpoint("   ");
    model.test();
    EXPECT_TRUE(tested.empty());
    EXPECT_EQ(model.testState(), "idle");
    EXPECT_EQ(testSpy.count(), 0);

    model.cancel();  // closed: whatever the draft holds is tested
    model.setEndpoint("http://127.0.0.1:9");
    model.test();
    ASSERT_EQ(tested.size(), 1u);
    // No name is required to test, so the empty name of the closed draft passes through as it is.
    EXPECT_EQ(tested[0].config.name, "");
    EXPECT_EQ(model.testState(), "trying");
}

TEST_F(ConnectionTest, ChangesThatCanAlterTheAnswerResetAShownOne) {
    using Change = void (ProvidersViewModel::*)(const QString&);
    // Change points at any one-string setter, so each case applies the same text to a different
    // field through one loop.
    struct Case {
        const char* what;
        Change change;
        bool resets;
    };
    // Fields that decide what the service answers (addresses, live model, token, type) reset a
    // shown outcome to idle, with empty detail and models. Descriptive fields keep it.
    const Case cases[] = {
        {"endpoint", &ProvidersViewModel::setEndpoint, true},
        {"live endpoint", &ProvidersViewModel::setRealtimeEndpoint, true},
        {"live model", &ProvidersViewModel::setRealtimeModel, true},
        {"token", &ProvidersViewModel::setToken, true},
        {"type", &ProvidersViewModel::setType, true},
        {"name", &ProvidersViewModel::setName, false},
        {"model", &ProvidersViewModel::setModel, false},
        {"language", &ProvidersViewModel::setLanguage, false},
        {"region", &ProvidersViewModel::setRegion, false},
        {"params", &ProvidersViewModel::setParams, false},
        {"price", &ProvidersViewModel::setRealtimePrice, false},
    };
    install();
    for (const Case& c : cases) {
        model.add();
        // A reached outcome with one model is shown first, so a reset has something to clear.
        model.showTestOutcome(answer(true, {"nova-3"}), startTest());
        ASSERT_EQ(model.testState(), "reached");
        (model.*c.change)(QStringLiteral("deepgram"));
        EXPECT_EQ(model.testState(), c.resets ? "idle" : "reached") << c.what;
        EXPECT_EQ(model.testDetail().isEmpty(), c.resets) << c.what;
        EXPECT_EQ(model.testModels().isEmpty(), c.resets) << c.what;
    }
    // Knobs also reset a shown outcome. They are checked apart because setKnob takes a name and a
    // value.
    model.add();
    model.showTestOutcome(answer(true, {}), startTest());
    model.setKnob("turn_idle_ms", "10");
    EXPECT_EQ(model.testState(), "idle");
}

// An outcome counts only for the settings it tested, and only for the last test started.
TEST_F(ConnectionTest, AnOutcomeForOtherSettingsIsDroppedWhole) {
    // The stored provider carries earlier models seen, so the test can check that a dropped
    // outcome leaves them alone.
    core::ProviderConfig first = provider("p1", "deepgram", "One");
    first.modelsSeen = {"nova-2"};
    // The true flag marks a successful read; ShowingTheList shows that a list passed with false is
    // ignored.
    model.showProviders({first, provider("p2", "openai", "Two")}, true);
    install();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Some of these changes leave a shown outcome standing (model, region, language, params), yet
    // each one sends a running test back to idle and makes its outcome stale.
    const Case cases[] = {
        {"endpoint changed", [&] { model.setEndpoint("http://127.0.0.1:10"); }},
        {"cancelled", [&] { model.cancel(); }},
        {"another provider opened", [&] { model.edit("p2"); }},
        {"the same provider opened again", [&] { model.edit("p1"); }},
        {"model retyped", [&] { model.setModel("nova-3"); }},
        {"region retyped", [&] { model.setRegion("eu"); }},
        {"language retyped", [&] { model.setLanguage("de"); }},
        {"params retyped", [&] { model.setParams("x = 1"); }},
    };
    for (const Case& c : cases) {
        // Reopening the stored provider at the start of each case gives every test the same
        // settings to begin from.
        model.edit("p1");
        const quint64 number = startTest();
        c.change();
        EXPECT_EQ(model.testState(), "idle") << c.what;
        const QStringList seen = model.draft().modelsSeen;
        // Cleared after the change, so order records only what the stale outcome emits, which
        // should be nothing.
        clearSignals();
        model.showTestOutcome(answer(true, {"flux-general-en"}), number);
        EXPECT_TRUE(order.isEmpty()) << c.what;
        EXPECT_EQ(model.testState(), "idle") << c.what;
        EXPECT_EQ(model.draft().modelsSeen, seen) << c.what;
        EXPECT_TRUE(model.testModels().isEmpty()) << c.what;
    }

    // A number never handed out, or no number, is not taken either.
    model.edit("p1");
    const quint64 number = startTest();
    // A number one past the last handed out and the number 0 are both ignored, so the state is
    // still "trying".
    model.showTestOutcome(answer(true, {"x"}), number + 1);
    model.showTestOutcome(answer(true, {"x"}), 0);
    EXPECT_EQ(model.testState(), "trying");
    // The real number is taken, and its reported models replace the models seen.
    model.showTestOutcome(answer(true, {"nova-3"}), number);
    EXPECT_EQ(model.draft().modelsSeen, QStringList{"nova-3"});
    model.showTestOutcome(answer(false, {}), number);  // already shown: not taken twice
    EXPECT_EQ(model.testState(), "reached");
}

TEST_F(ConnectionTest, TheEarlierOfTwoTestsAnsweringLastIsDropped) {
    install();
    model.add();
    model.setType("deepgram");
    // Tests started one after another get consecutive numbers, which is how the later one
    // supersedes the earlier.
    const quint64 earlier = startTest();
    const quint64 later = startTest();
    ASSERT_EQ(later, earlier + 1);
    model.showTestOutcome(answer(true, {"nova-3"}), earlier);  // before the later one: still dropped
    EXPECT_EQ(model.testState(), "trying");
    model.showTestOutcome(answer(false, {}, "refused by the later test"), later);
    // A late answer for the earlier number, arriving after the later one was shown, changes
    // nothing: the refusal and the empty models seen stand.
    model.showTestOutcome(answer(true, {"nova-2"}), earlier);
    EXPECT_EQ(model.testState(), "refused");
    EXPECT_EQ(model.testDetail(), "Refused: refused by the later test");
    EXPECT_TRUE(model.draft().modelsSeen.isEmpty());
}

TEST_F(ConnectionTest, AnOutcomeQueuedBackFromTheTestsOwnThread) {
    // The worker is created inside the action and joined by the test body, so it lives in an
    // optional declared outside both.
    std::optional<std::thread> worker;
    model.setActions({}, {},
                     [&](core::ProviderConfig config, QString token, quint64 number) {
                         // The test action starts a thread and returns at once, as a real probe
                         // would, so the answer has to come back across threads.
                         worker.emplace([this, config, token, number] {
                             core::AsrProbe probe;
                             // The probe succeeds only if the copied config and token both arrived
                             // filled, so a "reached" state shows they were handed over.
                             probe.ok = !token.isEmpty() && !config.endpoint.empty();
                             probe.models = {"nova-3", "nova-3-live"};
                             // A queued call makes the lambda run on the model's own thread's
                             // event loop, not on the worker.
                             QMetaObject::invokeMethod(
                                 &model, [this, probe, number] { model.showTestOutcome(probe, number); },
                                 Qt::QueuedConnection);
                         });
                     },
                     {});
    model.add();
    model.setType("deepgram");
    model.setToken("secret");
    model.test();
    ASSERT_TRUE(worker);
    // Joining only guarantees the call was posted. It does not run until the event loop processes
    // events.
    worker->join();
    EXPECT_EQ(model.testState(), "trying");  // not before the GUI thread takes it
    // qWaitFor keeps processing events until the predicate holds or 5000 ms pass, which lets the
    // queued outcome run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.testState() != "trying"; }, 5000));
    EXPECT_EQ(model.testState(), "reached");
    // A reported name ending in "-live" is sorted into the live models and offered ahead of the
    // known ones.
    EXPECT_EQ(model.offeredRealtimeModels().first(), "nova-3-live");
}

TEST_F(ConnectionTest, OfferedModels) {
    install();
    model.add();
    model.setType("deepgram");
    // With nothing reported, the catalogue's known file and live models are offered as they stand.
    const QStringList files = list(core::knownModels("deepgram", false));
    const QStringList live = list(core::knownModels("deepgram", true));
    EXPECT_EQ(model.offeredModels(), files);
    EXPECT_EQ(model.offeredRealtimeModels(), live);

    // Only live models reported: the file models stay the known ones, the reported come first for live.
    model.showTestOutcome(answer(true, {"custom-live", "nova-2"}), startTest());
    // The second outcome replaces the first, so "nova-2" from the first is kept nowhere.
    model.showTestOutcome(answer(true, {"custom-live", "x-REALTIME"}), startTest());
    EXPECT_EQ(model.offeredModels(), files);
    EXPECT_EQ(model.offeredRealtimeModels(), QStringList({"custom-live", "x-REALTIME"}) + live);

    // Files and live mixed; a reported model already known is not repeated.
    model.showTestOutcome(answer(true, {"a", "nova-3", "b-live"}), startTest());
    // Once file models are reported, they alone are offered for files, replacing the known ones.
    // Live models stay the reported ones followed by the known ones.
    EXPECT_EQ(model.offeredModels(), (QStringList{"a", "nova-3"}));
    // Built as the reported live name followed by each known live name not already present.
    QStringList expected{"b-live"};
    for (const QString& known : live)
        if (!expected.contains(known)) expected << known;
    EXPECT_EQ(model.offeredRealtimeModels(), expected);

    // The models seen are offered again when the saved provider is opened later.
    model.setName("Deepgram");
    // Saving passes all the reported names of both kinds, in the order they were reported, as the
    // models seen.
    model.save();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].config.modelsSeen, (std::vector<std::string>{"a", "nova-3", "b-live"}));
    // A new draft is saved with an empty id, so one is given here to show and reopen it.
    saved[0].config.id = "p1";
    model.showProviders({saved[0].config}, true);
    model.edit("p1");
    // The saved models are offered again, but testModels stays empty because no test has run since
    // the provider was opened.
    EXPECT_TRUE(model.testModels().isEmpty());
    EXPECT_EQ(model.offeredModels(), (QStringList{"a", "nova-3"}));

    // A chat-family editor. Its types have no live models, so the live list stays empty
    // throughout.
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    // An action is given so that test() hands out a number; as the first number, 1 is passed
    // straight to takeTestResult.
    models.setActions({}, {}, [](core::ProviderConfig, QString, quint64) {}, {});
    models.add();
    models.setType("anthropic");
    EXPECT_EQ(models.offeredModels(), list(core::knownChatModels("anthropic")));
    EXPECT_TRUE(models.offeredRealtimeModels().isEmpty());
    models.test();
    core::LlmProbe probe;
    probe.ok = true;
    probe.models = {"claude-live", "claude-x"};
    // For chat models the reported names replace the known ones as a whole, even one whose name
    // ends in "-live".
    models.takeTestResult(probe, 1);
    EXPECT_EQ(models.offeredModels(), (QStringList{"claude-live", "claude-x"}));
    EXPECT_EQ(models.testDetail(), "Answered, and offers 2 model(s).");
    EXPECT_TRUE(models.offeredRealtimeModels().isEmpty());
}

TEST_F(ConnectionTest, LearnedDialectPairsReplaceOrAppend) {
    core::ProviderConfig stored = provider("m1", "openai", "Local", ProviderKind::llm);
    stored.model = "qwen";
    // Pairs whose names start with "dialect_" are held apart as dialect pairs when the provider is
    // opened; "seed" stays an ordinary typed pair.
    stored.params = {{"dialect_temperature", "true"}, {"seed", "1"}};
    ProvidersViewModel models;
    models.setFamily(ProviderKind::llm);
    std::vector<quint64> numbers;
    std::vector<core::ProviderConfig> configs;
    models.setActions([&](core::ProviderConfig config, QString) { configs.push_back(config); }, {},
                      [&](core::ProviderConfig, QString, quint64 number) { numbers.push_back(number); }, {});
    models.showProviders({stored}, true);
    models.edit("m1");
    // The stored dialect accepts temperature, so the first knob is marked accepted.
    EXPECT_TRUE(models.knobs().first().toMap().value("accepted").toBool());

    QStringList seen;
    // Records which of three signals fire and in what order, to check the sequence a taken result
    // emits.
    for (auto signal : {&ProvidersViewModel::draftChanged, &ProvidersViewModel::knobsChanged,
                        &ProvidersViewModel::testChanged}) {
        QObject::connect(&models, signal, [&seen, signal] {
            seen << (signal == &ProvidersViewModel::draftChanged   ? "draft"
                     : signal == &ProvidersViewModel::knobsChanged ? "knobs"
                                                                   : "test");
        });
    }
    core::LlmProbe probe;
    probe.ok = true;
    // One learned pair replaces a dialect pair already held; the other is new.
    probe.learned = {{"dialect_temperature", "false"}, {"dialect_answer_limit", "max_completion_tokens"}};

    // A dropped result teaches nothing.
    models.test();
    // Retyping the model after the test started makes its result stale, so takeTestResult drops it
    // and the held dialect pairs stay as they were.
    models.setModel("qwen3");
    models.takeTestResult(probe, numbers.back());
    EXPECT_EQ(models.draft().dialectParams, (TextPairs{{"dialect_temperature", "true"}}));

    models.test();
    seen.clear();
    models.takeTestResult(probe, numbers.back());
    // A taken result updates the draft first, then the knobs worked out from it, then the test
    // display.
    EXPECT_EQ(seen, (QStringList{"draft", "knobs", "test"}));
    EXPECT_EQ(models.draft().dialectParams,
              (TextPairs{{"dialect_temperature", "false"}, {"dialect_answer_limit", "max_completion_tokens"}}));
    // Temperature is now learned as refused, so its knob is no longer marked accepted.
    EXPECT_FALSE(models.knobs().first().toMap().value("accepted").toBool());
    EXPECT_EQ(models.testState(), "reached");

    // Learned again: each name still held once.
    models.test();
    // Learned pairs are applied even from a failed probe: the saved temperature pair below ends up
    // "true".
    probe.learned = {{"dialect_temperature", "true"}};
    probe.ok = false;
    probe.error = "too many requests";
    models.takeTestResult(probe, numbers.back());
    EXPECT_EQ(models.testDetail(), "Refused: too many requests");
    models.setName("Local");
    models.save();
    ASSERT_EQ(configs.size(), 1u);
    // Dialect pairs come before typed ones such as "seed". A replaced name keeps its place and a
    // new name follows it.
    EXPECT_EQ(configs[0].params, (core::Parameters{{"dialect_temperature", "true"},
                                                   {"dialect_answer_limit", "max_completion_tokens"},
                                                   {"seed", "1"}}));
}

TEST_F(ConnectionTest, ATypedTokenLeavesOnlyThroughSaveAndTest) {
    install();
    core::ProviderConfig stored = provider("p1", "deepgram", "Stored");
    stored.hasSecret = true;
    model.showProviders({stored}, true);

    model.add();
    model.setName("New");
    // Every blank is removed, including the inner newline, so this is stored and tested as
    // "sk-12".
    model.setToken("  sk-1\n2 ");
    // hasToken reports a stored secret, not typed text, so a new draft has none.
    EXPECT_FALSE(model.hasToken());
    model.test();
    model.save();
    ASSERT_EQ(tested.size(), 1u);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(tested[0].token, "sk-12");
    EXPECT_EQ(saved[0].token, "sk-12");
    // A non-blank token makes the saved configuration claim a secret.
    EXPECT_TRUE(saved[0].config.hasSecret);
    EXPECT_EQ(model.token(), "");  // emptied by the save

    // Opening and cancelling empty it too.
    model.setToken("sk-typed");
    model.add();
    EXPECT_EQ(model.token(), "");
    model.setToken("sk-typed");
    model.edit("p1");
    EXPECT_EQ(model.token(), "");  // never filled from storage
    EXPECT_TRUE(model.hasToken());
    model.setToken("sk-typed");
    model.cancel();
    EXPECT_EQ(model.token(), "");
    model.edit("p1");
    model.setToken("sk-typed");
    model.showProviders({}, true);  // the edited provider went: the editor closes
    EXPECT_EQ(model.token(), "");

    // Blanks store nothing, so they claim no secret; a stored one is still claimed.
    model.add();
    model.setName("Blank");
    model.setToken(" \n\t ");
    // Nothing is left once the blanks are removed, so this save (saved[1]) carries an empty token
    // and claims no secret.
    model.save();
    model.showProviders({stored}, true);
    model.edit("p1");
    // Saving the stored provider without typing a token (saved[2]) keeps its claimed secret.
    model.save();
    // Making a stored provider default saves its row with no token (saved[3]).
    model.makeDefault("p1", false, true);
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[1].token, "");
    EXPECT_FALSE(saved[1].config.hasSecret);
    EXPECT_EQ(saved[2].token, "");
    EXPECT_TRUE(saved[2].config.hasSecret);
    EXPECT_EQ(saved[3].token, "");

    // The token is in no configuration, row or signal.
    const auto holds = [](const std::string& text) { return text.find("sk-1") != std::string::npos; };
    for (const Saved& s : saved) {
        for (const auto& [name, value] : s.config.params) EXPECT_FALSE(holds(name) || holds(value));
        for (const std::string& text : {s.config.id, s.config.name, s.config.endpoint, s.config.model,
                                        s.config.region, s.config.language, s.config.realtimeEndpoint,
                                        s.config.realtimeModel, s.config.type})
            EXPECT_FALSE(holds(text));
    }
    // The tested configuration is checked as well; its params may be empty.
    EXPECT_FALSE(holds(tested[0].config.name + tested[0].config.endpoint));
    EXPECT_TRUE(tested[0].config.params.empty() ||
                std::none_of(tested[0].config.params.begin(), tested[0].config.params.end(),
                             [&](const auto& pair) { return holds(pair.second); }));
    // Rows are checked for the broader prefix "sk-", which covers every token typed in this test.
    for (const QVariant& row : model.rowsNow())
        for (const QVariant& value : row.toMap()) EXPECT_FALSE(value.toString().contains("sk-"));
    // The fixture's log sink stays empty.
}

}  // namespace
}  // namespace kelvane::ui
