/*
 * Runs HistoryViewModel against a real SqliteStore kept in a temporary folder, with the threading
 * described at the fixture. Queries are taken from the model on the test thread and executed on a
 * worker std::thread, and the answers are applied to the model through queued invocations. SetUp
 * declares the three collections and records 60 answered calls one minute apart, which fill one
 * page of 50 and a shorter second page. The answers counter is raised in each queued lambda, so
 * QTest::qWaitFor can block until a given number of replies have been applied.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QMetaObject>
#include <QTest>

#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "history_support.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "test_folder.h"

namespace {

using namespace history_test;
using kelvane::core::CallLogQuery;
using kelvane::core::StoreStatus;
using kelvane::storage::SqliteStore;
using kelvane::ui::HistoryViewModel;

// The history as the program feeds it: queries made on the GUI thread run on the call log on a thread of
// their own, and their answers are queued back.
struct HistoryOverCallLog : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(store.open(folder / "kelvane.db"), StoreStatus::ok) << store.lastError();
        for (const auto& c : {kelvane::storage::telephoneCollection(), kelvane::storage::directoryCollection(),
                              kelvane::storage::mediaStorageCollection()})
            ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)), StoreStatus::ok);
        // Each record is stored with an empty id; the test later expects 60 distinct ids, so
        // record() must fill them in.
        for (int i = 0; i < 60; ++i) {
            CallRecord call = answeredIn("", "0301" + std::to_string(1000 + i));
            call.startedAt = utc(2026, 3, 1) + std::chrono::minutes(i);
            ASSERT_EQ(store.record(call), StoreStatus::ok) << store.lastError();
        }
        // showMore on the model emits pageRequested, which this connection turns into a page query
        // on the worker thread.
        QObject::connect(&model, &HistoryViewModel::pageRequested, [this] { nextPage(); });
    }
    void TearDown() override {
        if (storeThread.joinable()) storeThread.join();
    }

    // Joins the previous job first, so at most one worker uses the store at a time and jobs run in
    // the order they were submitted.
    void onStoreThread(std::function<void()> job) {
        if (storeThread.joinable()) storeThread.join();
        storeThread = std::thread(std::move(job));
    }
    void refresh() {
        // Both queries are copied on the test thread before the job starts, and the results are
        // copied into the queued lambda, so the model is touched only from its own thread.
        const CallLogQuery list = model.currentQuery();
        const CallLogQuery strip = model.newestQuery();
        onStoreThread([this, list, strip] {
            std::vector<CallRecord> calls;
            std::vector<CallRecord> newest;
            // If the list query fails, the strip query is skipped; either failure only marks the
            // model unavailable and leaves its rows as they were.
            const bool ok = store.calls(list, calls) == StoreStatus::ok && store.calls(strip, newest) == StoreStatus::ok;
            QMetaObject::invokeMethod(
                &model,
                [this, ok, calls, newest] {
                    model.setAvailable(ok);
                    if (ok) {
                        model.setCalls(calls);
                        model.setNewest(newest);
                    }
                    ++answers;
                },
                Qt::QueuedConnection);
        });
    }
    void nextPage() {
        const CallLogQuery page = model.nextPageQuery();
        onStoreThread([this, page] {
            std::vector<CallRecord> calls;
            const bool ok = store.calls(page, calls) == StoreStatus::ok;
            QMetaObject::invokeMethod(
                &model,
                [this, ok, calls] {
                    model.setAvailable(ok);
                    if (ok) model.appendPage(calls);
                    ++answers;
                },
                Qt::QueuedConnection);
        });
    }
    // qWaitFor spins the event loop, which is what delivers the queued lambdas; it returns false
    // on timeout.
    bool answered(int count) {
        return QTest::qWaitFor([&] { return answers >= count; });
    }

    TestFolder folder;
    SqliteStore store;
    std::thread storeThread;
    int answers = 0;
    // A fixed clock a few hours after the recorded calls keeps the stamps independent of the real
    // time.
    HistoryViewModel model{[] { return utc(2026, 3, 1, 18); }};
    QAbstractItemModelTester tester{model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    Announcements announced{model.rows()};
};

TEST_F(HistoryOverCallLog, TwoPagesShowEveryCallOnceAndAForgottenOneLeavesInPlace) {
    refresh();
    ASSERT_TRUE(answered(1));
    // The first answer shows 50 of the 51 rows asked for, so more() is true; the strip holds 15
    // entries.
    EXPECT_EQ(model.shown(), 50);
    EXPECT_TRUE(model.more());
    EXPECT_EQ(model.newestCount(), 15);

    model.showMore();
    ASSERT_TRUE(answered(2));
    EXPECT_EQ(model.shown(), 60);
    EXPECT_FALSE(model.more());
    std::set<std::string> ids;
    for (const auto& r : model.records()) ids.insert(r.id);
    EXPECT_EQ(ids.size(), 60u);
    EXPECT_TRUE(std::is_sorted(model.records().begin(), model.records().end(),
                               [](const auto& a, const auto& b) { return a.startedAt > b.startedAt; }));
    // The second page arrives as an insertion at rows 50-59, not as a reset.
    EXPECT_EQ(announced.take(), (std::vector<std::string>{"reset", "inserted 50-59"}));

    const std::string forgotten = model.records()[30].id;
    const std::string after = model.records()[31].id;
    // The removal also runs through onStoreThread, so the store is never used from two threads at
    // once.
    onStoreThread([this, forgotten] { ASSERT_EQ(store.removeCall(forgotten), StoreStatus::ok); });
    refresh();
    ASSERT_TRUE(answered(3));
    // The refreshed answer is compared with the shown rows, so only row 30 is announced as removed
    // and the former row 31 moves up into its place.
    EXPECT_EQ(announced.take(), std::vector<std::string>{"removed 30-30"});
    EXPECT_EQ(model.shown(), 59);
    EXPECT_EQ(model.records()[30].id, after);
    EXPECT_TRUE(model.available());
}

}  // namespace
