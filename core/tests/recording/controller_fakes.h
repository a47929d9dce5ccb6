#pragma once

// Stand-ins for what the recording controller drives: the backend's taps (with a clock the test
// moves), its consent voice and the recordings store; and the calls it is told of.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/recording/recording_controller.h"
#include "ring_samples.h"

namespace kelvane::core::testing {

// Never 0, so kept audio and dropped audio (silence) can be told apart sample by sample.
inline std::int16_t nearSample(std::uint64_t at) {
    return static_cast<std::int16_t>(sampleAt(at) | 1);
}
inline std::int16_t farSample(std::uint64_t at) {
    return static_cast<std::int16_t>(sampleAt(at + 7919) | 1);
}

// The backend's recording taps. `talk` stands in for its clock thread: every recording fed with
// calls gets both sides and, when it asked for them, a stem per call, frame by frame.
class FakeTaps final : public IRecordingTaps {
public:
    struct Told {
        std::string id;
        std::vector<std::string> calls;
        bool stems = false;
    };

    explicit FakeTaps(std::uint32_t rate = 16000, std::uint32_t frame = 320) : rate(rate), frame(frame) {}

    RecordingFeed& openRecording(const std::string& id) override {
        opened.push_back(id);
        auto& feed = feeds[id];
        if (!feed) feed = std::make_unique<RecordingFeed>(rate, frame);
        return *feed;
    }
    void recordCalls(const std::string& id, const std::vector<std::string>& calls, bool stems) override {
        told.push_back({id, calls, stems});
        current[id] = {id, calls, stems};
    }
    void closeRecording(const std::string& id) override {
        closed.push_back(id);
        current.erase(id);
    }

    void talk(std::chrono::milliseconds length) {
        const std::uint64_t frames = static_cast<std::uint64_t>(length.count()) * rate / 1000 / frame;
        std::vector<std::int16_t> nearFrame(frame), farFrame(frame);
        for (std::uint64_t f = 0; f < frames; ++f, clock += frame) {
            for (std::uint32_t i = 0; i < frame; ++i) {
                nearFrame[i] = nearSample(clock + i);
                farFrame[i] = farSample(clock + i);
            }
            for (const auto& [id, now] : current) {
                if (now.calls.empty()) continue;
                RecordingFeed& feed = *feeds.at(id);
                feed.nearSide().write(clock, nearFrame.data(), frame);
                feed.farSide().write(clock, farFrame.data(), frame);
                if (now.stems)
                    for (const std::string& call : now.calls) feed.openStem(call).write(clock, farFrame.data(), frame);
            }
        }
    }

    // What the recording was last told.
    std::optional<Told> last(const std::string& id) const {
        for (auto at = told.rbegin(); at != told.rend(); ++at)
            if (at->id == id) return *at;
        return std::nullopt;
    }

    std::uint32_t rate;
    std::uint32_t frame;
    std::uint64_t clock = 480000;  // the bridge has been running a while
    std::map<std::string, std::unique_ptr<RecordingFeed>> feeds;
    std::map<std::string, Told> current;
    std::vector<std::string> opened;
    std::vector<Told> told;
    std::vector<std::string> closed;
};

// The backend's consent voice. It answers a notice at once with `answer` when that is set; otherwise
// the test reports progress itself. Stopping a recording's notices forgets their callbacks.
class FakeVoice final : public IConsentVoice {
public:
    struct Notice {
        std::string id;
        std::vector<std::string> calls;
        std::vector<std::string> files;
        bool intoRecording = false;
        std::function<void(NoticeProgress)> progress;
    };
    struct Beeps {
        std::string id;
        std::vector<std::string> calls;
        std::string tone;
        std::chrono::seconds period{0};
        bool intoRecording = false;
    };

    void announceTo(const std::string& id, const std::vector<std::string>& calls, const std::vector<std::string>& files,
                    bool intoRecording, std::function<void(NoticeProgress)> progress) override {
        notices.push_back({id, calls, files, intoRecording, progress});
        if (answer) progress(*answer);
    }
    void beepEvery(const std::string& id, const std::vector<std::string>& calls, const std::string& tone,
                   std::chrono::seconds period, bool intoRecording) override {
        beeps.push_back({id, calls, tone, period, intoRecording});
    }
    void stopAnnouncing(const std::string& id) override {
        stopped.push_back(id);
        for (Notice& notice : notices)
            if (notice.id == id) notice.progress = nullptr;
    }

    // Reports on the latest notice, as the backend's posted task would.
    void report(NoticeProgress progress) {
        ASSERT_FALSE(notices.empty());
        const auto told = notices.back().progress;
        if (told) told(progress);
    }

    std::optional<NoticeProgress> answer;
    std::vector<Notice> notices;
    std::vector<Beeps> beeps;
    std::vector<std::string> stopped;
};

// The recordings store in memory. Saves answer the queued statuses first, then ok.
class FakeStore final : public IRecordingStore {
public:
    StoreStatus save(Recording& recording) override {
        saves.push_back(recording);
        StoreStatus status = StoreStatus::ok;
        if (!answers.empty()) {
            status = answers.front();
            answers.erase(answers.begin());
        }
        if (status == StoreStatus::ok) rows[recording.id] = recording;
        return status;
    }
    StoreStatus recordings(const RecordingQuery&, std::vector<Recording>& into) override {
        into.clear();
        for (const auto& [id, row] : rows) into.push_back(row);
        return StoreStatus::ok;
    }
    StoreStatus recording(const std::string& id, Recording& into) override {
        const auto found = rows.find(id);
        if (found == rows.end()) return StoreStatus::missing;
        into = found->second;
        return StoreStatus::ok;
    }
    StoreStatus removeRecording(const std::string&, std::vector<std::string>& files) override {
        files.clear();
        return StoreStatus::ok;
    }
    StoreStatus dropAudio(const std::string&, std::vector<std::string>& files) override {
        files.clear();
        return StoreStatus::ok;
    }
    StoreStatus dropStems(const std::string&, std::vector<std::string>& files) override {
        files.clear();
        return StoreStatus::ok;
    }
    StoreStatus noteAccess(const std::string& id, RecordingAccess what, const std::string& detail) override {
        if (accessAnswer != StoreStatus::ok) return accessAnswer;
        accesses.push_back({std::to_string(accesses.size() + 1), id, what, detail, std::chrono::system_clock::now()});
        return StoreStatus::ok;
    }
    StoreStatus accessLog(const std::string& id, std::vector<AccessEntry>& into) override {
        into.clear();
        for (const AccessEntry& entry : accesses)
            if (entry.recording_id == id) into.push_back(entry);
        return StoreStatus::ok;
    }

    std::vector<StoreStatus> answers;
    StoreStatus accessAnswer = StoreStatus::ok;  // what every note of the access log answers
    std::map<std::string, Recording> rows;
    std::vector<Recording> saves;
    std::vector<AccessEntry> accesses;
};

// An active call on `account` that this side neither holds nor mutes.
inline CallInfo liveCall(const std::string& id, const std::string& account = "work") {
    CallInfo call;
    call.id = id;
    call.uuid = "history-" + id;
    call.seanceId = "seance-" + id;
    call.accountId = account;
    call.direction = CallDirection::incoming;
    call.remoteUri = "sip:2" + id + "@pbx.example";
    call.remoteName = "Caller " + id;
    call.state = CallState::active;
    return call;
}

inline CallInfo held(CallInfo call) {
    call.held = true;
    return call;
}

inline CallInfo muted(CallInfo call) {
    call.muted = true;
    return call;
}

inline CallInfo ended(CallInfo call) {
    call.state = CallState::ended;
    return call;
}

// Waits for a recorder thread to catch up; the condition, not the time, is what a test checks.
inline bool eventually(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace kelvane::core::testing
