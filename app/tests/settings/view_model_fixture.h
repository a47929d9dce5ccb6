/*
 * Builds a SettingsViewModel for tests. Its runner queues jobs in a deque instead of running them,
 * and each hook records its request as a line of text in `asked`, with audio and codec payloads
 * also kept whole. SetUp sends the logger's output, at debug level, into a LineCatcher and points
 * XDG_CACHE_HOME at a fresh temporary directory. TearDown detaches the sink and sets the level
 * back to info. A test calls make, triggers something on the model, then calls drain to run the
 * queued jobs in order and collect what they asked.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

namespace kelvane::ui::testing {

// A settings view model whose jobs wait in a queue until the test runs them, with every hook writing
// what it was asked into `asked`, and the log caught at debug.
class ViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::Logger::instance().setLevel(core::LogLevel::debug);
        core::Logger::instance().setSink(log);
        // The shipped sounds are copied into the cache directory.
        ASSERT_TRUE(cache.isValid());
        // This is set before any make() call, so files the model puts under the cache go into the
        // temporary directory, which is deleted along with the fixture.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    }
    void TearDown() override {
        // Detaching the sink stops the process-wide logger from writing into this test's catcher
        // after the test ends.
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(core::LogLevel::info);
    }

    // With withRunner false the Runner stays empty. With withHooks false every hook is null and
    // the probe is empty, so a test can build a model that has neither.
    std::unique_ptr<SettingsViewModel> make(bool withRunner = true, bool withHooks = true) {
        SettingsViewModel::Runner runner;
        // The job is only queued, never run here, so nothing it does is seen until drain().
        if (withRunner) runner = [this](std::function<void()> job) { jobs.push_back(std::move(job)); };
        if (!withHooks)
            return std::make_unique<SettingsViewModel>(runner, nullptr, nullptr, nullptr, SettingsViewModel::AudioProbe{},
                                                       nullptr, nullptr, nullptr, nullptr);
        SettingsViewModel::AudioProbe probe{
            [this](core::ToneOutput output, const std::string& file, core::ToneLevel level) {
                // Enums are written as their integer values, for example "play 0 ring.wav 2", so
                // the test compares plain strings.
                asked.push_back("play " + std::to_string(static_cast<int>(output)) + " " + file + " " +
                                std::to_string(static_cast<int>(level)));
            },
            [this] { asked.push_back("stop"); },
            [this](bool on) { asked.push_back(on ? "meter on" : "meter off"); },
            [this] {
                asked.push_back("level");
                // The probed level is always 0.
                return 0;
            }};
        return std::make_unique<SettingsViewModel>(
            runner, [this] { asked.push_back("withdraw"); },
            [this](core::AudioSettings a) {
                // The whole AudioSettings is kept so a test can check fields that the "audio" line
                // does not show.
                audio.push_back(a);
                asked.push_back("audio");
            },
            [this] { asked.push_back("refresh"); }, probe,
            [this](std::vector<core::CodecChoice> c) {
                codecs.push_back(c);
                asked.push_back("codecs");
            },
            [this](core::AppearanceSettings a) { asked.push_back("appearance " + a.language); },
            [this](core::StartupSettings s) { asked.push_back(std::string("startup ") + (s.autostart ? "on" : "off")); },
            [this](core::HotkeySettings h) { asked.push_back("hotkeys " + std::to_string(h.hotkeys.size())); });
    }

    // Runs the queued jobs in order; what they asked is in `asked`, which this returns and forgets.
    std::vector<std::string> drain() {
        while (!jobs.empty()) {
            // The job is moved out and popped before it runs, so a job that queues another puts it
            // at the back and it still runs within this same drain.
            auto job = std::move(jobs.front());
            jobs.pop_front();
            job();
        }
        // Returns what was asked and leaves `asked` empty for the next drain.
        return std::exchange(asked, {});
    }

    std::deque<std::function<void()>> jobs;
    std::vector<std::string> asked;
    std::vector<core::AudioSettings> audio;
    std::vector<std::vector<core::CodecChoice>> codecs;
    std::shared_ptr<core::testing::LineCatcher> log = std::make_shared<core::testing::LineCatcher>();
    QTemporaryDir cache;
};

}  // namespace kelvane::ui::testing
