#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/telemetry_store.h"
#include "kelvane/core/services/http_records.h"
#include "kelvane/core/services/machine_facts.h"
#include "kelvane/core/services/telemetry_documents.h"
#include "kelvane/core/services/telemetry_mode.h"

namespace kelvane::core {

// Where the files of a feedback message go: a path on the endpoint that took it, and the
// "Authorization" value they carry. An empty url means no route.
struct Somewhere {
    std::string url;
    std::string auth;
};

// The route an endpoint's answer names: {"url": "/...", "auth": "..."}, both non-empty strings, the url
// beginning with "/" and made only of visible ASCII (0x21 to 0x7E). Anything else is no route.
Somewhere somewhereFrom(const std::string& answer);

// Whether this build may send usage reports on its own (it may).
bool thisBuildReportsOnItsOwn();

// Sends usage reports and feedback to the telemetry endpoints through IHttpClient. Nothing goes out
// on its own until the person has answered the notice and chosen basic or extended: the service starts
// in mode off. Its worker wakes every minute and sends the report when due (the first check of a run,
// then a day after the last accepted one; after 1, 2, 3 and more failures 15, 60, 240 minutes and a day
// after the last try). Reports and feedback asked for by hand go in any mode. Every member may be called
// from any thread but the worker's; the service's lock is taken before the store's, never the other way.
class TelemetryService {
public:
    using Facts = MachineFacts;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    using Cancelled = std::function<bool()>;

    static constexpr std::chrono::seconds kCheckEvery{60};

    // Starts nothing. `checkEvery` is how long the worker sleeps between checks.
    TelemetryService(TelemetryStore& store, IHttpClient& client, WallClock clock,
                     std::chrono::steady_clock::duration checkEvery = kCheckEvery);
    ~TelemetryService();
    TelemetryService(const TelemetryService&) = delete;
    TelemetryService& operator=(const TelemetryService&) = delete;

    void setFacts(Facts facts);
    // Two capitals A to Z, else empty.
    void setCountry(std::string country);
    // Up to 8 of its ASCII letters, digits, '-' and '_'; other characters are skipped.
    void setLanguage(std::string language);
    // A layout name parseLayout knows, else empty.
    void setLayout(std::string layout);
    // A value outside the table is off. Leaving extended forgets the stored counters and server kinds.
    void setMode(TelemetryMode mode);
    void setNoticeAnswered(bool answered);
    void setReportsOnItsOwn(bool reports);
    // Any negative value is -1 (none).
    void setOverviewDone(int done);

    // Starts the worker once; a stopped service stays stopped.
    void start();
    // Wakes and joins the worker at once, abandoning a report in flight. Never from the worker itself.
    void stop();

    bool dueNow() const;
    // One usage report to the endpoints in turn; true when one accepted it.
    bool send(const Cancelled& cancelled);
    // One feedback message, then its files to the route the accepting endpoint names; true when an
    // endpoint took the message.
    bool sendFeedback(FeedbackReport report, std::vector<Attachment> files, const Cancelled& cancelled);
    UsageReport reportNow() const;
    // "scheme://host[:port]" of the endpoint that last accepted a report.
    std::string lastHost() const;

private:
    void work();
    void putTheFiles(const std::string& host, const std::string& answer, const std::vector<Attachment>& files,
                     const Cancelled& cancelled);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    bool stopping_ = false;

    TelemetryStore& store_;
    IHttpClient& client_;
    WallClock clock_;
    std::chrono::steady_clock::duration checkEvery_;

    Facts facts_;
    std::string language_;
    std::string country_;
    int overviewDone_ = -1;
    std::string layout_;
    TelemetryMode mode_ = TelemetryMode::off;
    bool noticeAnswered_ = false;
    bool reportsOnItsOwn_ = true;

    std::chrono::system_clock::time_point lastTry_{};
    unsigned failures_ = 0;
    bool tried_ = false;
    std::string lastHost_;
};

}  // namespace kelvane::core
