/*
 * Tests a started EngineHost with real neighbours around it. It covers the engine thread and the
 * work posted to it, and the upkeep that gives rows to recordings found on disk. It also covers
 * registering with a SIP switch peer, placing and hanging up a call, writing a recording asked for
 * during a call, and playing a tone and a recording through a PulseAudio daemon with null devices.
 * Listeners store what they hear under a mutex, waitFor polls until the expected state arrives,
 * and the sqlite3, mpg123 and soxi tools check what the host wrote.
 */
#include <atomic>
#include <mutex>
#include <thread>

#include "host/host_fixture.h"
#include "kelvane/core/lines/sip_trace.h"
#include "media_samples.h"

namespace kelvane::plugins::kelvane::testing {
namespace {

using testkit::waitFor;

class EngineHostPeer : public HostFixture {
protected:
    // How many rows the recordings table holds, read back with the sqlite3 tool.
    std::string recordingRows() const {
        // stderr is discarded, so a missing table gives output other than a count and the waits
        // simply go on.
        return commandOutput("sqlite3 '" + (data_ / "kelvane.db").string() +
                             "' 'SELECT count(*) FROM recordings;' 2>/dev/null");
    }
};

TEST_F(EngineHostPeer, RunsPostedWorkOnItsThreadInOrderAcrossStopAndStart) {
    auto host = makeHost();
    host->stop();  // before any start: harmless
    EXPECT_FALSE(host->engineThread.joinable());

    std::mutex lock;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    // note(n) makes a task that records n and the thread it ran on. n is captured by value because
    // the task runs after note returns.
    auto note = [&](int n) {
        return [&, n] {
            std::lock_guard guard(lock);
            order.push_back(n);
            threads.push_back(std::this_thread::get_id());
        };
    };
    auto count = [&] {
        std::lock_guard guard(lock);
        return order.size();
    };
    host->post(note(1));  // waits for the start
    ASSERT_EQ(host->start(), std::nullopt);
    ASSERT_TRUE(host->engineThread.joinable());
    const auto first = host->engineThread.get_id();
    host->post(note(2));
    host->post(note(3));
    ASSERT_TRUE(waitFor([&] { return count() == 3; }));
    host->stop();
    EXPECT_FALSE(host->engineThread.joinable());

    // Posted while stopped: it must wait and then run first after the next start, not be dropped.
    host->post(note(4));
    // Gives a task that wrongly ran while stopped time to show up before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(count(), 3u) << "nothing runs while stopped";
    ASSERT_EQ(host->start(), std::nullopt);
    const auto second = host->engineThread.get_id();
    host->post(note(5));
    ASSERT_TRUE(waitFor([&] { return count() == 5; }));
    host->stop();

    // Tasks 1 to 3 ran on the first engine thread, and 4 and 5 on the thread the second start
    // made.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NE(first, std::this_thread::get_id());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(threads[i], first);
    for (int i = 3; i < 5; ++i) EXPECT_EQ(threads[i], second);
}

TEST_F(EngineHostPeer, TheUpkeepGivesARowToRecordingsLeftInTheFolderAtEveryStart) {
    prepareDatabase(data_);
    const auto day = data_ / "recordings" / "2026" / "03" / "04";
    std::filesystem::create_directories(day);
    media::testing::writeMp3(day / "first.mp3", 16000, 2, 8000);
    auto host = makeHost();
    ASSERT_EQ(host->start(), std::nullopt);
    EXPECT_TRUE(waitFor([&] { return recordingRows() == "1"; })) << recordingRows();
    host->stop();

    // Added while the host is stopped; the upkeep of the next start must find it too, making two
    // rows.
    media::testing::writeMp3(day / "second.mp3", 16000, 2, 8000);
    ASSERT_EQ(host->start(), std::nullopt);
    EXPECT_TRUE(waitFor([&] { return recordingRows() == "2"; })) << recordingRows();
}

// Keeps what the listeners were told, from the engine thread.
struct Heard {
    std::mutex lock;
    std::vector<core::CallInfo> calls;
    std::vector<std::thread::id> threads;
    // Empty until pollMedia reports, so has_value tells the test that the report has arrived.
    std::optional<std::vector<core::CallMedia>> media;

    bool callIs(core::CallState state) {
        std::lock_guard guard(lock);
        for (const auto& call : calls)
            if (call.state == state) return true;
        return false;
    }
};

// True when an incoming 200 response's summary contains the given text, e.g. "(REGISTER)" once a
// registration succeeds.
bool answered(const core::SipTrace& trace, const std::string& summary) {
    for (const auto& message : trace.messages())
        if (message.direction == core::SipDirection::in && message.summary.starts_with("200") &&
            message.summary.find(summary) != std::string::npos)
            return true;
    return false;
}

TEST_F(EngineHostPeer, ARegisteredLineCallsThePeerAndStopHangsTheCallUp) {
    testkit::SippSwitch peer(folder_.path(), "switch.xml");
    ASSERT_TRUE(peer.started());
    core::SipTrace trace(2000, 16 * 1024 * 1024);  // outlives the host
    auto host = makeHost(core::LogLevel::trace);
    host->setTraceSink(&trace);
    Heard heard;
    host->setCallListener([&](const core::CallInfo& call) {
        std::lock_guard guard(heard.lock);
        heard.calls.push_back(call);
        heard.threads.push_back(std::this_thread::get_id());
    });
    const core::AccountConfig line = aliceAt(peer.port());
    // Stored before start so the registration can find it. The last check makes sure it never
    // reaches the log.
    ASSERT_EQ(host->rememberPassword(line, "secret1"), secrets::SecretStatus::ok);

    ASSERT_EQ(host->start(), std::nullopt);
    EXPECT_TRUE(host->backend->nullSoundDevice());
    // Engine calls are posted so they run on the engine thread.
    host->post([&] {
        host->engine->addAccount(line);
        host->engine->startRegistration(line.id);
    });
    ASSERT_TRUE(waitFor([&] { return answered(trace, "(REGISTER)"); }, std::chrono::seconds(15)));

    host->post([&] { host->callController->place(line.id, peer.target("bob"), "bob"); });
    ASSERT_TRUE(waitFor([&] { return heard.callIs(core::CallState::active); }, std::chrono::seconds(15)));
    // Lets more than a second of connection pass, so connectedSeconds must be at least 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    host->pollMedia([&](std::vector<core::CallMedia> media) {
        std::lock_guard guard(heard.lock);
        heard.media = std::move(media);
    });
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard guard(heard.lock);
        return heard.media.has_value();
    }));
    {
        std::lock_guard guard(heard.lock);
        ASSERT_EQ(heard.media->size(), 1u);
        const core::CallMedia& media = heard.media->front();
        EXPECT_EQ(media.callId, heard.calls.front().id);
        EXPECT_EQ(media.number, "bob.builder");  // the peer asserts who answered
        EXPECT_EQ(media.name, "Bob Builder");
        EXPECT_EQ(media.state, core::CallState::active);
        EXPECT_EQ(media.direction, core::CallDirection::outgoing);
        EXPECT_GE(media.connectedSeconds, 1);
        const auto engineThread = host->engineThread.get_id();
        // Every call event was reported on the engine thread, never on the test thread.
        for (const auto& id : heard.threads) EXPECT_EQ(id, engineThread);
    }

    // Stopping with a call up must send exactly one BYE, have it answered, and report the call
    // ended.
    host->stop();
    std::size_t byes = 0;
    for (const auto& message : trace.messages())
        if (message.direction == core::SipDirection::out && message.summary.starts_with("BYE")) ++byes;
    EXPECT_EQ(byes, 1u);
    EXPECT_TRUE(answered(trace, "(BYE)")) << "the peer received the BYE and answered it";
    EXPECT_TRUE(heard.callIs(core::CallState::ended));
    EXPECT_EQ(log().find("secret1"), std::string::npos);
}

TEST_F(EngineHostPeer, ARecordingAskedForDuringACallIsWrittenWhenRecordingIsDisarmed) {
    prepareDatabase(data_);
    testkit::SippSwitch peer(folder_.path(), "switch.xml");
    ASSERT_TRUE(peer.started());
    core::SipTrace trace(2000, 16 * 1024 * 1024);
    auto host = makeHost();
    host->setTraceSink(&trace);
    Heard heard;
    host->setCallListener([&](const core::CallInfo& call) {
        std::lock_guard guard(heard.lock);
        heard.calls.push_back(call);
    });
    std::mutex lock;
    std::vector<core::Recording> written;
    host->setRecordingWrittenListener([&](const core::Recording& recording) {
        std::lock_guard guard(lock);
        written.push_back(recording);
    });
    const core::AccountConfig line = aliceAt(peer.port());
    ASSERT_EQ(host->rememberPassword(line, "secret1"), secrets::SecretStatus::ok);
    ASSERT_EQ(host->start(), std::nullopt);
    host->post([&] {
        // Set on the engine thread before the line registers, so it is in force for the call
        // placed next.
        core::RecordingController::ConsentPlan silent;
        silent.posture = core::ConsentPosture::silent;
        host->recording().setConsent(silent);
        host->engine->addAccount(line);
        host->engine->startRegistration(line.id);
    });
    ASSERT_TRUE(waitFor([&] { return answered(trace, "(REGISTER)"); }, std::chrono::seconds(15)));
    std::string callId;
    host->post([&] { host->callController->place(line.id, peer.target("bob"), "bob"); });
    ASSERT_TRUE(waitFor([&] { return heard.callIs(core::CallState::active); }, std::chrono::seconds(15)));
    {
        std::lock_guard guard(heard.lock);
        callId = heard.calls.back().id;
    }
    // A second and a half from when the engine thread started it, which a loaded machine may do late.
    std::atomic<bool> started{false};
    host->post([&] {
        host->startRecording(callId);
        // Read on the engine thread right after startRecording, and handed to the test thread
        // through the atomic.
        started = host->recording().recording(callId);
    });
    ASSERT_TRUE(waitFor([&] { return started.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // Arming twice and then disarming must produce exactly one written recording, holding the call
    // so far.
    host->armRecording(true);
    host->armRecording(true);  // the same again changes nothing
    host->armRecording(false);
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard guard(lock);
        return !written.empty();
    }));
    host->stop();

    std::lock_guard guard(lock);
    ASSERT_EQ(written.size(), 1u);
    // file_path is relative to data_/recordings.
    const auto file = data_ / "recordings" / written[0].file_path;
    const auto wav = folder_ / "read-back.wav";
    // Decodes the file and measures it: two channels and more than a second of audio, since about
    // 1.5 s were recorded.
    commandOutput("mpg123 -q -w " + media::testing::quoted(wav) + " " + media::testing::quoted(file));
    EXPECT_EQ(commandOutput("soxi -c " + media::testing::quoted(wav)), "2");
    EXPECT_GT(std::stod(commandOutput("soxi -D " + media::testing::quoted(wav))), 1.0);
    EXPECT_EQ(recordingRows(), "1");
}

TEST_F(EngineHostPeer, OnASoundServerAToneEndsOnceAndARecordingPlaysToItsEnd) {
    // A null sink and a null source give the host sound devices to open without any sound
    // hardware.
    testkit::PulseDaemon daemon({"module-null-sink sink_name=kelvane_speakers",
                                 "module-null-source source_name=kelvane_mic"});
    ASSERT_TRUE(daemon.available());
    const auto tone = folder_ / "tone.wav";
    testkit::writeTone(tone, 440, 0.3);
    const auto recording = folder_ / "played.mp3";
    media::testing::writeMp3(recording, 16000, 2, 8000);
    // false asks for the sound server instead of the null device, which the check after start
    // confirms.
    auto host = std::make_unique<EngineHost>(false, core::LogLevel::debug, config_, data_, "en", core::ConfigDocument{});
    std::atomic<int> ended{0};
    host->setToneEndedCallback([&] { ++ended; });
    std::mutex lock;
    std::vector<EngineHost::Playback> reports;
    host->setPlaybackListener([&](const EngineHost::Playback& report) {
        std::lock_guard guard(lock);
        reports.push_back(report);
    });
    ASSERT_EQ(host->start(), std::nullopt);
    EXPECT_FALSE(host->backend->nullSoundDevice());

    host->post([&] { host->startTone(tone.string(), false, core::ToneOutput::speakers, core::ToneLevel::speakers); });
    ASSERT_TRUE(waitFor([&] { return ended.load() == 1; }));
    // Waits well past the 0.3 s tone so a second end report would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(ended.load(), 1);

    // Reports for key rec-1 arrive until one says finished.
    host->playRecording(recording, true, "rec-1");
    ASSERT_TRUE(waitFor([&] {
        std::lock_guard guard(lock);
        return !reports.empty() && reports.back().finished;
    }));
    host->stop();
    std::lock_guard guard(lock);
    EXPECT_TRUE(reports.front().playing);
    const EngineHost::Playback& last = reports.back();
    EXPECT_FALSE(last.playing);
    EXPECT_EQ(last.key, "rec-1");
    // 8000 frames at 16000 Hz last 500 ms.
    EXPECT_EQ(last.durationMs, 500u);
    EXPECT_NE(log().find("opened for playback: played.mp3, 500 ms, for rec-1, playing"), std::string::npos) << log();
}

}  // namespace
}  // namespace kelvane::plugins::kelvane::testing
