#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/capture/capture/system_capture.h"
#include "kelvane/capture/session/endings.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/recording_feed.h"
#include "kelvane/core/recording/recording_taps.h"

namespace kelvane::plugins::capture {

// What to do when a conversation is found in an application.
enum class OnFinding : std::int32_t { never = 0, ask = 1, record = 2 };

// "never", "record", and "ask" for every other value.
std::string_view asText(OnFinding answer);

// The answer a person gave for one application.
struct ApplicationPolicy {
    std::string process;  // as the person or the program wrote it: a bare name, or with folders and ".exe"
    OnFinding answer = OnFinding::ask;

    bool operator==(const ApplicationPolicy&) const = default;
};

// The answer of the first policy naming the same program as `process`, else the fallback. Programs are
// compared by their bare names: the part after the last "/", lower-cased, without ".exe". An answer
// outside the list reads as ask.
OnFinding policyFor(OnFinding fallback, const std::vector<ApplicationPolicy>& policies, std::string_view process);

// The bare names of the programs answered never, for the detector to pass over; empty when the answer
// for every application is never (then nothing is reported at all).
std::vector<std::string> neverReport(OnFinding onFinding, const std::vector<ApplicationPolicy>& policies);

// Recording conversations held in other applications on this machine, as the interface drives it.
// Callbacks run on the thread where the event happened, never under the controller's lock.
class ICaptureControl {
public:
    struct Settings {
        bool enabled = false;
        OnFinding onFinding = OnFinding::ask;
        std::vector<ApplicationPolicy> perApplication{};  // first match wins
        std::int32_t preRollSeconds = 15;                 // 0 holds nothing
        bool remind = true;                               // kept for the interface
        std::string outputDevice{};                       // sink name or description; empty follows the conversation
        std::string inputDevice{};                        // source name or description; likewise
        std::uint32_t ownProcessId = 0;                   // this program's, left out by the detector

        bool operator==(const Settings&) const = default;
    };

    struct State {
        bool available = false;  // a system capture was given
        bool detecting = false;  // a detector exists and works on this machine
        bool enabled = false;
        bool recording = false;
        ::kelvane::capture::CaptureError lastError = ::kelvane::capture::CaptureError::none;
        bool heldBack = false;  // not recording, and suppressed or yielding the sound card
        std::string name{};     // the running recording's remote name
        std::int64_t elapsedMs = 0;
        std::string recordingId{};
    };

    struct Levels {
        std::uint32_t nearPeak = 0;
        std::uint32_t farPeak = 0;
    };

    virtual ~ICaptureControl() = default;

    virtual void setSettings(const Settings& settings) = 0;
    virtual Settings settings() const = 0;
    // The capture session's feed; null without a session and before its first recording.
    virtual core::RecordingFeed* listenTo() = 0;
    virtual void setListener(std::function<void()> listener) = 0;
    virtual void watchWith(const ::kelvane::capture::Endings& endings) = 0;
    virtual void setExcluded(std::function<void(std::vector<ApplicationPolicy>)> excluded) = 0;
    virtual void setFound(std::function<void(std::string name, std::string process)> found) = 0;
    virtual void setLost(std::function<void()> lost) = 0;
    virtual void setMeetingPhrase(std::function<std::string()> meetingPhrase) = 0;
    virtual void setWritten(std::function<void(const core::Recording&)> written) = 0;
    virtual ::kelvane::capture::CaptureError start(std::string name, std::string process) = 0;
    // The person's verdict that a captured recording held no conversation.
    virtual bool notACall(const std::string& recordingId) = 0;
    virtual bool rename(std::string name) = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    virtual Levels takeLevels() = 0;
    virtual core::ISignalTaps& drawings() = 0;
    // This phone's own call is up: found conversations are left alone and nothing is armed.
    virtual void suppress(bool onACall) = 0;
    virtual bool suppressed() const = 0;
    // This phone wants the sound card for itself.
    virtual void yieldTheSoundCard(bool yield) = 0;
};

}  // namespace kelvane::plugins::capture
