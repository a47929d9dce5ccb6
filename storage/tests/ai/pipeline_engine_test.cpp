/*
 * Tests for the pipeline engine, which walks a recording through the stored automation rules in
 * order and queues transcribe or generate work through action functions it is given. The
 * PipelineTest fixture builds the engine over one SQLite store with the shipped prompts and
 * taxonomy installed, and sets the time zone to three hours east of UTC. Its fake actions only
 * record what they were asked to queue. installJobActions swaps in actions that post real jobs on
 * a JobRunner and ask the real queue for unfinished work. Tests call advance() one or more times,
 * then check what was queued, which rules the store noted as run, and the pipeline's log lines.
 * CountingStores and UnreadableJobs replace the store to count reads or to fail them.
 */
#include "kelvane/core/ai/pipeline_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <thread>

#include "ai/job_runner_fixture.h"
#include "kelvane/core/ai/automation_store.h"
#include "kelvane/core/ai/taxonomy_store.h"
#include "kelvane/core/ai/unfinished_work.h"
#include "kelvane/core/ai/usage_store.h"

namespace kelvane::storage {
namespace {

using core::Action;
using core::Automation;
using core::AutomationRun;
using core::Job;
using core::JobKind;
using core::JobOutcome;
using core::JobState;
using core::LogLevel;
using core::PipelineEngine;
using core::PipelineFacts;
using core::PromptTemplate;
using core::Recording;
using core::StoreStatus;
using core::Transcript;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pair;

using Settings = PipelineEngine::Settings;

// Every store the engine reads, forwarding to the real one and counting each call; the ledger can be
// made to fail.
class CountingStores final : public core::IRecordingStore,
                             public core::ITranscriptStore,
                             public core::ITaxonomyStore,
                             public core::IAutomationStore,
                             public core::ITemplateStore,
                             public core::IUsageStore {
public:
    // Holds a reference only, so the real store must outlive this object.
    explicit CountingStores(SqliteStore& real) : real_(real) {}

    // recordings
    StoreStatus save(Recording& r) override { return counted(), real_.save(r); }
    // The comma operator counts the call first and then returns the real store's answer unchanged.
    StoreStatus recordings(const core::RecordingQuery& q, std::vector<Recording>& into) override {
        return counted(), real_.recordings(q, into);
    }
    StoreStatus recording(const std::string& id, Recording& into) override { return counted(), real_.recording(id, into); }
    StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) override {
        return counted(), real_.removeRecording(id, files);
    }
    StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) override {
        return counted(), real_.dropAudio(id, files);
    }
    StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) override {
        return counted(), real_.dropStems(id, files);
    }
    StoreStatus noteAccess(const std::string& id, core::RecordingAccess what, const std::string& detail) override {
        return counted(), real_.noteAccess(id, what, detail);
    }
    StoreStatus accessLog(const std::string& id, std::vector<core::AccessEntry>& into) override {
        return counted(), real_.accessLog(id, into);
    }
    // transcripts
    StoreStatus save(Transcript& t) override { return counted(), real_.save(t); }
    StoreStatus transcripts(const std::string& id, std::vector<Transcript>& into) override {
        return counted(), real_.transcripts(id, into);
    }
    StoreStatus transcript(const std::string& id, Transcript& into) override { return counted(), real_.transcript(id, into); }
    StoreStatus primaryTranscript(const std::string& id, Transcript& into) override {
        return counted(), real_.primaryTranscript(id, into);
    }
    StoreStatus makePrimary(const std::string& id) override { return counted(), real_.makePrimary(id); }
    StoreStatus removeTranscript(const std::string& id, std::vector<std::string>& files) override {
        return counted(), real_.removeTranscript(id, files);
    }
    StoreStatus search(const core::TranscriptSearch& s, std::vector<core::TranscriptHit>& into) override {
        return counted(), real_.search(s, into);
    }
    StoreStatus transcriptLanguages(std::vector<std::string>& into) override {
        return counted(), real_.transcriptLanguages(into);
    }
    // taxonomy
    StoreStatus save(core::TaxonomyEntry& e) override { return counted(), real_.save(e); }
    StoreStatus entries(core::TaxonomyKind kind, bool retired, std::vector<core::TaxonomyEntry>& into) override {
        return counted(), real_.entries(kind, retired, into);
    }
    StoreStatus entry(core::TaxonomyKind kind, const std::string& code, core::TaxonomyEntry& into) override {
        return counted(), real_.entry(kind, code, into);
    }
    StoreStatus retireEntry(const std::string& id, bool retire) override { return counted(), real_.retireEntry(id, retire); }
    StoreStatus restoreShippedTaxonomy() override { return counted(), real_.restoreShippedTaxonomy(); }
    StoreStatus removeEntry(const std::string& id, bool& retired) override { return counted(), real_.removeEntry(id, retired); }
    StoreStatus usedCodes(core::TaxonomyKind kind, std::vector<std::string>& into) override {
        return counted(), real_.usedCodes(kind, into);
    }
    StoreStatus tags(const std::string& id, std::vector<core::RecordingTag>& into) override {
        return counted(), real_.tags(id, into);
    }
    StoreStatus setTag(const std::string& id, const core::RecordingTag& tag) override { return counted(), real_.setTag(id, tag); }
    StoreStatus clearTag(const std::string& id, const std::string& code) override { return counted(), real_.clearTag(id, code); }
    StoreStatus clearTagsFrom(const std::string& id, const std::string& code) override {
        return counted(), real_.clearTagsFrom(id, code);
    }
    StoreStatus redFlags(const std::string& id, std::vector<core::RedFlagHit>& into) override {
        return counted(), real_.redFlags(id, into);
    }
    StoreStatus saveRedFlag(core::RedFlagHit& flag) override { return counted(), real_.saveRedFlag(flag); }
    StoreStatus dismissRedFlag(const std::string& id, bool dismissed) override {
        return counted(), real_.dismissRedFlag(id, dismissed);
    }
    StoreStatus clearRedFlagsFrom(const std::string& id, const std::string& code) override {
        return counted(), real_.clearRedFlagsFrom(id, code);
    }
    // automations
    StoreStatus save(Automation& a) override { return counted(), real_.save(a); }
    StoreStatus automations(std::vector<Automation>& into) override { return counted(), real_.automations(into); }
    StoreStatus automation(const std::string& id, Automation& into) override { return counted(), real_.automation(id, into); }
    StoreStatus removeAutomation(const std::string& id) override { return counted(), real_.removeAutomation(id); }
    StoreStatus restoreShippedAutomations() override { return counted(), real_.restoreShippedAutomations(); }
    StoreStatus noteRun(const AutomationRun& run) override { return counted(), real_.noteRun(run); }
    StoreStatus hasRun(const std::string& a, const std::string& r, bool& ran) override {
        return counted(), real_.hasRun(a, r, ran);
    }
    StoreStatus runsFor(const std::string& id, std::vector<AutomationRun>& into) override {
        return counted(), real_.runsFor(id, into);
    }
    StoreStatus forgetRuns(const std::string& id) override { return counted(), real_.forgetRuns(id); }
    // templates
    StoreStatus save(PromptTemplate& t) override { return counted(), real_.save(t); }
    StoreStatus templates(std::vector<PromptTemplate>& into) override { return counted(), real_.templates(into); }
    StoreStatus orderTemplates(const std::vector<std::pair<std::string, std::int32_t>>& positions) override {
        return counted(), real_.orderTemplates(positions);
    }
    StoreStatus prompt(const std::string& id, PromptTemplate& into) override { return counted(), real_.prompt(id, into); }
    StoreStatus removeTemplate(const std::string& id) override { return counted(), real_.removeTemplate(id); }
    StoreStatus restoreShippedTemplates() override { return counted(), real_.restoreShippedTemplates(); }
    // usage
    StoreStatus recordUsage(core::UsageEntry& e) override { return counted(), real_.recordUsage(e); }
    StoreStatus usageSince(std::chrono::system_clock::time_point since, core::UsageTotals& totals) override {
        // The ledger read is counted even when failLedger makes it answer busy without touching
        // the real store.
        counted();
        return failLedger ? StoreStatus::busy : real_.usageSince(since, totals);
    }
    StoreStatus usageFor(const std::string& id, core::UsageTotals& totals) override {
        return counted(), real_.usageFor(id, totals);
    }
    StoreStatus forgetUsageBefore(std::chrono::system_clock::time_point before) override {
        return counted(), real_.forgetUsageBefore(before);
    }

    // Atomic because the engine under test may call the stores from several threads.
    std::atomic<int> calls{0};
    std::atomic<bool> failLedger{false};

private:
    int counted() { return ++calls; }

    SqliteStore& real_;
};

// A job queue that cannot be read.
class UnreadableJobs final : public core::IJobStore {
public:
    // Every method answers busy, so no job can be read, saved or claimed.
    StoreStatus save(Job&) override { return StoreStatus::busy; }
    StoreStatus job(const std::string&, Job&) override { return StoreStatus::busy; }
    StoreStatus jobs(const core::JobQuery&, std::vector<Job>&) override { return StoreStatus::busy; }
    StoreStatus claim(std::chrono::system_clock::time_point, Job&) override { return StoreStatus::busy; }
    StoreStatus reviveRunning(std::uint64_t&) override { return StoreStatus::busy; }
    StoreStatus cancelJob(const std::string&) override { return StoreStatus::busy; }
    StoreStatus forgetDone(std::chrono::system_clock::time_point, std::uint64_t&) override { return StoreStatus::busy; }
    StoreStatus forgetJob(const std::string&) override { return StoreStatus::busy; }
};

// What an action function was asked to queue.
struct Queued {
    // templateId stays empty for transcribe work. automationId is the rule that asked for the job.
    JobKind kind;
    std::string recordingId;
    std::string templateId;
    std::string automationId;
};

// Returns "<absent>" for a missing key, so a test can tell a missing attribute from one that is
// empty.
std::string attribute(const testing::LogCapture::Line& line, const std::string& key) {
    for (const auto& [k, v] : line.attributes)
        if (k == key) return v;
    return "<absent>";
}

class PipelineTest : public testing::RunnerTest {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // Debug level, so the pipeline's debug lines such as the switch-off line are captured.
        core::Logger::instance().setLevel(LogLevel::debug);
        store.setContentLanguage("en");
        ASSERT_EQ(store.installShippedPrompts(), StoreStatus::ok) << store.lastError();
        ASSERT_EQ(store.installShippedTaxonomy(), StoreStatus::ok) << store.lastError();
        // Three hours east of UTC, so a local month or hour would differ from the UTC one.
        if (const char* zone = std::getenv("TZ")) oldZone = zone;
        ::setenv("TZ", "XYZ-3", 1);
        ::tzset();
        // The one store serves as each of the six stores. The clock lambda ties the engine's time
        // to the fixture's test clock.
        engine = std::make_unique<PipelineEngine>(store, store, store, store, store, store, [this] { return clock.now(); });
        installFakeActions(*engine);
        // Switch on and both ceilings 0, which the ceiling test shows means no ceiling.
        engine->setSettings({true, 0, 0});
    }
    void TearDown() override {
        runner.reset();  // its workers call the engine
        engine.reset();
        if (oldZone)
            ::setenv("TZ", oldZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        core::Logger::instance().setLevel(LogLevel::info);
        RunnerTest::TearDown();
    }

    void installFakeActions(PipelineEngine& e) {
        // The fake actions ignore provider and priority, and record the request under a lock
        // because callers may be on worker threads.
        e.setActions(
            [this](const std::string& rec, const std::string&, int, const std::string& automation) {
                std::lock_guard lock(queuedLock);
                queued.push_back({JobKind::transcribe, rec, {}, automation});
                return StoreStatus::ok;
            },
            [this](const std::string& rec, const std::string& templateId, const std::string&, int,
                   const std::string& automation) {
                std::lock_guard lock(queuedLock);
                queued.push_back({JobKind::generate, rec, templateId, automation});
                return StoreStatus::ok;
            },
            [](const std::string&) { return false; });
    }
    // The action functions a program installs: real jobs on the runner, the predicate over the real queue.
    void installJobActions(core::JobRunner& jobs) {
        engine->setActions(
            [&jobs](const std::string& rec, const std::string& provider, int priority, const std::string& automation) {
                Job job;
                job.kind = JobKind::transcribe;
                job.recordingId = rec;
                job.providerId = provider;
                job.priority = priority;
                job.automationId = automation;
                return jobs.post(job);
            },
            [&jobs](const std::string& rec, const std::string& templateId, const std::string& provider, int priority,
                    const std::string& automation) {
                Job job;
                job.kind = JobKind::generate;
                job.recordingId = rec;
                job.templateId = templateId;
                job.providerId = provider;
                job.priority = priority;
                job.automationId = automation;
                return jobs.post(job);
            },
            [this](const std::string& rec) { return core::hasUnfinishedWork(store, rec); });
    }

    void setClock(std::int64_t seconds) {
        // Advances by the gap between the target and the clock's current whole seconds, so the
        // clock lands on that second.
        clock.advance(seconds - std::chrono::duration_cast<std::chrono::seconds>(clock.now().time_since_epoch()).count());
    }

    Recording newRecording(const std::string& category = {}) {
        Recording r;
        r.file_path = "2026/12/15/call.mp3";
        r.duration_ms = 65000;
        r.direction = core::CallDirection::incoming;
        r.remote_number = "+4930123";
        r.account_id = "acc-1";
        // Started at the clock's now, so month and hour facts follow setClock.
        r.started_at = clock.now();
        r.category_code = category;
        EXPECT_EQ(store.save(r), StoreStatus::ok) << store.lastError();
        return r;
    }
    Transcript transcribed(const std::string& recordingId, std::uint64_t words = 5,
                           core::TranscriptStatus status = core::TranscriptStatus::done) {
        Transcript t;
        t.recording_id = recordingId;
        t.status = status;
        t.is_primary = true;
        t.detected_language = "en";
        t.word_count = words;
        // With no words, no segment is stored either, which matches a done transcript in which
        // nobody spoke.
        if (words > 0) {
            core::TranscriptSegment s;
            s.voice = "far";
            s.text = "My parcel never came.";
            s.end_ms = 1500;
            t.segments.push_back(s);
        }
        EXPECT_EQ(store.save(t), StoreStatus::ok) << store.lastError();
        return t;
    }
    void spent(std::int64_t atSeconds, std::int64_t micros, std::int32_t promptTokens = 0, std::int32_t answerTokens = 0) {
        core::UsageEntry e;
        e.at = std::chrono::system_clock::time_point(std::chrono::seconds(atSeconds));
        e.providerId = "chat-1";
        e.costMicros = micros;
        e.promptTokens = promptTokens;
        e.answerTokens = answerTokens;
        EXPECT_EQ(store.recordUsage(e), StoreStatus::ok) << store.lastError();
    }

    // Looks up a stored rule by its code and records a test failure if no rule has it.
    Automation rule(const std::string& code) {
        std::vector<Automation> all;
        EXPECT_EQ(store.automations(all), StoreStatus::ok);
        for (const auto& a : all)
            if (a.code == code) return a;
        ADD_FAILURE() << "no rule " << code;
        return {};
    }
    std::string templateId(const std::string& code) {
        std::vector<PromptTemplate> all;
        EXPECT_EQ(store.templates(all), StoreStatus::ok);
        for (const auto& t : all)
            if (t.code == code) return t.id;
        return {};
    }
    std::string codeOfRule(const std::string& id) {
        Automation a;
        // An id with no stored rule shows up as "<id>", so a stray id is visible in failure
        // output.
        return store.automation(id, a) == StoreStatus::ok ? a.code : "<" + id + ">";
    }
    std::string codeOfTemplate(const std::string& id) {
        PromptTemplate t;
        return store.prompt(id, t) == StoreStatus::ok ? t.code : "<" + id + ">";
    }
    // The codes of the rules whose jobs the fake actions were asked for, for one recording, in order.
    std::vector<std::string> queuedRules(const std::string& recordingId) {
        // Taken from a locked copy, so worker threads may keep queueing while it is read.
        std::vector<std::string> codes;
        for (const auto& q : queuedNow())
            if (q.recordingId == recordingId) codes.push_back(codeOfRule(q.automationId));
        return codes;
    }
    std::vector<Queued> queuedNow() {
        std::lock_guard lock(queuedLock);
        return queued;
    }
    // Advances until a call queues nothing more; the fake actions finish every job at once.
    std::vector<std::string> walkToTheEnd(const std::string& recordingId) {
        // At most 20 walks. With the fake actions each walk can queue one more rule, so the loop
        // ends when a walk queues nothing.
        for (int i = 0; i < 20; ++i) {
            const auto before = queuedNow().size();
            engine->advance(recordingId);
            if (queuedNow().size() == before) break;
        }
        return queuedRules(recordingId);
    }
    std::vector<std::string> rulesRun(const std::string& recordingId) {
        std::vector<AutomationRun> runs;
        EXPECT_EQ(store.runsFor(recordingId, runs), StoreStatus::ok);
        std::vector<std::string> codes;
        for (const auto& run : runs) codes.push_back(codeOfRule(run.automationId));
        // Sorted by code, so the result is not the order the rules ran in: for example "summary"
        // comes before "transcribe".
        std::sort(codes.begin(), codes.end());
        return codes;
    }
    // The pipeline's lines of one message for the recording: the "rule" attribute of each, in order.
    std::vector<std::string> rulesSaying(const std::string& message, const std::string& recordingId) {
        std::vector<std::string> rules;
        for (const auto& line : linesSaying(message))
            if (line.source == "pipeline" && attribute(line, "recording") == recordingId)
                rules.push_back(attribute(line, "rule"));
        return rules;
    }
    std::size_t countSaying(const std::string& message, const std::string& recordingId) {
        // Counts one message's lines from "pipeline" that belong to this recording.
        std::size_t n = 0;
        for (const auto& line : linesSaying(message))
            if (line.source == "pipeline" && attribute(line, "recording") == recordingId) ++n;
        return n;
    }

    std::unique_ptr<PipelineEngine> engine;
    // Holds TZ as it was before SetUp, empty if it was unset, so TearDown can put it back.
    std::optional<std::string> oldZone;
    std::mutex queuedLock;
    std::vector<Queued> queued;
};

// The shipped rules a sales call runs through, in firing order. The support chain differs only in
// its last rule.
const std::vector<std::string> kSalesChain = {"transcribe", "summary",   "super-summary", "categorise",
                                              "tags",       "red-flags", "sales-quality"};
const std::vector<std::string> kSupportChain = {"transcribe", "summary",   "super-summary",  "categorise",
                                                "tags",       "red-flags", "support-quality"};

TEST_F(PipelineTest, TheShippedChainRunsOneJobAtATimeThroughTheJobQueue) {
    // The engine is wired to the real runner here, so each rule becomes a real job and the watcher
    // drives the next step.
    auto& jobs = make();
    installJobActions(jobs);
    const Recording sale = newRecording();
    const Recording support = newRecording();
    // The categorise handler files each recording under its category, which is what lets the last
    // rule of each chain hold.
    const std::map<std::string, std::string> filedUnder = {{sale.id, "sales"}, {support.id, "support"}};

    std::mutex handledLock;
    std::map<std::string, std::vector<std::string>> handled;  // recording -> rule codes, in the order run
    // Counts every queued or running job of the same recording seen while a job runs; the chain
    // must keep this at zero.
    std::atomic<int> besideOthers{0};
    testing::Gate finished;
    // Only this job of its recording is queued or running while it runs.
    const auto alone = [&](const Job& job) {
        core::JobQuery query;
        query.recordingId = job.recordingId;
        std::vector<Job> all;
        EXPECT_EQ(store.jobs(query, all), StoreStatus::ok);
        for (const auto& other : all)
            if (other.id != job.id && (other.state == JobState::queued || other.state == JobState::running)) ++besideOthers;
        std::lock_guard lock(handledLock);
        handled[job.recordingId].push_back(codeOfRule(job.automationId));
    };
    jobs.handle(JobKind::transcribe, [&](const Job& job, const core::JobRunner::CancelPredicate&) {
        alone(job);
        engine->advance(job.recordingId);  // waits: the recording's own job is running
        transcribed(job.recordingId);
        finished.pass();
        return JobOutcome{true, false, {}, 0};
    });
    jobs.handle(JobKind::generate, [&](const Job& job, const core::JobRunner::CancelPredicate&) {
        alone(job);
        if (codeOfTemplate(job.templateId) == "categorise") {
            Recording r;
            EXPECT_EQ(store.recording(job.recordingId, r), StoreStatus::ok);
            // Filing the category before the job finishes means the walk the watcher starts
            // afterwards sees it.
            r.category_code = filedUnder.at(job.recordingId);
            EXPECT_EQ(store.save(r), StoreStatus::ok);
        }
        finished.pass();
        return JobOutcome{true, false, {}, 0};
    });
    jobs.watch([&](const Job& job) {
        // Only a finished job with a recording and a rule moves the chain on, so a person's own
        // jobs would not.
        if (job.state == JobState::done && !job.recordingId.empty() && !job.automationId.empty())
            engine->advance(job.recordingId);
    });
    jobs.start();
    engine->advance(sale.id);
    engine->advance(support.id);

    // Seven jobs per recording, two recordings: fourteen handler finishes in all.
    ASSERT_TRUE(finished.waitFor(14));
    ASSERT_TRUE(drained());
    runner->stop();

    EXPECT_EQ(besideOthers.load(), 0);
    EXPECT_THAT(handled[sale.id], ElementsAreArray(kSalesChain));
    EXPECT_THAT(handled[support.id], ElementsAreArray(kSupportChain));
    EXPECT_EQ(finished.count(), 14);

    EXPECT_THAT(rulesSaying("a rule fired", sale.id), ElementsAreArray(kSalesChain));
    EXPECT_THAT(rulesSaying("a rule fired", support.id), ElementsAreArray(kSupportChain));
    // Each firing logs the rule and its action. A generate rule's prompt has the same code as the
    // rule; no shipped rule here sets a tag.
    for (const auto& line : linesSaying("a rule fired")) {
        EXPECT_EQ(line.level, LogLevel::info);
        const std::string name = attribute(line, "rule");
        EXPECT_EQ(attribute(line, "action"), name == "transcribe" ? "transcribe" : "generate");
        EXPECT_EQ(attribute(line, "prompt"), name == "transcribe" ? "" : name);
        EXPECT_EQ(attribute(line, "tag"), "");
    }
    EXPECT_EQ(countSaying("this conversation already has work of its own; the chain waits", sale.id), 1u);
    EXPECT_THAT(rulesSaying("a rule's conditions do not hold yet; passed over", sale.id),
                ElementsAre("support-quality"));
    EXPECT_THAT(rulesSaying("a rule's conditions do not hold yet; passed over", support.id),
                ElementsAre("sales-quality", "sales-quality"));
    EXPECT_EQ(countSaying("every rule has run or been passed over; the chain is done", sale.id), 1u);
    EXPECT_EQ(countSaying("every rule has run or been passed over; the chain is done", support.id), 1u);
    EXPECT_THAT(linesSaying("a rule fired and nothing happened"), IsEmpty());
    // Every job carries its rule, so the watcher could tell a pipeline job from a person's.
    core::JobQuery query;
    std::vector<Job> all;
    ASSERT_EQ(store.jobs(query, all), StoreStatus::ok);
    // Fourteen jobs, all done. Each carries the priority 0 and empty provider that the shipped
    // rules set.
    EXPECT_EQ(all.size(), 14u);
    for (const auto& job : all) {
        EXPECT_EQ(job.state, JobState::done);
        EXPECT_EQ(job.priority, 0);
        EXPECT_EQ(job.providerId, "");
    }
}

TEST_F(PipelineTest, WithTheSwitchOffNothingIsReadAndOneLineSaysWhy) {
    // A store that counts reads, so the test can show that a switched-off engine reads nothing.
    CountingStores counting(store);
    PipelineEngine off(counting, counting, counting, counting, counting, counting, [this] { return clock.now(); });
    installFakeActions(off);
    int told = 0;
    // setSettings tells the watcher once, even though the settings turn the switch off.
    off.watch([&] { ++told; });
    off.setSettings({false, 1000, 1000});
    EXPECT_EQ(told, 1);
    const Recording r = newRecording();
    const int before = counting.calls.load();
    // With the switch off, advance reads no store and queues nothing. It writes a single debug
    // line naming the recording.
    off.advance(r.id);
    EXPECT_EQ(counting.calls.load(), before);
    EXPECT_THAT(queuedNow(), IsEmpty());
    const auto lines = linesSaying("nothing runs by itself; the switch is off");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::debug);
    EXPECT_EQ(lines[0].source, "pipeline");
    EXPECT_THAT(lines[0].attributes, ElementsAre(Pair("recording", r.id)));
    // An empty id is not even looked at.
    off.setSettings({true, 0, 0});
    off.advance("");
    EXPECT_EQ(counting.calls.load(), before);
}

TEST_F(PipelineTest, CeilingsOfMoneyAndTokensStopTheChainOnceReached) {
    struct Case {
        std::int64_t ceilingMicros;
        std::int64_t ceilingTokens;
        std::int64_t micros;
        std::int32_t promptTokens;
        std::int32_t answerTokens;
        bool costReached;
        bool tokensReached;
    };
    // Cost is reached at the ceiling itself (1000000 spent against 1000000) but not one micro
    // below it. 0 and -1 both mean no ceiling. Tokens count prompt and answer together, so 600 +
    // 400 reaches 1000 and 600 + 399 does not.
    const std::vector<Case> cases = {
        {1000000, 0, 1000000, 0, 0, true, false},
        {1000000, 0, 999999, 0, 0, false, false},
        {0, 0, 5000000000, 900000, 900000, false, false},  // 0 is no ceiling
        {-1, -1, 5000000000, 900000, 900000, false, false},
        {0, 1000, 9000000, 600, 400, false, true},
        {0, 1000, 9000000, 600, 399, false, false},
        {2000000, 1000, 2000000, 1000, 0, true, true},
    };
    setClock(1797310972);  // 2026-12-15 05:02:52 UTC
    for (const auto& c : cases) {
        // Clears the ledger up to a day ahead, so each case sees only the entry it adds next.
        ASSERT_EQ(store.forgetUsageBefore(clock.now() + std::chrono::hours(24)), StoreStatus::ok);
        // Spent one hour before the clock, inside the same month.
        spent(1797310972 - 3600, c.micros, c.promptTokens, c.answerTokens);
        engine->setSettings({true, c.ceilingMicros, c.ceilingTokens});
        const auto spend = engine->spend();
        const std::string label = std::to_string(c.ceilingMicros) + "/" + std::to_string(c.ceilingTokens);
        EXPECT_EQ(spend.totals.costMicros, c.micros) << label;
        EXPECT_EQ(spend.totals.promptTokens + spend.totals.answerTokens, c.promptTokens + c.answerTokens) << label;
        EXPECT_EQ(spend.costReached, c.costReached) << label;
        EXPECT_EQ(spend.tokensReached, c.tokensReached) << label;
        EXPECT_EQ(spend.reached, c.costReached || c.tokensReached) << label;

        const Recording r = newRecording();
        engine->advance(r.id);
        // Once a ceiling is reached, nothing is queued and no rule is noted as run. An info line
        // gives the recording and the month's cost.
        if (spend.reached) {
            EXPECT_THAT(queuedRules(r.id), IsEmpty()) << label;
            EXPECT_THAT(rulesRun(r.id), IsEmpty()) << label;
            const auto lines = linesSaying("the month's ceiling has been reached; nothing was queued");
            ASSERT_FALSE(lines.empty()) << label;
            EXPECT_EQ(lines.back().level, LogLevel::info);
            EXPECT_THAT(lines.back().attributes,
                        ElementsAre(Pair("recording", r.id), Pair("cost_micros", std::to_string(c.micros))));
        } else {
            EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe")) << label;
        }
    }
}

TEST_F(PipelineTest, LastMonthStopsCountingAtMidnightUtcOnTheFirst) {
    engine->setSettings({true, 1000000, 0});
    spent(1796083199, 5000000);  // 2026-11-30 23:59:59 UTC, already 1 December here three hours east
    setClock(1796083199);
    EXPECT_TRUE(engine->spend().reached);
    setClock(1796083200);  // 2026-12-01 00:00:00 UTC
    auto spend = engine->spend();
    EXPECT_EQ(spend.totals.costMicros, 0);
    EXPECT_FALSE(spend.reached);
    const Recording r = newRecording();
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe"));

    spent(1796083200, 1000000);  // the first second of the month counts
    spend = engine->spend();
    EXPECT_EQ(spend.totals.costMicros, 1000000);
    EXPECT_TRUE(spend.costReached);
}

TEST_F(PipelineTest, ALedgerThatCannotBeReadStopsTheChainOnlyWhenACeilingIsSet) {
    CountingStores counting(store);
    counting.failLedger = true;
    PipelineEngine e(counting, counting, counting, counting, counting, counting, [this] { return clock.now(); });
    installFakeActions(e);
    // An entry sits in the ledger, but every ledger read fails, so it never counts.
    spent(testing::TestClock::kStart, 10);  // what the ledger holds is never seen

    // A failed read with a cost ceiling set counts as that ceiling reached, with totals left at
    // zero. The log gives a warning with the status instead of the ceiling line.
    e.setSettings({true, 1000000, 0});
    auto spend = e.spend();
    EXPECT_TRUE(spend.reached);
    EXPECT_TRUE(spend.costReached);
    EXPECT_FALSE(spend.tokensReached);
    EXPECT_EQ(spend.totals.costMicros, 0);
    const Recording r = newRecording();
    e.advance(r.id);
    EXPECT_THAT(queuedNow(), IsEmpty());
    EXPECT_THAT(rulesRun(r.id), IsEmpty());
    const auto lines = linesSaying("the month's spending could not be read; nothing was queued");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::warning);
    EXPECT_THAT(lines[0].attributes, ElementsAre(Pair("recording", r.id), Pair("status", "busy")));
    EXPECT_THAT(linesSaying("the month's ceiling has been reached; nothing was queued"), IsEmpty());

    // With only a token ceiling set, the same failure marks tokens as reached, not cost.
    e.setSettings({true, 0, 50});
    spend = e.spend();
    EXPECT_TRUE(spend.reached);
    EXPECT_FALSE(spend.costReached);
    EXPECT_TRUE(spend.tokensReached);

    e.setSettings({true, 0, 0});  // no ceiling: the ledger is not needed
    EXPECT_FALSE(e.spend().reached);
    e.advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe"));
}

TEST_F(PipelineTest, FactsComeFromTheRecordingItsMarksAndItsTranscript) {
    Recording r = newRecording("support");
    Transcript t = transcribed(r.id);
    // With no detected language, the requested "de" becomes the transcript's language fact.
    t.detected_language.clear();
    t.requested_language = "de";
    ASSERT_EQ(store.save(t), StoreStatus::ok);
    // The recording's own language, which the transcript's save filled in, is cleared again.
    r.started_at = std::chrono::system_clock::time_point(std::chrono::seconds(1797373800));  // 22:30 UTC
    // 59999 ms gives 59 seconds; the duration is cut down, not rounded.
    r.duration_ms = 59999;
    r.source = core::RecordingSource::imported;
    r.content_language.clear();
    ASSERT_EQ(store.save(r), StoreStatus::ok);
    ASSERT_EQ(store.setTag(r.id, {"vip", core::TagSource::manual, {}}), StoreStatus::ok);
    // Three hits, one of them dismissed. The facts keep the duplicate churn-risk and leave out the
    // dismissed competitor.
    for (const std::string code : {"churn-risk", "competitor", "churn-risk"}) {
        core::RedFlagHit hit;
        hit.recordingId = r.id;
        hit.flagCode = code;
        ASSERT_EQ(store.saveRedFlag(hit), StoreStatus::ok);
        if (code == "competitor") {
            ASSERT_EQ(store.dismissRedFlag(hit.id, true), StoreStatus::ok);
        }
    }

    PipelineFacts facts;
    ASSERT_EQ(engine->factsFor(r.id, facts), StoreStatus::ok);
    EXPECT_EQ(facts.recordingId, r.id);
    EXPECT_EQ(facts.direction, core::CallDirection::incoming);
    EXPECT_EQ(facts.account, "acc-1");
    EXPECT_EQ(facts.durationSeconds, 59);
    EXPECT_EQ(facts.number, "+4930123");
    EXPECT_EQ(facts.category, "support");
    EXPECT_THAT(facts.tags, ElementsAre("vip"));
    EXPECT_THAT(facts.redFlags, ElementsAre("churn-risk", "churn-risk"));
    EXPECT_EQ(facts.language, "de");
    EXPECT_EQ(facts.hour, 1);  // 01:30 three hours east of UTC
    EXPECT_EQ(facts.source, core::RecordingSource::imported);

    // A language set on the recording wins over the transcript's, and a zero start gives no hour.
    r.content_language = "fr";
    r.started_at = {};
    ASSERT_EQ(store.save(r), StoreStatus::ok);
    PipelineFacts again;
    ASSERT_EQ(engine->factsFor(r.id, again), StoreStatus::ok);
    EXPECT_EQ(again.language, "fr");
    EXPECT_EQ(again.hour, -1);  // a start never set is no hour

    // For an unknown recording the call answers missing and leaves the facts as they were.
    PipelineFacts untouched;
    untouched.category = "kept";
    EXPECT_EQ(engine->factsFor("no-such-recording", untouched), StoreStatus::missing);
    EXPECT_EQ(untouched.category, "kept");
}

TEST_F(PipelineTest, ATagRuleSetsItsTagAndLaterRulesSeeItAtTheNextWalk) {
    std::vector<Automation> shipped;
    ASSERT_EQ(store.automations(shipped), StoreStatus::ok);
    // Only the three rules below exist: tag at 0, a generate that needs the tag at 1, transcribe
    // at 2.
    for (const auto& a : shipped) ASSERT_EQ(store.removeAutomation(a.id), StoreStatus::ok);
    Automation mark;
    mark.code = "mark-vip";
    mark.action = Action::tag;
    mark.tagCode = "vip";
    mark.ordinal = 0;
    Automation summariseVip;
    summariseVip.code = "summarise-vip";
    summariseVip.action = Action::generate;
    summariseVip.templateCode = "summary";
    summariseVip.conditions = {{core::ConditionField::tag, core::ConditionOp::is, "vip"}};
    summariseVip.ordinal = 1;
    Automation transcribe;
    transcribe.code = "transcribe-it";
    transcribe.action = Action::transcribe;
    transcribe.ordinal = 2;
    for (auto* a : {&mark, &summariseVip, &transcribe}) ASSERT_EQ(store.save(*a), StoreStatus::ok);
    const Recording r = newRecording();
    transcribed(r.id);

    // The first walk sets the tag, with llm as its source and no artifact, but the next rule still
    // sees the facts from before the tag. So summarise-vip is passed over and only transcribe-it
    // is queued.
    engine->advance(r.id);
    std::vector<core::RecordingTag> tags;
    ASSERT_EQ(store.tags(r.id, tags), StoreStatus::ok);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0].code, "vip");
    EXPECT_EQ(tags[0].source, core::TagSource::llm);
    EXPECT_EQ(tags[0].artifactId, "");
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe-it"));
    EXPECT_THAT(rulesSaying("a rule's conditions do not hold yet; passed over", r.id), ElementsAre("summarise-vip"));
    const auto fired = linesSaying("a rule fired");
    ASSERT_FALSE(fired.empty());
    EXPECT_THAT(fired[0].attributes, ElementsAre(Pair("recording", r.id), Pair("rule", "mark-vip"), Pair("action", "tag"),
                                                 Pair("prompt", ""), Pair("tag", "vip")));

    // The second walk reads the new tag and queues the summary with the summary template's id.
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe-it", "summarise-vip"));
    EXPECT_EQ(queuedNow().back().templateId, templateId("summary"));
}

TEST_F(PipelineTest, ARuleWhoseTemplateIsSwitchedOffIsNotedAndTheNextWalkGoesOn) {
    std::vector<PromptTemplate> templates;
    ASSERT_EQ(store.templates(templates), StoreStatus::ok);
    for (auto& t : templates)
        if (t.code == "summary") {
            // The summary prompt is switched off, so its rule cannot queue anything.
            t.enabled = false;
            ASSERT_EQ(store.save(t), StoreStatus::ok);
        }
    const Recording r = newRecording();
    transcribed(r.id);
    engine->advance(r.id);
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe"));
    // The rule still counts as run, and a warning with status missing explains why it did nothing.
    // The fake action is never asked.
    EXPECT_THAT(rulesRun(r.id), ElementsAre("summary", "transcribe"));
    const auto failed = linesSaying("a rule fired and nothing happened");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].level, LogLevel::warning);
    EXPECT_THAT(failed[0].attributes, ElementsAre(Pair("rule", "summary"), Pair("recording", r.id), Pair("status", "missing")));

    // The next walk moves past it to super-summary instead of stalling.
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe", "super-summary"));
    EXPECT_EQ(queuedNow().back().templateId, templateId("super-summary"));
}

TEST_F(PipelineTest, AGenerationWaitsForATranscriptWithWords) {
    const Recording r = newRecording();
    // The second walk reaches summary, which waits because there is no transcript yet; the wait
    // line gives its status as missing.
    engine->advance(r.id);
    engine->advance(r.id);  // no transcript yet
    EXPECT_THAT(rulesSaying("there is nothing to read yet; the chain waits", r.id), ElementsAre("summary"));
    EXPECT_EQ(attribute(linesSaying("there is nothing to read yet; the chain waits").back(), "transcript"), "missing");
    // A transcript that is still running, with no words, answers ok but the chain still waits.
    transcribed(r.id, 0, core::TranscriptStatus::running);
    engine->advance(r.id);
    EXPECT_EQ(attribute(linesSaying("there is nothing to read yet; the chain waits").back(), "transcript"), "ok");

    transcribed(r.id, 0);  // done, but nobody said a word
    // A done transcript with no words ends the chain with one info line, and summary is not noted
    // as run.
    engine->advance(r.id);
    const auto empty = linesSaying("the transcript is empty; the chain stops here");
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].level, LogLevel::info);
    EXPECT_THAT(empty[0].attributes, ElementsAre(Pair("recording", r.id), Pair("rule", "summary")));
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe"));
    EXPECT_THAT(rulesRun(r.id), ElementsAre("transcribe"));

    // A newer primary transcript with words lets summary fire on the next walk.
    transcribed(r.id, 4);  // a new transcription heard something
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe", "summary"));
}

TEST_F(PipelineTest, RerunForgetsTheRunsAndTheNextAdvanceStartsAgain) {
    const Recording r = newRecording();
    transcribed(r.id);
    engine->advance(r.id);
    engine->advance(r.id);
    EXPECT_THAT(rulesRun(r.id), ElementsAre("summary", "transcribe"));
    // rerun forgets every noted run. Only the following advance queues anything, starting again at
    // transcribe.
    EXPECT_EQ(engine->rerun(r.id), StoreStatus::ok);
    EXPECT_THAT(rulesRun(r.id), IsEmpty());
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe", "summary"));  // rerun itself queues nothing
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe", "summary", "transcribe"));
}

TEST_F(PipelineTest, AStopRuleEndsTheChainUntilItIsSwitchedOff) {
    Automation halt;
    halt.code = "halt";
    halt.action = Action::stop;
    // The stop rule sits far enough down the order that transcribe fires before it and summary
    // only after it.
    halt.ordinal = 5;
    ASSERT_EQ(store.save(halt), StoreStatus::ok);
    const Recording r = newRecording();
    transcribed(r.id);

    // Walks: transcribe fires, then halt stops the chain and is noted as run, then the third walk
    // finds it still stopped.
    engine->advance(r.id);
    engine->advance(r.id);
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe"));
    EXPECT_THAT(rulesSaying("a rule stopped the chain here", r.id), ElementsAre("halt"));
    EXPECT_THAT(rulesSaying("a rule stopped this chain earlier and it stays stopped", r.id), ElementsAre("halt"));
    EXPECT_THAT(rulesRun(r.id), ElementsAre("halt", "transcribe"));

    // With halt switched off, the next walk goes on to summary.
    halt.enabled = false;
    ASSERT_EQ(store.save(halt), StoreStatus::ok);
    engine->advance(r.id);
    EXPECT_THAT(queuedRules(r.id), ElementsAre("transcribe", "summary"));
}

TEST_F(PipelineTest, ARuleWithDamagedConditionsIsNeverFired) {
    // A field this build does not know: read as it could be, the rule would hold for every recording.
    ASSERT_EQ(testing::runSql(file, R"(UPDATE automations SET conditions = '[{"field":"category","op":"is","value":"sales"},)"
        R"({"field":"mood","op":"is","value":"cheerful"}]' WHERE code = 'sales-quality';)"),
              SQLITE_OK);
    // The support chain runs whole, and a warning names sales-quality as read switched off.
    const Recording r = newRecording("support");
    transcribed(r.id);
    EXPECT_THAT(walkToTheEnd(r.id), ElementsAreArray(kSupportChain));
    EXPECT_EQ(countSaying("every rule has run or been passed over; the chain is done", r.id), 1u);
    bool warned = false;
    for (const auto& line : linesSaying("a rule's conditions could not be read whole; it is read switched off"))
        warned = warned || attribute(line, "rule") == "sales-quality";
    EXPECT_TRUE(warned);

    // The same for a recording filed under sales: the rule stays off rather than guessing.
    const Recording sale = newRecording("sales");
    transcribed(sale.id);
    // The sales recording's walk ends at red-flags, without sales-quality.
    EXPECT_THAT(walkToTheEnd(sale.id),
                ElementsAre("transcribe", "summary", "super-summary", "categorise", "tags", "red-flags"));
}

TEST_F(PipelineTest, AJobQueueThatCannotBeReadKeepsTheChainWaiting) {
    UnreadableJobs unreadable;
    // An unreadable queue counts as unfinished work. An empty readable queue does not.
    EXPECT_TRUE(core::hasUnfinishedWork(unreadable, "r1"));
    EXPECT_FALSE(core::hasUnfinishedWork(store, "r1"));
    engine->setActions({}, {}, [&](const std::string& rec) { return core::hasUnfinishedWork(unreadable, rec); });
    const Recording r = newRecording();
    // The chain waits and nothing is noted as run. Two lines are written: the usual wait and the
    // unreadable queue.
    engine->advance(r.id);
    EXPECT_THAT(rulesRun(r.id), IsEmpty());
    EXPECT_EQ(countSaying("this conversation already has work of its own; the chain waits", r.id), 1u);
    EXPECT_EQ(countSaying("the job queue could not be read; the chain waits", r.id), 1u);

    // No action installed: the rule is noted and says so.
    engine->setActions({}, {}, {});
    engine->advance(r.id);
    EXPECT_THAT(rulesRun(r.id), ElementsAre("transcribe"));
    EXPECT_EQ(attribute(linesSaying("a rule fired and nothing happened").back(), "status"), "unavailable");
}

TEST_F(PipelineTest, EightCallersAtOnceQueueOneJob) {
    // The runner is never started, so the first job stays queued and every later walk sees it.
    auto& jobs = make();  // not started: the jobs stay queued
    installJobActions(jobs);
    for (int round = 0; round < 40; ++round) {
        // With words to read, a second walk that passed the unfinished-work test would fire "summary".
        const Recording r = newRecording();
        transcribed(r.id);
        std::atomic<bool> go{false};
        std::vector<std::thread> callers;
        // Eight threads spin until `go`, so their advance calls overlap as closely as possible.
        for (int i = 0; i < 8; ++i)
            callers.emplace_back([&] {
                while (!go.load()) std::this_thread::yield();
                engine->advance(r.id);
            });
        go = true;
        for (auto& caller : callers) caller.join();
        core::JobQuery query;
        query.recordingId = r.id;
        std::vector<Job> found;
        ASSERT_EQ(store.jobs(query, found), StoreStatus::ok);
        // Each round ends with exactly one transcribe job and one noted run, and the other seven
        // callers each logged a wait.
        ASSERT_EQ(found.size(), 1u) << "round " << round;
        EXPECT_EQ(found[0].kind, JobKind::transcribe);
        EXPECT_THAT(rulesRun(r.id), ElementsAre("transcribe"));
        EXPECT_EQ(countSaying("this conversation already has work of its own; the chain waits", r.id), 7u);
    }
}

}  // namespace
}  // namespace kelvane::storage
