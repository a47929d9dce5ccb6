/*
 * Tests for ProviderHooks: saving and removing providers with their tokens kept in a separate
 * credential store, testing recognisers and models against local services, and stopping quietly at
 * shutdown. The fixture builds ArtifactJobHooks, DictionaryHooks and TemplateHooks first, because
 * each later one is handed references to the earlier ones, and then ProviderHooks over all of
 * them. It wires the hooks and settles before any test runs. Results are checked in the store, the
 * credential double, the two ProvidersViewModel instances, what a local server or FakeService
 * received, and the captured "ui" log lines, which must never contain a secret.
 */
#include "kelvane/app/processing/provider_hooks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "fake_service.h"
#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/processing/artifact_job_hooks.h"
#include "kelvane/app/processing/dictionary_hooks.h"
#include "kelvane/app/processing/provider_factories.h"
#include "kelvane/app/processing/template_hooks.h"
#include "kelvane/app/prompter/prompter_view_model.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/container/host.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "kelvane/testkit/child_process.h"
#include "processing_support.h"
#include "store_double.h"

namespace {

using namespace processing_test;
using kelvane::core::ProviderConfig;
using kelvane::core::ProviderKind;
using kelvane::core::StoreStatus;

// A whisper-live server on 127.0.0.1: it writes down the handshake's path and headers, every text message and
// the length of every binary one (heard.txt, a line each), answers the client's options with SERVER_READY as
// the real server does, and notes the close code the client ended with.
constexpr const char* kWhisperLive = R"(import asyncio, json, sys
import websockets

port, folder = int(sys.argv[1]), sys.argv[2]

def note(line):
    with open(folder + "/heard.txt", "a") as out:
        out.write(line + "\n")

async def serve(websocket, path=None):
    note("path " + websocket.path)
    for name, value in websocket.request_headers.raw_items():
        note("header " + name + ": " + value)
    try:
        async for message in websocket:
            if isinstance(message, bytes):
                note("binary " + str(len(message)))
                continue
            note("text " + message)
            options = json.loads(message)
            await websocket.send(json.dumps({"uid": options.get("uid"), "message": "SERVER_READY",
                                             "backend": "faster_whisper"}))
    except websockets.ConnectionClosed:
        pass
    note("closed " + str(websocket.close_code))

async def main():
    async with websockets.serve(serve, "127.0.0.1", port):
        await asyncio.Future()

asyncio.run(main())
)";

// Reads a text file into one string per line. A file that does not exist yet gives an empty
// vector, so callers can poll it before the server has written anything.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What the factories borrow, held as the program holds it.
struct Transports {
    // Held in a shared pointer that goes into ProviderParts next to the factories. The factories
    // are given references to these two members, so the pointer keeps the objects they refer to
    // alive.
    kelvane::http::HttplibHttpClient client;
    kelvane::http::BeastWebSocketFactory sockets;
};

// Fixture for every ProviderHooks test. The logger is a process-wide instance, so its sink and
// level are changed in SetUp and the level is put back in TearDown.
struct ProviderHooks : ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        kelvane::core::Logger::instance().setSink(lines);
        level = kelvane::core::Logger::instance().level();
        // The level in force before is saved just above so that later tests are not affected by
        // this change.
        kelvane::core::Logger::instance().setLevel(kelvane::core::LogLevel::info);
        // The construction order matters: TemplateHooks takes *answers and *dictionaries, and
        // ProviderHooks takes *templateHooks and *answers. TearDown therefore resets them in the
        // reverse order.
        answers = std::make_unique<kelvane::ui::ArtifactJobHooks>(kelvane::ui::ArtifactJobParts{
            access, *generation, *runner, *pipeline, artifacts, jobs, transcript, model, taxonomy, dashboard,
            LibraryFixture::hooks, {}, context});
        dictionaries = std::make_unique<kelvane::ui::DictionaryHooks>(kelvane::ui::DictionaryParts{
            access, container, taxonomy, automations, templates, LibraryFixture::hooks, context});
        templateHooks = std::make_unique<kelvane::ui::TemplateHooks>(kelvane::ui::TemplateParts{
            access, templates, prompter, *answers, *dictionaries, *generation, "en", nullptr, {}, context});
        // The factories are given references to this object's client and socket factory, and the
        // shared pointer itself is handed in as well.
        auto transports = std::make_shared<Transports>();
        hooks = std::make_unique<kelvane::ui::ProviderHooks>(kelvane::ui::ProviderParts{
            access,
            std::make_shared<const kelvane::ui::ProviderFactories>(transports->client, transports->sockets,
                                                                   credentials.get()),
            credentials, transports, stillRunning, recognisers, models, automations, transcript, artifacts,
            *templateHooks, *answers, context});
        // Marks the second view model as the llm list. The model-editor test saves llm providers
        // and expects them to appear here.
        models.setFamily(ProviderKind::llm);
        hooks->wire();
        // Waits for the work started by wire() to finish, so each test begins with lists that are
        // already loaded.
        ASSERT_TRUE(settle());
    }
    void TearDown() override {
        kelvane::core::Logger::instance().setLevel(level);
        hooks.reset();
        templateHooks.reset();
        dictionaries.reset();
        answers.reset();
        ServicesFixture::TearDown();
    }
    // Builds an unsaved asr provider with no id, so the store assigns one on save. For example,
    // draft("openai") gives the name "Test openai", an empty endpoint and the model "whisper-1".
    ProviderConfig draft(const std::string& type, const std::string& endpoint = {}) {
        ProviderConfig p;
        p.kind = ProviderKind::asr;
        p.type = type;
        p.name = "Test " + type;
        p.endpoint = endpoint;
        p.model = "whisper-1";
        return p;
    }
    // Uses EXPECT rather than ASSERT, so a failed read is reported and an empty list comes back.
    std::vector<ProviderConfig> stored() {
        std::vector<ProviderConfig> list;
        EXPECT_EQ(host.providers()->providers(ProviderKind::asr, list), StoreStatus::ok);
        return list;
    }
    // The test's log line, waited for: the test runs on a thread of its own.
    std::string testLine() {
        // Polls up to 400 times at 50 ms, which is 20 s, for a line starting with the prefix;
        // rfind at position 0 is a prefix test. It returns an empty string on timeout, which
        // callers then assert against.
        for (int i = 0; i < 400; ++i) {
            for (const auto& line : lines->lines())
                if (line.rfind("a recogniser was tested: ", 0) == 0) return line;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    // Captures the logger's lines for the "ui" source. forget() empties it between two runs within
    // a test.
    std::shared_ptr<SourceLines> lines = std::make_shared<SourceLines>("ui");
    kelvane::core::LogLevel level{};
    std::shared_ptr<kelvane::ui::testing::StoreDouble> credentials =
        std::make_shared<kelvane::ui::testing::StoreDouble>();
    // Shared with the hooks; the shutdown test sets it to false to act as the program stopping
    // while a probe is still running.
    std::shared_ptr<std::atomic<bool>> stillRunning = std::make_shared<std::atomic<bool>>(true);
    kelvane::container::Host container{nullptr};
    kelvane::ui::ArtifactsViewModel artifacts;
    kelvane::ui::JobsViewModel jobs;
    kelvane::ui::TranscriptViewModel transcript;
    kelvane::ui::TaxonomyViewModel taxonomy;
    kelvane::ui::AutomationsViewModel automations;
    kelvane::ui::TemplatesViewModel templates;
    kelvane::ui::PrompterViewModel prompter;
    // recognisers holds asr providers and models holds llm ones, as set by setFamily in SetUp.
    kelvane::ui::ProvidersViewModel recognisers;
    kelvane::ui::ProvidersViewModel models;
    std::unique_ptr<kelvane::ui::ArtifactJobHooks> answers;
    std::unique_ptr<kelvane::ui::DictionaryHooks> dictionaries;
    std::unique_ptr<kelvane::ui::TemplateHooks> templateHooks;
    std::unique_ptr<kelvane::ui::ProviderHooks> hooks;
};

TEST_F(ProviderHooks, ATokenIsKeptUnderTheIdTheStoreGaveAndAnEmptyOneLeavesIt) {
    QSignalSpy rows(&recognisers, &kelvane::ui::ProvidersViewModel::rowsChanged);
    // The token is stored under "provider:" followed by the id that the store assigned, which the
    // test only learns by reading the store back.
    hooks->saveProvider(draft("openai"), "sk-first-0123456789");
    ASSERT_TRUE(settle());
    auto list = stored();
    ASSERT_EQ(list.size(), 1u);
    const std::string id = list[0].id;
    EXPECT_EQ(credentials->password("provider:" + id), "sk-first-0123456789");
    EXPECT_EQ(rows.count(), 1);
    EXPECT_EQ(recognisers.count(), 1);
    // Checks every stored parameter value for the token, so the token is shown to live only in the
    // credential store.
    for (const auto& [key, value] : list[0].params) EXPECT_EQ(value.find("sk-first"), std::string::npos);

    auto again = list[0];
    again.name = "Renamed";
    // An empty token on a later save keeps the stored one; the assertion below shows it is
    // unchanged.
    hooks->saveProvider(again, "");
    ASSERT_TRUE(settle());
    EXPECT_EQ(credentials->password("provider:" + id), "sk-first-0123456789");
    EXPECT_EQ(stored()[0].name, "Renamed");

    hooks->removeProvider(QString::fromStdString(id), false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(stored().empty());
    // Removing the provider also removes its credential entry, not just the row.
    EXPECT_FALSE(credentials->holds("provider:" + id));
    EXPECT_EQ(recognisers.count(), 0);
}

TEST_F(ProviderHooks, AFailedRemovalKeepsTheProviderListedWithItsKey) {
    hooks->saveProvider(draft("openai"), "sk-kept-0123456789");
    ASSERT_TRUE(settle());
    const std::string id = stored().at(0).id;
    // The database itself refuses to let a provider go.
    host.declareCollections("provider-guard", 1,
                            "CREATE TRIGGER providers_kept BEFORE DELETE ON providers "
                            "BEGIN SELECT RAISE(ABORT, 'kept'); END;");
    ASSERT_TRUE(settle());

    hooks->removeProvider(QString::fromStdString(id), false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(stored().size(), 1u);
    // After the failed delete, the view model still lists the provider.
    EXPECT_EQ(recognisers.count(), 1);
    EXPECT_EQ(credentials->password("provider:" + id), "sk-kept-0123456789");
    // asked() records the calls made to the credential double. No entry starting "erase " means
    // the key was never asked to be removed.
    for (const auto& asked : credentials->asked()) EXPECT_NE(asked.rfind("erase ", 0), 0u) << asked;
}

TEST_F(ProviderHooks, AWhisperLiveTestOpensTheServersSocketWithTheJobsOptionsAndIsShownAnswered) {
    writeText(profile / "whisper-live.py", kWhisperLive);
    // The server gets a port that is free now. waitForListener below holds the test until the
    // script is actually listening, and shows the server log if it never does.
    const std::uint16_t port = kelvane::testkit::freePort();
    kelvane::testkit::Peer server({"/usr/bin/python3", (profile / "whisper-live.py").string(), std::to_string(port),
                                   profile.path().string()},
                                  {.input = false, .output = profile / "server.log"});
    ASSERT_TRUE(server.started());
    ASSERT_TRUE(kelvane::testkit::waitForListener("-ltn", port)) << kelvane::testkit::tailOf(profile / "server.log");

    const std::string secret = "wl-stored-0123456789abcdef";
    const std::string address = "ws://127.0.0.1:" + std::to_string(port);
    auto whisper = draft("whisper-live", address);
    whisper.model = "small";
    // The secret is saved with the provider, so the later checks show that the whisper-live probe
    // does not pass it on.
    hooks->saveProvider(whisper, QString::fromStdString(secret));
    ASSERT_TRUE(settle());
    const std::string id = stored().at(0).id;

    // Through the editor, as a person tests it: the token field is empty, so the stored secret goes along.
    QSignalSpy tested(&recognisers, &kelvane::ui::ProvidersViewModel::testChanged);
    // Uses the editor path: edit() loads the stored provider and test() runs with no typed token.
    recognisers.edit(QString::fromStdString(id));
    recognisers.test();
    // The outcome arrives as a posted event, so the loop pumps the queue while the state is
    // "trying", for at most 20 s.
    for (int i = 0; i < 400 && recognisers.testState() == "trying"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(recognisers.testState(), "reached");
    EXPECT_EQ(recognisers.testDetail(), "Answered. It does not list its models — type the name.");
    EXPECT_TRUE(recognisers.testModels().isEmpty());
    // testChanged fires once when the state becomes "trying" and once for the result, so the count
    // is 2.
    EXPECT_EQ(tested.count(), 2) << "trying, then the outcome";
    EXPECT_EQ(testLine(), "a recogniser was tested: whisper-live at " + address + " answered, offering 0 model(s)");

    // The probe closes its session once the socket opened; the server has heard everything by its close.
    std::vector<std::string> heard;
    // The script writes its "closed" line last, so the loop waits for it before reading the whole
    // record.
    for (int i = 0; i < 400; ++i) {
        heard = linesOf(profile / "heard.txt");
        if (!heard.empty() && heard.back().rfind("closed ", 0) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(heard.empty()) << kelvane::testkit::tailOf(profile / "server.log");
    EXPECT_EQ(heard.front(), "path /");
    // A loaded machine may give up on the closing handshake after its half second; the session ends either way.
    EXPECT_TRUE(heard.back() == "closed 1000" || heard.back() == "closed 1006") << heard.back();
    std::vector<std::string> texts;
    for (const auto& line : heard) {
        EXPECT_EQ(line.find(secret), std::string::npos) << "the server takes no secret: " << line;
        EXPECT_NE(line.rfind("binary ", 0), 0u) << "a probe sends no audio: " << line;
        // Keeps the payload after the five-character "text " prefix.
        if (line.rfind("text ", 0) == 0) texts.push_back(line.substr(5));
    }
    // Exactly one text message must arrive: the options. The model value "small" is taken from the
    // saved provider, replacing the draft's default.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(texts[0]),
              nlohmann::json::parse(R"({"uid":"kelvane","task":"transcribe","use_vad":true,"audio_format":"int16",
                                        "send_last_n_segments":1,"model":"small"})"));
    // The secret must not appear in any log line from the whole run, not only in the test-result
    // line.
    for (const auto& line : lines->lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(ProviderHooks, ATestWithoutATypedTokenSendsTheStoredSecretOnlyToTheStoredAddress) {
    kelvane::http::testing::FakeService fake;
    // Two scripted answers: the first lists two models for the first probe, and the second serves
    // the edited-address probe.
    fake.script({{200, R"({"data":[{"id":"whisper-1"},{"id":"gpt-4o-transcribe"}]})"},
                 {200, R"({"data":[{"id":"whisper-1"}]})"}});
    const std::string secret = "sk-stored-0123456789abcdef";
    // The address carries a key of its own in its query: neither may reach a log line.
    const std::string address = fake.address() + "?key=query-key-0123456789";
    hooks->saveProvider(draft("openai", address), QString::fromStdString(secret));
    ASSERT_TRUE(settle());
    const auto saved = stored().at(0);

    hooks->testRecogniser(saved, "", 1);
    ASSERT_TRUE(settle());
    const std::string line = testLine();
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.rfind("a recogniser was tested: openai at ", 0), 0u) << line;
    // The count of 2 comes from the first scripted answer's two "id" entries.
    EXPECT_NE(line.find(" answered, offering 2 model(s)"), std::string::npos) << line;
    EXPECT_EQ(line.find("query-key-0123456789"), std::string::npos) << line;
    EXPECT_EQ(line.find(secret), std::string::npos) << line;
    auto requests = fake.requests();
    // One request per probe: the test uses a single call to list the models.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + secret);

    // An address edited since the save gets no stored secret.
    auto edited = saved;
    // This differs from the stored address only by a trailing slash and the missing query, yet it
    // still counts as a different address, so the stored secret is not sent.
    edited.endpoint = fake.address() + "/";
    // Clears the captured lines so that testLine() finds the second probe's line and not the first
    // one's.
    lines->forget();
    hooks->testRecogniser(edited, "", 2);
    ASSERT_TRUE(settle());
    ASSERT_FALSE(testLine().empty());
    requests = fake.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].header("Authorization").find(secret), std::string::npos);
}

TEST_F(ProviderHooks, AnUnknownTypeIsRefusedWithNoModels) {
    hooks->testRecogniser(draft("nobody-knows"), "sk-typed-0123456789", 1);
    ASSERT_TRUE(settle());
    // The draft has an empty endpoint, so the line has two spaces between "at" and "refused".
    EXPECT_EQ(testLine(), "a recogniser was tested: nobody-knows at  refused, offering 0 model(s)");
}

TEST_F(ProviderHooks, TheModelEditorsTestReachesTheServiceWithTheStoredSecretAndComesBack) {
    kelvane::http::testing::FakeService fake;
    fake.script({{200, R"({"data":[{"id":"gpt-test"},{"id":"gpt-other"}]})"}});
    const std::string secret = "sk-model-0123456789abcdef";
    auto chat = draft("openai", fake.address());
    chat.kind = ProviderKind::llm;
    chat.model = "gpt-test";
    auto unknown = draft("nobody-knows", "https://127.0.0.1:9/v1");  // the editor tests only with an address
    unknown.kind = ProviderKind::llm;
    // Only the openai provider gets a secret; the unknown type is saved with an empty token.
    hooks->saveProvider(chat, QString::fromStdString(secret));
    hooks->saveProvider(unknown, "");
    ASSERT_TRUE(settle());
    std::vector<ProviderConfig> list;
    ASSERT_EQ(host.providers()->providers(ProviderKind::llm, list), StoreStatus::ok);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(models.count(), 2);
    // Returns an empty QString when no stored provider has that type.
    const auto idOf = [&](const std::string& type) {
        for (const auto& p : list)
            if (p.type == type) return QString::fromStdString(p.id);
        return QString();
    };
    // Runs the GUI queue until the editor's test is no longer trying; 20 s at most.
    const auto outcome = [&] {
        for (int i = 0; i < 400 && models.testState() == "trying"; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            QCoreApplication::sendPostedEvents();
        }
        return models.testState();
    };

    models.edit(idOf("openai"));
    models.test();
    EXPECT_NE(outcome(), "trying");
    EXPECT_TRUE(models.testModels().contains("gpt-test"));
    const auto requests = fake.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + secret);

    models.edit(idOf("nobody-knows"));
    models.test();
    EXPECT_NE(outcome(), "trying");
    EXPECT_TRUE(models.testDetail().endsWith("this build does not know that kind of model"));
    // The unknown type is refused before any request goes out, so the fake's request count is
    // unchanged.
    EXPECT_EQ(fake.requests().size(), requests.size());  // nothing was asked of anyone
    for (const auto& line : lines->lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(ProviderHooks, AProbeStillRunningAtShutdownEndsCleanlyAndShowsNothing) {
    QSignalSpy state(&recognisers, &kelvane::ui::ProvidersViewModel::testChanged);
    {
        kelvane::http::testing::FakeService fake;
        // The third field marks this answer as held; per the comment at the end of the block, it
        // goes out when the fake is destroyed.
        fake.script({{200, R"({"data":[]})", true}});
        hooks->testRecogniser(draft("openai", fake.address()), "sk-typed-0123456789", 1);
        ASSERT_TRUE(settle());
        // Waits until the request has reached the fake, so the probe is known to be running when
        // shutdown is signalled.
        for (int i = 0; i < 400 && fake.requests().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(fake.requests().size(), 1u);
        // Shutdown is signalled before the answer is released, so the probe finishes only after
        // the program has said it is stopping.
        stillRunning->store(false);
    }  // the held answer goes out now
    ASSERT_FALSE(testLine().empty());
    ASSERT_TRUE(settle());
    // The probe still writes its log line, but the view model is never told the state changed.
    EXPECT_EQ(state.count(), 0);

    // A test asked for after that does nothing at all.
    lines->forget();
    // After shutdown even an unknown type writes nothing, so the hooks do not act at all.
    hooks->testRecogniser(draft("nobody-knows"), "", 2);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(lines->lines().empty());
}

}  // namespace
