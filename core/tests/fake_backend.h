/*
 * Stands in for the SIP, call, audio-device, codec and line-watch backends at once, so one object
 * can be handed to each component under test. Request methods append a line to `requests` and,
 * where the request carries state, also keep it in a public field such as refusingIncoming, routed
 * or appliedAudio. Query methods answer from fields the test fills beforehand. Observer and
 * callback setters only store what they are given; each raise method reads it when the event is
 * delivered, not when it is raised.
 */
#pragma once

// A SIP backend double: it writes down every request made of it as one line of text ("placeCall
// call-1 line-1 sip:bob@example.org") and lets a test raise every observer event. Built over an
// EventLoop it posts each event to the loop, as the real backend does, and the observer set when the
// task runs receives it; built without one it calls the observer at once.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/audio/codec_backend.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/lines/line_watch_backend.h"
#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::core::testing {

class FakeBackend : public ISipBackend,
                    public ICallBackend,
                    public IAudioDeviceBackend,
                    public ICodecBackend,
                    public ILineWatchBackend {
public:
    // With no loop, raised events run at once. With a loop, queued tasks capture `this`, so the
    // backend must outlive every task still waiting on that loop.
    explicit FakeBackend(EventLoop* loop = nullptr) : loop_(loop) {}

    // --- What was asked of the backend.
    std::vector<std::string> requests;
    // These are null until a component registers, and an event raised while its observer is null
    // is dropped.
    ISipBackend::Observer* sipObserver = nullptr;
    ICallBackend::Observer* callObserver = nullptr;
    ILineWatchBackend::Observer* lineObserver = nullptr;
    // These hold the last value passed to refuseIncomingCalls and refuseSecondCalls; each call is
    // also logged in `requests`.
    bool refusingIncoming = false;
    bool refusingSecond = false;
    // This is the id list from the last routeAudioTo call, replaced whole on each call.
    std::vector<std::string> routed;
    // Keyed by call id; a call missing from the map yields nullopt from callMediaStats.
    std::map<std::string, CallMediaStats> mediaStats;
    // What the audio and codec slots answer, set by the test.
    std::vector<AudioDeviceInfo> deviceList;
    // Returned unchanged by every applyAudio call, so a test sets it before the audio component
    // applies settings.
    AudioApplyResult applyResult;
    // A role missing from this map yields an empty device name.
    std::map<DeviceRole, std::string> defaultDevices;
    // Stays nullopt until the test sets levels, and is returned as is by audioLevels.
    std::optional<AudioLevels> levels;
    std::vector<CodecInfo> codecList;
    // What they were last given.
    std::optional<AudioSettings> appliedAudio;
    std::optional<Volumes> appliedVolumes;
    std::vector<CodecChoice> appliedCodecs;
    // Tracks the last of startMetering and stopMetering.
    bool metering = false;
    // Empty until the audio component registers it; raiseDeviceLost and raiseDevicesChanged do
    // nothing while their function is empty.
    std::function<void(DeviceRole)> deviceLost;
    std::function<void()> devicesChanged;

    // The requests since the last call, and forgets them.
    std::vector<std::string> take() { return std::exchange(requests, {}); }
    // The requests that begin with the given words, in order.
    std::vector<std::string> matching(const std::string& prefix) const {
        // This is a plain character prefix, not a whole-word match. For example,
        // matching("placeCall call-1") also returns the lines for call-10.
        std::vector<std::string> out;
        for (const auto& r : requests)
            if (r.compare(0, prefix.size(), prefix) == 0) out.push_back(r);
        return out;
    }
    bool asked(const std::string& request) const {
        // This needs the whole line to be equal, arguments included; use matching for a prefix.
        return std::find(requests.begin(), requests.end(), request) != requests.end();
    }
    // Every request but the refuse-second-calls notes, which the controller repeats on every report.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        // rfind with start 0 can only match at position 0, so it tests whether the line starts
        // with the text.
        for (const auto& r : requests)
            if (r.rfind("refuseSecondCalls", 0) != 0) out.push_back(r);
        return out;
    }

    // --- ISipBackend
    void setObserver(ISipBackend::Observer* observer) override { sipObserver = observer; }
    void requestRegistration(const AccountConfig& account) override {
        // Only the account id is written down; the rest of the configuration is not kept.
        requests.push_back("requestRegistration " + account.id);
    }
    void requestUnregistration(const std::string& accountId) override {
        requests.push_back("requestUnregistration " + accountId);
    }
    void forgetAccount(const std::string& accountId) override {
        requests.push_back("forgetAccount " + accountId);
    }
    void addressesChanged() override { requests.push_back("addressesChanged"); }

    // --- ICallBackend
    void setCallObserver(ICallBackend::Observer* observer) override { callObserver = observer; }
    void placeCall(const std::string& callId, const std::string& accountId,
                   const std::string& target) override {
        // The line is written as "placeCall <callId> <accountId> <target>", each part separated by
        // a single space.
        requests.push_back("placeCall " + callId + " " + accountId + " " + target);
    }
    void noteSeance(const std::string& callId, const std::string& seanceId) override {
        requests.push_back("noteSeance " + callId + " " + seanceId);
    }
    void answerCall(const std::string& callId) override { requests.push_back("answerCall " + callId); }
    // The status is written as a decimal number, for example "rejectCall call-1 486".
    void rejectCall(const std::string& callId, int status) override {
        requests.push_back("rejectCall " + callId + " " + std::to_string(status));
    }
    void refuseIncomingCalls(bool refuse) override {
        // The state is stored before the line is logged, so a test can read either one.
        refusingIncoming = refuse;
        requests.push_back(std::string("refuseIncomingCalls ") + (refuse ? "true" : "false"));
    }
    void refuseSecondCalls(bool refuse) override {
        refusingSecond = refuse;
        requests.push_back(std::string("refuseSecondCalls ") + (refuse ? "true" : "false"));
    }
    void hangUpCall(const std::string& callId) override { requests.push_back("hangUpCall " + callId); }
    void setCallMuted(const std::string& callId, bool muted) override {
        requests.push_back("setCallMuted " + callId + " " + (muted ? "true" : "false"));
    }
    void holdCall(const std::string& callId) override { requests.push_back("holdCall " + callId); }
    void resumeCall(const std::string& callId) override { requests.push_back("resumeCall " + callId); }
    void routeAudioTo(const std::vector<std::string>& callIds) override {
        // An empty list is stored as empty and logs a bare "routeAudioTo".
        routed = callIds;
        std::string line = "routeAudioTo";
        for (const auto& id : callIds) line += " " + id;
        requests.push_back(line);
    }
    void reconnectAudio() override { requests.push_back("reconnectAudio"); }
    void transferCall(const std::string& callId, const std::string& target) override {
        requests.push_back("transferCall " + callId + " " + target);
    }
    void transferCallToCall(const std::string& callId, const std::string& otherCallId) override {
        requests.push_back("transferCallToCall " + callId + " " + otherCallId);
    }
    void sendDtmf(const std::string& callId, char digit, DtmfTransport transport) override {
        // The transport is written as its enumeration text, for example "sendDtmf call-1 5
        // sip-info".
        requests.push_back("sendDtmf " + callId + " " + std::string(1, digit) + " " +
                           std::string(toString(transport)));
    }
    std::optional<CallMediaStats> callMediaStats(const std::string& callId) const override {
        // This looks the call up in mediaStats and copies out the stats if the call is found.
        auto it = mediaStats.find(callId);
        if (it == mediaStats.end()) return std::nullopt;
        return it->second;
    }

    // --- IAudioDeviceBackend
    std::vector<AudioDeviceInfo> devices() override { return deviceList; }
    AudioApplyResult applyAudio(const AudioSettings& settings) override {
        // The settings are stored before the fixed applyResult is returned, so a test can check
        // both what was asked and what the caller did with the answer.
        appliedAudio = settings;
        requests.push_back("applyAudio");
        return applyResult;
    }
    void applyVolumes(const Volumes& volumes) override {
        appliedVolumes = volumes;
        requests.push_back("applyVolumes");
    }
    void setDeviceLostCallback(std::function<void(DeviceRole)> callback) override {
        deviceLost = std::move(callback);
    }
    void setDevicesChangedCallback(std::function<void()> callback) override {
        devicesChanged = std::move(callback);
    }
    std::string systemDefaultDevice(DeviceRole role) const override {
        // A missing role gives an empty name rather than an exception.
        auto it = defaultDevices.find(role);
        return it == defaultDevices.end() ? std::string() : it->second;
    }
    void startMetering() override {
        metering = true;
        requests.push_back("startMetering");
    }
    void stopMetering() override {
        metering = false;
        requests.push_back("stopMetering");
    }
    std::optional<AudioLevels> audioLevels() const override { return levels; }

    // --- ICodecBackend
    std::vector<CodecInfo> codecs() override { return codecList; }
    void applyCodecs(std::span<const CodecChoice> choices) override {
        // The choices are copied out of the span, since the caller's storage may be gone later.
        appliedCodecs.assign(choices.begin(), choices.end());
        std::string line = "applyCodecs";
        // Each choice is written as id:on or id:off in the given order, for example "applyCodecs
        // a:on b:off".
        for (const auto& c : choices) line += " " + c.id + (c.enabled ? ":on" : ":off");
        requests.push_back(line);
    }

    // --- ILineWatchBackend
    void setLineWatchObserver(ILineWatchBackend::Observer* observer) override { lineObserver = observer; }
    void watchLine(const std::string& watchId, const std::string& accountId,
                   const std::string& address) override {
        // The line is written as "watchLine <watchId> <accountId> <address>".
        requests.push_back("watchLine " + watchId + " " + accountId + " " + address);
    }
    void stopWatching(const std::string& watchId) override { requests.push_back("stopWatching " + watchId); }

    // --- Events, as the stack's threads would hand them over.
    void raiseRegistrationOutcome(const std::string& accountId, const RegistrationOutcome& outcome) {
        // The arguments are captured by value, so the event carries the values as raised, while
        // the observer is looked up only when the task runs.
        deliver([this, accountId, outcome] {
            if (sipObserver) sipObserver->onRegistrationOutcome(accountId, outcome);
        });
    }
    void raiseIncoming(const IncomingCall& call) {
        deliver([this, call] {
            if (callObserver) callObserver->onIncomingCall(call);
        });
    }
    void raiseProgress(const CallProgress& progress) {
        deliver([this, progress] {
            if (callObserver) callObserver->onCallProgress(progress);
        });
    }
    // This builds a CallProgress from the given fields, with status 0 and endedHere false unless
    // the test passes others, and delivers it like the overload above.
    void raiseProgress(const std::string& callId, CallStage stage, int status = 0, bool endedHere = false) {
        CallProgress progress;
        progress.callId = callId;
        progress.stage = stage;
        progress.status = status;
        progress.endedHere = endedHere;
        raiseProgress(progress);
    }
    void raiseRemoteHold(const std::string& callId, bool held) {
        deliver([this, callId, held] {
            if (callObserver) callObserver->onRemoteHoldChanged(callId, held);
        });
    }
    void raiseEarlyMedia(const std::string& callId, bool playing) {
        deliver([this, callId, playing] {
            if (callObserver) callObserver->onEarlyMediaChanged(callId, playing);
        });
    }
    void raiseRemoteIdentity(const std::string& callId, const SipAddress& address) {
        deliver([this, callId, address] {
            if (callObserver) callObserver->onRemoteIdentityChanged(callId, address);
        });
    }
    void raiseTransferProgress(const TransferProgress& progress) {
        deliver([this, progress] {
            if (callObserver) callObserver->onTransferProgress(progress);
        });
    }
    void raiseTransferRequested(const std::string& callId, const std::string& newCallId,
                                const std::string& target, const std::string& referredBy) {
        deliver([this, callId, newCallId, target, referredBy] {
            if (callObserver) callObserver->onTransferRequested(callId, newCallId, target, referredBy);
        });
    }
    void raiseCallReplaced(const std::string& replacedCallId, const std::string& newCallId) {
        deliver([this, replacedCallId, newCallId] {
            if (callObserver) callObserver->onCallReplaced(replacedCallId, newCallId);
        });
    }
    void raiseSwitchRequest(const std::string& accountId, SwitchRequest request, const std::string& callId) {
        deliver([this, accountId, request, callId] {
            if (callObserver) callObserver->onSwitchRequest(accountId, request, callId);
        });
    }
    // This calls the function passed to setDeviceLostCallback rather than an observer pointer.
    void raiseDeviceLost(DeviceRole role) {
        deliver([this, role] {
            if (deviceLost) deviceLost(role);
        });
    }
    void raiseDevicesChanged() {
        deliver([this] {
            if (devicesChanged) devicesChanged();
        });
    }
    void raiseLineState(const std::string& watchId, LineState state) {
        deliver([this, watchId, state] {
            if (lineObserver) lineObserver->onLineState(watchId, state);
        });
    }
    void raiseWatchFailed(const std::string& watchId, int status) {
        deliver([this, watchId, status] {
            if (lineObserver) lineObserver->onWatchFailed(watchId, status);
        });
    }

private:
    // Without a loop the observer runs before the raise method returns; with one it runs only when
    // the loop processes the posted task.
    void deliver(std::function<void()> event) {
        if (loop_ != nullptr)
            loop_->post(std::move(event));
        else
            event();
    }

    EventLoop* loop_;
};

}  // namespace kelvane::core::testing
