/*
 * Runs DirectoryWiring and DeedsWiring against a real storage host on a SQLite file and a real
 * engine host called the telephone. The tests check that wiring reads the contact book and the
 * call history, sweeps old calls, carries view model edits to the store and back, and notes deeds.
 * StoresAndTelephone starts both hosts and declares every storage collection. Tests call settle()
 * after every posted step, because work hops between the storage thread, the telephone thread and
 * the Qt event queue before it shows in a view model. InfoLines collects info-level log lines so a
 * test can read those of one source.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The engine host's header first: it names the engine's own storage namespace, which the storage plugin's
// namespace would hide.
#include "host/host_fixture.h"
#include "../library/library_support.h"
#include "kelvane/app/startup/deeds_wiring.h"
#include "kelvane/app/startup/directory_wiring.h"
#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/runtime/progress_store.h"

namespace {

using namespace std::chrono_literals;
using kelvane::core::CallDirection;
using kelvane::core::CallEndReason;
using kelvane::core::CallRecord;
using kelvane::core::Contact;
using kelvane::core::StoreStatus;
using std::chrono::system_clock;

// A fixed "now", 20000 days after the clock's epoch. Records are kept relative to it, and the
// wiring and history models read the same value, so a call's age in days is exact.
const system_clock::time_point kRecordsWiringNow = system_clock::time_point{} + std::chrono::hours(24 * 20'000);

// The CallViewModel is given the real steady clock, since no test depends on its timing.
std::chrono::steady_clock::time_point recordsWiringSteadyNow() { return std::chrono::steady_clock::now(); }

// The info lines, from any thread.
class InfoLines final : public kelvane::core::ILogSink {
public:
    void write(const kelvane::core::LogRecord& record) override {
        // Only info lines are kept. The lock is needed because write is called from the storage
        // and telephone threads while the test thread reads.
        if (record.level != kelvane::core::LogLevel::info) return;
        std::lock_guard lock(mutex_);
        lines_.push_back(std::string(record.source) + ": " + std::string(record.message));
    }
    // Picks lines by their "source: " prefix; for example, from("history") returns the lines
    // written as "history: ...".
    std::vector<std::string> from(const std::string& source) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_)
            if (l.starts_with(source + ": ")) out.push_back(l);
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The real storage host on a SQLite file in the profile, and a telephone on the null sound device.
class StoresAndTelephone : public kelvane::plugins::kelvane::testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        telephone = makeHost();
        kelvane::core::Logger::instance().setLevel(kelvane::core::LogLevel::debug);
        kelvane::core::Logger::instance().setSink(log);
        // Start must report no problem, or the remaining setup would run against a dead engine.
        ASSERT_EQ(telephone->start(), std::nullopt);
        storage.start(folder_ / "kelvane.db", nullptr);
        // Every collection's schema is declared before settling. The status can only be checked
        // once the storage thread has handled those declarations.
        for (const auto& c : kelvane::storage::allCollections())
            storage.declareCollections(std::string(c.owner), c.version, std::string(c.ddl));
        settle();
        ASSERT_EQ(storage.status(), StoreStatus::ok);
    }
    void TearDown() override {
        // Both hosts are stopped, then the Qt events they posted are delivered, before the engine
        // host is destroyed.
        telephone->stop();
        storage.stop();
        QCoreApplication::sendPostedEvents();
        telephone.reset();
        HostFixture::TearDown();
    }

    // Until the jobs posted so far have run on both threads and their hand-overs here, and what those
    // posted in turn.
    void settle() {
        // Each round sets a marker on the storage thread, then on the telephone thread, then
        // delivers posted Qt events. Four rounds cover jobs that hand work on to the other thread
        // and back. The promises sit in shared_ptrs because the queued job keeps its own copy: if
        // a wait times out, the assertion returns while the job may still run later. The 20s limit
        // turns a stuck thread into a failure instead of a hang.
        for (int round = 0; round < 4; ++round) {
            auto stored = std::make_shared<std::promise<void>>();
            auto storedDone = stored->get_future();
            storage.post([stored](kelvane::core::IContactStore&, kelvane::core::ICallLog&) { stored->set_value(); });
            ASSERT_EQ(storedDone.wait_for(20s), std::future_status::ready);
            {
                auto ran = std::make_shared<std::promise<void>>();
                auto ranDone = ran->get_future();
                telephone->post([ran] { ran->set_value(); });
                ASSERT_EQ(ranDone.wait_for(20s), std::future_status::ready);
            }
            QCoreApplication::sendPostedEvents();
        }
    }
    // Written on the storage thread, as the program's writes are.
    void keep(CallDirection direction, bool answered, system_clock::time_point started) {
        // Captured by value because the job runs later on the storage thread. An unanswered call
        // gets no end reason; an answered one ends with a remote hangup.
        storage.post([=](kelvane::core::IContactStore&, kelvane::core::ICallLog& log) {
            CallRecord r;
            r.direction = direction;
            r.answered = answered;
            r.endReason = answered ? CallEndReason::remoteHangup : CallEndReason::none;
            // The same number that some tests give a contact, so the history rows can carry that
            // contact's name.
            r.number = "0301234";
            r.startedAt = started;
            EXPECT_EQ(log.record(r), StoreStatus::ok);
        });
    }
    std::string nameInTheBook(const std::string& number) {
        std::promise<std::string> name;
        auto answer = name.get_future();
        // The book is read on the telephone thread. Capturing by reference is sound only because
        // get() blocks until that job has run.
        telephone->post([&] { name.set_value(book->nameFor(number)); });
        return answer.get();
    }

    std::shared_ptr<InfoLines> log = std::make_shared<InfoLines>();
    kelvane::plugins::storage::StorageHost storage;
    std::unique_ptr<kelvane::plugins::kelvane::EngineHost> telephone;
    std::shared_ptr<kelvane::core::ContactBook> book = std::make_shared<kelvane::core::ContactBook>();
};

class DirectoryWiringPeer : public StoresAndTelephone {
protected:
    void SetUp() override {
        StoresAndTelephone::SetUp();
        // The historian writes to the storage host's call log and runs on the telephone's loop.
        historian = std::make_unique<kelvane::core::CallHistorian>(storage.callLog(), telephone->loop,
                                                                    kelvane::core::defaultWallClock());
        calls = std::make_unique<kelvane::ui::CallViewModel>(
            *telephone->callController, *telephone->redialController,
            [this](std::function<void()> work) { telephone->post(std::move(work)); }, recordsWiringSteadyNow);
    }
    void TearDown() override {
        // The telephone is stopped before the objects its jobs refer to are destroyed.
        telephone->stop();
        calls.reset();
        historian.reset();
        StoresAndTelephone::TearDown();
    }
    std::unique_ptr<kelvane::ui::DirectoryWiring> wired(int historyDays) {
        // The parts are passed by reference. The fixture members must outlive the returned wiring,
        // and they do, because the wiring lives inside the test body.
        auto wiring = std::make_unique<kelvane::ui::DirectoryWiring>(kelvane::ui::DirectoryWiring::Parts{
            *telephone, counted, book, *historian, contacts, history, *calls, recordings, storageModel,
            *QCoreApplication::instance()});
        // The configuration sets only the number of history days to keep. The clock is fixed, so
        // the sweep's cutoff is kRecordsWiringNow minus that many days.
        wiring->configuration = [historyDays] {
            kelvane::core::StoredConfiguration config;
            config.settings.calls.historyDays = historyDays;
            return config;
        };
        wiring->clock = [] { return kRecordsWiringNow; };
        wiring->wire();
        // Settling before returning means the first reads, and any sweep, are finished when the
        // test looks.
        settle();
        return wiring;
    }
    // A call as the controller reports it: ringing (or dialling), then ended without being answered.
    void seeUnansweredCall(const std::string& id, CallDirection direction) {
        // Posted to the telephone thread, because the historian runs on that loop; the test itself
        // reports both states there in order.
        telephone->post([this, id, direction] {
            kelvane::core::CallInfo call;
            call.id = id;
            call.uuid = "uuid-" + id;
            call.direction = direction;
            call.remoteUri = "sip:0309876@pbx.example.org";
            call.state = direction == CallDirection::incoming ? kelvane::core::CallState::ringingIn
                                                               : kelvane::core::CallState::dialing;
            historian->observe(call);
            call.state = kelvane::core::CallState::ended;
            call.end.reason = CallEndReason::remoteHangup;
            historian->observe(call);
        });
    }

    // Counts the jobs queued on the storage host. The tests compare the count before and after a
    // step to see how many reads it caused.
    library_test::CountingAccess counted{storage};
    std::unique_ptr<kelvane::core::CallHistorian> historian;
    kelvane::ui::ContactsViewModel contacts;
    // Uses the same fixed "now" as the wiring, so rows and the sweep agree on the date.
    kelvane::ui::HistoryViewModel history{[] { return kRecordsWiringNow; }};
    std::unique_ptr<kelvane::ui::CallViewModel> calls;
    kelvane::ui::RecordingsViewModel recordings;
    kelvane::ui::StorageViewModel storageModel;
};

TEST_F(DirectoryWiringPeer, TheStartReadsTheBookAndTheHistoryAndKeepsTheHistoryToItsDays) {
    // Twelve answered incoming calls, each more than 31 days old, and three outgoing calls about
    // two hours old. With 30 days kept, the twelve are swept and three remain.
    for (int i = 0; i < 12; ++i) keep(CallDirection::incoming, true, kRecordsWiringNow - 31 * 24h - i * 1h);
    for (int i = 0; i < 3; ++i) keep(CallDirection::outgoing, true, kRecordsWiringNow - 2h + i * 1min);
    // Anna's number matches the calls' number, so both the book and the history rows must show her
    // name.
    storage.post([](kelvane::core::IContactStore& store, kelvane::core::ICallLog&) {
        Contact anna{"", "Anna Berg", "0301234", "", "", 0, 0};
        EXPECT_EQ(store.save(anna), StoreStatus::ok);
    });
    settle();

    QSignalSpy shown(&history, &kelvane::ui::HistoryViewModel::callsChanged);
    const auto wiring = wired(30);
    EXPECT_EQ(log->from("history"),
              std::vector<std::string>{"history: the call log kept 30 days: 12 older calls removed"});
    EXPECT_EQ(history.shown(), 3);
    EXPECT_GE(shown.count(), 2);  // the first read, and again after the sweep
    EXPECT_EQ(contacts.total(), 1);
    EXPECT_TRUE(contacts.available());
    EXPECT_EQ(nameInTheBook("0301234"), "Anna Berg");
    // The history's rows know the name too.
    EXPECT_EQ(history.rowMap(history.records().front()).value(QStringLiteral("name")).toString(),
              QStringLiteral("Anna Berg"));
}

TEST_F(DirectoryWiringPeer, NoDaysKeptMeansNoSweepIsPosted) {
    // A call 400 days old, which a sweep of any length would remove.
    keep(CallDirection::incoming, true, kRecordsWiringNow - 400 * 24h);
    settle();
    const int before = counted.queued();
    const auto wiring = wired(0);
    // Zero days keeps everything, so only the two first reads are queued and no sweep line is
    // logged.
    EXPECT_EQ(counted.queued() - before, 2);  // the contacts and the history, nothing more
    EXPECT_EQ(history.shown(), 1);
    EXPECT_TRUE(log->from("history").empty());
}

TEST_F(DirectoryWiringPeer, EditsFromTheViewModelsReachTheStoreAndComeBackRead) {
    keep(CallDirection::incoming, true, kRecordsWiringNow - 1h);
    keep(CallDirection::outgoing, true, kRecordsWiringNow - 2h);
    settle();
    const auto wiring = wired(0);
    ASSERT_EQ(history.shown(), 2);

    // Submitted with an empty id; the store assigns one, which is read back from the row below.
    Q_EMIT contacts.contactSubmitted(Contact{"", "Bea Lund", "0405555", "", "", 0, 0});
    settle();
    EXPECT_EQ(contacts.total(), 1);
    EXPECT_EQ(nameInTheBook("0405555"), "Bea Lund");
    const QString id = contacts.rowAt(0).value(QStringLiteral("id")).toString();
    ASSERT_FALSE(id.isEmpty());
    Q_EMIT contacts.contactDropped(id);
    settle();
    EXPECT_EQ(contacts.total(), 0);
    EXPECT_EQ(nameInTheBook("0405555"), "");

    QSignalSpy reread(&history, &kelvane::ui::HistoryViewModel::callsChanged);
    Q_EMIT history.callDropped(QString::fromStdString(history.records().front().id));
    settle();
    EXPECT_EQ(history.shown(), 1);
    // An id the store does not know still makes the history be read again, which the spy count of
    // at least two shows.
    Q_EMIT history.callDropped(QStringLiteral("no-such-call"));  // still read again
    settle();
    EXPECT_GE(reread.count(), 2);
    Q_EMIT history.clearRequested();
    settle();
    EXPECT_EQ(history.shown(), 0);
}

TEST_F(DirectoryWiringPeer, OnlyAMissedIncomingCallRaisesTheHistorysFlag) {
    const auto wiring = wired(0);
    QSignalSpy unseen(&history, &kelvane::ui::HistoryViewModel::unseenChanged);
    // An unanswered outgoing call must leave the flag down. Only the incoming one raises it, and
    // the signal fires exactly once.
    seeUnansweredCall("call-1", CallDirection::outgoing);
    settle();
    EXPECT_FALSE(history.unseenMissed());
    seeUnansweredCall("call-2", CallDirection::incoming);
    settle();
    EXPECT_TRUE(history.unseenMissed());
    EXPECT_EQ(unseen.count(), 1);
}

TEST_F(DirectoryWiringPeer, StartingTheDatabaseAgainReadsTheBookAgainButNotTheHistory) {
    const auto wiring = wired(0);
    QSignalSpy completed(&storageModel, &kelvane::ui::StorageViewModel::startedAgain);
    QSignalSpy bookRead(&contacts, &kelvane::ui::ContactsViewModel::contactsChanged);
    const int before = counted.queued();
    storageModel.startAgain();
    // qWaitFor runs the event loop for up to 20 seconds until the restart reports back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return completed.count() == 1; }, 20000));
    settle();
    EXPECT_EQ(storage.status(), StoreStatus::ok);
    EXPECT_GE(bookRead.count(), 1);
    // After a restart only the book is read again, so exactly one job is queued.
    EXPECT_EQ(counted.queued() - before, 1);  // the contacts read; the history is not read again
}

// The deeds over the real store: those the store shows, found on the storage thread, and those the view
// models report.
class DeedsWiringPeer : public StoresAndTelephone {
protected:
    // Wiring and settling, so the jobs that search the store at the start have reported before the
    // test checks.
    std::unique_ptr<kelvane::ui::DeedsWiring> wired() {
        auto wiring = std::make_unique<kelvane::ui::DeedsWiring>(kelvane::ui::DeedsWiring::Parts{
            storage, deeds, recordings, history, telemetry, prompter, *QCoreApplication::instance()});
        wiring->wire();
        settle();
        return wiring;
    }
    // Codes are plain ASCII, so Latin-1 converts them exactly.
    bool done(const char* code) const { return deeds.wasDone(QString::fromLatin1(code)); }

    std::shared_ptr<kelvane::core::ProgressStore> progress =
        std::make_shared<kelvane::core::ProgressStore>(folder_ / "progress.json");
    kelvane::ui::DashboardViewModel deeds{progress};
    kelvane::ui::RecordingsViewModel recordings;
    kelvane::ui::HistoryViewModel history{[] { return kRecordsWiringNow; }};
    kelvane::ui::TelemetryViewModel telemetry;
    kelvane::ui::PrompterViewModel prompter;
};

TEST_F(DeedsWiringPeer, WhatTheStoresHoldIsFoundAtTheStartAndAfterTheListsAreShownAgain) {
    // An unanswered outgoing call and an external recording exist before wiring. Exactly those two
    // deeds are found at the start, one revision note each.
    keep(CallDirection::outgoing, false, kRecordsWiringNow - 1h);
    storage.withRecordings([](kelvane::core::IRecordingStore& store) {
        auto captured = library_test::recording("rec-1", kelvane::core::RecordingSource::external);
        EXPECT_EQ(store.save(captured), StoreStatus::ok);
    });
    settle();
    QSignalSpy revision(&deeds, &kelvane::ui::DashboardViewModel::revisionChanged);
    const auto wiring = wired();
    EXPECT_TRUE(done("calls.outgoing"));
    EXPECT_TRUE(done("capture.first"));
    EXPECT_FALSE(done("calls.recorded"));
    EXPECT_FALSE(done("calls.incoming"));
    EXPECT_EQ(revision.count(), 2);  // one note per job that found something

    storage.withRecordings([](kelvane::core::IRecordingStore& store) {
        // A recording with the default source, which counts for "calls.recorded" only after the
        // recordings list reports a change.
        auto call = library_test::recording("rec-2");
        EXPECT_EQ(store.save(call), StoreStatus::ok);
    });
    settle();
    Q_EMIT recordings.rowsChanged();
    settle();
    EXPECT_TRUE(done("calls.recorded"));
    EXPECT_FALSE(done("calls.incoming"));
    // An answered incoming call counts only once the history reports that its calls changed.
    keep(CallDirection::incoming, true, kRecordsWiringNow);
    settle();
    Q_EMIT history.callsChanged();
    settle();
    EXPECT_TRUE(done("calls.incoming"));
}

TEST_F(DeedsWiringPeer, TheSingleDeedsAreNotedOnlyWhenTheirTestPasses) {
    const auto wiring = wired();
    // An empty search, stopping a prompter that never ran, and a failed feedback send must note
    // nothing.
    recordings.setSearch(QString());
    prompter.setRunning(false);
    telemetry.feedbackSent(false);
    settle();
    EXPECT_FALSE(done("library.search"));
    EXPECT_FALSE(done("prompter.first"));
    EXPECT_FALSE(done("feedback.sent"));

    // A real search, a prompter run and a sent feedback each note their deed.
    recordings.setSearch(QStringLiteral("anna"));
    recordings.setSearch(QString());
    prompter.setRunning(true);
    prompter.setRunning(false);
    telemetry.feedbackSent(true);
    settle();
    EXPECT_TRUE(done("library.search"));
    EXPECT_TRUE(done("prompter.first"));
    EXPECT_TRUE(done("feedback.sent"));
}

}  // namespace
