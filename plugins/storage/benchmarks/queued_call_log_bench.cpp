// What a finished call costs the telephone's thread: a write through the queued call log beside the same
// write straight into the database file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <string>

#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"

using namespace kelvane;

namespace {

// A database file in a folder of its own, removed afterwards.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path file() const { return path_ / "kelvane.db"; }

private:
    std::filesystem::path path_;
};

core::CallRecord finishedCall() {
    core::CallRecord call;
    call.callId = "bench-call";
    call.number = "+4930123456";
    call.name = "Erika Mustermann";
    call.durationSeconds = 64;
    call.answered = true;
    return call;
}

void queuedRecord(benchmark::State& state) {
    Folder folder;
    plugins::storage::StorageHost host;
    host.start(folder.file(), {});
    const auto telephone = storage::telephoneCollection();
    host.declareCollections(std::string(telephone.owner), telephone.version, std::string(telephone.ddl));
    for (auto _ : state) {
        core::CallRecord call = finishedCall();
        benchmark::DoNotOptimize(host.callLog().record(call));
    }
    // The writes still queued are the storage thread's, not the caller's.
    std::promise<void> drained;
    host.post([&](core::IContactStore&, core::ICallLog&) { drained.set_value(); });
    drained.get_future().wait();
}
// A fixed count: the queued writes must still be carried out afterwards, outside the measured time.
BENCHMARK(queuedRecord)->UseRealTime()->Iterations(2000);

void storeRecord(benchmark::State& state) {
    Folder folder;
    storage::SqliteStore store;
    store.open(folder.file());
    const auto telephone = storage::telephoneCollection();
    store.declareCollections(std::string(telephone.owner), telephone.version, std::string(telephone.ddl));
    for (auto _ : state) {
        core::CallRecord call = finishedCall();
        benchmark::DoNotOptimize(store.record(call));
    }
}
BENCHMARK(storeRecord)->UseRealTime()->Iterations(2000);

}  // namespace
