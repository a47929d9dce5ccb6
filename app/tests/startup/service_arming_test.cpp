#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/host_fixture.h"
#include "kelvane/app/startup/service_arming.h"
#include "kelvane/container/host.h"
#include "kelvane/core/speech/transcript_store.h"
#include "kelvane/plugins/webui/page_language.h"
#include "line_catcher.h"

namespace {

using kelvane::container::Host;
using kelvane::container::Manifest;
using kelvane::container::PluginContext;
using kelvane::core::StoreStatus;

// A transcript store that answers every call with success and holds nothing. It exists only so a
// transcription service can be offered.
class NoTranscripts : public kelvane::core::ITranscriptStore {
public:
    StoreStatus save(kelvane::core::Transcript&) override { return StoreStatus::ok; }
    StoreStatus transcripts(const std::string&, std::vector<kelvane::core::Transcript>&) override {
        return StoreStatus::ok;
    }
    StoreStatus transcript(const std::string&, kelvane::core::Transcript&) override { return StoreStatus::ok; }
    StoreStatus primaryTranscript(const std::string&, kelvane::core::Transcript&) override { return StoreStatus::ok; }
    StoreStatus makePrimary(const std::string&) override { return StoreStatus::ok; }
    StoreStatus removeTranscript(const std::string&, std::vector<std::string>&) override { return StoreStatus::ok; }
    StoreStatus search(const kelvane::core::TranscriptSearch&, std::vector<kelvane::core::TranscriptHit>&) override {
        return StoreStatus::ok;
    }
    StoreStatus transcriptLanguages(std::vector<std::string>&) override { return StoreStatus::ok; }
};

class ServiceArmingPages : public kelvane::plugins::webui::IPageLanguage {
public:
    // Records each language the pages are told to speak, in order.
    void speak(std::string_view language) override { spoken.emplace_back(language); }
    std::vector<std::string> spoken;
};

// Offers what it is given under its name; a refusal makes it fail.
class OfferingPlugin : public kelvane::container::IPlugin {
public:
    std::function<bool(PluginContext&)> offer;
    std::string refusal;
    bool initialize(PluginContext& context, std::string& error) override {
        // The error is set even when the refusal is empty. A non-empty refusal fails
        // initialization, and without an offer the plugin succeeds.
        error = refusal;
        if (!refusal.empty()) return false;
        return !offer || offer(context);
    }
};

Manifest manifest(const std::string& id) { return Manifest{.id = id, .version = {1, 0, 0}}; }

class Arming : public ::testing::Test {
protected:
    void SetUp() override {
        // The transcription plugin offers its store and the web UI offers its page language, both
        // as version 1.0.0. The lamps plugin always refuses.
        transcription.offer = [this](PluginContext& context) {
            return context.offer("transcription.transcripts", {1, 0, 0},
                                 static_cast<kelvane::core::ITranscriptStore*>(&transcripts));
        };
        lamps.refusal = "no switch answers";
        webui.offer = [this](PluginContext& context) {
            return context.offer("webui.language", {1, 0, 0}, static_cast<kelvane::plugins::webui::IPageLanguage*>(&pages));
        };
    }

    kelvane::ui::ServiceArming arming(Host& host) {
        // Each switch appends its name when turned on and the name with a leading dash when turned
        // off, so the list shows both order and value. The page language is always "de".
        return kelvane::ui::ServiceArming({host, [this](bool on) { armed.push_back(on ? "transcription" : "-transcription"); },
                                           [this](bool on) { armed.push_back(on ? "generation" : "-generation"); },
                                           [this](bool on) { armed.push_back(on ? "lamps" : "-lamps"); },
                                           kelvane::ui::makePageLanguage(host.services(), [] { return QString("de"); })});
    }

    NoTranscripts transcripts;
    ServiceArmingPages pages;
    OfferingPlugin transcription;
    OfferingPlugin lamps;
    OfferingPlugin webui;
    // Goes first, letting its plugins leave while they are still there.
    Host host{[](kelvane::container::Severity, std::string_view, std::string_view) {}};
    std::vector<std::string> armed;
};

TEST_F(Arming, FollowsThePluginsAsTheyGoOffAndComeOn) {
    ASSERT_EQ(host.add(manifest("transcription"), &transcription), kelvane::container::AddProblem::none);
    ASSERT_EQ(host.add(manifest("blf"), &lamps), kelvane::container::AddProblem::none);
    ASSERT_EQ(host.add(manifest("webui"), &webui), kelvane::container::AddProblem::none);
    host.start();
    auto run = arming(host);
    int wired = 0;
    run.captureWiring = [&wired] { ++wired; };

    // The lamps plugin failed, so lamps stay off. No plugin offers generation, so it stays off
    // too.
    run.run();
    // A busy-lamp plugin that failed arms no lamps; nothing offers artefacts.
    EXPECT_EQ(armed, (std::vector<std::string>{"transcription", "-generation", "-lamps"}));
    EXPECT_EQ(pages.spoken, (std::vector<std::string>{"de"}));
    // captureWiring is called once per run, which makes three after the three runs below.
    EXPECT_EQ(wired, 1);

    armed.clear();
    // Deactivating the transcription plugin removes its service, so the next run turns
    // transcription off.
    ASSERT_TRUE(host.deactivate("transcription").refusal.empty());
    run.run();
    EXPECT_EQ(armed, (std::vector<std::string>{"-transcription", "-generation", "-lamps"}));

    armed.clear();
    ASSERT_TRUE(host.activate("transcription").refusal.empty());
    run.run();
    EXPECT_EQ(armed, (std::vector<std::string>{"transcription", "-generation", "-lamps"}));
    EXPECT_EQ(wired, 3);
}

TEST_F(Arming, WithoutThePagesNothingIsSpokenOrLogged) {
    auto sink = std::make_shared<kelvane::core::testing::LineCatcher>();
    kelvane::core::Logger::instance().setSink(sink);
    // A host with no plugins: all three switches go off. Without a page-language service nothing
    // is spoken and nothing is logged.
    host.start();
    auto run = arming(host);
    run.run();
    kelvane::core::Logger::instance().setSink(nullptr);
    EXPECT_TRUE(sink->lines.empty());
    EXPECT_TRUE(pages.spoken.empty());
    EXPECT_EQ(armed, (std::vector<std::string>{"-transcription", "-generation", "-lamps"}));
}

class MediaPoll : public kelvane::plugins::kelvane::testing::HostFixture {};

TEST_F(MediaPoll, WithNoCallAnEmptyListArrivesOnTheGuiThread) {
    auto engine = makeHost();
    ASSERT_FALSE(engine->start().has_value());
    QObject context;
    // The poller is tied to a context object, and its answer must reach the caller on that
    // object's thread, which here is the main thread.
    const auto poll = kelvane::ui::makeMediaPoller(*engine, &context);
    std::optional<std::vector<kelvane::core::CallMedia>> delivered;
    QThread* on = nullptr;
    poll([&](std::vector<kelvane::core::CallMedia> media) {
        delivered = std::move(media);
        on = QThread::currentThread();
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The answer comes through the event loop, so events are processed in 20 ms slices for up to
    // 30 seconds.
    while (!delivered && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The engine is stopped before the assertions, so a failing assertion does not leave it
    // running.
    engine->stop();
    ASSERT_TRUE(delivered.has_value());
    EXPECT_TRUE(delivered->empty());
    EXPECT_EQ(on, QCoreApplication::instance()->thread());
}

}  // namespace
