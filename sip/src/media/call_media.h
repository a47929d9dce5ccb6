#pragma once

#include <linphone/core.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "backend/core_listener.h"
#include "audio/call_audio.h"
#include "calls/stack_calls.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "media/media_stats.h"
#include "trace/trace_reader.h"

namespace kelvane::sip {

// What the calls' media do: hold and resume by re-INVITE with the retry after a glare, the far end's
// hold and early media told to the engine, DTMF, and the media statistics sampled every 500 ms on
// the engine's loop while calls exist. The stack's call callback only posts; the rest runs on the loop's thread, but
// for `callMediaStats`, which any thread may call.
class CallMedia {
public:
    static constexpr auto kSamplePeriod = std::chrono::milliseconds(500);
    // The stack plays one RFC 4733 digit at a time and silently drops a digit asked while another
    // still sounds, so digits leave at least this far apart: the digit's length and a pause, with
    // room for a busy media thread.
    static constexpr auto kDigitGap = std::chrono::milliseconds(300);

    // A call held here leaves the bridge both ways through `audio` until it is resumed.
    CallMedia(core::EventLoop& loop, LinphoneStack& stack, StackCalls& calls, TraceReader& trace, CallAudio& audio);
    ~CallMedia();
    CallMedia(const CallMedia&) = delete;
    CallMedia& operator=(const CallMedia&) = delete;

    // After the calls attached, and before they detach: once detach returns no work of this class
    // runs until the next attach.
    void attach();
    void detach();

    void holdCall(const std::string& callId);
    void resumeCall(const std::string& callId);
    void sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport);
    std::optional<core::CallMediaStats> callMediaStats(const std::string& callId) const;
    // A re-INVITE of ours for the call waits for its final answer.
    bool requestPending(const std::string& callId) const;

private:
    struct Media {
        bool remoteHold = false;
        bool remoteHoldTold = false;
        bool earlyMedia = false;
        bool holdWanted = false;  // the last asked
        bool holdOnWire = false;  // what the request on the wire asks
        bool requestPending = false;
        bool queued = false;  // asked while a request was on the wire; sent when it settles
        std::uint32_t holdRetries = 0;
        std::uint64_t answersAfter = 0;  // the trace's last message when the request left
        // Digits asked while one still sounds, sent in turn.
        std::deque<std::pair<char, core::DtmfTransport>> digits;
        bool digitSounding = false;
    };

    static void onState(LinphoneCore* core, LinphoneCall* call, LinphoneCallState state, const char* message);
    void stateChanged(const std::string& callId, LinphoneCallState state);
    void requestHold(const std::string& callId, bool hold);
    void applyHold(const CallEntry& entry, bool hold);
    void settle(const CallEntry& entry, Media& media);
    void settled(const CallEntry& entry, Media& media);
    bool glared(const CallEntry& entry, const Media& media) const;
    void sample(const CallEntry& entry);
    void sampleEveryCall();
    void armSampler(std::uint64_t generation);
    void sendDigit(const CallEntry& entry, char symbol, core::DtmfTransport transport);
    void armDigitGap(const std::string& callId);
    void publishRemoteHold(const std::string& callId, bool held);
    void publishEarlyMedia(const std::string& callId, bool early);
    // Posts `work` to run on the loop under the lock, unless a detach comes first.
    void post(std::function<void()> work);

    LinphoneStack& stack_;
    StackCalls& calls_;
    TraceReader& trace_;
    CallAudio& audio_;
    CoreListener listener_{this};

    // Held by every closure of this class while it works, and by detach: stop may come from another
    // thread. onState takes nothing, so the stack may call it back while the lock is held.
    mutable std::mutex lock_;
    std::atomic<std::uint64_t> generation_{0};
    std::uint64_t samplerTimer_ = 0;  // 0 while the sampler rests
    std::map<std::string, Media> media_;  // by the engine's id
    MediaStatsTable stats_;
    LoopPoster poster_;
};

}  // namespace kelvane::sip
