// The recording plugin as built, opened by the container's loader beside stand-ins for the telephone and
// media-storage plugins that offer a real engine host (null sound device) and a real recordings store. The
// host is never started: the test thread runs its loop, standing in for the engine thread.
#include "kelvane/plugins/recording/recording_plugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "host/host_fixture.h"
#include "kelvane/container/host.h"
#include "kelvane/container/loader.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/tree_paths.h"

namespace kelvane::plugins::recording {
namespace {

// Offers what it is given under one name, or nothing.
template <typename T>
class StandIn final : public container::IPlugin {
public:
    StandIn(std::string name, T* service) : name_(std::move(name)), service_(service) {}
    bool initialize(container::PluginContext& context, std::string&) override {
        return !service_ || context.offer<T>(name_, {1, 0, 0}, service_);
    }

private:
    std::string name_;
    // Null when the test wants the service absent; otherwise it must outlive the container that
    // was given it.
    T* service_;
};

container::Manifest standInManifest(std::string id) {
    container::Manifest manifest;
    manifest.id = std::move(id);
    manifest.name = manifest.id;
    return manifest;
}

// An empty consent gives the account no posture of its own, so the policy's default posture
// applies to it, as the consent tests below check.
core::AccountConfig account(std::string id, std::string consent = {}) {
    core::AccountConfig config;
    config.id = std::move(id);
    config.consent = std::move(consent);
    return config;
}

class RecordingPluginOverHost : public kelvane::testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        engine = makeHost();
        ASSERT_EQ(store.open(folder_ / "recordings.db"), core::StoreStatus::ok);
    }
    void TearDown() override {
        // The loaded plugin goes first, then the engine it was handed, then the fixture's folder.
        loader.unload();
        engine.reset();
        HostFixture::TearDown();
    }

    // Adds the stand-ins asked for, opens the plugin and starts the container.
    void start(bool withEngine, bool withRecordings, const std::function<void()>& beforeStart = {}) {
        // Id "kelvane" and id "mediastorage" below are the two requirements the manifest test
        // lists.
        ASSERT_EQ(host.add(standInManifest("kelvane"), &telephone(withEngine)), container::AddProblem::none);
        ASSERT_EQ(host.add(standInManifest("mediastorage"), &media(withRecordings)), container::AddProblem::none);
        // An empty text means the library was found and opened.
        ASSERT_EQ(loader.open("recording", host), "");
        // The hook runs after the plugin is added but before anything starts, so services offered
        // in it are already there when the plugin initializes.
        if (beforeStart) beforeStart();
        host.start();
    }
    StandIn<kelvane::EngineHost>& telephone(bool withEngine) {
        telephone_ = std::make_unique<StandIn<kelvane::EngineHost>>("kelvane.engine", withEngine ? engine.get() : nullptr);
        return *telephone_;
    }
    StandIn<core::IRecordingStore>& media(bool withRecordings) {
        media_ = std::make_unique<StandIn<core::IRecordingStore>>("mediastorage.recordings",
                                                                   withRecordings ? &store : nullptr);
        return *media_;
    }
    // Not checked for null: valid only once start has opened the plugin into the container.
    const container::Entry& entry() { return *host.registry().find("recording"); }
    template <typename T>
    T* service(std::string_view name) {
        return host.services().find<T>(name, {});
    }
    // Runs what waits for the engine thread, here on the test thread.
    bool armed() {
        // The host is never started, so work posted to its loop runs only here; the result is read
        // after that work has run.
        engine->loop.runPending();
        return engine->recordingArmed();
    }

    // Declared first, so among the members it would go last; TearDown resets it earlier, after the
    // plugin is unloaded.
    std::unique_ptr<kelvane::EngineHost> engine;
    storage::SqliteStore store;
    std::unique_ptr<StandIn<kelvane::EngineHost>> telephone_;
    std::unique_ptr<StandIn<core::IRecordingStore>> media_;
    container::Host host{nullptr};
    container::Loader loader{nullptr, KELVANE_TEST_PLUGINS};
};

TEST(RecordingManifest, DescribesRecordingAtTheProgramVersion) {
    const container::Manifest manifest = recordingManifest();
    EXPECT_EQ(manifest.id, "recording");
    EXPECT_EQ(manifest.version, (container::Version{1, 1, 7}));
    EXPECT_EQ(manifest.name, "Recording");
    EXPECT_EQ(manifest.summary, "Recording calls, and telling the other party about it");
    ASSERT_EQ(manifest.requires_.size(), 2u);
    EXPECT_EQ(manifest.requires_[0], (container::Dependency{"kelvane", {}}));
    EXPECT_EQ(manifest.requires_[1], (container::Dependency{"mediastorage", {}}));
    EXPECT_TRUE(manifest.suggests.empty());
    EXPECT_FALSE(manifest.required);
    EXPECT_TRUE(manifest.ui);
    // A text that is not a version gives the default version.
    EXPECT_EQ(recordingManifest("x").version, container::Version{});
}

TEST_F(RecordingPluginOverHost, TheLoadedLibraryCarriesTheManifest) {
    start(true, true);
    // The manifest the container read from the loaded library equals the one built here.
    EXPECT_EQ(entry().manifest, recordingManifest());
}

TEST_F(RecordingPluginOverHost, WithoutTheRecordingsLibraryRefuses) {
    start(true, false);
    EXPECT_EQ(entry().state, container::LoadState::failed);
    EXPECT_EQ(entry().why, "the recordings library is not there");
    // Even with the engine offered, nothing was armed before the refusal.
    EXPECT_FALSE(armed());
}

TEST_F(RecordingPluginOverHost, WithoutAnEngineHostStartsOfferingAndArmingNothing) {
    start(false, true);
    // Without an engine the plugin still reaches ready; it offers neither service and arms
    // nothing.
    EXPECT_EQ(entry().state, container::LoadState::ready);
    EXPECT_EQ(service<core::RecordingController>("recording.controller"), nullptr);
    EXPECT_EQ(service<IConsentPolicy>("recording.consent"), nullptr);
    EXPECT_FALSE(armed());
}

TEST_F(RecordingPluginOverHost, OffersTheHostsOwnControllerAndAConsentPolicyAndArms) {
    start(true, true);
    ASSERT_EQ(entry().state, container::LoadState::ready);
    // Pointer equality: the controller offered is the engine host's own object, not a copy or a
    // wrapper.
    EXPECT_EQ(service<core::RecordingController>("recording.controller"), &engine->recording());
    EXPECT_NE(service<IConsentPolicy>("recording.consent"), nullptr);
    EXPECT_TRUE(armed());
    // Leaving the container disarms again once the engine's pending work has run in armed().
    host.leave();
    EXPECT_FALSE(armed());
}

TEST_F(RecordingPluginOverHost, ARefusedOfferLeavesRecordingDisarmed) {
    // Each name is taken in turn, in a fresh container and loader, while the fixture's engine and
    // store are shared.
    for (const std::string taken : {"recording.controller", "recording.consent"}) {
        SCOPED_TRACE(taken);
        container::Host other{nullptr};
        container::Loader otherLoader{nullptr, KELVANE_TEST_PLUGINS};
        StandIn<kelvane::EngineHost> telephone("kelvane.engine", engine.get());
        StandIn<core::IRecordingStore> media("mediastorage.recordings", &store);
        ASSERT_EQ(other.add(standInManifest("kelvane"), &telephone), container::AddProblem::none);
        ASSERT_EQ(other.add(standInManifest("mediastorage"), &media), container::AddProblem::none);
        ASSERT_EQ(otherLoader.open("recording", other), "");
        // Taken before anyone starts, by another owner.
        core::RecordingController* controller = &engine->recording();
        // A second policy over the same controller, offered as the consent service by "elsewhere".
        ConsentPolicy otherPolicy(*controller);
        // Offered before start, so when the plugin initializes it finds its own name already
        // taken.
        if (taken == "recording.controller")
            ASSERT_TRUE(other.services().offer(taken, {1, 0, 0}, "elsewhere", controller));
        else
            ASSERT_TRUE(other.services().offer<IConsentPolicy>(taken, {1, 0, 0}, "elsewhere", &otherPolicy));
        other.start();
        const auto* refused = other.registry().find("recording");
        EXPECT_EQ(refused->state, container::LoadState::failed);
        EXPECT_EQ(refused->why, "something else already offers " + taken);
        // The fixture's engine is the one both containers were given, so a refused plugin must
        // leave it disarmed.
        EXPECT_FALSE(armed());
        other.leave();
        otherLoader.unload();
    }
}

TEST_F(RecordingPluginOverHost, TurnedOffAndOnWhileItsFirstWorkStillWaits) {
    // Accounts known before start, so the first policy has per-line work to post to the engine's
    // loop.
    engine->setKnownAccounts({account("line-1")});
    start(true, true);
    // Nothing has run on the engine thread yet: the first policy's accounts wait there.
    ASSERT_TRUE(host.deactivate("recording").refusal.empty());
    ASSERT_TRUE(host.activate("recording").refusal.empty());
    EXPECT_NE(service<IConsentPolicy>("recording.consent"), nullptr);
    EXPECT_TRUE(armed());  // runs the old policy's work as well as the new one's
}

// Twenty rounds of off and on from the test thread while a second thread runs the engine's loop
// the whole time.
TEST_F(RecordingPluginOverHost, TurnedOffAndOnAgainAndAgainWhileAnotherThreadRunsTheEngineWork) {
    engine->setKnownAccounts({account("line-1"), account("line-2")});
    start(true, true);
    std::atomic<bool> done{false};
    // Loops in one-millisecond slices until told to finish, then runs whatever is still queued, so
    // the last activation's work is done before the join.
    std::thread engineThread([&] {
        while (!done) engine->loop.runFor(std::chrono::milliseconds(1));
        engine->loop.runPending();
    });
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(host.deactivate("recording").refusal.empty());
        ASSERT_TRUE(host.activate("recording").refusal.empty());
    }
    done = true;
    engineThread.join();
    // Read without runPending: the engine thread has already drained the loop and been joined.
    EXPECT_TRUE(engine->recordingArmed());
}

// Writes down what the controller would be told, in order.
class Told final : public IConsentTarget {
public:
    // One list of call names in the order made, plus one list of arguments per kind of call.
    struct Heard {
        std::vector<std::string> calls;
        std::vector<core::RecordingController::ConsentPlan> plans;
        std::vector<bool> keepStems;
        std::vector<ConsentPolicy::PerLine> lines;
    };
    explicit Told(Heard& heard) : heard_(heard) {}
    // Each override appends its call's name, then keeps its argument.
    void setConsent(const core::RecordingController::ConsentPlan& plan) override {
        heard_.calls.push_back("consent");
        heard_.plans.push_back(plan);
    }
    void setKeepStems(bool keep) override {
        heard_.calls.push_back("keep-stems");
        heard_.keepStems.push_back(keep);
    }
    void setAccountPolicies(ConsentPolicy::PerLine lines) override {
        heard_.calls.push_back("accounts");
        heard_.lines.push_back(std::move(lines));
    }

private:
    // A reference: the Heard must outlive this object.
    Heard& heard_;
};

class ConsentPolicyTold : public ::testing::Test {
protected:
    Told::Heard heard;
    // Declared after heard, so heard exists when Told takes it and outlives the policy that owns
    // the Told.
    ConsentPolicy policy{std::make_unique<Told>(heard)};
};

TEST_F(ConsentPolicyTold, ApplyTellsThePlanThenKeepStemsThenTheLines) {
    policy.accountsChanged({account("line-1")});
    // Clears what the first accountsChanged told, so only apply's calls are checked.
    heard = {};
    core::RecordingSettings settings;
    settings.policy = core::RecordingPolicy::always;
    settings.consent = core::ConsentPosture::tone;
    settings.toneIntervalSeconds = 30;
    settings.keepNotices = true;
    settings.keepStems = false;
    // The three paths fill the plan's notice, tone and fallback notice in turn, as the expected
    // plan below shows.
    policy.apply(settings, "/n/notice.wav", "/n/tone.wav", "/shipped/notice.wav");
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"consent", "keep-stems", "accounts"}));
    const core::RecordingController::ConsentPlan plan{.posture = core::ConsentPosture::tone,
                                                      .notice = "/n/notice.wav",
                                                      .fallbackNotice = "/shipped/notice.wav",
                                                      .tone = "/n/tone.wav",
                                                      .toneInterval = std::chrono::seconds(30),
                                                      .keepNotices = true};
    EXPECT_EQ(heard.plans.at(0), plan);
    EXPECT_EQ(heard.keepStems.at(0), false);
    // The policy "always" and the same plan reach the known account line-1.
    EXPECT_EQ(heard.lines.at(0).at("line-1"),
              (core::RecordingController::AccountRecording{core::RecordingPolicy::always, plan}));
}

TEST_F(ConsentPolicyTold, MissingFilesNeverWeakenThePosture) {
    core::RecordingSettings settings;
    settings.consent = core::ConsentPosture::announce;
    // Empty paths for the notice, the tone and the fallback still leave the posture at announce.
    policy.apply(settings, "", "", "");
    EXPECT_EQ(heard.plans.at(0).posture, core::ConsentPosture::announce);
}

TEST_F(ConsentPolicyTold, TheseAccountsRecordsOnlyTheListedOne) {
    core::RecordingSettings settings;
    settings.policy = core::RecordingPolicy::theseAccounts;
    settings.accounts = {"line-2"};
    policy.apply(settings, "", "", "");
    // Accounts may arrive after the settings; the map is built from both, keyed by id.
    policy.accountsChanged({account("line-1"), account("line-2"), account("line-1", "tone")});
    const auto lines = policy.perLine();
    ASSERT_EQ(lines.size(), 2u);
    // With theseAccounts, the listed line-2 records always and every other account records never.
    EXPECT_EQ(lines.at("line-1").policy, core::RecordingPolicy::never);
    EXPECT_EQ(lines.at("line-2").policy, core::RecordingPolicy::always);
    // The first of a repeated id stands: no posture of its own, so the default.
    EXPECT_EQ(lines.at("line-1").consent.posture, core::ConsentPosture::announce);
}

TEST_F(ConsentPolicyTold, AnAccountsOwnConsentWinsOverTheDefault) {
    core::RecordingSettings settings;
    settings.policy = core::RecordingPolicy::ask;
    settings.consent = core::ConsentPosture::announce;
    policy.apply(settings, "", "", "");
    policy.accountsChanged({account("own", "tone"), account("default")});
    const auto lines = policy.perLine();
    EXPECT_EQ(lines.at("own").consent.posture, core::ConsentPosture::tone);
    EXPECT_EQ(lines.at("default").consent.posture, core::ConsentPosture::announce);
    // The account keeps the policy from the settings while its own consent replaces the default.
    EXPECT_EQ(lines.at("own").policy, core::RecordingPolicy::ask);
}

TEST_F(ConsentPolicyTold, AnEmptyAccountListGivesAnEmptyMap) {
    policy.accountsChanged({account("line-1")});
    policy.accountsChanged({});
    // Each accountsChanged tells the lines once, the empty list included.
    ASSERT_EQ(heard.lines.size(), 2u);
    EXPECT_TRUE(heard.lines.back().empty());
}

}  // namespace
}  // namespace kelvane::plugins::recording
