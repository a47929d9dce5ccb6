#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::core {

// What making a record needs besides the call.
struct CallRecordContext {
    std::string accountId;       // the account's uuid
    std::string accountAddress;  // the account's own address
    std::string contactName;
    std::chrono::system_clock::time_point startedAt{};
    std::chrono::steady_clock::time_point now{};  // the end, on the scheduler's clock
};

// The history row of an ended call.
CallRecord callRecord(const CallInfo& call, const CallRecordContext& context);
// How the call went, as the history shows it.
CallOutcome outcome(const CallRecord& record);
// What to dial to call the record's far end again.
std::string redialTarget(const CallRecord& record);
std::function<std::chrono::system_clock::time_point()> defaultWallClock();

// Writes one history row per finished call, and one per redial campaign. Runs on the engine's loop
// thread; the owner's call listener calls `observe` first on every change of a call.
class CallHistorian {
public:
    struct AccountIdentity {
        std::string accountId;  // the account's uuid; empty for an unknown account
        std::string address;
    };

    struct Sighting {
        std::chrono::system_clock::time_point firstSeen{};
        bool recorded = false;  // dealt with, written or not
        std::string recordId;
    };

    // The redial campaign in progress: the row its next attempt replaces.
    struct Campaign {
        std::string recordId;
        std::chrono::system_clock::time_point startedAt{};
        int lastAttempt = 0;
        bool includesFirstCall = false;  // the row also counts the call that was redialled
    };

    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using AddressLookup = std::function<AccountIdentity(const std::string& accountId)>;
    using NameLookup = std::function<std::string(const std::string& number)>;
    using RecordedHook = std::function<void(const CallRecord&)>;
    // The call, the record as the store was given it (with the id the store gave it, if any) and what
    // the store answered.
    using NotWrittenHook = std::function<void(const CallInfo&, const CallRecord&, StoreStatus)>;

    static constexpr std::size_t kSightingLimit = 64;

    // An empty wall clock reads the system clock.
    CallHistorian(ICallLog& log, IScheduler& scheduler, WallClock wallClock);
    CallHistorian(const CallHistorian&) = delete;
    CallHistorian& operator=(const CallHistorian&) = delete;

    void observe(const CallInfo& call);

    void setAddressLookup(AddressLookup lookup) { addressLookup_ = std::move(lookup); }
    void setNameLookup(NameLookup lookup) { nameLookup_ = std::move(lookup); }
    // Called with each record before it is written (its id still empty).
    void setOnRecorded(RecordedHook hook) { onRecorded_ = std::move(hook); }
    // Called when the store did not take a record, so the row is lost; it is logged as well.
    void setOnNotWritten(NotWrittenHook hook) { onNotWritten_ = std::move(hook); }

    // What the last write gave.
    StoreStatus lastStatus() const { return lastStatus_; }

private:
    Sighting& sight(const std::string& callId);
    void record(const CallInfo& call, Sighting& sighting, const CallRecordContext& context);

    Campaign campaign_;
    ICallLog& log_;
    IScheduler& scheduler_;
    WallClock wallClock_;
    AddressLookup addressLookup_;
    NameLookup nameLookup_;
    RecordedHook onRecorded_;
    NotWrittenHook onNotWritten_;
    std::map<std::string, Sighting> sightings_;
    StoreStatus lastStatus_ = StoreStatus::ok;
};

}  // namespace kelvane::core
