// The job runner over the store: 10,000 queued no-op jobs run to done by 2 and by 8 workers, beside a
// bare loop of claim and save from as many threads on the same kind of store (goal: the runner does at
// least 0.8 times the bare loop's jobs per second, its time at most 1.25 times the bare one's), and the
// claims an idle runner makes in 30 s with the main program's 2000 ms idle poll (about one per worker
// every 2 s). The database file lies in /dev/shm where there is one, so the numbers show the runner's
// own cost rather than the disk's flushes, which both sides pay alike.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench_database.h"
#include "kelvane/core/ai/job_runner.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace {

using namespace kelvane;
using std::chrono::system_clock;

constexpr int kJobs = 10000;

std::filesystem::path benchFolder() {
    const std::filesystem::path shared = "/dev/shm";
    const auto base = std::filesystem::is_directory(shared) ? shared : std::filesystem::temp_directory_path();
    return base / ("kelvane-job-bench-" + std::to_string(::getpid()));
}

// Made once per run and removed at exit.
class Queue {
public:
    Queue() { storage::bench::makeDatabase(folder, file); }
    ~Queue() { std::filesystem::remove_all(folder); }

    // Replaces every job by kJobs queued ones, due at once, in one transaction.
    void refill() const {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_exec(db, "BEGIN; DELETE FROM jobs;", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO jobs (id, created_at, updated_at) VALUES (?, ?, ?);", -1, &insert,
                           nullptr);
        for (int i = 0; i < kJobs; ++i) {
            const std::string id = "job-" + std::to_string(100000 + i);
            sqlite3_bind_text(insert, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 2, 1700000000 + i);
            sqlite3_bind_int64(insert, 3, 1700000000 + i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    const std::filesystem::path folder = benchFolder();
    const std::filesystem::path file = folder / "kelvane.db";
};

const Queue& queue() {
    static const Queue made;
    return made;
}

// Counts jobs that reached done, for the thread that waits for all of them.
class Finished {
public:
    void one() {
        std::lock_guard lock(mutex_);
        if (++count_ == kJobs) all_.notify_all();
    }
    void waitForAll() {
        std::unique_lock lock(mutex_);
        all_.wait(lock, [&] { return count_ >= kJobs; });
    }

private:
    std::mutex mutex_;
    std::condition_variable all_;
    int count_ = 0;
};

void runJobs(benchmark::State& state) {
    const auto workers = static_cast<std::uint32_t>(state.range(0));
    storage::SqliteStore store;
    store.open(queue().file);
    for (auto _ : state) {
        state.PauseTiming();
        queue().refill();
        core::JobPolicy policy;
        policy.workers = workers;
        core::JobRunner runner(store, policy, {}, {});
        runner.handle(core::JobKind::transcribe,
                      [](const core::Job&, const core::JobRunner::CancelPredicate&) {
                          return core::JobOutcome{true, false, "", 0};
                      });
        Finished finished;
        runner.watch([&](const core::Job& job) {
            if (job.state == core::JobState::done) finished.one();
        });
        state.ResumeTiming();
        runner.start();
        finished.waitForAll();
        runner.stop();
    }
    state.counters["jobs_per_second"] =
        benchmark::Counter(static_cast<double>(kJobs) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(runJobs)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

void bareClaims(benchmark::State& state) {
    const auto threads = static_cast<int>(state.range(0));
    storage::SqliteStore store;
    store.open(queue().file);
    for (auto _ : state) {
        state.PauseTiming();
        queue().refill();
        state.ResumeTiming();
        std::vector<std::thread> running;
        for (int t = 0; t < threads; ++t)
            running.emplace_back([&] {
                core::Job job;
                while (store.claim(system_clock::now(), job) == core::StoreStatus::ok) {
                    job.state = core::JobState::done;
                    job.updatedAt = system_clock::now();
                    store.save(job);
                }
            });
        for (auto& thread : running) thread.join();
    }
    state.counters["jobs_per_second"] =
        benchmark::Counter(static_cast<double>(kJobs) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(bareClaims)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// The store, counting the claims made through it.
class CountingStore final : public core::IJobStore {
public:
    explicit CountingStore(core::IJobStore& inner) : inner_(inner) {}
    core::StoreStatus save(core::Job& job) override { return inner_.save(job); }
    core::StoreStatus job(const std::string& id, core::Job& into) override { return inner_.job(id, into); }
    core::StoreStatus jobs(const core::JobQuery& query, std::vector<core::Job>& into) override {
        return inner_.jobs(query, into);
    }
    core::StoreStatus claim(system_clock::time_point now, core::Job& into) override {
        ++claims;
        return inner_.claim(now, into);
    }
    core::StoreStatus reviveRunning(std::uint64_t& revived) override { return inner_.reviveRunning(revived); }
    core::StoreStatus cancelJob(const std::string& id) override { return inner_.cancelJob(id); }
    core::StoreStatus forgetDone(system_clock::time_point before, std::uint64_t& forgotten) override {
        return inner_.forgetDone(before, forgotten);
    }
    core::StoreStatus forgetJob(const std::string& id) override { return inner_.forgetJob(id); }

    std::atomic<std::uint64_t> claims{0};

private:
    core::IJobStore& inner_;
};

void idleClaims(benchmark::State& state) {
    storage::SqliteStore store;
    store.open(queue().file);
    sqlite3* db = nullptr;
    sqlite3_open(queue().file.c_str(), &db);
    sqlite3_exec(db, "DELETE FROM jobs;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    CountingStore counting(store);
    const core::JobPolicy policy;  // two workers, 2000 ms idle poll
    for (auto _ : state) {
        core::JobRunner runner(counting, policy, {}, {});
        runner.start();
        std::this_thread::sleep_for(std::chrono::seconds(30));
        runner.stop();
    }
    const double claims = static_cast<double>(counting.claims.load()) / static_cast<double>(state.iterations());
    state.counters["claims_in_30s"] = claims;
    state.counters["claims_per_worker_per_2s"] = claims / policy.workers / 15.0;
}
BENCHMARK(idleClaims)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
