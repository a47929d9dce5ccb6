/*
 * Exercises StorageViewModel, which maps a store status to one of three problems for the page and
 * runs the user's request to make the database again through a restarter callback. A request sets
 * working and hands the restarter a Completion. An answer limit ends working as Unusable when
 * nothing replies, and answers for an older request or for a model that is gone are dropped. The
 * fixture routes the Logger to a LineCatcher for each test. A derived fixture drives a real
 * StorageHost in a temporary folder and posts its answer back to the model's thread as a queued
 * call.
 */
#include "kelvane/app/storage/storage_view_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "line_catcher.h"
#include "test_folder.h"

namespace {

using kelvane::core::LogLevel;
using kelvane::core::Logger;
using kelvane::core::StoreStatus;
using kelvane::ui::StorageViewModel;

class StoragePage : public ::testing::Test {
protected:
    void SetUp() override { Logger::instance().setSink(sink); }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // A restarter that keeps each completion for the test to call.
    void recordRestarts() {
        // Completions are only stored, so the test decides when and with what status each request
        // is answered, and can answer one late, twice or out of order.
        model.setRestarter([this](StorageViewModel::Completion done) { pending.push_back(std::move(done)); });
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> all;
        // Source and message are joined with a space, so one string comparison checks both.
        for (const auto& line : sink->lines) all.push_back(line.source + " " + line.message);
        return all;
    }

    std::shared_ptr<kelvane::core::testing::LineCatcher> sink =
        std::make_shared<kelvane::core::testing::LineCatcher>();
    std::vector<StorageViewModel::Completion> pending;
    StorageViewModel model;
};

TEST_F(StoragePage, EveryStatusHasItsProblem) {
    // The cast to 42 covers a value outside the named statuses; problemFor gives it Unusable, as
    // it does busy and failed.
    const std::vector<std::pair<StoreStatus, StorageViewModel::Problem>> cases = {
        {StoreStatus::ok, StorageViewModel::Problem::None},
        {StoreStatus::missing, StorageViewModel::Problem::None},
        {StoreStatus::malformed, StorageViewModel::Problem::Unreadable},
        {StoreStatus::unsupportedSchema, StorageViewModel::Problem::Unreadable},
        {StoreStatus::unavailable, StorageViewModel::Problem::Unusable},
        {StoreStatus::unwritable, StorageViewModel::Problem::Unusable},
        {StoreStatus::busy, StorageViewModel::Problem::Unusable},
        {StoreStatus::failed, StorageViewModel::Problem::Unusable},
        {static_cast<StoreStatus>(42), StorageViewModel::Problem::Unusable},
    };
    for (const auto& [status, problem] : cases) {
        SCOPED_TRACE(static_cast<int>(status));
        EXPECT_EQ(StorageViewModel::problemFor(status), problem);
    }

    // Only a change is announced while nothing is being made again.
    QSignalSpy changed(&model, &StorageViewModel::problemChanged);
    // missing maps to None, the model's starting problem, so nothing is announced; malformed then
    // moves it to Unreadable (one signal), and unsupportedSchema keeps Unreadable, so the count
    // stays at one.
    model.setStatus(StoreStatus::missing);
    EXPECT_EQ(changed.count(), 0);
    model.setStatus(StoreStatus::malformed);
    model.setStatus(StoreStatus::unsupportedSchema);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::Unreadable);
}

TEST_F(StoragePage, ARestartIsWorkingUntilItsAnswer) {
    recordRestarts();
    model.setStatus(StoreStatus::malformed);
    QSignalSpy changed(&model, &StorageViewModel::problemChanged);
    QSignalSpy started(&model, &StorageViewModel::startedAgain);

    // startAgain turns working on, which alone is announced through problemChanged, and logs one
    // warning before handing the restarter its completion.
    model.startAgain();
    EXPECT_TRUE(model.working());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(pending.size(), 1u);
    ASSERT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(sink->lines[0].level, LogLevel::warning);
    EXPECT_EQ(messages(), std::vector<std::string>{"ui the user asked for the database to be made again"});

    // A second ask while the first is unanswered does nothing and logs nothing.
    model.startAgain();
    EXPECT_EQ(pending.size(), 1u);
    EXPECT_EQ(sink->lines.size(), 1u);
    EXPECT_EQ(changed.count(), 1);

    // A report meanwhile is announced even when the problem stays, since working is shown with it.
    model.setStatus(StoreStatus::malformed);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(model.working());

    // The same problem again: working ends, no startedAgain.
    pending[0](StoreStatus::malformed);
    EXPECT_FALSE(model.working());
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::Unreadable);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(started.count(), 0);

    model.startAgain();
    ASSERT_EQ(pending.size(), 2u);
    pending[1](StoreStatus::ok);
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::None);
    EXPECT_EQ(started.count(), 1);
    // A completion called twice counts once.
    pending[1](StoreStatus::busy);
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::None);
    EXPECT_EQ(started.count(), 1);
}

TEST_F(StoragePage, WithoutARestarterNothingStarts) {
    QSignalSpy changed(&model, &StorageViewModel::problemChanged);
    // With no restarter set, startAgain neither turns working on nor logs anything.
    model.startAgain();
    EXPECT_FALSE(model.working());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(sink->lines.empty());
}

TEST_F(StoragePage, ARestartNobodyAnswersEndsAsUnusable) {
    recordRestarts();
    // A short answer limit, so the unanswered request runs out within the wait below: working goes
    // off with Unusable, giving the second problemChanged and a second warning line.
    model.setAnswerLimit(50);
    QSignalSpy changed(&model, &StorageViewModel::problemChanged);
    QSignalSpy started(&model, &StorageViewModel::startedAgain);

    model.startAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.working(); }, 5000));
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::Unusable);
    EXPECT_EQ(changed.count(), 2);
    ASSERT_EQ(sink->lines.size(), 2u);
    EXPECT_EQ(sink->lines[1].level, LogLevel::warning);
    EXPECT_EQ(sink->lines[1].source, "ui");
    EXPECT_EQ(sink->lines[1].message, "the database was not made again: nothing answered");

    // The user asks again; the first request's late answer is then about an older request and ignored.
    model.startAgain();
    ASSERT_EQ(pending.size(), 2u);
    // pending[0] belongs to the first request; answering it while the second is out leaves working
    // on and emits nothing.
    pending[0](StoreStatus::ok);
    EXPECT_TRUE(model.working());
    EXPECT_EQ(started.count(), 0);
    // The newest request's answer still counts after its limit passed: it tells how the database is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.working(); }, 5000));
    pending[1](StoreStatus::ok);
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::None);
    EXPECT_EQ(started.count(), 1);
}

TEST_F(StoragePage, AnAnswerAfterTheModelWentIsDropped) {
    StorageViewModel::Completion kept;
    {
        StorageViewModel gone;
        gone.setRestarter([&](StorageViewModel::Completion done) { kept = std::move(done); });
        gone.startAgain();
    }
    // The completion outlives its model, so this call goes down the path where the model is gone
    // and the answer is dropped.
    ASSERT_TRUE(kept);
    kept(StoreStatus::ok);  // clean under AddressSanitizer
}

// The storage host made again in a temporary profile, its answer handed to the GUI thread as the
// application's hook does.
class StoragePageOverTheHost : public StoragePage {
protected:
    void SetUp() override {
        StoragePage::SetUp();
        // The host opens the file in the temporary folder, and the restarter is set only once its
        // status reads ok, so each test starts from a working store.
        host.start(file, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.status() == StoreStatus::ok; }, 20000));
        model.setRestarter([this](StorageViewModel::Completion done) {
            host.startAgain([this, done](StoreStatus status) {
                // The host's answer is posted as a queued call onto the model's thread, and it
                // runs when qWaitFor spins the event loop.
                QMetaObject::invokeMethod(&model, [done, status] { done(status); }, Qt::QueuedConnection);
            });
        });
    }
    void TearDown() override {
        host.stop();
        StoragePage::TearDown();
    }

    TestFolder folder;
    std::filesystem::path file = folder / "kelvane.db";
    kelvane::plugins::storage::StorageHost host;
};

TEST_F(StoragePageOverTheHost, MadeAgainItStartsAgain) {
    model.setStatus(StoreStatus::malformed);
    QSignalSpy started(&model, &StorageViewModel::startedAgain);
    model.startAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.working(); }, 20000));
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::None);
    EXPECT_EQ(started.count(), 1);
}

TEST_F(StoragePageOverTheHost, ASecondConnectionHoldingTheFileMakesItUnusable) {
    // A second open connection on the same file makes the rebuild fail, so the answer is Unusable
    // and startedAgain stays at zero; closing it afterwards lets the folder be removed.
    kelvane::storage::SqliteStore second;
    ASSERT_EQ(second.open(file), StoreStatus::ok);
    QSignalSpy started(&model, &StorageViewModel::startedAgain);
    model.startAgain();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.working(); }, 20000));
    EXPECT_EQ(model.problem(), StorageViewModel::Problem::Unusable);
    EXPECT_EQ(started.count(), 0);
    second.close();
}

}  // namespace
