#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "line_catcher.h"
#include "recording/controller_fakes.h"
#include "recording/fake_encoder.h"

namespace kelvane::core::testing {

// Fake encoders by file, made on whichever thread asks (stems are asked for on the recorder's).
class EncoderShelf {
public:
    struct Made {
        std::filesystem::path file;
        EncoderSettings settings;
        std::shared_ptr<Tape> tape;
    };

    RecordingController::EncoderFactory factory() {
        return [this](const std::filesystem::path& file, const EncoderSettings& settings) {
            std::lock_guard lock(mutex);
            auto tape = std::make_shared<Tape>();
            tape->failWrite = failWrite;
            made.push_back({file, settings, tape});
            return std::make_unique<FakeEncoder>(tape);
        };
    }
    std::vector<Made> all() {
        std::lock_guard lock(mutex);
        return made;
    }
    // The tape of the file, once its recorder has stopped.
    const Tape& tape(const std::filesystem::path& file) {
        std::lock_guard lock(mutex);
        for (const Made& one : made)
            if (one.file == file) return *one.tape;
        ADD_FAILURE() << "no encoder for " << file;
        static const Tape none;
        return none;
    }

    int failWrite = -1;  // given to every encoder made from now on

private:
    std::mutex mutex;
    std::vector<Made> made;
};

class RecordingControllerFixture : public ::testing::Test {
protected:
    // Not the encoders' default rate, so the feed's rate is seen to reach them.
    static constexpr std::uint32_t kRate = 8000;
    static constexpr std::size_t kSecond = kRate;  // samples per channel
    using Plan = RecordingController::ConsentPlan;
    using Account = RecordingController::AccountRecording;
    using Ids = std::vector<std::string>;
    using Lines = std::vector<std::pair<LogLevel, std::string>>;  // level and "call" attribute

    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(log);
    }
    void TearDown() override {
        controller.reset();
        Logger::instance().setSink(nullptr);
    }

    // A controller whose default plan is silent unless `plan` says otherwise.
    RecordingController& make(Plan plan = silent(), bool withVoice = true, bool withStore = true) {
        controller = std::make_unique<RecordingController>(taps, encoders.factory(), directory,
                                                           withStore ? &store : nullptr, withVoice ? &voice : nullptr);
        controller->setConsent(plan);
        controller->setWrittenListener([this](const Recording& row) { written.push_back(row); });
        return *controller;
    }

    static Plan silent() { return posture(ConsentPosture::silent); }
    static Plan posture(ConsentPosture posture) {
        Plan plan;
        plan.posture = posture;
        plan.notice = "notice.wav";
        plan.fallbackNotice = "shipped-notice.wav";
        plan.tone = "tone.wav";
        plan.toneInterval = std::chrono::seconds(20);
        return plan;
    }

    // Talks for `length`, then waits until the recorder of the call has written `written`: all but the
    // last 100 ms of the audio since the recording's first sample, when it keeps something at the end.
    void talkAndSettle(const std::string& call, std::chrono::milliseconds length, std::chrono::milliseconds written) {
        taps.talk(length);
        ASSERT_TRUE(eventually([&] { return controller->elapsed(call) == written; }))
            << controller->elapsed(call).count() << " ms written, " << written.count() << " expected";
    }

    std::filesystem::path mainFile(const Recording& row) const {
        return directory / RecordingController::relativePath(row.id, row.started_at, "");
    }

    // Lines of the controller in source "recording" with the message, as (level, call attribute).
    Lines lines(const std::string& message) const {
        Lines found;
        for (const auto& line : log->lines) {
            if (line.source != "recording" || line.message != message) continue;
            std::string call = "<none>";
            for (const auto& [key, value] : line.attributes)
                if (key == "call") call = value;
            found.emplace_back(line.level, call);
        }
        return found;
    }

    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
    FakeTaps taps{kRate, kRate / 50};
    FakeVoice voice;
    FakeStore store;
    EncoderShelf encoders;
    std::filesystem::path directory = "/recordings";
    std::vector<Recording> written;
    std::unique_ptr<RecordingController> controller;
};

// Whether samples [from, to) are all silence, or all audio.
inline bool allSilent(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    if (to > samples.size()) return false;
    for (std::size_t i = from; i < to; ++i)
        if (samples[i] != 0) return false;
    return true;
}
inline bool allAudio(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    if (to > samples.size()) return false;
    for (std::size_t i = from; i < to; ++i)
        if (samples[i] == 0) return false;
    return true;
}

}  // namespace kelvane::core::testing
