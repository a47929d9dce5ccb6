/*
 * Keeps the state of the bridge (calls, sounds, outputs, recordings and the watched call's
 * signals) and rebuilds every link from that state in rewire whenever any of it changes. Each
 * mutator updates its map and then calls rewire. rewire builds the routed-call links and the sound
 * links, then refreshSignals and refreshSession append tap links, opening or closing taps as they
 * go, and the whole plan goes to the bridge at once. Every port attach or detach goes through
 * followClock, so the clock runs only while start has allowed it and a port is attached or the
 * device is wanted. Recording feeds are owned by feeds_ and handed out again from a spare pool.
 */
#include "audio/call_audio.h"

#include <algorithm>

#include "kelvane/core/settings/setting_rules.h"
#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {

CallAudio::CallAudio()
    : device_(std::make_shared<DevicePort>()), signals_(std::make_unique<core::CallSignals>(kBridgeRate)) {
    // The microphone volume is the gain of slot 0, the device port.
    device_->setGain(core::volumeGain(volumes_.microphone));
    bridge_.setDevice(device_);
    // A change in who wants the device can start or stop the clock even when no port changes.
    wants_.setOnOwnerCross([this] { followClock(); });
}

CallAudio::~CallAudio() {
    stop();
}

void CallAudio::start() {
    clockAllowed_ = true;
    followClock();
}

void CallAudio::stop() {
    clockAllowed_ = false;
    bridge_.stop();
}

// An idle bridge only moves silence; its clock would wake the machine 50 times a second for nothing.
void CallAudio::followClock() {
    // Example: after start, with no port attached and no wants, the clock stops. The first addCall
    // attaches a port, and the clock starts.
    const bool needed = clockAllowed_ && (bridge_.attached() > 0 || wants_.count() > 0);
    if (needed) bridge_.start();
    else bridge_.stop();
}

int CallAudio::attachPort(std::shared_ptr<BridgePort> port) {
    const int slot = bridge_.attach(std::move(port));
    followClock();
    return slot;
}

void CallAudio::detachPort(int slot) {
    bridge_.detach(slot);
    followClock();
}

std::shared_ptr<CallPort> CallAudio::addCall(const std::string& callId) {
    // A known id returns its existing port and does not get a second slot.
    if (Call* known = find(callId)) return known->port;
    Call call;
    call.port = std::make_shared<CallPort>();
    // New calls take the current speakers volume. applyVolumes only updates the calls that already
    // exist.
    call.port->setGain(core::volumeGain(volumes_.speakers));
    call.slot = attachPort(call.port);
    auto port = call.port;
    calls_.emplace(callId, std::move(call));
    return port;
}

void CallAudio::removeCall(const std::string& callId) {
    const auto found = calls_.find(callId);
    if (found == calls_.end()) return;
    detachPort(found->second.slot);
    calls_.erase(found);
    // routed_ may still name the call. rewire skips it because find returns null.
    rewire();
}

bool CallAudio::setMedia(const std::string& callId, bool live, bool early, bool farHold) {
    Call* call = find(callId);
    if (call == nullptr) return false;
    // Nothing changed gives false without rewiring; BackendAudio relies on this to decide whether
    // to rewire itself.
    if (call->live == live && call->early == early && call->farHold == farHold) return false;
    call->live = live;
    call->early = early;
    call->farHold = farHold;
    rewire();
    return true;
}

void CallAudio::setHeldHere(const std::string& callId, bool held) {
    Call* call = find(callId);
    if (call == nullptr || call->heldHere == held) return;
    call->heldHere = held;
    rewire();
}

void CallAudio::setMuted(const std::string& callId, bool muted) {
    Call* call = find(callId);
    if (call == nullptr) return;
    call->muted = muted;
    rewire();
}

bool CallAudio::muted(const std::string& callId) const {
    const Call* call = find(callId);
    return call != nullptr && call->muted;
}

int CallAudio::audioSlot(const std::string& callId) const {
    const Call* call = find(callId);
    // A call that is not live or is held here has no slot, so it drops out of routing, sounds,
    // recordings and signals alike.
    if (call == nullptr || !call->live || call->heldHere) return -1;
    return call->slot;
}

bool CallAudio::conversing(const std::string& callId) const {
    const Call* call = find(callId);
    // audioSlot being 0 or more means the call exists, so dereferencing call is valid here.
    return audioSlot(callId) >= 0 && !call->early;
}

int CallAudio::addSound(std::shared_ptr<BridgePort> port, SoundRoute route) {
    const int slot = attachPort(std::move(port));
    sounds_[slot] = std::move(route);
    rewire();
    return slot;
}

void CallAudio::removeSound(int slot) {
    // An unknown slot is ignored and nothing is detached.
    if (sounds_.erase(slot) == 0) return;
    detachPort(slot);
    rewire();
}

void CallAudio::routeSound(int slot, SoundRoute route) {
    const auto found = sounds_.find(slot);
    if (found == sounds_.end()) return;
    found->second = std::move(route);
    rewire();
}

int CallAudio::attachOutput(std::shared_ptr<BridgePort> port) {
    // Outputs are in neither sounds_ nor calls_, so rewire links them only when a sound's route
    // names their slot.
    return attachPort(std::move(port));
}

void CallAudio::detachOutput(int slot) {
    detachPort(slot);
}

void CallAudio::routeAudioTo(const std::vector<std::string>& callIds) {
    // The comparison includes order, so the same ids in another order still rewire.
    if (callIds == routed_) return;
    routed_ = callIds;
    rewire();
}

bool CallAudio::isRouted(const std::string& callId) const {
    return std::find(routed_.begin(), routed_.end(), callId) != routed_.end();
}

void CallAudio::forgetRouted(const std::string& callId) {
    if (!isRouted(callId)) return;
    std::erase(routed_, callId);
    rewire();
}

void CallAudio::applyVolumes(const core::Volumes& volumes) {
    volumes_ = volumes;
    // The taps read before these gains, so the wiring stays as it is.
    device_->setGain(core::volumeGain(volumes.microphone));
    for (auto& [id, call] : calls_) call.port->setGain(core::volumeGain(volumes.speakers));
}

core::RecordingFeed& CallAudio::openRecording(const std::string& key) {
    Session& session = recordings_[key];
    // Opening the same key again returns the same feed.
    if (session.feed == nullptr) session.feed = takeFeed();
    return *session.feed;
}

core::RecordingFeed* CallAudio::takeFeed() {
    const auto spare = std::find_if(spareFeeds_.begin(), spareFeeds_.end(), [](core::RecordingFeed* feed) {
        // Only a spare with the bridge's rate and frame size is reused; any other stays in the
        // pool.
        return feed->sampleRate() == kBridgeRate && feed->frameSamples() == kBridgeFrame;
    });
    if (spare != spareFeeds_.end()) {
        core::RecordingFeed* feed = *spare;
        spareFeeds_.erase(spare);
        return feed;
    }
    // The new feed stays owned by feeds_; sessions and the spare pool hold only raw pointers to
    // it.
    feeds_.push_back(std::make_unique<core::RecordingFeed>(kBridgeRate, kBridgeFrame, 30));
    return feeds_.back().get();
}

void CallAudio::recordCalls(const std::string& key, const std::vector<std::string>& callIds, bool stems) {
    const auto found = recordings_.find(key);
    // recordCalls on a key that was never opened is ignored.
    if (found == recordings_.end()) return;
    found->second.calls = callIds;
    found->second.stemsWanted = stems;
    rewire();
}

void CallAudio::closeRecording(const std::string& key) {
    const auto found = recordings_.find(key);
    if (found == recordings_.end()) return;
    Session& session = found->second;
    closeTap(session.near);
    closeTap(session.far);
    for (auto& [id, stem] : session.stems) closeTap(stem);
    // The feed outlives the recording: a recorder still draining it reads a live object.
    if (session.feed != nullptr) spareFeeds_.push_back(session.feed);
    recordings_.erase(found);
}

core::RecordingFeed* CallAudio::recordingRings(const std::string& key) const {
    const auto found = recordings_.find(key);
    return found == recordings_.end() ? nullptr : found->second.feed;
}

void CallAudio::watchSignals(const std::string& callId) {
    if (callId != watched_) {
        // Only a change of watched call clears the channels; watching the same call again just
        // rewires.
        watched_ = callId;
        // The drawing thread polls these channels; it carries the clearing out itself.
        signals_->requestClear();
    }
    rewire();
}

core::CallSignals& CallAudio::signals() {
    return *signals_;
}

void CallAudio::openMeter() {
    if (meter_) return;
    meter_ = true;
    // The meter counts as one want at most, however often it is opened.
    wants_.want(true);
}

void CallAudio::closeMeter() {
    if (!meter_) return;
    meter_ = false;
    wants_.want(false);
}

bool CallAudio::onlyTheMeterHoldsTheDevice() const {
    // At most one want, and the meter holds one, so that want is the meter's.
    return meter_ && calls_.empty() && wants_.count() <= 1;
}

core::AudioLevels CallAudio::levels() const {
    return {device_->receiveLevel(), device_->transmitLevel()};
}

const CallAudio::Call* CallAudio::find(const std::string& callId) const {
    const auto found = calls_.find(callId);
    return found == calls_.end() ? nullptr : &found->second;
}

CallAudio::Call* CallAudio::find(const std::string& callId) {
    const auto found = calls_.find(callId);
    return found == calls_.end() ? nullptr : &found->second;
}

bool CallAudio::microphoneFeeds(const Call& call) const {
    return !call.muted && !call.farHold && !call.early;
}

bool CallAudio::anyMuted(const std::vector<std::string>& callIds) const {
    return std::any_of(callIds.begin(), callIds.end(), [this](const std::string& id) { return muted(id); });
}

void CallAudio::openTap(Tap& tap, core::SignalRing* signal, core::RecordingRing* recording,
                        core::RealtimeRing* listening) {
    // A tap's port and slot are made once and kept until closeTap; only the listening ring changes
    // on later calls.
    if (!tap.port) {
        tap.port = std::make_shared<TapPort>(signal, recording);
        tap.slot = attachPort(tap.port);
    }
    tap.port->setListening(listening);
}

void CallAudio::closeTap(Tap& tap) {
    if (!tap.port) return;
    detachPort(tap.slot);
    tap.port.reset();
    tap.slot = -1;
}

void CallAudio::rewire() {
    std::vector<BridgeLink> links;
    std::vector<int> group;
    for (const std::string& id : routed_) {
        const Call* call = find(id);
        const int slot = audioSlot(id);
        // A routed id that is unknown, has no flowing audio, or repeats a slot already in the
        // group is skipped.
        if (call == nullptr || slot < 0 || std::find(group.begin(), group.end(), slot) != group.end()) continue;
        links.push_back({slot, 0});
        // Every routed call is heard on the speakers, but slot 0 feeds it only when
        // microphoneFeeds allows it.
        if (microphoneFeeds(*call)) links.push_back({0, slot});
        group.push_back(slot);
    }
    // A local conference: every routed call hears every other.
    for (std::size_t i = 0; i < group.size(); ++i)
        for (std::size_t j = i + 1; j < group.size(); ++j) {
            links.push_back({group[i], group[j]});
            links.push_back({group[j], group[i]});
        }
    for (const auto& [slot, route] : sounds_) {
        if (route.speakers) links.push_back({slot, 0});
        for (const int to : route.slots) links.push_back({slot, to});
        for (const std::string& id : route.calls)
            if (const int to = audioSlot(id); to >= 0) links.push_back({slot, to});
    }
    // Taps are attached inside these calls before the plan is wired, so the slots their links name
    // already exist on the bridge.
    refreshSignals(links);
    for (auto& [key, session] : recordings_) refreshSession(key, session, links);
    bridge_.wire(std::move(links));
}

void CallAudio::refreshSession(const std::string& key, Session& session, std::vector<BridgeLink>& links) {
    const auto recorded = [&](const std::string& id) {
        return std::find(session.calls.begin(), session.calls.end(), id) != session.calls.end();
    };
    // A stem is closed when stems are no longer wanted or its call is no longer recorded.
    for (auto stem = session.stems.begin(); stem != session.stems.end();) {
        if (session.stemsWanted && recorded(stem->first)) {
            ++stem;
            continue;
        }
        closeTap(stem->second);
        stem = session.stems.erase(stem);
    }
    // With no calls to record, both taps close but the session and its feed stay.
    if (session.calls.empty()) {
        closeTap(session.near);
        closeTap(session.far);
        return;
    }
    std::vector<std::pair<std::string, int>> far;
    for (const std::string& id : session.calls)
        if (const int slot = audioSlot(id); slot >= 0) far.emplace_back(id, slot);

    // Sessions are only created by openRecording, which always sets the feed.
    core::RecordingFeed& feed = *session.feed;
    const bool listening = feed.listening();
    // A muted call keeps the microphone in its recording but takes it away from the live listener.
    core::RealtimeRing* nearListening = listening && !anyMuted(session.calls) ? feed.nearListening() : nullptr;
    openTap(session.near, nullptr, &feed.nearSide(), nearListening);
    // Slot 0 into the near tap records what the far end hears, after the microphone gain.
    links.push_back({0, session.near.slot});
    for (const auto& [slot, route] : sounds_)
        if (route.recording == key) links.push_back({slot, session.near.slot});

    // All recorded calls held or silent: the far tap closes while the near side keeps recording
    // the microphone.
    if (far.empty()) {
        closeTap(session.far);
    } else {
        openTap(session.far, nullptr, &feed.farSide(), listening ? feed.farListening() : nullptr);
        for (const auto& [id, slot] : far) links.push_back({slot, session.far.slot, true});
    }
    if (!session.stemsWanted) return;
    for (const auto& [id, slot] : far) {
        Tap& stem = session.stems[id];
        openTap(stem, nullptr, &feed.openStem(id), nullptr);
        links.push_back({slot, stem.slot, true});
    }
}

void CallAudio::refreshSignals(std::vector<BridgeLink>& links) {
    std::vector<int> far;
    // The watched call only selects whether signals are drawn; the far side takes every routed
    // call whose audio flows.
    if (!watched_.empty() && isRouted(watched_))
        for (const std::string& id : routed_)
            if (const int slot = audioSlot(id); slot >= 0) far.push_back(slot);
    if (far.empty()) {
        closeTap(nearSignal_);
        closeTap(farSignal_);
        signals_->local().ring().requestClear();
        signals_->remote().ring().requestClear();
        return;
    }
    core::CallSignals& channels = signals();
    // One muted routed call turns off the local signal for the whole group.
    if (anyMuted(routed_)) {
        closeTap(nearSignal_);
        channels.local().ring().requestClear();
    } else {
        openTap(nearSignal_, &channels.local().ring(), nullptr, nullptr);
        links.push_back({0, nearSignal_.slot, true});
    }
    openTap(farSignal_, &channels.remote().ring(), nullptr, nullptr);
    for (const int slot : far) links.push_back({slot, farSignal_.slot, true});
}

}  // namespace kelvane::sip
