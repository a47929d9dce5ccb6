#include "media/call_media.h"

#include <linphone/factory.h>

#include <utility>

#include "backend/linphone_stack_core.h"
#include "backend/stack_callback.h"
#include "calls/call_notes.h"
#include "kelvane/sip/backend/stack_log.h"
#include "media/dtmf.h"
#include "media/hold_retry.h"
#include "media/media_reading.h"
#include "media/sdp_stamp.h"

namespace kelvane::sip {
namespace {

// The stack's own default, 7078, is bound with address reuse: another program on that port would
// silently take part of a call's audio. The system's free ports are never shared.
constexpr int kAnyFreePort = -1;

bool callMediaEarly(LinphoneCallState state) {
    return state == LinphoneCallStateOutgoingEarlyMedia || state == LinphoneCallStateIncomingEarlyMedia ||
           state == LinphoneCallStateEarlyUpdating || state == LinphoneCallStateEarlyUpdatedByRemote;
}

bool answered(LinphoneCallState state) {
    return state == LinphoneCallStateConnected || state == LinphoneCallStateStreamsRunning ||
           state == LinphoneCallStatePaused || state == LinphoneCallStatePausedByRemote;
}

bool over(LinphoneCallState state) {
    return state == LinphoneCallStateEnd || state == LinphoneCallStateError || state == LinphoneCallStateReleased;
}

}  // namespace

CallMedia::CallMedia(core::EventLoop& loop, LinphoneStack& stack, StackCalls& calls, TraceReader& trace,
                     CallAudio& audio)
    : stack_(stack), calls_(calls), trace_(trace), audio_(audio), poster_(loop) {
    linphone_core_cbs_set_call_state_changed(listener_.callbacks(), &CallMedia::onState);
}

CallMedia::~CallMedia() {
    detach();
}

void CallMedia::attach() {
    LinphoneCore* core = StackCoreAccess::core(stack_);
    if (core == nullptr || listener_.core() == core) return;
    detach();
    linphone_core_set_audio_port(core, kAnyFreePort);
    // One DTMF method at a time: with both on, every digit reaches the far end twice.
    linphone_core_set_use_rfc2833_for_dtmf(core, TRUE);
    linphone_core_set_use_info_for_dtmf(core, FALSE);
    std::lock_guard<std::mutex> guard(lock_);
    listener_.add(core);
    if (!calls_.entries().empty()) armSampler(generation_.load());
}

void CallMedia::detach() {
    ++generation_;
    std::uint64_t timer = 0;
    {
        std::lock_guard<std::mutex> guard(lock_);
        timer = std::exchange(samplerTimer_, 0);
        media_.clear();
        stats_.clear();
        listener_.remove(stack_);
    }
    // Outside the lock: cancelling waits for a timer closure that may be waiting for the lock.
    poster_.cancel(timer);
}

void CallMedia::post(std::function<void()> work) {
    poster_.post([this, generation = generation_.load(), work = std::move(work)] {
        std::lock_guard<std::mutex> guard(lock_);
        if (generation == generation_.load()) work();
    });
}

// Inside an iteration, or inside a stack call made under the lock: it only looks the call up and posts.
void CallMedia::onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char*) {
    shielded("the media's call state callback", [&] {
        auto* self = CoreListener::owner<CallMedia>(core);
        if (self == nullptr) return;
        const CallEntry* entry = self->calls_.entryOf(call);
        if (entry == nullptr) return;  // still arriving, refused, or gone
        self->post([self, callId = entry->id, state] { self->stateChanged(callId, state); });
    });
}

void CallMedia::stateChanged(const std::string& callId, LinphoneCallState state) {
    const CallEntry* entry = calls_.entry(callId);
    if (entry == nullptr || over(state)) {
        media_.erase(callId);
        stats_.erase(callId);
        return;
    }
    Media& media = media_[callId];
    if (callMediaEarly(state) != media.earlyMedia && (callMediaEarly(state) || answered(state))) {
        media.earlyMedia = callMediaEarly(state);
        publishEarlyMedia(callId, media.earlyMedia);
    }
    if (state == LinphoneCallStatePausedByRemote) media.remoteHold = true;
    if (state == LinphoneCallStateStreamsRunning) media.remoteHold = false;
    if (answered(state) && state != LinphoneCallStateConnected) settle(*entry, media);
    if (media.remoteHold != media.remoteHoldTold) {
        media.remoteHoldTold = media.remoteHold;
        publishRemoteHold(callId, media.remoteHold);
    }
    sample(*entry);
    if (samplerTimer_ == 0) armSampler(generation_.load());
}

void CallMedia::holdCall(const std::string& callId) {
    requestHold(callId, true);
    audio_.forgetRouted(callId);
}

void CallMedia::resumeCall(const std::string& callId) {
    requestHold(callId, false);
}

void CallMedia::requestHold(const std::string& callId, bool hold) {
    std::lock_guard<std::mutex> guard(lock_);
    const CallEntry* entry = calls_.entry(callId);
    if (entry == nullptr || listener_.core() == nullptr) return;
    note(core::LogLevel::info, *entry, hold ? "holding it" : "resuming it");
    Media& media = media_[callId];
    media.holdRetries = 0;
    if (media.requestPending) {
        // The stack takes no second update while one is on the wire: this one follows it.
        media.holdWanted = hold;
        media.queued = true;
        return;
    }
    applyHold(*entry, hold);
}

// Params made from the call keep everything it negotiated; only the direction changes. The stack's
// pause and resume would act on the other calls too.
void CallMedia::applyHold(const CallEntry& entry, bool hold) {
    Media& media = media_[entry.id];
    media.holdWanted = hold;
    media.holdOnWire = hold;
    media.queued = false;
    LinphoneCallParams* params = linphone_core_create_call_params(listener_.core(), entry.call);
    if (params == nullptr) return;
    linphone_call_params_set_audio_direction(params, hold ? LinphoneMediaDirectionSendOnly
                                                          : LinphoneMediaDirectionSendRecv);
    stampSdp(params);
    // Off the bridge both ways before the far end hears of it; back on before the resume leaves.
    audio_.setHeldHere(entry.id, hold);
    media.answersAfter = trace_.lastSequence();
    const int status = linphone_call_update(entry.call, params);
    linphone_call_params_unref(params);
    // A refused request never gets an answer, so it is not waited for; the call keeps its state.
    media.requestPending = status == 0;
}

// The call's re-INVITE came back: it took when the call now has the direction asked.
void CallMedia::settle(const CallEntry& entry, Media& media) {
    if (!media.requestPending) return;
    const LinphoneCallParams* current = linphone_call_get_current_params(entry.call);
    const LinphoneMediaDirection asked =
        media.holdOnWire ? LinphoneMediaDirectionSendOnly : LinphoneMediaDirectionSendRecv;
    if ((current != nullptr && linphone_call_params_get_audio_direction(current) == asked) ||
        !glared(entry, media))
        return settled(entry, media);
    const GlareAnswer answer = answerGlare(entry.id, media.holdRetries, entry.placedByUs);
    if (answer.attempt == 0) {
        note(core::LogLevel::warning, entry, gaveUpSentence(media.holdRetries));
        return settled(entry, media);
    }
    note(core::LogLevel::info, entry, retryingSentence(answer));
    // The retry asks what is wanted when it leaves: a hold or resume asked meanwhile is not lost.
    poster_.postAfter(answer.delay, [this, generation = generation_.load(), callId = entry.id] {
        std::lock_guard<std::mutex> guard(lock_);
        if (generation != generation_.load()) return;
        const CallEntry* again = calls_.entry(callId);
        const auto media = media_.find(callId);
        if (again != nullptr && media != media_.end()) applyHold(*again, media->second.holdWanted);
    });
}

void CallMedia::settled(const CallEntry& entry, Media& media) {
    media.requestPending = false;
    if (media.queued) applyHold(entry, media.holdWanted);
}

// The answer to the request was 491 Request Pending. The wire says so first; the stack's error info
// keeps a 491 after later successes, so it only counts when the wire shows no answer at all.
bool CallMedia::glared(const CallEntry& entry, const Media& media) const {
    bool answeredOnWire = false;
    const std::string sipCallId = entry.sipCallId.empty() ? sipCallIdOf(entry.call) : entry.sipCallId;
    for (const auto& message : trace_.receivedSince(sipCallId, media.answersAfter)) {
        if (message.start.request || !message.cseq.ends_with("INVITE") || message.start.status < 200) continue;
        if (message.start.status == 491) return true;
        answeredOnWire = true;
    }
    if (answeredOnWire) return false;
    const LinphoneErrorInfo* error = linphone_call_get_error_info(entry.call);
    return error != nullptr && linphone_error_info_get_protocol_code(error) == 491;
}

void CallMedia::sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport) {
    std::lock_guard<std::mutex> guard(lock_);
    const CallEntry* entry = calls_.entry(callId);
    if (entry == nullptr || listener_.core() == nullptr) return;
    const auto symbol = dtmfSymbol(digit);
    if (!symbol) {
        const auto code = static_cast<unsigned>(static_cast<unsigned char>(digit));
        note(core::LogLevel::warning, *entry,
             "not a DTMF symbol (character " + std::to_string(code) + "); no tone sent");
        return;
    }
    // INFO digits wait their turn too, so the far end gets every digit in the order asked.
    Media& media = media_[callId];
    if (media.digitSounding) {
        media.digits.emplace_back(*symbol, transport);
        return;
    }
    sendDigit(*entry, *symbol, transport);
    media.digitSounding = true;
    armDigitGap(callId);
}

void CallMedia::sendDigit(const CallEntry& entry, char symbol, core::DtmfTransport transport) {
    const bool info = transport == core::DtmfTransport::sipInfo;
    linphone_core_set_use_rfc2833_for_dtmf(listener_.core(), info ? FALSE : TRUE);
    linphone_core_set_use_info_for_dtmf(listener_.core(), info ? TRUE : FALSE);
    if (const int status = linphone_call_send_dtmf(entry.call, symbol); status != 0) {
        noteCall(core::LogLevel::warning, entry.id,
                 "could not send a tone via " + std::string(core::toString(transport)) + ": " + refused(status));
    }
}

void CallMedia::armDigitGap(const std::string& callId) {
    poster_.postAfter(kDigitGap, [this, generation = generation_.load(), callId] {
        std::lock_guard<std::mutex> guard(lock_);
        if (generation != generation_.load()) return;
        const auto media = media_.find(callId);
        if (media == media_.end()) return;
        const CallEntry* entry = calls_.entry(callId);
        if (entry == nullptr || media->second.digits.empty()) {
            media->second.digits.clear();
            media->second.digitSounding = false;
            return;
        }
        const auto [symbol, transport] = media->second.digits.front();
        media->second.digits.pop_front();
        sendDigit(*entry, symbol, transport);
        armDigitGap(callId);
    });
}

std::optional<core::CallMediaStats> CallMedia::callMediaStats(const std::string& callId) const {
    return stats_.get(callId);
}

bool CallMedia::requestPending(const std::string& callId) const {
    std::lock_guard<std::mutex> guard(lock_);
    const auto found = media_.find(callId);
    return found != media_.end() && found->second.requestPending;
}

void CallMedia::sample(const CallEntry& entry) {
    const std::string sipCallId = entry.sipCallId.empty() ? sipCallIdOf(entry.call) : entry.sipCallId;
    stats_.store(entry.id, readMediaOf(entry.call, trace_.lastSdp(sipCallId, core::SipDirection::out),
                                       trace_.lastSdp(sipCallId, core::SipDirection::in)));
}

void CallMedia::sampleEveryCall() {
    std::map<std::string, core::CallMediaStats> readings;
    for (const auto& [id, entry] : calls_.entries()) {
        const std::string sipCallId = entry.sipCallId.empty() ? sipCallIdOf(entry.call) : entry.sipCallId;
        auto reading = readMediaOf(entry.call, trace_.lastSdp(sipCallId, core::SipDirection::out),
                                   trace_.lastSdp(sipCallId, core::SipDirection::in));
        if (reading) readings.emplace(id, std::move(*reading));
    }
    stats_.replace(std::move(readings));
    std::erase_if(media_, [&](const auto& kept) { return calls_.entry(kept.first) == nullptr; });
}

// Runs while calls exist: an idle telephone has nothing to sample, and each wake-up costs. A call's
// next change arms it again.
void CallMedia::armSampler(std::uint64_t generation) {
    samplerTimer_ = poster_.postAfter(kSamplePeriod, [this, generation] {
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (generation != generation_.load()) return;
            sampleEveryCall();
            samplerTimer_ = 0;
            if (!calls_.entries().empty()) armSampler(generation);
        }
        // The bridge's dry and overfull rings join the stack's starvation summary.
        collectBridgeStarvation();
    });
    if (samplerTimer_ == 0) {
        core::Logger::instance().log(
            core::LogLevel::warning, "sip",
            "the media sampler could not be scheduled; the diagnostics window will show the last reading it has");
    }
}

void CallMedia::publishRemoteHold(const std::string& callId, bool held) {
    poster_.post([this, callId, held] {
        if (auto* observer = calls_.observer()) observer->onRemoteHoldChanged(callId, held);
    });
}

void CallMedia::publishEarlyMedia(const std::string& callId, bool on) {
    poster_.post([this, callId, on] {
        if (auto* observer = calls_.observer()) observer->onEarlyMediaChanged(callId, on);
    });
}

}  // namespace kelvane::sip
