/*
 * Exercises the generation service from end to end: a job names a recording, a prompt template and
 * a chat provider. The service reads these from the file store, renders the prompt and asks a
 * scripted chat model. It then writes an artifact, a usage entry per request, an exchange record
 * and log lines. The fixture builds the service over the store for every role, with a scripted
 * model as the provider, a secret lookup and a watcher that collects each announced artifact. Most
 * tests call run directly on a job made by jobFor, while the queueing tests go through generate
 * and the runner. Wrapper stores that fail on request show how each failure is reported and
 * whether it asks to be tried again.
 */
#include "kelvane/core/ai/generation_service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "ai/job_runner_fixture.h"
#include "ai/scripted_chat_model.h"
#include "kelvane/core/ai/exchange_log.h"
#include "kelvane/core/ai/generation_plan.h"
#include "kelvane/core/ai/usage.h"
#include "test_folder.h"

namespace kelvane::storage {
namespace {

using core::Artifact;
using core::ArtifactKind;
using core::ArtifactStatus;
using core::GenerationService;
using core::Job;
using core::JobOutcome;
using core::LlmAnswer;
using core::LlmCapabilities;
using core::LlmStatus;
using core::PromptTemplate;
using core::ProviderConfig;
using core::Recording;
using core::StoreStatus;
using core::Transcript;
using testing::answered;
using testing::refused;
using testing::ScriptedChatModel;

// The key the secret lookup hands out for chat-1; the redaction test checks that it appears in no
// artifact, exchange record or log line.
const std::string kSecret = "sk-live-9f8e7d6c5b4a";
// The opening that the fold request's user message must start with.
const std::string kFoldStart = "Below are answers about consecutive parts of one telephone call";

// Forwards to the real store, failing what a test asks it to.
class FaultyArtifacts : public core::IArtifactStore {
public:
    explicit FaultyArtifacts(core::IArtifactStore& real) : real_(real) {}
    // Busy is the failure returned, whether every save fails or only the one marking an artifact
    // done; the real store is not touched in either case.
    StoreStatus save(Artifact& artifact) override {
        if (failSaves || (failDone && artifact.status == ArtifactStatus::done)) return StoreStatus::busy;
        return real_.save(artifact);
    }
    StoreStatus artifacts(const core::ArtifactQuery& query, std::vector<Artifact>& into) override {
        return failListing ? StoreStatus::busy : real_.artifacts(query, into);
    }
    StoreStatus artifact(const std::string& id, Artifact& into) override { return real_.artifact(id, into); }
    StoreStatus removeArtifact(const std::string& id) override { return real_.removeArtifact(id); }
    StoreStatus suggestCode(core::CodeSuggestion& suggestion) override { return real_.suggestCode(suggestion); }
    StoreStatus suggestions(core::TaxonomyKind kind, std::vector<core::CodeSuggestion>& into) override {
        return real_.suggestions(kind, into);
    }
    StoreStatus forgetSuggestion(const std::string& code, core::TaxonomyKind kind) override {
        return real_.forgetSuggestion(code, kind);
    }

    // Public switches the tests flip; the failure-case loop resets failSaves and failListing
    // before each case.
    bool failSaves = false;
    bool failDone = false;
    bool failListing = false;

private:
    // Must outlive this wrapper; the tests keep both in the same scope.
    core::IArtifactStore& real_;
};

// A ledger whose writes fail.
class ClosedLedger : public core::IUsageStore {
public:
    // Counts every attempt to record a cost, so a test can see that the service tried once and
    // then stopped.
    StoreStatus recordUsage(core::UsageEntry&) override {
        ++tries;
        return StoreStatus::unwritable;
    }
    StoreStatus usageSince(std::chrono::system_clock::time_point, core::UsageTotals&) override {
        return StoreStatus::unwritable;
    }
    StoreStatus usageFor(const std::string&, core::UsageTotals&) override { return StoreStatus::unwritable; }
    StoreStatus forgetUsageBefore(std::chrono::system_clock::time_point) override { return StoreStatus::unwritable; }

    std::atomic<int> tries{0};
};

// Each segment lasts one second from its start; ordinals are set later by recorded.
core::TranscriptSegment segment(std::int64_t startMs, std::string voice, std::string text, std::string speaker = {}) {
    core::TranscriptSegment s;
    s.start_ms = startMs;
    s.end_ms = startMs + 1000;
    s.voice = std::move(voice);
    s.text = std::move(text);
    s.speaker = std::move(speaker);
    return s;
}

class GenerationServiceTest : public testing::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // Clears the exchange log so readBack finds only records written by this test.
        core::exchange::forgetAll();
        make();
        // The file store serves as both the artifact store and the usage ledger here; tests that
        // need failures build again with a wrapper in one of those two places.
        service = build(store, store);

        provider.id = "chat-1";
        provider.kind = core::ProviderKind::llm;
        provider.type = "openai";
        provider.name = "Chat here";
        provider.endpoint = "https://chat.example/v1";
        provider.model = "gpt-test";
        provider.params = {{"temperature", "0"}, {"top_p", "1"}};
        // Prices in micros, read by costMicros; costOf uses the same two values, so the expected
        // costs follow any change here.
        provider.inPriceMicros = 2000000;
        provider.outPriceMicros = 10000000;
        provider.currency = "EUR";
        provider.hasSecret = true;
        // Being the default chat model is what lets generate accept an empty provider choice.
        provider.isDefault = true;
        ASSERT_EQ(store.save(provider), StoreStatus::ok) << store.lastError();

        recording = recorded({segment(0, "near", "Good morning, this is the shop."),
                              segment(1500, "far", "Hello, my parcel never came.")});
        // A plain summary whose body only places the transcript; most tests run this template.
        summary = templated(ArtifactKind::summary, core::AnswerShape::plain, "Summarise this call.\n{{transcript}}");
    }
    void TearDown() override {
        runner.reset();
        service.reset();
        // Cleared again once the runner and service are gone, so no record carries into the next
        // test.
        core::exchange::forgetAll();
        RunnerTest::TearDown();
    }

    std::unique_ptr<GenerationService> build(core::IArtifactStore& artifacts, core::IUsageStore& usage) {
        // The clock lambda makes every time the service stamps follow the test clock, which the
        // tests advance to order artifacts.
        auto made = std::make_unique<GenerationService>(store, store, store, artifacts, store, store, usage, *runner,
                                                        [this] { return clock.now(); });
        // Hands out whatever model the fixture holds at call time, so replacing model after build
        // still reaches the service.
        made->setProviderMaker([this](const ProviderConfig&) -> std::shared_ptr<core::ILlmProvider> { return model; });
        // Only chat-1 has a secret; any other id gets an empty string.
        made->setSecretLookup([](const std::string& id) { return id == "chat-1" ? kSecret : std::string(); });
        // The list is guarded by the same lock the tests take before reading it.
        made->watch([this](const Artifact& artifact) {
            std::lock_guard lock(watchedLock);
            watched.push_back(artifact);
        });
        made->attach();
        // Armed means the processing module is on; the failure cases show run refusing while it is
        // off, and the queueing test shows the same for generate.
        made->arm(true);
        return made;
    }

    // Saves a recording with fixed caller details and a finished transcript in the given language;
    // the 65000 ms duration is what the context test expects to see rendered as 1:05.
    Recording recorded(std::vector<core::TranscriptSegment> segments, std::string detected = "en") {
        Recording r;
        r.file_path = "2025/03/14/call.mp3";
        r.duration_ms = 65000;
        r.direction = core::CallDirection::incoming;
        r.remote_name = "Anna";
        r.remote_number = "+4930123";
        r.account_id = "acc-1";
        r.started_at = clock.now();
        EXPECT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
        Transcript t;
        t.recording_id = r.id;
        t.status = core::TranscriptStatus::done;
        t.detected_language = std::move(detected);
        t.segments = std::move(segments);
        // Ordinals follow the order given, starting at 0.
        for (std::size_t i = 0; i < t.segments.size(); ++i) t.segments[i].ordinal = static_cast<std::int32_t>(i);
        EXPECT_EQ(store.save(t), StoreStatus::ok) << store.lastError();
        return r;
    }
    // A conversation of `lines` turns of about 37 tokens each.
    Recording longCall(int lines) {
        std::vector<core::TranscriptSegment> segments;
        // Voices alternate, starting with near, and turns start 4 s apart, so turn 29 begins at
        // 116000 ms.
        for (int i = 0; i < lines; ++i)
            segments.push_back(segment(i * 4000, i % 2 == 0 ? "near" : "far",
                                       "Turn " + std::to_string(i) + ": " + std::string(80, 'x')));
        return recorded(std::move(segments));
    }
    PromptTemplate templated(ArtifactKind kind, core::AnswerShape shape, std::string body, std::string code = {}) {
        PromptTemplate t;
        t.kind = kind;
        t.shape = shape;
        t.body = std::move(body);
        // An empty code becomes the kind's name followed by "-test", so a summary template is
        // "summary-test".
        t.code = code.empty() ? std::string(core::toString(kind)) + "-test" : std::move(code);
        t.name = "Test " + std::string(core::toString(kind));
        // Answers are expected in the transcript's detected language, which is why the fold test's
        // artifact reads "en".
        t.languagePolicy = core::LanguagePolicy::asSpoken;
        EXPECT_EQ(store.save(t), StoreStatus::ok) << store.lastError();
        return t;
    }
    core::TaxonomyEntry entry(core::TaxonomyKind kind, std::string code,
                              std::optional<core::Severity> severity = std::nullopt) {
        core::TaxonomyEntry e;
        e.kind = kind;
        e.code = std::move(code);
        e.title = e.code;
        e.severity = severity;
        EXPECT_EQ(store.save(e), StoreStatus::ok) << store.lastError();
        return e;
    }

    // Ids count up within each fixture as job-1, job-2 and so on; the provider is always the
    // fixture's own.
    Job jobFor(const Recording& r, const PromptTemplate& t, std::string params = {}) {
        Job job;
        job.id = "job-" + std::to_string(++jobsMade);
        job.kind = core::JobKind::generate;
        job.recordingId = r.id;
        job.templateId = t.id;
        job.providerId = provider.id;
        job.params = std::move(params);
        return job;
    }
    // Calls the service directly, bypassing the queue, so the outcome can be inspected at once.
    JobOutcome run(const Job& job, const core::JobRunner::CancelPredicate& cancelled = {}) {
        return service->run(job, cancelled);
    }
    std::vector<Artifact> artifactsOf(const Recording& r) {
        core::ArtifactQuery query;
        query.recordingId = r.id;
        // Superseded answers are included, so every artifact a job leaves is counted; the failure
        // cases rely on the newest coming first.
        query.currentOnly = false;
        std::vector<Artifact> found;
        EXPECT_EQ(store.artifacts(query, found), StoreStatus::ok);
        return found;
    }
    Artifact onlyArtifactOf(const Recording& r) {
        const auto found = artifactsOf(r);
        EXPECT_EQ(found.size(), 1u);
        // Returns an empty artifact when none exists, so the checks that follow fail instead of
        // reading past the end.
        return found.empty() ? Artifact{} : found.front();
    }
    Recording reread(const Recording& r) {
        Recording fresh;
        EXPECT_EQ(store.recording(r.id, fresh), StoreStatus::ok);
        return fresh;
    }
    std::vector<Job> jobs() {
        std::vector<Job> found;
        EXPECT_EQ(store.jobs({}, found), StoreStatus::ok);
        return found;
    }
    std::string userOf(const ScriptedChatModel::Asked& asked) {
        // The user's text is taken from the last message.
        return asked.messages.empty() ? std::string() : asked.messages.back().text;
    }
    void useWindow(std::int32_t contextTokens, std::int32_t outputTokens) {
        LlmCapabilities caps;
        caps.contextTokens = contextTokens;
        caps.outputTokens = outputTokens;
        // Replaces the model with one reporting these limits; build's provider maker picks it up
        // without a rebuild.
        model = std::make_shared<ScriptedChatModel>(caps);
    }
    // Cost of a single exchange at the provider's prices; tests sum it for jobs that make several
    // requests.
    std::int64_t costOf(std::int32_t in, std::int32_t out) const {
        return core::costMicros({in, out}, provider.inPriceMicros, provider.outPriceMicros);
    }

    std::unique_ptr<GenerationService> service;
    std::shared_ptr<ScriptedChatModel> model = std::make_shared<ScriptedChatModel>();
    ProviderConfig provider;
    Recording recording;
    PromptTemplate summary;
    int jobsMade = 0;
    std::mutex watchedLock;
    // Filled by the watch callback and read under watchedLock.
    std::vector<Artifact> watched;
};

TEST_F(GenerationServiceTest, ALongConversationIsAskedInPartsAndFoldedWithEveryCostSummed) {
    // A context of 1000 tokens cannot hold 30 turns of about 37 tokens each, so the transcript is
    // asked about in two parts, and a third request folds their answers together.
    useWindow(1000, 200);
    const Recording r = longCall(30);
    // Only the first answer names a model version; the artifact keeps that name.
    model->script({answered("first half", 600, 40, "gpt-test-0613"), answered("second half", 500, 30),
                   answered("the whole call", 150, 60)});

    const JobOutcome outcome = run(jobFor(r, summary));
    ASSERT_TRUE(outcome.done) << outcome.error;

    const auto asked = model->asked();
    ASSERT_EQ(asked.size(), 3u);
    // Capabilities are asked once per job, not once per request.
    EXPECT_EQ(model->capabilityCalls, 1);
    core::FoldBudget budget;
    budget.answerFloor = 200;  // the model's answer limit is below the settings' floor
    for (const auto& one : asked) {
        core::RenderedPrompt prompt;
        prompt.messages = one.messages;
        // Every request, parts and fold alike, gets the answer room computed from the same window
        // and floor.
        EXPECT_EQ(one.options.maxTokens, core::answerRoomFor(prompt, LlmCapabilities{1000, 200}, budget));
        EXPECT_FALSE(one.options.wantsJson);
        EXPECT_EQ(one.endpoint.secret, kSecret);
        EXPECT_EQ(one.endpoint.timeoutSeconds, 120);
    }
    EXPECT_NE(userOf(asked[0]).find("Turn 0: "), std::string::npos);
    EXPECT_EQ(userOf(asked[0]).find("Turn 29: "), std::string::npos);
    EXPECT_NE(userOf(asked[1]).find("Turn 29: "), std::string::npos);
    // rfind from position 0 checks that the fold message starts with the fixed opening; each
    // part's answer follows under a "part i of n" heading.
    EXPECT_EQ(userOf(asked[2]).rfind(kFoldStart, 0), 0u);
    EXPECT_NE(userOf(asked[2]).find("--- part 1 of 2 ---\nfirst half\n\n--- part 2 of 2 ---\nsecond half\n"),
              std::string::npos);

    const Artifact a = onlyArtifactOf(r);
    EXPECT_EQ(a.status, ArtifactStatus::done);
    EXPECT_EQ(a.parts, 2);
    EXPECT_EQ(a.content, "the whole call");
    // raw keeps the fold's answer as JSON under the key "answer".
    EXPECT_EQ(a.raw, R"({"answer":"the whole call"})");
    EXPECT_EQ(a.model, "gpt-test-0613");
    // Tokens and cost add up over all three requests: 600+500+150 = 1250 prompt tokens and
    // 40+30+60 = 130 answer tokens.
    EXPECT_EQ(a.promptTokens, 600 + 500 + 150);
    EXPECT_EQ(a.answerTokens, 40 + 30 + 60);
    const std::int64_t cost = costOf(600, 40) + costOf(500, 30) + costOf(150, 60);
    EXPECT_EQ(a.costMicros, cost);
    EXPECT_EQ(outcome.costMicros, cost);
    EXPECT_EQ(a.currency, "EUR");
    EXPECT_EQ(a.language, "en");
    EXPECT_EQ(a.templateCode, "summary-test");
    EXPECT_EQ(a.providerType, "openai");

    core::UsageTotals totals;
    ASSERT_EQ(store.usageFor(r.id, totals), StoreStatus::ok);
    // The ledger holds one entry per request, three in all.
    EXPECT_EQ(totals.calls, 3);
    EXPECT_EQ(totals.promptTokens, 1250);
    EXPECT_EQ(totals.answerTokens, 130);
    EXPECT_EQ(totals.costMicros, cost);
    EXPECT_EQ(totals.currency, "EUR");

    const auto kept = nlohmann::json::parse(core::exchange::readBack(a.id));
    ASSERT_EQ(kept["steps"].size(), 3u);
    // The two parts are steps 1 and 2 of 2, and the fold is recorded as step 3 of 3.
    const std::vector<std::pair<int, int>> steps = {{1, 2}, {2, 2}, {3, 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kept["steps"][i]["part"], steps[i].first);
        EXPECT_EQ(kept["steps"][i]["of"], steps[i].second);
    }
    EXPECT_EQ(kept["steps"][2]["response"]["answer"], "the whole call");

    // Announced as running, then as done.
    std::lock_guard lock(watchedLock);
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched[0].status, ArtifactStatus::running);
    EXPECT_EQ(watched[1].status, ArtifactStatus::done);
    // One log line for the job's answer, though three requests were made.
    EXPECT_EQ(linesSaying("a model answered").size(), 1u);
}

TEST_F(GenerationServiceTest, EachFailureHasItsSentenceAndSaysWhetherToTryAgain) {
    FaultyArtifacts faulty(store);
    // A recording with no transcript at all, unlike recorded({}), which has a transcript without
    // segments.
    const Recording untranscribed = [&] {
        Recording r;
        r.file_path = "2025/03/14/other.mp3";
        EXPECT_EQ(store.save(r), StoreStatus::ok);
        return r;
    }();
    const Recording silent = recorded({});
    ProviderConfig off = provider;
    off.id = "chat-off";
    off.isDefault = false;
    off.enabled = false;
    ASSERT_EQ(store.save(off), StoreStatus::ok);
    // {{weather}} is not a placeholder, so no plan can be made from this body.
    const PromptTemplate unknown = templated(ArtifactKind::custom, core::AnswerShape::plain, "{{transcript}} {{weather}}");
    // A labels template, for the case whose answer holds no labels.
    const PromptTemplate labels = templated(ArtifactKind::categorise, core::AnswerShape::labels, "{{transcript}}");

    struct Case {
        std::string what;
        std::function<Job()> prepare;
        std::string error;
        bool retry;
        std::optional<ArtifactStatus> stored;  // the artifact left behind, if any
    };
    // Cases that stop before the model is asked leave no artifact; the last three reach the model
    // and leave a failed one. Only the unreadable listing, the failed save and the wordless
    // failure ask to be tried again.
    const std::vector<Case> cases = {
        {"switched off", [&] { service->arm(false); return jobFor(recording, summary); },
         "the processing module is off", false, {}},
        {"no provider factory", [&] { service->setProviderMaker({}); return jobFor(recording, summary); },
         "this build cannot reach a language model", false, {}},
        {"no recording", [&] { Job j = jobFor(recording, summary); j.recordingId = "gone"; return j; },
         "the conversation is no longer there", false, {}},
        {"no transcript", [&] { return jobFor(untranscribed, summary); },
         "the conversation has not been transcribed yet", false, {}},
        {"no segments", [&] { return jobFor(silent, summary); }, "the transcript is empty", false, {}},
        {"no template", [&] { Job j = jobFor(recording, summary); j.templateId = "gone"; return j; },
         "the prompt this was queued with is no longer there", false, {}},
        {"no provider", [&] { Job j = jobFor(recording, summary); j.providerId = "gone"; return j; },
         "the model this was queued with is no longer configured", false, {}},
        {"provider off", [&] { Job j = jobFor(recording, summary); j.providerId = "chat-off"; return j; },
         "the model this was queued with is switched off", false, {}},
        {"unknown type",
         [&] {
             service->setProviderMaker([](const ProviderConfig&) { return std::shared_ptr<core::ILlmProvider>(); });
             return jobFor(recording, summary);
         },
         "this build does not know that kind of model", false, {}},
        {"earlier answers unreadable",
         [&] {
             // Building with the wrapper replaces the service the loop has just built, so only
             // this case sees the failing listing.
             service = build(faulty, store);
             faulty.failListing = true;
             return jobFor(recording, summary);
         },
         "what the conversation already holds could not be read", true, {}},
        {"no plan", [&] { return jobFor(recording, unknown); },
         "the prompt uses something that is not a placeholder: weather", false, {}},
        {"artifact not stored",
         [&] {
             service = build(faulty, store);
             faulty.failSaves = true;
             return jobFor(recording, summary);
         },
         "the answer could not be written down", true, {}},
        {"refused", [&] { model->script({refused(LlmStatus::unauthorised, "the key was refused")}); return jobFor(recording, summary); },
         "the key was refused", false, ArtifactStatus::failed},
        {"failed without words", [&] { model->script({refused(LlmStatus::failed, "")}); return jobFor(recording, summary); },
         "failed", true, ArtifactStatus::failed},
        {"unreadable", [&] { model->script({answered("no labels in here")}); return jobFor(recording, labels); },
         "", false, ArtifactStatus::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Flags from the previous case are reset before the service is built anew.
        faulty.failListing = faulty.failSaves = false;
        clock.advance(10);  // the newest artifact comes first
        service = build(store, store);
        // A new model with no script; the cases that reach the model script it themselves.
        model = std::make_shared<ScriptedChatModel>();
        const std::size_t before = artifactsOf(recording).size();
        const Job job = c.prepare();
        const JobOutcome outcome = run(job);
        EXPECT_FALSE(outcome.done);
        const std::string expected =
            c.what == "unreadable" ? core::readAnswer(core::AnswerShape::labels, "no labels in here").problem : c.error;
        EXPECT_EQ(outcome.error, expected);
        EXPECT_NE(outcome.error, "");
        EXPECT_EQ(outcome.retry, c.retry);
        // No case reports a cost, even those that reached the model.
        EXPECT_EQ(outcome.costMicros, 0);
        const auto after = artifactsOf(recording);
        if (!c.stored) {
            EXPECT_EQ(after.size(), before);
            continue;
        }
        ASSERT_EQ(after.size(), before + 1);
        EXPECT_EQ(after.front().status, *c.stored);
        EXPECT_EQ(after.front().error, outcome.error);
        // A failure that left an artifact is also logged as a warning whose "again" attribute
        // mirrors the retry.
        const auto warned = linesSaying(outcome.error);
        ASSERT_FALSE(warned.empty());
        EXPECT_EQ(warned.back().level, core::LogLevel::warning);
        EXPECT_EQ(warned.back().attributes, (testing::Attributes{{"again", c.retry ? "yes" : "no"}}));
    }
}

TEST_F(GenerationServiceTest, AFoldThatRunsOutOfRoomAsksForLessAndKeepsWhatWasSpent) {
    useWindow(1000, 200);
    const Recording r = longCall(30);
    // The fold request is refused as too large after 300 prompt tokens and 200 answer tokens, the
    // whole answer room.
    model->script({answered("a", 600, 40), answered("b", 500, 30), refused(LlmStatus::tooLarge, "cut off", 300, 200)});
    const JobOutcome outcome = run(jobFor(r, summary));
    EXPECT_EQ(outcome.error,
              "the parts' answers are longer together than one answer may be: raise the model's answer limit, or ask "
              "the prompt for less");
    EXPECT_FALSE(outcome.retry);
    const Artifact a = onlyArtifactOf(r);
    EXPECT_EQ(a.status, ArtifactStatus::failed);
    EXPECT_EQ(a.error, outcome.error);
    // The refused fold's tokens are counted too, so all three costs are kept on the failed
    // artifact.
    EXPECT_EQ(a.costMicros, costOf(600, 40) + costOf(500, 30) + costOf(300, 200));
}

TEST_F(GenerationServiceTest, ARateLimitedSecondRequestIsTriedAgainWithTheFirstCostKept) {
    useWindow(1000, 200);
    const Recording r = longCall(30);
    model->script({answered("first half", 600, 40), refused(LlmStatus::rateLimited, "slow down")});
    // The arguments read as recording, template, provider, priority, question and automation; an
    // empty provider takes the default.
    ASSERT_EQ(service->generate(r.id, summary.id, "", 1, "", ""), StoreStatus::ok);
    // Goes through the runner this time, so the queue's retry handling is seen.
    runner->start();
    ASSERT_TRUE(drained());

    const auto queued = jobs();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].state, core::JobState::queued);  // again, after its wait
    EXPECT_EQ(queued[0].attempts, 1u);
    EXPECT_EQ(queued[0].error, "slow down");
    // The job carries no cost, while the artifact keeps the first request's cost of 600 prompt and
    // 40 answer tokens.
    EXPECT_EQ(queued[0].costMicros, 0);
    const Artifact a = onlyArtifactOf(r);
    EXPECT_EQ(a.status, ArtifactStatus::failed);
    EXPECT_EQ(a.error, "slow down");
    EXPECT_EQ(a.costMicros, costOf(600, 40));
    EXPECT_EQ(a.promptTokens, 600);
    core::UsageTotals totals;
    ASSERT_EQ(store.usageFor(r.id, totals), StoreStatus::ok);
    // Both requests reach the ledger, but the refused one adds no cost.
    EXPECT_EQ(totals.calls, 2);
    EXPECT_EQ(totals.costMicros, costOf(600, 40));
    EXPECT_EQ(model->asked().size(), 2u);
}

TEST_F(GenerationServiceTest, ACategoryIsFiledByTheMostConfidentKnownLabel) {
    entry(core::TaxonomyKind::category, "billing-test");
    entry(core::TaxonomyKind::category, "delivery-test");
    const PromptTemplate categorise =
        templated(ArtifactKind::categorise, core::AnswerShape::labels, "{{categories}}\n{{transcript}}");
    // Each reply and the category it should file.
    struct Case {
        std::string reply;
        std::string filed;
    };
    for (const Case& c : {
             // With confidences, the highest known code wins; without them, the first listed wins.
             // An unknown code is skipped however confident it is, and becomes a suggestion.
             Case{R"({"labels":[{"code":"billing-test","confidence":0.4},{"code":"delivery-test","confidence":0.9}]})",
                  "delivery-test"},
             Case{R"({"labels":[{"code":"billing-test"},{"code":"delivery-test"}]})", "billing-test"},
             Case{R"({"labels":[{"code":"made-up","confidence":1.0},{"code":"delivery-test","confidence":0.2}]})",
                  "delivery-test"},
         }) {
        const Recording r = recorded({segment(0, "far", "Where is my parcel?")});
        model->script({answered(c.reply)});
        ASSERT_TRUE(run(jobFor(r, categorise)).done) << c.reply;
        EXPECT_EQ(reread(r).category_code, c.filed) << c.reply;
    }
    std::vector<core::CodeSuggestion> suggested;
    ASSERT_EQ(store.suggestions(core::TaxonomyKind::category, suggested), StoreStatus::ok);
    // Across the three runs only made-up is suggested.
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0].code, "made-up");
}

TEST_F(GenerationServiceTest, TagsOfTheTemplateAreReplacedAndUnknownOnesSuggested) {
    entry(core::TaxonomyKind::tag, "urgent-case");
    entry(core::TaxonomyKind::tag, "needs-refund");
    entry(core::TaxonomyKind::tag, "key-client");
    const PromptTemplate tags = templated(ArtifactKind::tags, core::AnswerShape::labels, "{{tags}}\n{{transcript}}");
    // A tag set by a person, which the model's answers must leave alone.
    ASSERT_EQ(store.setTag(recording.id, {"key-client", core::TagSource::manual, ""}), StoreStatus::ok);

    model->script({answered(R"({"labels":[{"code":"urgent-case"},{"code":"needs-refund"}]})"),
                   answered(R"({"labels":[{"code":"needs-refund"},{"code":"brand-new"}]})")});
    ASSERT_TRUE(run(jobFor(recording, tags)).done);
    // Advancing the clock makes the second artifact the newest, and so first in artifactsOf.
    clock.advance(10);
    ASSERT_TRUE(run(jobFor(recording, tags)).done);

    std::vector<core::RecordingTag> now;
    ASSERT_EQ(store.tags(recording.id, now), StoreStatus::ok);
    std::vector<std::string> codes;
    for (const auto& tag : now) codes.push_back(tag.code + (tag.source == core::TagSource::llm ? "/llm" : "/manual"));
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"key-client/manual", "needs-refund/llm"}));
    const auto second = artifactsOf(recording).front();
    for (const auto& tag : now) {
        if (tag.source == core::TagSource::llm) {
            // The remaining model tag now points at the second answer.
            EXPECT_EQ(tag.artifactId, second.id);
        }
    }
    std::vector<core::CodeSuggestion> suggested;
    ASSERT_EQ(store.suggestions(core::TaxonomyKind::tag, suggested), StoreStatus::ok);
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0].code, "brand-new");
    EXPECT_EQ(suggested[0].artifactId, second.id);
}

TEST_F(GenerationServiceTest, RedFlagsTakeTheirEntrysSeverityWhenTheModelSaidMedium) {
    entry(core::TaxonomyKind::redFlag, "legal-threat", core::Severity::high);
    entry(core::TaxonomyKind::redFlag, "rude-word", core::Severity::high);
    const PromptTemplate flags =
        templated(ArtifactKind::redFlags, core::AnswerShape::flags, "{{red_flags}}\n{{transcript}}");
    // Only a severity of medium from the model gives way to the entry's: legal-threat becomes
    // high, while rude-word keeps low though its entry says high. not-listed is dropped and
    // suggested.
    model->script({answered(R"({"flags":[{"code":"legal-threat","severity":"medium","evidence":"my lawyer","at_ms":1500},)"
                            R"({"code":"rude-word","severity":"low","evidence":"blast"},)"
                            R"({"code":"not-listed","severity":"high","evidence":"x"}]})")});
    ASSERT_TRUE(run(jobFor(recording, flags)).done);

    std::vector<core::RedFlagHit> hits;
    ASSERT_EQ(store.redFlags(recording.id, hits), StoreStatus::ok);
    ASSERT_EQ(hits.size(), 2u);
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.flagCode < b.flagCode; });
    EXPECT_EQ(hits[0].flagCode, "legal-threat");
    EXPECT_EQ(hits[0].severity, core::Severity::high);
    EXPECT_EQ(hits[0].evidence, "my lawyer");
    EXPECT_EQ(hits[0].atMs, 1500);
    // The clock has not moved, so the hit's time is exactly now.
    EXPECT_EQ(hits[0].createdAt, clock.now());
    EXPECT_EQ(hits[1].flagCode, "rude-word");
    EXPECT_EQ(hits[1].severity, core::Severity::low);
    EXPECT_EQ(hits[0].artifactId, onlyArtifactOf(recording).id);
    std::vector<core::CodeSuggestion> suggested;
    ASSERT_EQ(store.suggestions(core::TaxonomyKind::redFlag, suggested), StoreStatus::ok);
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0].code, "not-listed");
    // The recording's flag count matches the two hits kept.
    EXPECT_EQ(reread(recording).red_flag_count, 2u);
}

TEST_F(GenerationServiceTest, TheScoreAndTheSuperSummaryGoOntoTheRecording) {
    const PromptTemplate score = templated(ArtifactKind::score, core::AnswerShape::score, "{{transcript}}");
    const PromptTemplate super =
        templated(ArtifactKind::superSummary, core::AnswerShape::plain, "{{transcript}}", "super-summary-test");
    // A person renames the recording while the model is asked; the answer leaves the new title.
    model->whileAsked = [this] {
        Recording renamed = reread(recording);
        renamed.title = "Parcel complaint";
        EXPECT_EQ(store.save(renamed), StoreStatus::ok);
    };
    // The score comes as JSON, and the super summary as plain text with spaces around it.
    model->script({answered(R"({"score":7,"rationale":"polite","evidence":[]})"),
                   answered("  The parcel was lost; a new one goes out today.  ")});
    ASSERT_TRUE(run(jobFor(recording, score)).done);
    ASSERT_TRUE(run(jobFor(recording, super)).done);
    const Recording after = reread(recording);
    EXPECT_EQ(after.score, 7);
    // Leading and trailing spaces are trimmed before the summary goes onto the recording.
    EXPECT_EQ(after.super_summary, "The parcel was lost; a new one goes out today.");
    EXPECT_EQ(after.title, "Parcel complaint");
}

TEST_F(GenerationServiceTest, TheContextOffersTheNewestFinishedAnswerOfEachKind) {
    // Saves a finished or failed answer of a kind straight into the store, dated the given number
    // of seconds before now.
    const auto stored = [&](ArtifactKind kind, ArtifactStatus status, std::string content, std::int64_t age) {
        Artifact a;
        a.recordingId = recording.id;
        a.kind = kind;
        a.status = status;
        a.content = std::move(content);
        a.requestedAt = clock.now() - std::chrono::seconds(age);
        ASSERT_EQ(store.save(a), StoreStatus::ok);
    };
    stored(ArtifactKind::summary, ArtifactStatus::done, "oldest summary", 300);
    stored(ArtifactKind::summary, ArtifactStatus::done, "newer summary", 200);
    stored(ArtifactKind::summary, ArtifactStatus::failed, "failed summary", 100);
    // The newest summary is done but empty; it and the failed one at 100 s are both passed over
    // for "newer summary" at 200 s.
    stored(ArtifactKind::summary, ArtifactStatus::done, "", 50);
    stored(ArtifactKind::topics, ArtifactStatus::done, "parcels", 400);
    // Entities has no answer, so its placeholder renders empty, and 65000 ms renders as 1:05.
    // transcript.far keeps only the far voice, labelled Caller and stamped with its start in ms.
    const PromptTemplate asks = templated(ArtifactKind::qa, core::AnswerShape::plain,
                                          "[{{artifact:summary}}] [{{artifact:topics}}] [{{artifact:entities}}] "
                                          "{{party}} {{direction}} {{account}} {{duration}} {{question}}\n"
                                          "{{transcript.far}}");
    model->script({answered("fine"), answered("fine"), answered("fine")});

    ASSERT_TRUE(run(jobFor(recording, asks, R"({"question":"Was it lost?"})")).done);
    ASSERT_TRUE(run(jobFor(recording, asks, R"(["question","not an object"])")).done);
    ASSERT_TRUE(run(jobFor(recording, asks, R"({"question":7})")).done);
    const auto asked = model->asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(userOf(asked[0]), "[newer summary] [parcels] [] Anna incoming acc-1 1:05 Was it lost?\n"
                                "[1500 ms] Caller: Hello, my parcel never came.");
    // Parameters that are not an object with a string question ask none.
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(userOf(asked[i]), "[newer summary] [parcels] [] Anna incoming acc-1 1:05 \n"
                                    "[1500 ms] Caller: Hello, my parcel never came.");
    std::vector<std::string> questions;
    for (const Artifact& a : artifactsOf(recording))
        if (a.kind == ArtifactKind::qa) questions.push_back(a.question);
    std::sort(questions.begin(), questions.end());
    // Each qa artifact keeps the question it was asked, which is empty when none was.
    EXPECT_EQ(questions, (std::vector<std::string>{"", "", "Was it lost?"}));
}

TEST_F(GenerationServiceTest, GenerateQueuesOneJobWithItsProviderAndQuestion) {
    model->script({answered("fine")});
    PromptTemplate chosen = templated(ArtifactKind::qa, core::AnswerShape::plain, "{{question}} {{transcript}}");
    // The template names a provider of its own, which the job takes when the call names none.
    chosen.providerId = "chat-chosen";
    ASSERT_EQ(store.save(chosen), StoreStatus::ok);

    service->arm(false);
    // While off, generate refuses and queues nothing.
    EXPECT_EQ(service->generate(recording.id, summary.id, "", 1, "", ""), StoreStatus::missing);
    EXPECT_TRUE(jobs().empty());
    service->arm(true);

    EXPECT_EQ(service->generate("gone", summary.id, "", 1, "", ""), StoreStatus::missing);
    EXPECT_EQ(service->generate(recording.id, "gone", "", 1, "", ""), StoreStatus::missing);
    ASSERT_EQ(service->generate(recording.id, chosen.id, "", 1, "Why?", ""), StoreStatus::ok);
    // Priority 0 with an automation id; sorting by priority below puts the question job first.
    ASSERT_EQ(service->generate(recording.id, summary.id, "", 0, "", "auto-7"), StoreStatus::ok);
    auto queued = jobs();
    ASSERT_EQ(queued.size(), 2u);
    std::sort(queued.begin(), queued.end(), [](const Job& a, const Job& b) { return a.priority > b.priority; });
    EXPECT_EQ(queued[0].kind, core::JobKind::generate);
    EXPECT_EQ(queued[0].providerId, "chat-chosen");
    // The question is carried in the job's parameters as JSON.
    EXPECT_EQ(queued[0].params, R"({"question":"Why?"})");
    EXPECT_EQ(queued[0].automationId, "");
    EXPECT_EQ(queued[1].providerId, "chat-1");
    EXPECT_EQ(queued[1].params, "");
    EXPECT_EQ(queued[1].automationId, "auto-7");
    EXPECT_EQ(queued[1].templateId, summary.id);

    // Without a default chat model an empty choice is the store's answer.
    provider.isDefault = false;
    ASSERT_EQ(store.save(provider), StoreStatus::ok);
    EXPECT_EQ(service->generate(recording.id, summary.id, "", 1, "", ""), StoreStatus::missing);
    // The refused call leaves the two jobs as they were.
    EXPECT_EQ(jobs().size(), 2u);
}

TEST_F(GenerationServiceTest, TheTemplatesParametersAndTheAnswerLimitShapeEachRequest) {
    PromptTemplate tuned = templated(ArtifactKind::actionItems, core::AnswerShape::list, "{{transcript}}");
    // The template's parameters override the provider's temperature and add a seed, while the
    // provider's top_p stays.
    tuned.params = {{"temperature", "0.7"}, {"seed", "42"}};
    ASSERT_EQ(store.save(tuned), StoreStatus::ok);
    for (const std::int32_t output : {512, 0}) {
        useWindow(8192, output);
        model->script({answered(R"({"items":[{"text":"Send a new parcel"}]})")});
        ASSERT_TRUE(run(jobFor(recording, tuned)).done) << output;
        const auto asked = model->asked();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].endpoint.params,
                  (core::Parameters{{"temperature", "0.7"}, {"top_p", "1"}, {"seed", "42"}}));
        EXPECT_EQ(asked[0].endpoint.address, "https://chat.example/v1");
        EXPECT_EQ(asked[0].endpoint.model, "gpt-test");
        // A list answer asks for JSON, with no prefill.
        EXPECT_TRUE(asked[0].options.wantsJson);
        EXPECT_EQ(asked[0].options.prefill, "");
        // A model that answers at most 512 tokens gets them all; one without a limit leaves it to the service.
        EXPECT_EQ(asked[0].options.maxTokens, output);
    }
    ProviderConfig kept;
    ASSERT_EQ(store.provider("chat-1", kept), StoreStatus::ok);
    // The merge happens per request; the provider's stored parameters are unchanged.
    EXPECT_EQ(kept.params, provider.params);
}

TEST_F(GenerationServiceTest, TheSecretIsInNoRecordTheJobLeaves) {
    TestFolder folder;
    const auto logFile = folder / "kelvane.log";
    // Debug level, plus a file sink beside the fixture's catcher, so every line written anywhere
    // can be searched for the key.
    core::Logger::instance().setLevel(core::LogLevel::debug);
    core::Logger::instance().setSink(std::make_shared<core::FanOutSink>(
        std::vector<std::shared_ptr<core::ILogSink>>{log, std::make_shared<core::FileLogSink>(logFile)}));

    // The key appears in the answer text, the reported model name, the raw request and response,
    // and the learned parameters.
    LlmAnswer echo = answered("The key " + kSecret + " was seen", 100, 20, "model-" + kSecret);
    echo.request = R"({"messages":[],"key":")" + kSecret + R"("})";
    echo.response = R"({"choices":[{"message":{"content":"The key )" + kSecret + R"( was seen"}}]})";
    echo.learned = {{"temperature", kSecret}};
    LlmAnswer refusal = refused(LlmStatus::unauthorised, "Incorrect API key provided: " + kSecret);
    refusal.request = R"({"auth":")" + kSecret + R"("})";
    refusal.response = R"({"error":{"message":"Incorrect API key provided: )" + kSecret + R"("}})";
    model->script({echo, refusal});

    ASSERT_TRUE(run(jobFor(recording, summary)).done);
    clock.advance(10);
    const JobOutcome failed = run(jobFor(recording, summary));
    // The key inside an error is replaced by <redacted> before it reaches the outcome.
    EXPECT_EQ(failed.error, "Incorrect API key provided: <redacted>");

    const auto made = artifactsOf(recording);
    ASSERT_EQ(made.size(), 2u);
    for (const Artifact& a : made) {
        // Each text field of both artifacts, and each exchange record, is searched for the key.
        for (const std::string* text : {&a.raw, &a.content, &a.error, &a.model, &a.structured})
            EXPECT_EQ(text->find(kSecret), std::string::npos) << *text;
        const std::string kept = core::exchange::readBack(a.id);
        EXPECT_NE(kept, "");
        EXPECT_EQ(kept.find(kSecret), std::string::npos) << kept;
    }
    EXPECT_EQ(made.back().content, "The key <redacted> was seen");
    EXPECT_EQ(made.front().error, "Incorrect API key provided: <redacted>");
    const std::string written = readText(logFile);
    EXPECT_NE(written.find("Incorrect API key provided"), std::string::npos);
    EXPECT_EQ(written.find(kSecret), std::string::npos) << written;
    // The endpoint's host does not reach the log either.
    EXPECT_EQ(written.find("chat.example"), std::string::npos) << written;
    core::UsageTotals totals;
    ASSERT_EQ(store.usageFor(recording.id, totals), StoreStatus::ok);
    // Both requests are still counted in the ledger.
    EXPECT_EQ(totals.calls, 2);
}

TEST_F(GenerationServiceTest, ACostTheLedgerDidNotTakeStopsTheJobWithoutARetry) {
    ClosedLedger ledger;
    service = build(store, ledger);
    useWindow(1000, 200);
    const Recording r = longCall(30);
    // Three answers are scripted but only the first is asked: the ledger refuses its cost and the
    // job stops there.
    model->script({answered("first half", 600, 40), answered("second half", 500, 30), answered("whole")});

    const JobOutcome outcome = run(jobFor(r, summary));
    EXPECT_EQ(outcome.error, "the cost of an answer could not be written down");
    EXPECT_FALSE(outcome.retry);
    EXPECT_EQ(model->asked().size(), 1u);
    EXPECT_EQ(ledger.tries.load(), 1);
    const Artifact a = onlyArtifactOf(r);
    EXPECT_EQ(a.status, ArtifactStatus::failed);
    EXPECT_EQ(a.error, outcome.error);
    // The artifact still carries the cost of the one request made, 600 prompt and 40 answer
    // tokens.
    EXPECT_EQ(a.costMicros, costOf(600, 40));
    bool warned = false;
    // The warning must carry status=unwritable at warning level.
    for (const auto& line : linesSaying("the cost of an answer could not be written down"))
        for (const auto& [key, value] : line.attributes)
            warned = warned || (key == "status" && value == "unwritable" && line.level == core::LogLevel::warning);
    EXPECT_TRUE(warned);
}

TEST_F(GenerationServiceTest, EightCallersAtOnceQueueOneJob) {
    // A generate job for the same recording and template counts as pending while it is queued or
    // running.
    service->setPendingCheck([this](const std::string& recordingId, const std::string& templateId) {
        core::JobQuery query;
        query.kind = core::JobKind::generate;
        query.recordingId = recordingId;
        std::vector<Job> found;
        if (store.jobs(query, found) != StoreStatus::ok) return true;  // unknown counts as pending
        return std::any_of(found.begin(), found.end(), [&](const Job& job) {
            return job.templateId == templateId &&
                   (job.state == core::JobState::queued || job.state == core::JobState::running);
        });
    });
    std::vector<StoreStatus> answers(8, StoreStatus::failed);
    {
        std::vector<std::thread> callers;
        for (std::size_t i = 0; i < answers.size(); ++i)
            callers.emplace_back([&, i] { answers[i] = service->generate(recording.id, summary.id, "", 1, "", ""); });
        for (auto& caller : callers) caller.join();
    }
    // Exactly one call queues a job; the other seven are answered busy.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), StoreStatus::ok), 1);
    EXPECT_EQ(std::count(answers.begin(), answers.end(), StoreStatus::busy), 7);
    EXPECT_EQ(jobs().size(), 1u);
    // Another template of the same recording is another request.
    const PromptTemplate other = templated(ArtifactKind::topics, core::AnswerShape::plain, "{{transcript}}");
    EXPECT_EQ(service->generate(recording.id, other.id, "", 1, "", ""), StoreStatus::ok);
}

TEST_F(GenerationServiceTest, ACancelBeforeTheFirstRequestLeavesTheArtifactFailed) {
    model->script({answered("never asked")});
    // A predicate that always says cancel, so the job stops before any request.
    const JobOutcome outcome = run(jobFor(recording, summary), [] { return true; });
    EXPECT_EQ(outcome.error, "cancelled");
    EXPECT_TRUE(outcome.retry);
    EXPECT_TRUE(model->asked().empty());
    const Artifact a = onlyArtifactOf(recording);
    EXPECT_EQ(a.status, ArtifactStatus::failed);
    EXPECT_EQ(a.error, "cancelled");
    std::lock_guard lock(watchedLock);
    // Two announcements: running, then failed.
    ASSERT_EQ(watched.size(), 2u);
    EXPECT_EQ(watched.back().status, ArtifactStatus::failed);
}

TEST_F(GenerationServiceTest, AFinalStoreThatFailsLeavesTheArtifactFailedRatherThanRunning) {
    FaultyArtifacts faulty(store);
    // Only the save that marks the artifact done fails; earlier saves reach the store.
    faulty.failDone = true;
    service = build(faulty, store);
    model->script({answered("fine")});
    const JobOutcome outcome = run(jobFor(recording, summary));
    EXPECT_EQ(outcome.error, "the answer could not be written down");
    EXPECT_TRUE(outcome.retry);
    const Artifact a = onlyArtifactOf(recording);
    // The artifact is left failed with the job's error, not stuck in running.
    EXPECT_EQ(a.status, ArtifactStatus::failed);
    EXPECT_EQ(a.error, "the answer could not be written down");
    std::lock_guard lock(watchedLock);
    ASSERT_FALSE(watched.empty());
    EXPECT_EQ(watched.back().status, ArtifactStatus::failed);
}

}  // namespace
}  // namespace kelvane::storage
