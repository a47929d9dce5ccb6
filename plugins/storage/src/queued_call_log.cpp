/*
 * Turns each call-log write into a closure queued on the storage host's loop and returns without
 * waiting for it. The closure later runs the write against the host's store on the storage thread,
 * and logs any outcome other than ok or missing, naming the operation and the record id. The
 * return value only says whether the write was queued: ok once queued, unavailable once the host
 * has stopped. Reads are not served here.
 */
#include <utility>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::storage {

using core::StoreStatus;

StoreStatus StorageHost::QueuedCallLog::queue(const char* operation, std::string id,
                                              std::function<StoreStatus(core::ICallLog&)> write) {
    // The closure holds the store's raw pointer and its own copy of the id, so it needs nothing
    // from this object when it runs.
    const bool queued = host_.enqueue([store = host_.store_.get(), operation, id = std::move(id),
                                       write = std::move(write)] {
        const StoreStatus written = write(*store);
        // Nothing left to remove is no lost write.
        if (written == StoreStatus::ok || written == StoreStatus::missing) return;
        // The id finds the row's call again; numbers and names stay out of the log.
        std::string message = std::string("the call log refused a queued ") + operation;
        if (!id.empty()) message += " (record id " + id + ")";
        core::Logger::instance().log(core::LogLevel::warning, "storage",
                                     message + ": " + std::string(core::toString(written)));
    });
    // Ok means queued, not written; a refusal by the store shows up only in the log.
    return queued ? StoreStatus::ok : StoreStatus::unavailable;
}

StoreStatus StorageHost::QueuedCallLog::record(core::CallRecord& record) {
    // The id is set before the copy below is taken, so the caller's record and the queued row
    // carry the same id.
    if (record.id.empty()) record.id = core::makeUuid();
    // A copy is queued so the caller's record may change or go away once this returns; mutable
    // because the store's record takes a non-const record.
    return queue("record", record.id, [copy = record](core::ICallLog& log) mutable { return log.record(copy); });
}

StoreStatus StorageHost::QueuedCallLog::calls(const core::CallLogQuery&, std::vector<core::CallRecord>&) {
    return StoreStatus::unavailable;
}

StoreStatus StorageHost::QueuedCallLog::removeCall(const std::string& id) {
    return queue("removeCall", id, [id](core::ICallLog& log) { return log.removeCall(id); });
}

StoreStatus StorageHost::QueuedCallLog::clearCalls() {
    return queue("clearCalls", {}, [](core::ICallLog& log) { return log.clearCalls(); });
}

StoreStatus StorageHost::QueuedCallLog::removeCallsBefore(std::chrono::system_clock::time_point before,
                                                          int& removed) {
    // How many went is known only on the storage thread, where the count is dropped.
    removed = 0;
    return queue("removeCallsBefore", {}, [before](core::ICallLog& log) {
        int dropped = 0;
        return log.removeCallsBefore(before, dropped);
    });
}

}  // namespace kelvane::plugins::storage
