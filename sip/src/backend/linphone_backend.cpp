/*
 * Implements the SIP backend over a linphone stack. One State builds the stack and the parts
 * working on it (audio, accounts, calls, media, transfers, switch notifies, line watches and
 * sounds), and nearly every public method forwards to one of them. The stack's lifecycle hooks
 * attach those parts when it starts and detach them in reverse when it stops. start installs the
 * trace tap before the stack and the device watch after it, and stop undoes both in reverse.
 * Device changes from the watch are posted to the loop and held back while the sound device is
 * busy for more than the meter.
 */
#include "kelvane/sip/backend/linphone_backend.h"

#include <linphone/core.h>
#include <linphone/factory.h>

#include "audio/backend_audio.h"
#include "audio/device_choice.h"
#include "backend/linphone_backend_core.h"
#include "backend/linphone_stack_core.h"
#include "calls/stack_calls.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "kelvane/sip/bridge/bridge_format.h"
#include "media/call_media.h"
#include "media/stack_codecs.h"
#include "registration/registration_accounts.h"
#include "registration/switch_notify.h"
#include "sounds/backend_sounds.h"
#include "trace/trace_tap.h"
#include "transfer/call_transfers.h"
#include "watch/line_watches.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kSource = "sip";

}  // namespace

struct LinphoneBackend::State {
    // Members are built in declaration order, not the order written here: tap before stack, stack
    // before every part that takes it, and poster last. An empty reader or watch maker in
    // MachineAccess falls back to readMachineSound or watchTheMachinesDevices.
    State(core::EventLoop& loop, const core::ICredentialProvider& credentials, LinphoneOptions options,
          MachineAccess machine)
        : loop(loop),
          credentials(credentials),
          readSound(machine.readSound ? std::move(machine.readSound) : [] { return readMachineSound(); }),
          watchDevices(machine.watchDevices ? std::move(machine.watchDevices) : watchTheMachinesDevices),
          stack(loop, std::move(options), core::cacheDirectory() / "linphone", readSound),
          audio(stack, loop),
          accounts(loop, stack, &credentials, tap.reader(), tap.verdicts(),
                   [this](const std::string& id, const core::RegistrationOutcome& outcome) {
                       // The observer is read when each outcome arrives, so one set later still
                       // hears it; while it is null, outcomes are dropped.
                       if (observer != nullptr) observer->onRegistrationOutcome(id, outcome);
                   }),
          calls(loop, stack, accounts, tap.reader(), tap.transports()),
          media(loop, stack, calls, tap.reader(), audio.calls()),
          transfers(loop, stack, calls, media, tap.reader()),
          switches(
              loop, stack, tap.reader(), [this] { return accounts.switchLines(); },
              [this](const std::string& id, core::SwitchRequest request, const std::string& sipCallId) {
                  // A switch request is passed on only while a call observer is set, with the call
                  // looked up by its SIP call id.
                  if (auto* observer = calls.observer())
                      observer->onSwitchRequest(id, request, calls.callWithSipCallId(sipCallId));
              }),
          watches(loop, stack, accounts),
          sounds(SoundContext{audio.calls(), poster, [this] { return stack.running(); },
                              [this] { return stack.nullSoundDevice(); }},
                 loop),
          poster(loop) {
        // Calls report their audio to the BackendAudio part from here on.
        calls.setAudioHooks(&audio);
        // When the device is released, a change held back by sayTheMachineMoved is retried; it
        // checks again whether the device is busy.
        audio.setOnRelease([this] {
            if (machineMoved) sayTheMachineMoved();
        });
        // Uses the deviceLost set at the time of the loss; with none set, the loss is dropped.
        audio.device().setLostCallback([this](core::DeviceRole role) {
            if (deviceLost) deviceLost(role);
        });
        stack.setLifecycleHooks(
            [this] {
                // On start the stack callbacks go on first and then each part attaches; stop
                // detaches in roughly the reverse order.
                installCallbacks();
                accounts.attach();
                audio.attach();
                calls.attach();
                media.attach();
                transfers.attach();
                switches.attach();
                watches.attach();
            },
            [this] {
                // Tones and notices stop right after the watches detach, and accounts are cleared
                // before they detach.
                watches.detach();
                sounds.stopAll();
                switches.detach();
                transfers.detach();
                media.detach();
                calls.detach();
                audio.detach();
                accounts.clear();
                accounts.detach();
                removeCallbacks();
            });
    }

    // Both run on the starting or stopping thread while the stack keeps iterations out.
    void installCallbacks();
    void removeCallbacks();
    // On the engine thread, once the machine's devices settled after a change.
    void sayTheMachineMoved();
    // The sound device is open for more than the level meter.
    bool soundDeviceBusy() const;

    core::EventLoop& loop;
    const core::ICredentialProvider& credentials;
    // The same reader the stack was given, so devices() and systemDefaultDevice read the machine
    // the way the stack does.
    const LinphoneStack::SoundReader readSound;
    const WatchMaker watchDevices;

    // Engine thread only.
    core::ISipBackend::Observer* observer = nullptr;
    // Set through the public setters; an empty one is skipped when it would fire.
    std::function<void(core::DeviceRole)> deviceLost;
    std::function<void()> devicesChanged;
    std::vector<core::AudioDeviceInfo> lastDevices;
    bool machineMoved = false;  // a change of devices waits until the sound device is free

    LinphoneCoreCbs* callbacks = nullptr;  // added to the core while it runs
    // Made by start once the stack runs, and reset first by stop.
    std::unique_ptr<DeviceWatch> deviceWatch;
    TraceTap tap;  // reads the stack's log from before it starts until after it stopped
    LinphoneStack stack;
    BackendAudio audio;  // before the calls, which tell it of theirs until they go
    StackAccounts accounts;
    StackCalls calls;
    CallMedia media;
    CallTransfers transfers;
    SwitchNotifies switches;
    LineWatches watches;
    BackendSounds sounds;
    LoopPoster poster;  // last: closures still queued turn into no-ops before the rest goes
};

void LinphoneBackend::State::installCallbacks() {
    LinphoneCore* core = StackCoreAccess::core(stack);
    // With no core there is nothing to install, and callbacks stays null.
    if (core == nullptr) return;
    // The stack's callbacks find the backend through the user data; each of them only posts.
    callbacks = linphone_factory_create_core_cbs(linphone_factory_get());
    linphone_core_cbs_set_user_data(callbacks, this);
    linphone_core_add_callbacks(core, callbacks);
    const std::string agent(core::userAgent());
    // The user agent is set on every install, so each core the stack starts carries it.
    linphone_core_set_user_agent(core, agent.c_str(), nullptr);
}

void LinphoneBackend::State::removeCallbacks() {
    // A second call finds callbacks null and returns.
    if (callbacks == nullptr) return;
    // The callbacks are taken off only while the stack still has a core; the reference is dropped
    // either way.
    if (LinphoneCore* core = StackCoreAccess::core(stack)) linphone_core_remove_callbacks(core, callbacks);
    linphone_core_cbs_unref(callbacks);
    callbacks = nullptr;
}

void LinphoneBackend::State::sayTheMachineMoved() {
    // While busy, the change is only remembered; audio's release hook calls here again.
    if (soundDeviceBusy()) {
        machineMoved = true;
        return;
    }
    machineMoved = false;
    if (devicesChanged) devicesChanged();
}

bool LinphoneBackend::State::soundDeviceBusy() const {
    const CallAudio& bridge = audio.calls();
    // With the null device or a stopped stack the device counts as free, so a change is reported
    // at once.
    if (stack.nullSoundDevice() || !stack.running()) return false;
    // Busy means there are calls or reasons holding the device, unless only the level meter holds
    // it. The meter open on its own gives false.
    return (bridge.hasCalls() || bridge.wants().count() > 0) && !bridge.onlyTheMeterHoldsTheDevice();
}

LinphoneBackend::LinphoneBackend(core::EventLoop& loop, const core::ICredentialProvider& credentials,
                                 LinphoneOptions options, MachineAccess machine)
    : state_(std::make_unique<State>(loop, credentials, std::move(options), std::move(machine))) {}

LinphoneBackend::~LinphoneBackend() {
    stop();
}

StackStart LinphoneBackend::start() {
    // If the stack is already running, start reports success without touching the tap or the
    // watch.
    if (state_->stack.running()) return {true, {}};
    // The tap goes on before the stack starts, so the startup log is read; if the start fails, it
    // comes off again.
    state_->tap.install();
    auto started = state_->stack.start();
    if (!started.started) {
        state_->tap.remove();
        return started;
    }
    // The watch holds only a raw State pointer; stop resets the watch, joining its thread, before
    // State can go.
    State* state = state_.get();
    // The watch thread only posts; the news is acted on from the engine's loop.
    state->deviceWatch =
        state->watchDevices([state] { state->poster.post([state] { state->sayTheMachineMoved(); }); });
    return started;
}

void LinphoneBackend::stop() {
    // The watch goes first: its thread posts through the backend and is joined here.
    state_->deviceWatch.reset();
    state_->stack.stop();
    // The tap comes off only after the stack has stopped, so the shutdown log is still read.
    state_->tap.remove();
}

void LinphoneBackend::setTraceSink(core::ISipTraceSink* sink) {
    state_->tap.reader().setSink(sink);
}

void LinphoneBackend::setSwitchListener(std::function<void(std::string)> listener) {
    state_->tap.reader().setServerListener(std::move(listener));
}

void LinphoneBackend::setCallObserver(core::ICallBackend::Observer* observer) {
    state_->calls.setObserver(observer);
}

void LinphoneBackend::placeCall(const std::string& callId, const std::string& accountId,
                                const std::string& target) {
    state_->calls.placeCall(callId, accountId, target);
}

void LinphoneBackend::noteSeance(const std::string& callId, const std::string& seanceId) {
    state_->calls.noteSeance(callId, seanceId);
}

void LinphoneBackend::answerCall(const std::string& callId) {
    state_->calls.answerCall(callId);
}

void LinphoneBackend::rejectCall(const std::string& callId, int status) {
    state_->calls.rejectCall(callId, status);
}

void LinphoneBackend::refuseIncomingCalls(bool refuse) {
    state_->calls.refuseIncomingCalls(refuse);
}

void LinphoneBackend::refuseSecondCalls(bool refuse) {
    state_->calls.refuseSecondCalls(refuse);
}

void LinphoneBackend::hangUpCall(const std::string& callId) {
    state_->calls.hangUpCall(callId);
}

void LinphoneBackend::setCallMuted(const std::string& callId, bool muted) {
    state_->audio.calls().setMuted(callId, muted);
}

void LinphoneBackend::holdCall(const std::string& callId) {
    state_->media.holdCall(callId);
}

void LinphoneBackend::resumeCall(const std::string& callId) {
    state_->media.resumeCall(callId);
}

void LinphoneBackend::routeAudioTo(const std::vector<std::string>& callIds) {
    state_->audio.calls().routeAudioTo(callIds);
}

void LinphoneBackend::reconnectAudio() {
    CallAudio& audio = state_->audio.calls();
    // Nothing is rewired while the stack is down or no call is routed.
    if (!state_->stack.running() || audio.routed().empty()) return;
    audio.rewire();
    core::Logger::instance().log(core::LogLevel::info, kSource,
                                 "wired " + std::to_string(audio.routed().size()) +
                                     " call(s) to the sound device again");
}

void LinphoneBackend::transferCall(const std::string& callId, const std::string& target) {
    state_->transfers.transferCall(callId, target);
}

void LinphoneBackend::transferCallToCall(const std::string& callId, const std::string& otherCallId) {
    state_->transfers.transferCallToCall(callId, otherCallId);
}

void LinphoneBackend::sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport) {
    state_->media.sendDtmf(callId, digit, transport);
}

std::optional<core::CallMediaStats> LinphoneBackend::callMediaStats(const std::string& callId) const {
    return state_->media.callMediaStats(callId);
}

bool LinphoneBackend::running() const {
    return state_->stack.running();
}
std::uint16_t LinphoneBackend::boundPort() const {
    return state_->stack.boundPort();
}
std::uint16_t LinphoneBackend::tcpPort() const {
    return state_->stack.tcpPort();
}
bool LinphoneBackend::tlsAvailable() const {
    return state_->stack.tlsAvailable();
}
bool LinphoneBackend::nullSoundDevice() const {
    return state_->stack.nullSoundDevice();
}

void LinphoneBackend::setObserver(core::ISipBackend::Observer* observer) {
    state_->observer = observer;
}

void LinphoneBackend::requestRegistration(const core::AccountConfig& account) {
    state_->accounts.requestRegistration(account);
}

void LinphoneBackend::requestUnregistration(const std::string& accountId) {
    state_->accounts.requestUnregistration(accountId);
}

void LinphoneBackend::forgetAccount(const std::string& accountId) {
    state_->accounts.forgetAccount(accountId);
}

void LinphoneBackend::addressesChanged() {
    state_->accounts.addressesChanged();
}

std::vector<core::AudioDeviceInfo> LinphoneBackend::devices() {
    if (!state_->stack.running()) return {};
    // A stopped stack returns an empty list and leaves lastDevices as it was.
    state_->lastDevices = state_->readSound().devices;
    return state_->lastDevices;
}

core::AudioApplyResult LinphoneBackend::applyAudio(const core::AudioSettings& settings) {
    // Keeps the device wanted while the devices are chosen; the guard releases this reason on
    // every return path.
    DeviceWants::Reason choosing(state_->audio.calls().wants());
    const auto present = devices();
    DeviceChoice choice = chooseDevices(settings, present);
    // With the stack stopped, the settled result is still returned, but nothing is opened or
    // moved.
    if (!state_->stack.running()) return choice.result;
    if (state_->stack.nullSoundDevice()) {
        core::Logger::instance().log(core::LogLevel::info, kSource,
                                     "sound device choice ignored: the null device is in use");
        return choice.result;
    }
    // use follows at once, so an open card moves to the new names within this call.
    state_->audio.device().use(std::move(choice.source), std::move(choice.sink));
    // Empty when the ringer shares the device.
    state_->sounds.tones.useRinger(std::move(choice.ringerSink));
    core::Logger::instance().log(core::LogLevel::info, kSource, describeChoice(choice.result));
    // A ring that sounds moves to the new devices at once.
    state_->sounds.tones.replayTone();
    return choice.result;
}

void LinphoneBackend::applyVolumes(const core::Volumes& volumes) {
    state_->audio.calls().applyVolumes(volumes);
    state_->sounds.tones.levelsChanged();
    state_->sounds.notices.levelsChanged();
    core::Logger::instance().log(core::LogLevel::debug, kSource,
                                 "volumes: microphone " + std::to_string(volumes.microphone) + ", speakers " +
                                     std::to_string(volumes.speakers) + ", ring " + std::to_string(volumes.ring) +
                                     ", other " + std::to_string(volumes.notifications));
}

void LinphoneBackend::setDeviceLostCallback(std::function<void(core::DeviceRole)> callback) {
    state_->deviceLost = std::move(callback);
}

void LinphoneBackend::setDevicesChangedCallback(std::function<void()> callback) {
    state_->devicesChanged = std::move(callback);
}

std::string LinphoneBackend::systemDefaultDevice(core::DeviceRole role) const {
    // Reads the machine afresh on every call, whether or not the stack runs.
    const auto machine = state_->readSound();
    return role == core::DeviceRole::capture ? machine.defaultCapture : machine.defaultPlayback;
}

void LinphoneBackend::startMetering() {
    CallAudio& audio = state_->audio.calls();
    if (!state_->stack.running() || audio.metering()) return;
    if (state_->stack.nullSoundDevice()) {
        core::Logger::instance().log(core::LogLevel::debug, kSource,
                                     "no level to meter: the null audio device is in use");
        return;
    }
    // Times openMeter for the log; it runs on this thread, so the whole opening is counted.
    const auto began = std::chrono::steady_clock::now();
    audio.openMeter();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    core::Logger::instance().log(core::LogLevel::info, kSource,
                                 "opened the sound device for the level meter in " + std::to_string(took.count()) +
                                     " ms");
}

void LinphoneBackend::stopMetering() {
    state_->audio.calls().closeMeter();
}

bool LinphoneBackend::metering() const {
    return state_->audio.calls().metering();
}

std::optional<core::AudioLevels> LinphoneBackend::audioLevels() const {
    // With no stack or with the null device there are no levels to give.
    if (!state_->stack.running() || state_->stack.nullSoundDevice()) return std::nullopt;
    return state_->audio.calls().levels();
}

std::optional<float> LinphoneBackend::microphoneLevelOnThePort() const {
    if (!state_->stack.running() || state_->stack.nullSoundDevice()) return std::nullopt;
    return state_->audio.calls().device().gain();
}

void LinphoneBackend::setSoundDeviceWantedCallback(std::function<void(bool)> callback) {
    state_->audio.calls().wants().setCallback(std::move(callback));
}

void LinphoneBackend::watchSignals(const std::string& callId) {
    state_->audio.calls().watchSignals(callId);
}

core::CallSignals& LinphoneBackend::feed() {
    return state_->audio.calls().signals();
}

core::RecordingFeed& LinphoneBackend::openRecording(const std::string& recordingId) {
    return state_->audio.calls().openRecording(recordingId);
}

void LinphoneBackend::recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds,
                                  bool stems) {
    state_->audio.calls().recordCalls(recordingId, callIds, stems);
}

void LinphoneBackend::closeRecording(const std::string& recordingId) {
    state_->audio.calls().closeRecording(recordingId);
}

core::RecordingFeed* LinphoneBackend::recordingRings(const std::string& recordingId) const {
    return state_->audio.calls().recordingRings(recordingId);
}

void LinphoneBackend::announceTo(const std::string& sessionId, const std::vector<std::string>& callIds,
                                 const std::vector<std::string>& noticeFiles, bool intoRecording,
                                 std::function<void(core::NoticeProgress)> progress) {
    state_->sounds.notices.announceTo(sessionId, callIds, noticeFiles, intoRecording, std::move(progress));
}

void LinphoneBackend::beepEvery(const std::string& sessionId, const std::vector<std::string>& callIds,
                                const std::string& toneFile, std::chrono::seconds period, bool intoRecording) {
    state_->sounds.notices.beepEvery(sessionId, callIds, toneFile, period, intoRecording);
}

void LinphoneBackend::stopAnnouncing(const std::string& sessionId) {
    state_->sounds.notices.stopAnnouncing(sessionId);
}

void LinphoneBackend::playFrom(core::IPlaybackSource* source) {
    state_->sounds.playback.playFrom(source);
}

std::uint32_t LinphoneBackend::playbackRate() const {
    // The fixed bridge rate, whether or not the stack runs.
    return kBridgeRate;
}

void LinphoneBackend::startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level) {
    state_->sounds.tones.startTone(file, loop, output, level);
}

void LinphoneBackend::stopTone() {
    state_->sounds.tones.stopTone();
}

void LinphoneBackend::setToneEndedCallback(std::function<void()> callback) {
    state_->sounds.tones.setToneEndedCallback(std::move(callback));
}

bool LinphoneBackend::ringerOpen() const {
    return state_->sounds.tones.ringerOpen();
}

std::vector<core::CodecInfo> LinphoneBackend::codecs() {
    // Codecs need a running core; otherwise the list is empty.
    if (!state_->stack.running()) return {};
    return offeredCodecs(StackCoreAccess::core(state_->stack));
}

void LinphoneBackend::applyCodecs(std::span<const core::CodecChoice> choices) {
    if (!state_->stack.running()) return;
    applyCodecPlan(StackCoreAccess::core(state_->stack), choices);
}

void LinphoneBackend::setLineWatchObserver(core::ILineWatchBackend::Observer* observer) {
    state_->watches.setObserver(observer);
}

void LinphoneBackend::watchLine(const std::string& watchId, const std::string& accountId,
                                const std::string& address) {
    state_->watches.watchLine(watchId, accountId, address);
}

void LinphoneBackend::stopWatching(const std::string& watchId) {
    state_->watches.stopWatching(watchId);
}

// Gives code holding BackendCoreAccess the stack's core, which is null when there is none.
LinphoneCore* BackendCoreAccess::core(const LinphoneBackend& backend) {
    return StackCoreAccess::core(backend.state_->stack);
}

}  // namespace kelvane::sip
