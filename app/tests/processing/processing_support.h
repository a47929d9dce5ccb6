/*
 * Provides the shared fixture for the processing tests and a log sink that captures one source's
 * lines. SourceLines filters records by source, flattens each record's attributes into "key=value"
 * text, and guards its list with a mutex so any thread can write while the test reads.
 * ServicesFixture extends the library fixture: in SetUp it wires and refreshes the library first,
 * then builds the job runner, the generation service and the pipeline over the host's stores.
 * TearDown destroys them in reverse order of construction, before the base fixture tears down.
 * Helper methods seed templates, a default chat model and jobs directly into the stores.
 */
#pragma once

// The processing hooks over the library's fixture (the real storage host on a SQLite file, the real view
// models), with the real job runner (never started: jobs stay where the test puts them), generation service
// and pipeline over the host's stores.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../library/library_support.h"
#include "kelvane/core/ai/artifact.h"
#include "kelvane/core/ai/generation_service.h"
#include "kelvane/core/ai/job.h"
#include "kelvane/core/ai/job_runner.h"
#include "kelvane/core/ai/pipeline_engine.h"
#include "kelvane/core/ai/provider_store.h"

namespace processing_test {

// Every line of one source, with its attributes, from any thread.
class SourceLines final : public kelvane::core::ILogSink {
public:
    explicit SourceLines(std::string source) : source_(std::move(source)) {}
    // Records from other sources are dropped before any work is done. The line is built outside
    // the lock, so the lock covers only the push.
    void write(const kelvane::core::LogRecord& record) override {
        if (record.source != source_) return;
        std::string line(record.message);
        for (const auto& a : record.attributes) line += " " + std::string(a.key) + "=" + std::string(a.value);
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    // Returns a copy, so the caller can inspect it while other threads keep writing.
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void forget() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    const std::string source_;
    // Declared mutable so that the const lines() can still take the lock.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

struct ServicesFixture : library_test::LibraryFixture {
    void SetUp() override {
        LibraryFixture::SetUp();
        // The library as the program has it: wired, its first page and facets loaded.
        hooks.wire();
        model.refresh();
        ASSERT_TRUE(settle());
        // The runner is only constructed here, never started, so jobs stay queued until a test
        // acts on them.
        runner = std::make_unique<kelvane::core::JobRunner>(*host.jobs(), kelvane::core::JobPolicy{}, nullptr,
                                                            nullptr);
        generation = std::make_unique<kelvane::core::GenerationService>(
            *host.library(), *host.transcripts(), *host.templates(), *host.artifacts(), *host.providers(),
            *host.taxonomy(), *host.usage(), *runner, nullptr);
        generation->arm(true);
        pipeline = std::make_unique<kelvane::core::PipelineEngine>(*host.library(), *host.transcripts(),
                                                                   *host.taxonomy(), *host.automations(),
                                                                   *host.templates(), *host.usage(), nullptr);
    }
    // The pipeline and the generation service are released before the runner that generation was
    // built on, and all three before the host's stores go away.
    void TearDown() override {
        pipeline.reset();
        generation.reset();
        runner.reset();
        LibraryFixture::TearDown();
    }

    // Returns the id the template has after save, which is empty if the save failed.
    std::string keepTemplate(const std::string& name) {
        kelvane::core::PromptTemplate t;
        t.name = name;
        t.body = "Sum up: {{transcript}}";
        EXPECT_EQ(host.templates()->save(t), kelvane::core::StoreStatus::ok);
        return t.id;
    }
    void keepDefaultModel() {
        kelvane::core::ProviderConfig model;
        model.kind = kelvane::core::ProviderKind::llm;
        model.type = "openai";
        model.name = "Chat";
        model.model = "gpt-test";
        model.isDefault = true;
        ASSERT_EQ(host.providers()->save(model), kelvane::core::StoreStatus::ok);
    }
    // A failed job is stored with 3 attempts and any other state with 0, so failed jobs look as if
    // they have used up their retries.
    kelvane::core::Job keepJob(std::string recordingId, kelvane::core::JobState state,
                               kelvane::core::JobKind kind = kelvane::core::JobKind::transcribe,
                               std::string error = {}) {
        kelvane::core::Job job;
        job.kind = kind;
        job.recordingId = std::move(recordingId);
        job.state = state;
        job.error = std::move(error);
        job.attempts = state == kelvane::core::JobState::failed ? 3 : 0;
        EXPECT_EQ(host.jobs()->save(job), kelvane::core::StoreStatus::ok);
        return job;
    }
    // An empty query, used to list every job in the store.
    std::vector<kelvane::core::Job> storedJobs() {
        std::vector<kelvane::core::Job> jobs;
        EXPECT_EQ(host.jobs()->jobs(kelvane::core::JobQuery{}, jobs), kelvane::core::StoreStatus::ok);
        return jobs;
    }

    std::unique_ptr<kelvane::core::JobRunner> runner;
    std::unique_ptr<kelvane::core::GenerationService> generation;
    std::unique_ptr<kelvane::core::PipelineEngine> pipeline;
};

}  // namespace processing_test
