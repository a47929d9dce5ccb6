/*
 * Exercises LinphoneBackend with a loop, a provider with no passwords, a temporary profile
 * exported through KELVANE_PROFILE, and a WatchProbe in place of the machine's device watch. The
 * tests cover starting and stopping: threads, ports, files, the stack's core and the watch. They
 * also cover the null sound device and the device list with its defaults. Device-change news is
 * checked for reaching the engine thread, and for reaching nothing once the backend is stopped or
 * destroyed. Other tests plan sound-device choices, map stack log levels, follow a real PulseAudio
 * server when one can run, and check the backend's own sounds on the null device.
 */
#include "kelvane/sip/backend/linphone_backend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <thread>

#include "backend/linphone_backend_core.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/version.h"
#include "log_capture.h"
#include "pulse_server.h"
#include "sip_probe.h"
#include "sounds/sound_rig.h"

namespace kelvane::sip {
namespace {

using core::DeviceRole;
using core::LogLevel;
using std::chrono::milliseconds;
using testing::answerToOptions;
using testing::LogCapture;
using testing::makeTempDir;
using testing::ssShows;
using testing::threadCount;

// Answers every account with no password.
struct LinphoneBackendNoPasswords : core::ICredentialProvider {
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
};

// Stands in for the machine's device watch: the test fires the change from a thread of its own.
class WatchProbe {
public:
    // Each watch made bumps made_ and stores its change callback under the lock. The returned
    // Handle counts itself in alive_ for as long as the backend keeps it.
    LinphoneBackend::WatchMaker maker() {
        return [this](std::function<void()> onChange) -> std::unique_ptr<DeviceWatch> {
            auto handle = std::make_unique<Handle>(*this);
            std::lock_guard<std::mutex> guard(lock_);
            onChange_ = std::move(onChange);
            ++made_;
            return handle;
        };
    }
    // Calls the change callback on another thread, as the real watch does; false without a watch.
    bool fire() {
        std::function<void()> onChange;
        {
            std::lock_guard<std::mutex> guard(lock_);
            onChange = onChange_;
        }
        if (!onChange) return false;
        // Joining means fire returns only after the callback did. This lets a test check right
        // away that the callback only posted its work.
        std::thread(onChange).join();
        return true;
    }
    int made() {
        std::lock_guard<std::mutex> guard(lock_);
        return made_;
    }
    int alive() {
        std::lock_guard<std::mutex> guard(lock_);
        return alive_;
    }

private:
    struct Handle : DeviceWatch {
        explicit Handle(WatchProbe& probe) : probe(probe) {
            std::lock_guard<std::mutex> guard(probe.lock_);
            ++probe.alive_;
        }
        // Dropping the watch also clears the stored callback, so a fire after stop returns false.
        ~Handle() override {
            std::lock_guard<std::mutex> guard(probe.lock_);
            --probe.alive_;
            probe.onChange_ = nullptr;
        }
        WatchProbe& probe;
    };

    std::mutex lock_;
    std::function<void()> onChange_;
    int made_ = 0;
    int alive_ = 0;
};

class LinphoneBackendTest : public ::testing::Test {
protected:
    // A fresh temporary profile per test. TearDown unsets the variable and removes the directory.
    void SetUp() override {
        profile_ = makeTempDir("kelvane-backend");
        ::setenv("KELVANE_PROFILE", profile_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KELVANE_PROFILE");
        std::filesystem::remove_all(profile_);
    }

    // Defaults to the null sound device, so no test touches the machine's audio unless it passes
    // false.
    LinphoneOptions options(bool nullDevice = true) {
        LinphoneOptions o;
        o.nullSoundDevice = nullDevice;
        return o;
    }
    // The reader returns a copy of the given MachineSound, empty by default, and watches come from
    // the probe.
    LinphoneBackend::MachineAccess machine(MachineSound sound = {}) {
        return {[sound] { return sound; }, watch_.maker()};
    }
    std::filesystem::path stackFiles() const { return profile_ / "cache" / "linphone"; }

    core::EventLoop loop_;
    LinphoneBackendNoPasswords credentials_;
    WatchProbe watch_;
    std::filesystem::path profile_;
};

TEST_F(LinphoneBackendTest, ConstructionAloneMakesNoThreadNoStackAndNoFiles) {
    // Comparing the process's thread count before and after shows construction alone started no
    // thread.
    const int before = threadCount();
    {
        LinphoneBackend backend(loop_, credentials_, options(), machine());
        EXPECT_EQ(threadCount(), before);
        EXPECT_FALSE(backend.running());
        EXPECT_EQ(backend.boundPort(), 0);
        EXPECT_TRUE(backend.devices().empty());  // nothing while stopped
        backend.stop();                          // before any start: harmless
        EXPECT_FALSE(backend.running());
    }
    EXPECT_EQ(threadCount(), before);
    EXPECT_EQ(watch_.made(), 0);
    EXPECT_FALSE(std::filesystem::exists(stackFiles()));
}

TEST_F(LinphoneBackendTest, StartsOnFreePortsAnswersStopsAndStartsAgain) {
    LinphoneBackend backend(loop_, credentials_, options(), machine());
    const auto first = backend.start();
    ASSERT_TRUE(first.started) << first.error;
    EXPECT_TRUE(backend.running());
    const auto port = backend.boundPort();
    ASSERT_NE(port, 0);
    EXPECT_EQ(backend.tcpPort(), port);  // TCP takes the port UDP got
    // Both UDP and TCP listening sockets exist on the bound port.
    EXPECT_TRUE(ssShows("-lun", port));
    EXPECT_TRUE(ssShows("-ltn", port));
    EXPECT_TRUE(backend.tlsAvailable());
    EXPECT_EQ(watch_.alive(), 1);

    // Iterated by the engine's loop, and speaking as this program.
    EXPECT_EQ(answerToOptions(loop_, port).substr(0, 14), "SIP/2.0 200 Ok");
    ASSERT_NE(BackendCoreAccess::core(backend), nullptr);
    const std::string agent = linphone_core_get_user_agent(BackendCoreAccess::core(backend));
    // rfind at position 0 is a prefix test: the agent starts with this program's user agent.
    EXPECT_EQ(agent.rfind(std::string(core::userAgent()), 0), 0u) << agent;

    const auto again = backend.start();  // harmless while running
    EXPECT_TRUE(again.started);
    EXPECT_EQ(backend.boundPort(), port);
    // The second start made no second watch.
    EXPECT_EQ(watch_.made(), 1);

    backend.stop();
    EXPECT_FALSE(backend.running());
    // Stop releases the core, both ports, the watch and the UDP socket.
    EXPECT_EQ(BackendCoreAccess::core(backend), nullptr);
    EXPECT_EQ(backend.boundPort(), 0);
    EXPECT_EQ(backend.tcpPort(), 0);
    EXPECT_EQ(watch_.alive(), 0);
    EXPECT_FALSE(ssShows("-lun", port));
    loop_.runFor(milliseconds(50));  // an iteration queued before stop finds nothing to do

    const auto restarted = backend.start();
    ASSERT_TRUE(restarted.started) << restarted.error;
    ASSERT_NE(backend.boundPort(), 0);
    EXPECT_TRUE(ssShows("-lun", backend.boundPort()));
    EXPECT_TRUE(ssShows("-ltn", backend.tcpPort()));
    EXPECT_EQ(answerToOptions(loop_, backend.boundPort()).substr(0, 14), "SIP/2.0 200 Ok");
    EXPECT_EQ(watch_.alive(), 1);
    backend.stop();
    // A second stop in a row is harmless.
    backend.stop();

    // Liblinphone's own directory is the cache's, private, and stays empty: no config, no databases.
    struct stat info {};
    // Masking with 0777 keeps the permission bits; 0700 means owner only.
    ASSERT_EQ(::stat(stackFiles().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(stackFiles()));
    EXPECT_FALSE(std::filesystem::exists(profile_ / "config"));
    EXPECT_FALSE(std::filesystem::exists(profile_ / "data"));
}

TEST_F(LinphoneBackendTest, StartsAndStopsFromTheOwnersThreadWhileTheLoopRuns) {
    // The loop runs on its own thread while this thread starts and stops the backend three times,
    // then destroys it while it runs.
    std::thread engine([this] { loop_.run(); });
    {
        LinphoneBackend backend(loop_, credentials_, options(), machine());
        for (int round = 0; round < 3; ++round) {
            const auto result = backend.start();
            ASSERT_TRUE(result.started) << result.error;
            std::this_thread::sleep_for(milliseconds(100));  // several iterations on the engine thread
            backend.stop();
        }
        ASSERT_TRUE(backend.start().started);
    }  // destroyed while running, with iterations queued
    // The loop is stopped only after the backend is gone.
    loop_.stop();
    engine.join();
}

TEST_F(LinphoneBackendTest, TheNullDeviceWhenAskedOrWhenTheMachineHasNoSound) {
    {
        LogCapture capture;
        // Counts calls to the machine reader, to show it is skipped when the null device is asked
        // for.
        int reads = 0;
        LinphoneBackend backend(loop_, credentials_, options(true),
                                {[&] {
                                     ++reads;
                                     return MachineSound{};
                                 },
                                 watch_.maker()});
        ASSERT_TRUE(backend.start().started);
        EXPECT_TRUE(backend.nullSoundDevice());
        EXPECT_EQ(reads, 0);  // asked for: the machine is not even looked at
        EXPECT_TRUE(capture.has("sip", LogLevel::info, "audio: null device (no hardware in use)"));
    }
    {
        // No sound server and no card, read from the machine as it is here.
        LogCapture capture;
        testing::NoSoundServer noServer;
        // An empty temporary directory stands in for the card list, together with the absence of a
        // sound server.
        const auto noCards = makeTempDir("kelvane-asound");
        LinphoneBackend backend(loop_, credentials_, options(false),
                                {[&] {
                                     return readMachineSound({noCards, milliseconds(500), true});
                                 },
                                 watch_.maker()});
        ASSERT_TRUE(backend.start().started);
        EXPECT_TRUE(backend.nullSoundDevice());
        EXPECT_TRUE(backend.devices().empty());
        // With the null device there is no system default to name.
        EXPECT_EQ(backend.systemDefaultDevice(DeviceRole::playback), "");
        EXPECT_TRUE(
            capture.has("sip", LogLevel::warning,
                        "audio: this machine has no sound device; the null device is in use and calls "
                        "will be silent"));
        std::filesystem::remove_all(noCards);
    }
}

// The backend offers the reader's devices unchanged, takes the defaults from it, and logs which
// capture and playback devices it uses.
TEST_F(LinphoneBackendTest, OffersTheMachinesDevicesWithTheirDescriptionsAndDefaults) {
    MachineSound sound;
    sound.server = "pulseaudio";
    sound.devices = {{"PulseAudio", "alsa_input.usb-headset", 1, 0, "USB Headset Microphone", ""},
                     {"PulseAudio", "alsa_output.pci-analog", 0, 2, "", "Built-in Speakers"},
                     {"PulseAudio", "alsa_output.usb-headset", 0, 2, "", "USB Headset"}};
    sound.defaultCapture = "alsa_input.usb-headset";
    sound.defaultPlayback = "alsa_output.usb-headset";
    LogCapture capture;
    LinphoneBackend backend(loop_, credentials_, options(false), machine(sound));
    ASSERT_TRUE(backend.start().started);
    EXPECT_FALSE(backend.nullSoundDevice());
    EXPECT_EQ(backend.devices(), sound.devices);
    EXPECT_EQ(backend.systemDefaultDevice(DeviceRole::capture), "alsa_input.usb-headset");
    EXPECT_EQ(backend.systemDefaultDevice(DeviceRole::playback), "alsa_output.usb-headset");
    EXPECT_TRUE(capture.has("sip", LogLevel::info,
                            "audio: capture 'alsa_input.usb-headset' (PulseAudio), playback "
                            "'alsa_output.usb-headset' (PulseAudio)"));
    backend.stop();
    // Once stopped, the device list is empty again.
    EXPECT_TRUE(backend.devices().empty());
}

TEST_F(LinphoneBackendTest, ADeviceChangeReachesTheCallbackOnTheEngineThread) {
    LinphoneBackend backend(loop_, credentials_, options(), machine());
    int changes = 0;
    std::thread::id ranOn;
    // Records the thread the callback ran on.
    backend.setDevicesChangedCallback([&] {
        ++changes;
        ranOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(backend.start().started);
    ASSERT_TRUE(watch_.fire());
    EXPECT_EQ(changes, 0);  // posted, not called on the watch's thread
    loop_.runFor(milliseconds(100));
    EXPECT_EQ(changes, 1);
    // The callback ran on the thread that turned the loop, here the test thread.
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // After stop the watch is gone, and a news already queued finds its callback cleared.
    ASSERT_TRUE(watch_.fire());
    // One change is queued before stop. Clearing the callback before the loop runs means that
    // queued change calls nothing, so the count stays 1.
    backend.stop();
    EXPECT_FALSE(watch_.fire());
    backend.setDevicesChangedCallback(nullptr);
    loop_.runFor(milliseconds(50));
    EXPECT_EQ(changes, 1);
}

// Two changes and an iteration are still queued when the backend is destroyed. Running the loop
// afterwards must call nothing of it.
TEST_F(LinphoneBackendTest, ClosuresQueuedForADestroyedBackendTouchNothing) {
    int changes = 0;
    {
        LinphoneBackend backend(loop_, credentials_, options(), machine());
        backend.setDevicesChangedCallback([&] { ++changes; });
        ASSERT_TRUE(backend.start().started);
        ASSERT_TRUE(watch_.fire());
        ASSERT_TRUE(watch_.fire());
    }  // two closures still queued, and the stack's next iteration
    loop_.runFor(milliseconds(100));
    loop_.runPending();
    EXPECT_EQ(changes, 0);
}

// The callback sleeps 200 ms on the engine thread. reset() while it is inside must wait, so left
// is already true afterwards.
TEST_F(LinphoneBackendTest, DestructionWaitsForItsClosureRunningOnTheEngineThread) {
    std::thread engine([this] { loop_.run(); });
    std::mutex lock;
    std::condition_variable wake;
    bool inside = false;
    std::atomic<bool> left{false};
    auto backend = std::make_unique<LinphoneBackend>(loop_, credentials_, options(), machine());
    backend->setDevicesChangedCallback([&] {
        {
            std::lock_guard<std::mutex> guard(lock);
            inside = true;
        }
        wake.notify_all();
        std::this_thread::sleep_for(milliseconds(200));
        left = true;
    });
    ASSERT_TRUE(backend->start().started);
    ASSERT_TRUE(watch_.fire());
    {
        std::unique_lock<std::mutex> guard(lock);
        // Up to 10 seconds for the callback to begin on the engine thread.
        ASSERT_TRUE(wake.wait_for(guard, std::chrono::seconds(10), [&] { return inside; }));
    }
    backend.reset();
    EXPECT_TRUE(left);
    loop_.stop();
    engine.join();
}

TEST_F(LinphoneBackendTest, SoundDeviceChoicesAreOnlyPlannedWhenStoppedOrOnTheNullDevice) {
    // Counts registration outcomes. Choosing devices must produce none.
    struct Outcomes : core::ISipBackend::Observer {
        void onRegistrationOutcome(const std::string&, const core::RegistrationOutcome&) override { ++count; }
        int count = 0;
    } outcomes;
    LogCapture capture;
    MachineSound sound;
    sound.devices = {{"PulseAudio", "alsa_output.usb-headset", 0, 2, "", "USB Headset"}};
    LinphoneBackend backend(loop_, credentials_, options(), machine(sound));
    backend.setObserver(&outcomes);
    std::vector<bool> wanted;
    backend.setSoundDeviceWantedCallback([&](bool want) { wanted.push_back(want); });
    core::AudioSettings settings;
    settings.speakers = {"PulseAudio", "alsa_output.usb-headset"};

    // Stopped, there is no device to choose from.
    auto applied = backend.applyAudio(settings);
    // Before start there is no device list, so the wanted speakers are missing, and unset sides
    // stay on the system default.
    EXPECT_EQ(applied.speakers.use, core::DeviceUse::missing);
    EXPECT_EQ(applied.microphone.use, core::DeviceUse::systemDefault);

    ASSERT_TRUE(backend.start().started);
    // After start the choice is planned against the reader's list, though the null device keeps it
    // from being used.
    applied = backend.applyAudio(settings);
    loop_.runFor(milliseconds(100));
    EXPECT_EQ(outcomes.count, 0);
    EXPECT_EQ(applied.speakers.use, core::DeviceUse::chosen);
    EXPECT_EQ(applied.speakers.device, settings.speakers);
    // The index is the device's position in sound.devices.
    EXPECT_EQ(applied.speakers.index, std::optional<std::size_t>(0));
    EXPECT_EQ(applied.ringer.use, core::DeviceUse::systemDefault);
    // The ringer is unset, so it is not on its own device.
    EXPECT_FALSE(applied.ringerOnItsOwn);
    EXPECT_TRUE(capture.has("sip", LogLevel::info, "sound device choice ignored: the null device is in use"));
    // Each choice wants the sound device while it works.
    EXPECT_EQ(wanted, (std::vector<bool>{true, false, true, false}));
    backend.setObserver(nullptr);
}

// Level 3 lets the stack's lines through. Each must arrive as error, warning or info.
TEST_F(LinphoneBackendTest, StackLogLinesReachTheLoggerAtMappedLevels) {
    LogCapture capture;
    auto o = options();
    o.logLevel = 3;
    {
        LinphoneBackend backend(loop_, credentials_, o, machine());
        ASSERT_TRUE(backend.start().started);
        backend.stop();
    }
    const auto lines = capture.from("linphone");
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_TRUE(line.level == LogLevel::error || line.level == LogLevel::warning ||
                    line.level == LogLevel::info)
            << line.message;
    }

    // At level 1 only the stack's errors come through.
    LogCapture quiet;
    o.logLevel = 1;
    {
        LinphoneBackend backend(loop_, credentials_, o, machine());
        ASSERT_TRUE(backend.start().started);
    }
    for (const auto& line : quiet.from("linphone")) EXPECT_EQ(line.level, LogLevel::error) << line.message;
    // After the stack went, nothing of it reaches the logger any more.
    const auto count = quiet.lines().size();
    // The count was taken after the backend was destroyed. Turning the loop must add no line.
    loop_.runFor(milliseconds(50));
    EXPECT_EQ(quiet.lines().size(), count);
}

// The real machine access against a private sound server: its devices, its defaults and its news.
TEST_F(LinphoneBackendTest, FollowsARealSoundServer) {
    testing::PulseServer server;
    if (!server.available()) GTEST_SKIP() << "no PulseAudio daemon can run here";
    // Without a machine argument the backend reads the real machine, here pointed at the private
    // server.
    LinphoneBackend backend(loop_, credentials_, options(false));
    int changes = 0;
    backend.setDevicesChangedCallback([&] { ++changes; });
    ASSERT_TRUE(backend.start().started);
    EXPECT_FALSE(backend.nullSoundDevice());
    std::this_thread::sleep_for(milliseconds(300));  // let the watch subscribe

    // A new null sink made the default must reach the change callback. The loop turns for up to 10
    // seconds waiting for it.
    ASSERT_TRUE(
        server.pactl("load-module module-null-sink sink_name=kelvane_headset "
                     "sink_properties=device.description=Kelvane-Headset"));
    ASSERT_TRUE(server.pactl("set-default-sink kelvane_headset"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (changes == 0 && std::chrono::steady_clock::now() < deadline) loop_.runFor(milliseconds(50));
    EXPECT_GE(changes, 1);

    const auto devices = backend.devices();
    // Finds the new sink by name among the offered devices.
    const auto headset = std::find_if(devices.begin(), devices.end(), [](const core::AudioDeviceInfo& d) {
        return d.name == "kelvane_headset";
    });
    ASSERT_NE(headset, devices.end());
    EXPECT_EQ(headset->driver, "PulseAudio");
    EXPECT_TRUE(headset->canPlay());
    EXPECT_EQ(headset->playbackDescription, "Kelvane-Headset");
    EXPECT_EQ(backend.systemDefaultDevice(DeviceRole::playback), "kelvane_headset");
    backend.stop();
}

}  // namespace
}  // namespace kelvane::sip

namespace kelvane::sip {
namespace {

// Counts pulls, gives no samples and never finishes.
class SilentSource final : public core::IPlaybackSource {
public:
    std::uint32_t sampleRate() const override { return 16000; }
    std::uint64_t pull(std::span<std::int16_t>) override {
        pulls.fetch_add(1);
        return 0;
    }
    bool finished() const override { return false; }
    std::atomic<int> pulls{0};
};

TEST_F(LinphoneBackendTest, ItsOwnSoundsStaySilentOnTheNullDeviceAndEndWithTheStack) {
    LinphoneBackend backend(loop_, credentials_, options(true), machine());
    EXPECT_EQ(backend.playbackRate(), 16000u);  // before the start too
    int wanted = 0;
    backend.setSoundDeviceWantedCallback([&](bool) { ++wanted; });
    ASSERT_TRUE(backend.start().started);
    LogCapture capture;
    // A sine WAV file written into a fresh temporary directory.
    const auto tone = test::writeSine(makeTempDir("kelvane-tone") / "tone.wav", 1000, 1600);
    int ended = 0;
    backend.setToneEndedCallback([&] { ++ended; });
    backend.startTone(tone.string(), false, core::ToneOutput::speakers, core::ToneLevel::speakers);
    SilentSource source;
    backend.playFrom(&source);
    // On the null device the source is never pulled, the tone never ends, the sound device is
    // never wanted and no tone is logged as playing.
    for (int i = 0; i < 10; ++i) loop_.runFor(milliseconds(20));
    EXPECT_EQ(source.pulls.load(), 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(wanted, 0);
    EXPECT_FALSE(capture.has("sip", LogLevel::info, "playing tone"));

    // A notice waiting for a call that is not there ends with the stack, reporting nothing.
    std::vector<core::NoticeProgress> progress;
    // The call id matches no call, so the notice only waits. Stopping must end it without a
    // progress report.
    backend.announceTo("rec", {"no-such-call"}, {tone.string()}, false,
                       [&](core::NoticeProgress p) { progress.push_back(p); });
    EXPECT_TRUE(capture.has("sip", LogLevel::info, "the recording notice has nowhere to play yet"));
    backend.stop();
    for (int i = 0; i < 40; ++i) loop_.runFor(milliseconds(20));
    EXPECT_TRUE(progress.empty());
    std::filesystem::remove_all(tone.parent_path());
}

}  // namespace
}  // namespace kelvane::sip
