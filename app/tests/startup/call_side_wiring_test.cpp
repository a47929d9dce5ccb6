/*
 * Drives the call side and the recordings side of the program over the real assembly in a
 * temporary profile. SetUp first declares every collection in the database, then assembles the
 * built-in plugins, requires storage and builds the services and the view models, each from the
 * ones before it. The wiring objects link the telephone engine, which runs on its own thread, to
 * view models on the GUI thread. onEngine and drainTheGuiQueue let a test wait until the work
 * queued on each side has run. One test answers real calls from an outside caller process through
 * a local registrar; the other imports files and follows the bus events and signals that result.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kelvane/app/records/recording_arrivals.h"
#include "kelvane/app/startup/call_wiring.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/program_models.h"
#include "kelvane/app/startup/recording_wiring.h"
#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/startup/tone_wiring.h"
#include "kelvane/container/event_bus.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/media/wav_writer.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/sip_switch.h"
#include "startup/temporary_profile.h"

// The call side's wiring over the program's own parts, assembled for real in a temporary profile: the
// telephone on the null sound device, the storage plugin's thread, the services and the view models.
namespace {

using kelvane::core::CallInfo;
using kelvane::ui::CallViewModel;

class CallSideWiring : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(plugins_);
        // The tables the plugins of an installation declare; only the built-in ones run here.
        {
            // The store lives only inside this block, so it is closed before the assembly opens
            // the same database.
            kelvane::storage::SqliteStore store;
            ASSERT_EQ(store.open(kelvane::storage::databaseFileIn(kelvane::core::dataDirectory())),
                      kelvane::core::StoreStatus::ok);
            for (const auto& collection : kelvane::storage::allCollections())
                ASSERT_EQ(store.declareCollections(std::string(collection.owner), collection.version,
                                                   std::string(collection.ddl)),
                          kelvane::core::StoreStatus::ok);
        }
        assembly_ = std::make_unique<kelvane::ui::PluginAssembly>(kelvane::ui::PluginAssembly::Options{
            plugins_, profile_.folder() / "settings.json", true, std::nullopt});
        assembly_->assemble("en", {});
        storage_ = kelvane::ui::requireStorage(assembly_->host(), stderr);
        ASSERT_NE(storage_, nullptr);
        services_ = std::make_unique<kelvane::ui::MainServices>(kelvane::ui::MainServices::Parts{
            *storage_, assembly_->host().services(), assembly_->engine(), clock_});
        models_ = std::make_unique<kelvane::ui::ProgramModels>(
            kelvane::ui::ProgramModels::Parts{assembly_->engine(), *services_, QString()});
    }
    void TearDown() override { kelvane::core::Logger::instance().setSink(nullptr); }

    kelvane::plugins::kelvane::EngineHost& telephone() { return assembly_->engine(); }
    QObject& application() { return *QCoreApplication::instance(); }

    // Runs on the engine thread and waits for it.
    template <typename Work>
    void onEngine(Work work) {
        // Capturing work by reference relies on this call waiting until the posted job has run;
        // the ten-second limit turns a stuck engine thread into a failed test.
        auto done = std::make_shared<std::promise<void>>();
        auto ran = done->get_future();
        telephone().post([&work, done] {
            work();
            done->set_value();
        });
        ASSERT_EQ(ran.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }

    // Every hand-over queued to the GUI thread before this call has run when it returns.
    void drainTheGuiQueue() {
        bool reached = false;
        // Queued calls on the same object run in the order they were posted, so once this one runs
        // every earlier hand-over has run.
        QMetaObject::invokeMethod(&application(), [&reached] { reached = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return reached; }, 10000));
    }

    TemporaryProfile profile_;
    std::filesystem::path plugins_ = profile_.folder() / "plugins";
    kelvane::ui::StartClock clock_;
    std::unique_ptr<kelvane::ui::PluginAssembly> assembly_;
    kelvane::plugins::storage::IStorageAccess* storage_ = nullptr;
    std::unique_ptr<kelvane::ui::MainServices> services_;
    std::unique_ptr<kelvane::ui::ProgramModels> models_;
};

TEST_F(CallSideWiring, ACallAnsweredOnTheCardReachesTheWindowAndTheHistoryAndOnceUnwiredNothingDoes) {
    // A local registrar that the telephone registers its line with.
    kelvane::testkit::SippSwitch registrar(profile_.folder(), "switch.xml");
    ASSERT_TRUE(registrar.started());

    kelvane::ui::CallWiring wiring({telephone(), *services_, *models_, application()});
    kelvane::ui::ToneWiring tones({telephone(), models_->calls, application()});
    int historyReloads = 0;
    std::vector<bool> canTest;
    std::atomic<int> captureChecks{0};
    std::atomic<int> settingsTold{0};
    // The reload must run on the GUI thread, and it is the sign that an ended call has been handed
    // over.
    wiring.reloadHistory = [&] {
        EXPECT_EQ(QThread::currentThread(), application().thread());
        ++historyReloads;
    };
    wiring.canTest = [&](bool allowed) { canTest.push_back(allowed); };
    wiring.captureCheck = [&] { ++captureChecks; };
    wiring.settingsCallsChanged = [&](const std::vector<CallInfo>&) { ++settingsTold; };
    wiring.wire();
    tones.wire();

    // The person answers what rings on the card; the card follows the talking call with its sound.
    CallViewModel& card = models_->calls;
    bool answered = false;
    bool busyWhileTalking = false;
    QString soundWhileTalking;
    QString talkingCall;
    // The card is the connection's context, so the lambda runs on the card's thread. It answers
    // only the first incoming ring, and while a call is talking it records whether the telephone
    // is busy and which call the sound model follows.
    QObject::connect(&card, &CallViewModel::callChanged, &card, [&] {
        if (card.incoming() && card.state() == CallViewModel::State::RingingIn && !answered) {
            answered = true;
            card.answer();
        }
        if (card.talking()) {
            busyWhileTalking = wiring.telephoneBusy();
            soundWhileTalking = models_->sound.source();
            talkingCall = card.currentCallId();
        }
    });

    const kelvane::core::AccountConfig line = kelvane::testkit::aliceAt(registrar.port());
    // The password is stored before start; the account and its registration are then set up on the
    // engine thread through post.
    ASSERT_EQ(telephone().rememberPassword(line, "secret1"), kelvane::secrets::SecretStatus::ok);
    ASSERT_EQ(telephone().start(), std::nullopt);
    telephone().post([&] {
        telephone().engine->addAccount(line);
        telephone().engine->startRegistration(line.id);
    });
    std::atomic<bool> registered{false};
    // Each poll posts a fresh read of the registration state and returns the last one read, so
    // success shows up at most one poll late.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            telephone().post([&] {
                registered =
                    telephone().engine->registrationState(line.id) == kelvane::core::RegistrationState::registered;
            });
            return registered.load();
        },
        15000));
    std::atomic<std::uint16_t> port{0};
    telephone().post([&] { port = telephone().backend->boundPort(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return port.load() != 0; }, 5000));
    // Each call builds a new caller process aimed at the telephone's bound port, running the brief
    // caller scenario from a free local port.
    const auto caller = [&port] {
        return std::make_unique<kelvane::testkit::Peer>(std::vector<std::string>{
            "sipp", "127.0.0.1:" + std::to_string(port.load()), "-sf",
            kelvane::testkit::sippScenario("caller_brief.xml").string(), "-s", "alice", "-i", "127.0.0.1", "-p",
            std::to_string(kelvane::testkit::freePort()), "-m", "1", "-nostdin", "-nd", "-timeout", "30"});
    };

    auto first = caller();
    ASSERT_TRUE(first->started());
    ASSERT_TRUE(QTest::qWaitFor([&] { return historyReloads == 1; }, 20000));
    // The reload is the first hand-over of the ended call; the engine thread may still be queueing the rest.
    onEngine([] {});
    drainTheGuiQueue();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(busyWhileTalking);
    EXPECT_FALSE(talkingCall.isEmpty());
    EXPECT_EQ(soundWhileTalking, talkingCall);
    EXPECT_FALSE(wiring.telephoneBusy());
    EXPECT_TRUE(models_->sound.source().isEmpty());
    ASSERT_FALSE(canTest.empty());
    EXPECT_FALSE(canTest.front());  // a call rings: no test sound
    EXPECT_TRUE(canTest.back());
    // The capture check and the settings callback each run once per canTest change.
    EXPECT_EQ(static_cast<std::size_t>(captureChecks.load()), canTest.size());
    EXPECT_EQ(static_cast<std::size_t>(settingsTold.load()), canTest.size());

    // The finished call was handed to the queued call log before the reload was queued.
    auto read = std::make_shared<std::promise<std::vector<kelvane::core::CallRecord>>>();
    auto rows = read->get_future();
    // The call log is read on the storage thread through post, and the promise carries the rows
    // back to the test.
    storage_->post([read](kelvane::core::IContactStore&, kelvane::core::ICallLog& log) {
        std::vector<kelvane::core::CallRecord> found;
        log.calls(kelvane::core::CallLogQuery{}, found);
        read->set_value(std::move(found));
    });
    ASSERT_EQ(rows.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto history = rows.get();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].direction, kelvane::core::CallDirection::incoming);
    EXPECT_TRUE(history[0].answered);

    // Unwired, the telephone still takes the next call, but nothing of it reaches the window.
    wiring.unwire();
    // After unwire, the second call still reaches the engine, as the poll on callController shows,
    // but no reload, no canTest change and no card signal follows.
    const int changesBefore = static_cast<int>(canTest.size());
    QSignalSpy cardChanges(&card, &CallViewModel::callChanged);
    auto second = caller();
    ASSERT_TRUE(second->started());
    std::atomic<bool> ringing{false};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            telephone().post([&] { ringing = !telephone().callController->calls().empty(); });
            return ringing.load();
        },
        20000));
    onEngine([] {});
    drainTheGuiQueue();
    EXPECT_EQ(historyReloads, 1);
    EXPECT_EQ(static_cast<int>(canTest.size()), changesBefore);
    EXPECT_EQ(cardChanges.count(), 0);
    // Stops the telephone while the second call may still be up, before the fixture is torn down.
    telephone().stop();
}

// Two valid WAV files, each two seconds long (16000 samples at 8000 Hz, one channel), a text file
// named as WAV and an empty URL go in. Two are brought in and one is refused, so the empty URL is
// counted in neither.
TEST_F(CallSideWiring, ThreeFilesImportedAreAnnouncedTwiceAndCountedAfterTheLibraryWasAskedAgain) {
    const auto sounds = profile_.folder() / "to import";
    std::filesystem::create_directories(sounds);
    for (const char* name : {"first.wav", "second.wav"}) {
        std::vector<std::int16_t> samples(8000 * 2, 1000);
        std::ofstream out(sounds / name, std::ios::binary);
        ASSERT_TRUE(kelvane::media::writeWav(out, 8000, 1, samples));
    }
    std::ofstream(sounds / "notes.wav") << "this is no sound";

    std::mutex lock;
    std::vector<std::string> seen;
    const auto note = [&](const std::string& what) {
        std::lock_guard held(lock);
        seen.push_back(what);
    };
    auto& bus = assembly_->host().bus();
    // The inline executor runs the subscriber on the publishing thread, which must not be the GUI
    // thread.
    bus.subscribe<kelvane::ui::events::RecordingFinished>(
        kelvane::container::inlineExecutor(), [&](const kelvane::ui::events::RecordingFinished& event) {
            EXPECT_NE(QThread::currentThread(), application().thread());
            note(event.recordingId.empty() ? "finished without an id" : "finished");
        });
    std::vector<std::string> publishers;
    // watch sees the trace of every publication; both finished events come from the application
    // publisher.
    bus.watch([&](const kelvane::container::Trace& trace) {
        std::lock_guard held(lock);
        publishers.emplace_back(trace.publisher);
    });

    kelvane::ui::RecordingWiring wiring({telephone(), *storage_, bus, services_->pipeline(), models_->recordings,
                                         application(), profile_.folder() / "recordings"});
    wiring.reloadLibrary = [&] { note("first page"); };
    wiring.wire();
    QSignalSpy imported(&models_->recordings, &kelvane::ui::RecordingsViewModel::imported);
    QObject::connect(&models_->recordings, &kelvane::ui::RecordingsViewModel::imported, &application(),
                     [&](int brought, int refused) {
                         note("imported " + std::to_string(brought) + " " + std::to_string(refused));
                     });

    const auto url = [&](const char* name) {
        return QUrl::fromLocalFile(QString::fromStdString((sounds / name).string()));
    };
    models_->recordings.importFiles({url("first.wav"), url("notes.wav"), QUrl(), url("second.wav")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return imported.count() == 1; }, 20000));
    EXPECT_EQ(imported.at(0).at(0).toInt(), 2);
    EXPECT_EQ(imported.at(0).at(1).toInt(), 1);
    std::lock_guard held(lock);
    // The order: both finished events, then the library reload, then the imported signal, so the
    // library is asked again before the counts arrive.
    EXPECT_EQ(seen, (std::vector<std::string>{"finished", "finished", "first page", "imported 2 1"}));
    EXPECT_EQ(publishers, (std::vector<std::string>{"application", "application"}));
}

}  // namespace
