// One generation job from the queue to the stored artifact: the real store in a temporary folder, the
// real job runner and the OpenAI-compatible provider over the real HTTP client, against the fake
// chat-completions service on 127.0.0.1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "chat_testing.h"
#include "fake_service.h"
#include "kelvane/core/ai/exchange_log.h"
#include "kelvane/core/ai/generation_service.h"
#include "kelvane/core/ai/usage.h"
#include "kelvane/http/providers/openai_chat_provider.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "test_folder.h"

namespace kelvane::http {
namespace {

using core::StoreStatus;
using nlohmann::json;

// The secret lookup hands this key to the provider, and the test checks it is sent in the
// Authorization header but never stored in the artifact or the exchange log.
const std::string kGenerationThroughChatServiceSecret = "sk-chat-e2e-5a4b3c2d1e";

class GenerationThroughChatServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This clears exchange logs left by earlier tests, so readBack sees only this test's.
        core::exchange::forgetAll();
        ASSERT_EQ(store.open(folder / "kelvane.db"), StoreStatus::ok) << store.lastError();
        // Every collection's schema is declared so the store can hold the config, recording,
        // transcript, template, job and artifact used below.
        for (const auto& c : storage::allCollections())
            ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)), StoreStatus::ok);
    }
    void TearDown() override {
        runner.stop();
        core::exchange::forgetAll();
    }

    TestFolder folder;
    storage::SqliteStore store;
    testing::FakeService fake;
    testing::RecordingClient client;
    // Members are destroyed in reverse order, so the runner goes before the store it was built on,
    // and TearDown stops it first in any case.
    core::JobRunner runner{store, core::JobPolicy{1, 1, {}, std::chrono::milliseconds(50)}, {}, {}};
};

TEST_F(GenerationThroughChatServiceTest, OneJobIsAskedOverTheWireAndStoredWithItsCost) {
    core::ProviderConfig config;
    config.id = "chat-e2e";
    config.kind = core::ProviderKind::llm;
    config.type = "openai";
    config.name = "Local chat";
    // Even with the trailing slash after /v1, the request path checked below must be
    // /v1/chat/completions.
    config.endpoint = fake.address() + "/";
    config.model = "gpt-4o";
    // These prices feed core::costMicros below, and both the job and the artifact must carry the
    // same figure.
    config.inPriceMicros = 2500000;
    config.outPriceMicros = 10000000;
    config.currency = "USD";
    config.hasSecret = true;
    config.isDefault = true;
    ASSERT_EQ(store.save(config), StoreStatus::ok);

    core::Recording recording;
    recording.file_path = "2025/05/01/call.mp3";
    recording.duration_ms = 42000;
    recording.remote_name = "Anna";
    ASSERT_EQ(store.save(recording), StoreStatus::ok);
    core::Transcript transcript;
    transcript.recording_id = recording.id;
    transcript.status = core::TranscriptStatus::done;
    transcript.detected_language = "en";
    core::TranscriptSegment line;
    line.voice = "far";
    // The far voice at 800 ms must appear in the request body as "[800 ms] Caller: My parcel never
    // came.".
    line.start_ms = 800;
    line.text = "My parcel never came.";
    transcript.segments = {line};
    ASSERT_EQ(store.save(transcript), StoreStatus::ok);
    core::PromptTemplate summary;
    summary.code = "summary-e2e";
    summary.name = "Summary";
    summary.kind = core::ArtifactKind::summary;
    summary.body = "Summarise this call.\n{{transcript}}";
    ASSERT_EQ(store.save(summary), StoreStatus::ok);

    // The service echoes the key it was sent into its answer.
    const std::string reply =
        R"({"id":"chatcmpl-)" + kGenerationThroughChatServiceSecret + R"(","model":"gpt-4o-2024-08-06","choices":[{"index":0,"message":)"
        R"({"role":"assistant","content":"The parcel was lost."},"finish_reason":"stop"}],)"
        R"("usage":{"prompt_tokens":120,"completion_tokens":9}})";
    // There is only one answer, so a second request would get the fake's 500 and fail the
    // single-request check.
    fake.script({{200, reply}});

    core::GenerationService service(store, store, store, store, store, store, store, runner, {});
    // Only the openai type gets a provider, built on the recording client; any other type gets
    // nullptr.
    service.setProviderMaker([this](const core::ProviderConfig& c) -> std::shared_ptr<core::ILlmProvider> {
        if (c.type != "openai") return nullptr;
        return std::make_shared<OpenAiChatProvider>(client, c.type);
    });
    // Only the saved config's id gets the key, and any other id gets an empty string.
    service.setSecretLookup([](const std::string& id) { return id == "chat-e2e" ? kGenerationThroughChatServiceSecret : std::string(); });
    service.attach();
    service.arm(true);
    ASSERT_EQ(service.generate(recording.id, summary.id, "", 1, "", ""), StoreStatus::ok);
    runner.start();
    // drain must report true within 60 seconds, meaning the queued job has finished.
    ASSERT_TRUE(runner.drain(std::chrono::seconds(60)));
    runner.stop();  // before the service it calls goes

    std::vector<core::Job> jobs;
    ASSERT_EQ(store.jobs({}, jobs), StoreStatus::ok);
    ASSERT_EQ(jobs.size(), 1u);
    // The expected cost comes from the reply's usage, 120 prompt and 9 completion tokens, at the
    // configured prices.
    const std::int64_t cost = core::costMicros({120, 9}, config.inPriceMicros, config.outPriceMicros);
    EXPECT_EQ(jobs[0].state, core::JobState::done) << jobs[0].error;
    EXPECT_EQ(jobs[0].costMicros, cost);

    const auto requests = fake.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v1/chat/completions");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + kGenerationThroughChatServiceSecret);
    EXPECT_NE(requests[0].body.find("[800 ms] Caller: My parcel never came."), std::string::npos) << requests[0].body;

    core::ArtifactQuery query;
    query.recordingId = recording.id;
    std::vector<core::Artifact> artifacts;
    ASSERT_EQ(store.artifacts(query, artifacts), StoreStatus::ok);
    ASSERT_EQ(artifacts.size(), 1u);
    const core::Artifact& artifact = artifacts[0];
    EXPECT_EQ(artifact.status, core::ArtifactStatus::done);
    EXPECT_EQ(artifact.content, "The parcel was lost.");
    EXPECT_EQ(artifact.model, "gpt-4o-2024-08-06");
    EXPECT_EQ(artifact.costMicros, cost);
    // The reply's id embeds the key, so the stored raw answer must not contain it.
    EXPECT_EQ(artifact.raw.find(kGenerationThroughChatServiceSecret), std::string::npos) << artifact.raw;

    // The exchange log holds the body the service received, and its answer without the key.
    const std::string kept = core::exchange::readBack(artifact.id);
    EXPECT_EQ(kept.find(kGenerationThroughChatServiceSecret), std::string::npos) << kept;
    const json document = json::parse(kept);
    ASSERT_EQ(document["steps"].size(), 1u);
    // The logged request must equal, as JSON, the body the fake received.
    EXPECT_EQ(document["steps"][0]["request"], json::parse(requests[0].body));
    // Only choices and usage are compared, because the reply's id held the key.
    EXPECT_EQ(document["steps"][0]["response"]["choices"], json::parse(reply)["choices"]);
    EXPECT_EQ(document["steps"][0]["response"]["usage"], json::parse(reply)["usage"]);
}

}  // namespace
}  // namespace kelvane::http
