/*
 * Builds usage reports and user messages and posts them as JSON to the telemetry hosts for the
 * current country, trying the hosts in order until one answers ok. A worker thread wakes every
 * checkEvery interval, asks dueNow whether consent, the notice, the build flag and a host allow a
 * report and whether the wait has passed, and then calls send. The setters clean their input and
 * store it under mutex_, which also guards the failure count, the last try and the last host that
 * the worker and callers share. sendFeedback can follow an accepted message with PUT uploads of
 * its files to a route named in the host's answer. The destructor calls stop, which joins the
 * worker.
 */
#include "kelvane/core/services/telemetry_service.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/header_safety.h"
#include "kelvane/core/services/telemetry_hosts.h"
#include "kelvane/core/settings/settings_enums.h"

namespace kelvane::core {

namespace {

// Source name attached to every log entry this service writes.
constexpr std::string_view kTelemetryServiceSource = "telemetry";
// Timeout for the JSON posts; file uploads get the longer kFileTimeoutSeconds.
constexpr std::int64_t kMessageTimeoutSeconds = 10;
constexpr std::int64_t kFileTimeoutSeconds = 60;
constexpr auto kDay = std::chrono::hours(24);
// The waits after one, two and three failures in a row; a day after more.
constexpr std::chrono::minutes kWaitAfterFailures[] = {std::chrono::minutes(15), std::chrono::minutes(60),
                                                        std::chrono::minutes(240)};

// The build's version and platform name joined by a hyphen, sent as the report's version.
std::string reportedVersion() {
    return std::string(versionString()) + "-" + std::string(platformName());
}

// An empty Cancelled counts as never cancelled.
bool asked(const TelemetryService::Cancelled& cancelled) {
    return cancelled && cancelled();
}

HttpRequest messageTo(const std::string& address, const std::string& body) {
    HttpRequest request;
    request.method = HttpMethod::post;
    request.url = address;
    request.body = body;
    request.contentType = "application/json";
    request.timeoutSeconds = kMessageTimeoutSeconds;
    return request;
}

// True only when every byte lies in 0x21..0x7E, so a space, a control byte or a byte above 0x7E
// fails; an empty string passes.
bool visibleAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x21 && byte <= 0x7E;
    });
}

// Only the kind words sipServerKind gives: an address or a name that found its way into the file
// stays out of the report.
std::vector<std::string> kindWordsOf(const std::vector<std::string>& kinds) {
    // Entries keep their stored order, and duplicates stay.
    std::vector<std::string> words;
    for (const auto& kind : kinds)
        if (!kind.empty() && sipServerKind(kind) == kind) words.push_back(kind);
    return words;
}

}  // namespace

Somewhere somewhereFrom(const std::string& answer) {
    // With exceptions off, bad JSON yields a discarded value, and that value fails the is_object
    // test.
    const auto document = nlohmann::json::parse(answer, nullptr, false);
    if (!document.is_object()) return {};
    const auto url = document.find("url");
    const auto auth = document.find("auth");
    if (url == document.end() || !url->is_string() || auth == document.end() || !auth->is_string()) return {};
    Somewhere route{url->get<std::string>(), auth->get<std::string>()};
    // A blank, CR, LF or control byte could change what the request line or the address says.
    if (route.url.empty() || route.url.front() != '/' || !visibleAscii(route.url) || route.auth.empty()) return {};
    return route;
}

// Always true.
bool thisBuildReportsOnItsOwn() {
    return true;
}

// Starts no thread; start must be called for the scheduled reports.
TelemetryService::TelemetryService(TelemetryStore& store, IHttpClient& client, WallClock clock,
                                   std::chrono::steady_clock::duration checkEvery)
    : store_(store), client_(client), clock_(std::move(clock)), checkEvery_(checkEvery) {}

TelemetryService::~TelemetryService() {
    stop();
}

void TelemetryService::setFacts(Facts facts) {
    std::lock_guard guard(mutex_);
    facts_ = std::move(facts);
}

void TelemetryService::setCountry(std::string country) {
    // Only exactly two letters A–Z are kept. "us", "USA" or "U1" store an empty country instead.
    const bool twoCapitals = country.size() == 2 && std::all_of(country.begin(), country.end(),
                                                                [](char c) { return c >= 'A' && c <= 'Z'; });
    std::lock_guard guard(mutex_);
    country_ = twoCapitals ? std::move(country) : std::string();
}

void TelemetryService::setLanguage(std::string language) {
    // Keeps ASCII letters, digits, '-' and '_' and stops after 8 kept characters. "en-US.UTF-8"
    // becomes "en-USUTF": the '.' is dropped, and the break comes once 'F' makes eight.
    std::string kept;
    for (char c : language) {
        if (kept.size() == 8) break;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || (c >= '0' && c <= '9') || c == '-' || c == '_') kept += c;
    }
    std::lock_guard guard(mutex_);
    language_ = std::move(kept);
}

void TelemetryService::setLayout(std::string layout) {
    // A layout that parseLayout does not recognise is stored as empty.
    const bool known = parseLayout(layout).has_value();
    std::lock_guard guard(mutex_);
    layout_ = known ? std::move(layout) : std::string();
}

void TelemetryService::setMode(TelemetryMode mode) {
    // An out-of-range mode value is treated as off.
    if (!isTelemetryMode(mode)) mode = TelemetryMode::off;
    std::lock_guard guard(mutex_);
    // Leaving extended mode wipes the stored counters; moving between off and basic leaves them
    // alone.
    if (mode_ == TelemetryMode::extended && mode != TelemetryMode::extended) store_.forgetCounters();
    mode_ = mode;
}

void TelemetryService::setNoticeAnswered(bool answered) {
    std::lock_guard guard(mutex_);
    noticeAnswered_ = answered;
}

void TelemetryService::setReportsOnItsOwn(bool reports) {
    std::lock_guard guard(mutex_);
    reportsOnItsOwn_ = reports;
}

void TelemetryService::setOverviewDone(int done) {
    std::lock_guard guard(mutex_);
    // Every negative value collapses to -1.
    overviewDone_ = done < 0 ? -1 : done;
}

void TelemetryService::start() {
    std::lock_guard guard(mutex_);
    // A second start, or a start after stop, does nothing, so a stopped service never runs again.
    if (worker_.joinable() || stopping_) return;
    if (!reportsOnItsOwn_)
        Logger::instance().log(LogLevel::debug, kTelemetryServiceSource,
                               "this build reports nothing of its own; a message or a report asked for by hand "
                               "still goes");
    else if (telemetryHosts(country_).empty())
        Logger::instance().log(LogLevel::debug, kTelemetryServiceSource, "no telemetry host: nothing can be sent");
    // The worker starts even when the logs above say nothing can be reported, because the
    // hand-sent paths never depend on it.
    worker_ = std::thread([this] { work(); });
}

// Idempotent: only the first call sets stopping_ and joins.
void TelemetryService::stop() {
    {
        std::lock_guard guard(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    // The lock is released before notifying and joining, because the worker must take mutex_ to
    // see stopping_ and leave.
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool TelemetryService::dueNow() const {
    std::lock_guard guard(mutex_);
    const bool consented = mode_ == TelemetryMode::basic || mode_ == TelemetryMode::extended;
    // Every gate must hold: the notice is answered, the mode is basic or extended, the build
    // reports by itself, and the country has at least one host.
    if (!noticeAnswered_ || !consented || !reportsOnItsOwn_ || telemetryHosts(country_).empty()) return false;
    const auto now = clock_();
    // After consecutive failures the wait counts from the last try. With failures_ 1, 2 or 3 it is
    // 15, 60 or 240 minutes; from 4 upward it is a day.
    if (failures_ > 0) {
        const std::chrono::system_clock::duration wait =
            failures_ <= std::size(kWaitAfterFailures)
                ? std::chrono::system_clock::duration(kWaitAfterFailures[failures_ - 1])
                : std::chrono::system_clock::duration(kDay);
        return now - lastTry_ >= wait;
    }
    // The first due check after construction sends at once; later ones wait a day from the store's
    // last accepted report.
    if (!tried_) return true;
    return now - store_.state().lastAccepted >= kDay;
}

void TelemetryService::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A fresh deadline each turn, so a spurious wake-up before it only waits again.
        const auto deadline = std::chrono::steady_clock::now() + checkEvery_;
        if (stopping_) return;
        wake_.wait_until(lock, deadline, [this] { return stopping_; });
        if (stopping_) return;
        // Unlocked before dueNow and send, because both take mutex_ themselves.
        lock.unlock();
        if (dueNow())
            send([this] {
                std::lock_guard guard(mutex_);
                return stopping_;
            });
        lock.lock();
    }
}

// Each call makes a new uniqueId. Counters, SIP server kinds, overview progress and layout are
// filled in only in extended mode and stay default otherwise.
UsageReport TelemetryService::reportNow() const {
    std::lock_guard guard(mutex_);
    const TelemetryState state = store_.state();
    UsageReport report;
    report.uniqueId = makeUuid();
    report.version = reportedVersion();
    report.language = language_;
    report.instanceId = state.instanceId;
    report.family = facts_.family;
    report.osVersion = facts_.osVersion;
    report.arch = facts_.arch;
    report.locale = facts_.locale;
    report.country = facts_.country;
    report.timezone = facts_.timezone;
    report.extended = mode_ == TelemetryMode::extended;
    if (report.extended) {
        report.counters = state.counters;
        report.sipServers = kindWordsOf(state.sipServers);
        report.summary = overviewDone_;
        report.layout = layout_;
    }
    return report;
}

bool TelemetryService::send(const Cancelled& cancelled) {
    // Report and body are built once and sent unchanged to every host tried.
    const UsageReport report = reportNow();
    const std::string body = asJson(report);
    std::string country;
    {
        std::lock_guard guard(mutex_);
        country = country_;
        // The try is stamped before any request, so the back-off in dueNow counts from the start
        // of this attempt.
        lastTry_ = clock_();
        tried_ = true;
    }
    for (const auto& address : telemetryHosts(country)) {
        // A cancel returns false without counting a failure.
        if (asked(cancelled)) return false;
        const HttpResponse answer = client_.send(messageTo(address, body), cancelled);
        // An exchange abandoned by a cancel says nothing about the endpoints.
        if (!answer.ok() && asked(cancelled)) return false;
        if (!answer.ok()) continue;
        // The store is told which counters went and when; the counters are empty unless the report
        // was extended.
        store_.accepted(report.counters, clock_());
        const std::string host = hostOf(address);
        {
            std::lock_guard guard(mutex_);
            failures_ = 0;
            lastHost_ = host;
        }
        const LogAttribute attributes[] = {{"host", host}};
        Logger::instance().log(LogLevel::debug, kTelemetryServiceSource, "a usage report was accepted", attributes);
        return true;
    }
    {
        std::lock_guard guard(mutex_);
        // Reached when every host failed, or when the country has no hosts; either way the next
        // wait in dueNow grows.
        ++failures_;
    }
    Logger::instance().log(LogLevel::debug, kTelemetryServiceSource, "no telemetry host took the report");
    return false;
}

bool TelemetryService::sendFeedback(FeedbackReport report, std::vector<Attachment> files,
                                    const Cancelled& cancelled) {
    std::string country;
    {
        std::lock_guard guard(mutex_);
        country = country_;
        report.uniqueId = makeUuid();
        report.version = reportedVersion();
        report.language = language_;
        report.instanceId = store_.instanceId();
        report.family = facts_.family;
        report.osVersion = facts_.osVersion;
        report.arch = facts_.arch;
        report.locale = facts_.locale;
        report.country = facts_.country;
        report.timezone = facts_.timezone;
    }
    const std::string body = asJson(report);
    for (const auto& address : telemetryHosts(country)) {
        if (asked(cancelled)) return false;
        const HttpResponse answer = client_.send(messageTo(address, body), cancelled);
        if (!answer.ok() && asked(cancelled)) return false;
        if (!answer.ok()) continue;
        const std::string host = hostOf(address);
        const LogAttribute attributes[] = {{"host", host}};
        Logger::instance().log(LogLevel::info, kTelemetryServiceSource, "a message was delivered", attributes);
        // Files go only after a host has taken the message, and only to that same host, using the
        // route in its answer.
        if (!files.empty()) putTheFiles(host, answer.body, files, cancelled);
        return true;
    }
    Logger::instance().log(LogLevel::warning, kTelemetryServiceSource, "no host took the message");
    return false;
}

// The host that last accepted a usage report; it stays empty until send succeeds.
std::string TelemetryService::lastHost() const {
    std::lock_guard guard(mutex_);
    return lastHost_;
}

void TelemetryService::putTheFiles(const std::string& host, const std::string& answer,
                                   const std::vector<Attachment>& files, const Cancelled& cancelled) {
    const Somewhere route = somewhereFrom(answer);
    if (route.url.empty()) {
        Logger::instance().log(LogLevel::debug, kTelemetryServiceSource, "the message was taken and no route for its files came back");
        return;
    }
    for (const auto& file : files) {
        if (asked(cancelled)) return;
        HttpRequest request;
        request.method = HttpMethod::put;
        request.url = host + route.url + "/" + file.name;
        request.body = file.content;
        request.contentType = "application/octet-stream";
        request.timeoutSeconds = kFileTimeoutSeconds;
        // The auth value from the answer passes through headerSafeValue before it becomes the
        // Authorization header.
        request.headers.emplace_back("Authorization", headerSafeValue(route.auth));
        const bool sent = client_.send(request, cancelled).ok();
        const std::string bytes = std::to_string(file.content.size());
        const LogAttribute attributes[] = {{"file", file.name}, {"bytes", bytes}};
        if (sent)
            Logger::instance().log(LogLevel::debug, kTelemetryServiceSource, "a file went with the message", attributes);
        else
            Logger::instance().log(LogLevel::warning, kTelemetryServiceSource, "a file could not be sent with the message",
                                   attributes);
    }
}

}  // namespace kelvane::core
