/*
 * Watches call snapshots and turns them into webhook events: call-started on first sight,
 * call-state-changed when the standing changes, and call-ended once per call. sightings_ keeps
 * each call id's first-seen time, its last reported snapshot and whether its end was sent. It is
 * capped at kSightingLimit by forgetting the earliest first-seen. Every event passes through
 * raise, which fills in the account and name lookups, builds the request with webhookFor and hands
 * it to post_.
 */
#include "kelvane/core/services/webhook_notifier.h"

#include <algorithm>

#include "kelvane/core/runtime/text.h"

namespace kelvane::core {

WebhookNotifier::WebhookNotifier(IScheduler& scheduler, Post post, WallClock wallClock)
    : scheduler_(scheduler),
      post_(std::move(post)),
      wallClock_(wallClock ? std::move(wallClock) : defaultWallClock()) {}

// A call with an empty id is ignored. A call first seen already ended sends only call-ended, with
// duration 0 and the first-sight time.
void WebhookNotifier::observe(const CallInfo& call) {
    if (call.id.empty()) return;
    const auto now = wallClock_();
    auto [it, added] = sightings_.try_emplace(call.id, Sighting{now, call, false});
    // Only an added entry can push the map over the limit. The call is looked up again afterwards
    // because the removed entry may be this one.
    if (added && sightings_.size() > kSightingLimit) {
        forgetTheOldest();
        it = sightings_.find(call.id);
        if (it == sightings_.end()) return;  // a clock that went back made the new call the oldest
    }
    Sighting& sighting = it->second;
    if (added) {
        if (call.state != CallState::ended) {
            raise(call, "call-started", sighting.firstSeen, 0);
        } else {
            sighting.endReported = true;
            raise(call, "call-ended", sighting.firstSeen, 0);
        }
        return;
    }
    if (call.state == CallState::ended) {
        if (sighting.endReported) return;
        sighting.endReported = true;
        std::int64_t duration = 0;
        // The duration counts from connection on the scheduler's clock and is 0 for a call that
        // never connected; a negative difference is clamped to 0.
        if (call.connectedAt)
            duration = std::max<std::int64_t>(
                0, std::chrono::duration_cast<std::chrono::seconds>(scheduler_.now() - *call.connectedAt).count());
        raise(call, "call-ended", now, duration);
        return;
    }
    // A snapshot with the same standing raises nothing and leaves the stored snapshot unchanged.
    if (sameStanding(sighting.call, call)) return;
    sighting.call = call;
    raise(call, "call-state-changed", now, 0);
}

// Sends a fixed sample incoming call as call-started even when that event is silenced, because it
// is removed from a copy of the settings. It still needs post_ and enabled settings.
void WebhookNotifier::sendTestEvent() {
    if (!post_ || !settings_.enabled) return;
    CallInfo sample;
    sample.id = "test-event";
    sample.uuid = makeUuid();
    sample.direction = CallDirection::incoming;
    sample.state = CallState::ringingIn;
    sample.remoteName = "Test";
    sample.remoteUri = "sip:0000@example.invalid";
    WebhookContext context;
    context.name = "Test";
    context.at = wallClock_();
    WebhookSettings settings = settings_;
    std::erase(settings.silenced, std::string("call-started"));
    if (auto request = webhookFor(settings, webhookFields(sample, "call-started", context), "call-started", secret()))
        post_(std::move(*request));
}

void WebhookNotifier::raise(const CallInfo& call, const std::string& event, std::chrono::system_clock::time_point at,
                            std::int64_t duration) {
    // Both lookups are optional; without them the account fields and the name override stay empty.
    if (!post_ || !settings_.enabled || !settings_.wants(event)) return;
    WebhookContext context;
    context.at = at;
    context.duration = duration;
    if (addressLookup_) {
        const auto identity = addressLookup_(call.accountId);
        context.accountId = identity.accountId;
        context.account = identity.address;
    }
    // The name is looked up by remote URI, or by remote name when the URI is empty.
    if (nameLookup_) context.name = nameLookup_(call.remoteUri.empty() ? call.remoteName : call.remoteUri);
    if (auto request = webhookFor(settings_, webhookFields(call, event, context), event, secret()))
        post_(std::move(*request));
}

// A linear scan for the smallest firstSeen, where a tie keeps the entry met first. On an empty map
// nothing is erased.
void WebhookNotifier::forgetTheOldest() {
    auto oldest = sightings_.begin();
    for (auto it = sightings_.begin(); it != sightings_.end(); ++it)
        if (it->second.firstSeen < oldest->second.firstSeen) oldest = it;
    if (oldest != sightings_.end()) sightings_.erase(oldest);
}

}  // namespace kelvane::core
