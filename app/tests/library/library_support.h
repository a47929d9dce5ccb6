/*
 * Shared scaffolding for the library hook tests. LibraryFixture points the profile at a temporary
 * folder, starts the StorageHost, declares every known collection, and builds the view models and
 * hooks over test doubles. Hook store work goes through CountingAccess, which forwards everything
 * to the host and counts the jobs it hands over. Player requests become text lines in
 * PlayerDouble, and warnings and errors reach LockedLog through the global Logger. A test must
 * call settle() after each action, because results come back by way of the storage thread and the
 * Qt event queue.
 */
#pragma once

// The recordings library's hooks over the real storage host on a SQLite file in a temporary profile, the real
// view models, and a player that writes down what it was asked.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/library/library_hooks.h"
#include "kelvane/app/overview/dashboard_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/progress_store.h"
#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/collections.h"
#include "test_folder.h"

namespace library_test {

using kelvane::core::Recording;
using kelvane::core::RecordingSource;
using kelvane::core::StoreStatus;

// The player's requests, one line each ("play <file> now <key>", "seek 0 <key>", ...), from any thread.
class PlayerDouble final : public kelvane::ui::ILibraryPlayer {
public:
    // autoplay chooses the word between file and key: "now" when playing at once, "standing"
    // otherwise.
    void playRecording(std::filesystem::path file, bool autoplay, std::string key) override {
        hear("play " + file.string() + (autoplay ? " now " : " standing ") + key);
    }
    void stopPlaying(std::string key) override { hear("stop " + key); }
    void pausePlaying(std::string key) override { hear("pause " + key); }
    void resumePlaying(std::string key) override { hear("resume " + key); }
    void seekPlayback(std::uint64_t positionMs, std::string key) override {
        hear("seek " + std::to_string(positionMs) + " " + key);
    }
    void setPlaybackSpeed(double speed, std::string key) override {
        hear("speed " + std::to_string(speed) + " " + key);
    }
    void setPlaybackChannels(bool nearSide, bool farSide, std::string key) override {
        // A side that is off is written as "-", so (false, true) gives "sides -/far".
        hear(std::string("sides ") + (nearSide ? "near" : "-") + "/" + (farSide ? "far" : "-") + " " + key);
    }

    // Returns everything heard since the last take and empties the list, so each check sees only
    // the calls made after the previous one.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(heard_, {});
    }

private:
    void hear(std::string line) {
        std::lock_guard lock(mutex_);
        heard_.push_back(std::move(line));
    }
    std::mutex mutex_;
    std::vector<std::string> heard_;
};

// The storage host seen through a door: everything forwarded, for a test to change what it needs.
class ForwardingAccess : public kelvane::plugins::storage::IStorageAccess {
public:
    // Keeps a reference only; the host must outlive this object.
    explicit ForwardingAccess(kelvane::plugins::storage::IStorageAccess& host) : host_(host) {}

    void post(std::function<void(kelvane::core::IContactStore&, kelvane::core::ICallLog&)> work) override {
        host_.post(std::move(work));
    }
    void withRecordings(std::function<void(kelvane::core::IRecordingStore&)> work) override {
        host_.withRecordings(std::move(work));
    }
    kelvane::core::IJobStore* jobs() override { return host_.jobs(); }
    kelvane::core::IProviderStore* providers() override { return host_.providers(); }
    kelvane::core::ITranscriptStore* transcripts() override { return host_.transcripts(); }
    kelvane::core::ITaxonomyStore* taxonomy() override { return host_.taxonomy(); }
    kelvane::core::ITemplateStore* templates() override { return host_.templates(); }
    kelvane::core::IAutomationStore* automations() override { return host_.automations(); }
    kelvane::core::IArtifactStore* artifacts() override { return host_.artifacts(); }
    kelvane::core::IUsageStore* usage() override { return host_.usage(); }
    kelvane::core::IRealtimeSessionLog* realtimeSessions() override { return host_.realtimeSessions(); }
    kelvane::core::IRecordingStore* library() override { return host_.library(); }
    kelvane::core::IContactStore* contacts() override { return host_.contacts(); }
    kelvane::core::ICallLog& callLog() override { return host_.callLog(); }
    kelvane::core::ICallLog* history() override { return host_.history(); }
    StoreStatus status() const override { return host_.status(); }
    void startAgain(std::function<void(StoreStatus)> done) override { host_.startAgain(std::move(done)); }
    void setContentLanguage(std::string language) override { host_.setContentLanguage(std::move(language)); }
    void declareCollections(std::string owner, int version, std::string ddl) override {
        host_.declareCollections(std::move(owner), version, std::move(ddl));
    }
    void seedShippedDictionaries() override { host_.seedShippedDictionaries(); }
    void seedShippedPrompts() override { host_.seedShippedPrompts(); }
    const std::filesystem::path& file() const override { return host_.file(); }

private:
    kelvane::plugins::storage::IStorageAccess& host_;
};

// The storage host seen through a door that counts the store jobs handed to it.
class CountingAccess final : public ForwardingAccess {
public:
    using ForwardingAccess::ForwardingAccess;

    int queued() const { return queued_; }

    // Counted before forwarding, so the count already includes the job by the time the host may
    // run it.
    void post(std::function<void(kelvane::core::IContactStore&, kelvane::core::ICallLog&)> work) override {
        ++queued_;
        ForwardingAccess::post(std::move(work));
    }
    void withRecordings(std::function<void(kelvane::core::IRecordingStore&)> work) override {
        ++queued_;
        ForwardingAccess::withRecordings(std::move(work));
    }

private:
    // Atomic so increments from any calling thread are not lost while queued() reads it.
    std::atomic<int> queued_{0};
};

// The warnings and errors, from whichever thread wrote them.
class LockedLog final : public kelvane::core::ILogSink {
public:
    void write(const kelvane::core::LogRecord& record) override {
        // Keeps warnings and anything ranked more severe; every level ranked after warning is
        // dropped.
        if (record.level > kelvane::core::LogLevel::warning) return;
        std::lock_guard lock(mutex_);
        // The format is "<level> <source> <message>", e.g. "warning ui the recording was not saved
        // to ...".
        lines_.push_back(std::string(kelvane::core::toString(record.level)) + " " +
                         std::string(record.source) + " " + std::string(record.message));
    }
    // Returns a copy taken under the lock, so callers can iterate it while other threads keep
    // writing.
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A fixed instant, 20 000 days after the clock's epoch, plus n minutes, so start times repeat from
// run to run and sort by n.
inline std::chrono::system_clock::time_point minute(int n) {
    return std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 20'000) +
           std::chrono::minutes(n);
}

// Defaults give a native, two-second, single-party recording that starts at minute zero.
inline Recording recording(std::string id, RecordingSource source = RecordingSource::native,
                           int startMinute = 0) {
    Recording r;
    r.id = std::move(id);
    r.source = source;
    r.started_at = minute(startMinute);
    r.duration_ms = 2000;
    r.party_count = 1;
    r.remote_number = "0301234567";
    // The path is relative to the recordings folder: "r1" maps to 2026/r1.mp3, inside the folder
    // SetUp creates.
    r.file_path = "2026/" + r.id + ".mp3";
    return r;
}

struct LibraryFixture : ::testing::Test {
    void SetUp() override {
        ::setenv("KELVANE_PROFILE", profile.path().c_str(), 1);
        // log is shared with the Logger, so lines written from any thread land in this test's
        // LockedLog.
        kelvane::core::Logger::instance().setSink(log);
        std::filesystem::create_directories(directory / "2026");
        host.start(profile / "kelvane.db", nullptr);
        // Every collection is declared, then the host is settled before its status is checked, so
        // the schema work has finished.
        for (const auto& c : kelvane::storage::allCollections())
            host.declareCollections(std::string(c.owner), c.version, std::string(c.ddl));
        ASSERT_TRUE(settle());
        ASSERT_EQ(host.status(), StoreStatus::ok);
    }
    void TearDown() override {
        // Pool jobs are drained before the host stops, so no background job outlives the storage
        // it may use.
        QThreadPool::globalInstance()->waitForDone();
        host.stop();
        kelvane::core::Logger::instance().setSink(nullptr);
        ::unsetenv("KELVANE_PROFILE");
    }

    // Runs the storage thread and the GUI thread's queue until both are quiet: a hook's job, its hand-over,
    // the reload it asks for and that reload's page. False when the storage thread did not answer in 20 s.
    bool settle() {
        // Each round posts a marker job, waits for the storage thread to reach it, then delivers
        // the events posted to the GUI thread. Four rounds cover the longest chain described
        // above.
        for (int round = 0; round < 4; ++round) {
            auto done = std::make_shared<std::promise<void>>();
            auto arrived = done->get_future();
            host.post([done](kelvane::core::IContactStore&, kelvane::core::ICallLog&) { done->set_value(); });
            // A marker that has not run within 20 s makes settle() return false, which the tests
            // assert against.
            if (arrived.wait_for(std::chrono::seconds(20)) != std::future_status::ready) return false;
            QCoreApplication::sendPostedEvents();
        }
        return true;
    }

    // Stored directly, on the test's thread (the store serialises itself).
    void keep(Recording r) { ASSERT_EQ(store().save(r), StoreStatus::ok); }
    // On a failed read the failure is recorded and a default Recording is returned, so the test
    // goes on with empty fields.
    Recording stored(const std::string& id) {
        Recording r;
        EXPECT_EQ(store().recording(id, r), StoreStatus::ok);
        return r;
    }
    // Each entry becomes "<what> <detail>", e.g. "played 2026/r1.mp3" or "exported <target>".
    std::vector<std::string> accessOf(const std::string& id) {
        std::vector<kelvane::core::AccessEntry> entries;
        EXPECT_EQ(store().accessLog(id, entries), StoreStatus::ok);
        std::vector<std::string> out;
        for (const auto& e : entries)
            out.push_back(std::string(kelvane::core::toString(e.what)) + " " + e.detail);
        return out;
    }
    kelvane::core::IRecordingStore& store() { return *host.library(); }

    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        // Reads the "id" field of each shown row, in display order.
        for (int i = 0; i < model.shownCount(); ++i)
            ids.push_back(model.rowMap(i)["id"].toString().toStdString());
        return ids;
    }

    // Declaration order matters: directory is built from profile, access wraps host, and hooks
    // takes the members declared before it. Destruction runs in reverse, so hooks goes first.
    TestFolder profile;
    std::filesystem::path directory = profile / "recordings";
    std::shared_ptr<LockedLog> log = std::make_shared<LockedLog>();
    kelvane::plugins::storage::StorageHost host;
    CountingAccess access{host};
    PlayerDouble player;
    QObject context;
    kelvane::ui::RecordingsViewModel model;
    kelvane::ui::DashboardViewModel dashboard{
        std::make_shared<kelvane::core::ProgressStore>(profile / "progress.json")};
    // The hooks see storage only through access, which is why CountingAccess can count their jobs.
    kelvane::ui::LibraryHooks hooks{{access, player, model, dashboard, context, directory}};
};

}  // namespace library_test
