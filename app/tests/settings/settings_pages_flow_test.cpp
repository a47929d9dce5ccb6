#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/settings_controller.h"

namespace kelvane::ui {
namespace {

// Notes what reaches it, on the engine thread, for the test thread to read.
class NotingSink : public core::ISettingsSink {
public:
    void applyAudio(const core::AudioSettings& audio) override {
        note("audio ring " + std::to_string(audio.volumes.ring));
    }
    void applyRingtone(const core::RingtoneChoice&) override { note("ringtone"); }
    void applyVolumes(const core::Volumes& volumes) override { note("volumes ring " + std::to_string(volumes.ring)); }
    void applyCalls(const core::CallSettings& calls) override {
        note("calls " + (calls.codecs.empty() ? std::string() : calls.codecs.front().id));
    }
    void applyAccount(const core::AccountConfig&) override { note("account"); }
    void forgetAccount(const std::string&) override { note("forget"); }
    void applyOwned(const std::string& group, const std::string& text) override { note(group + " " + text); }

    std::vector<std::string> seen() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    void note(std::string line) {
        std::lock_guard lock(mutex_);
        seen_.push_back(std::move(line));
    }
    mutable std::mutex mutex_;
    std::vector<std::string> seen_;
};

// A settings document in memory, one text per owner.
struct Sections {
    core::ConfigDocument document() {
        core::ConfigDocument d;
        d.read = [this](std::string_view owner) {
            const auto found = texts.find(std::string(owner));
            return found == texts.end() ? std::string() : found->second;
        };
        d.write = [this](std::string_view owner, const std::string& text) { texts[std::string(owner)] = text; };
        d.remove = [this](std::string_view owner) { texts.erase(std::string(owner)); };
        d.save = [] { return true; };
        d.owners = [this] {
            std::vector<std::string> owners;
            for (const auto& [owner, text] : texts) owners.push_back(owner);
            return owners;
        };
        return d;
    }
    std::map<std::string, std::string> texts;
};

TEST(SettingsPagesFlow, EditsReachTheSinkOnceEachInPostingOrderAndTheCaptureGroupKeepsItsHome) {
    core::EventLoop loop;
    NotingSink sink;
    Sections sections;
    const core::ConfigStore store(sections.document(), core::defaultConfigLayout());
    core::StoredConfiguration start;
    start.settings.calls.codecs = {{"PCMU/8000/1", true}, {"G722/16000/1", true}};
    core::SettingsController controller(sink, start, [&](const core::StoredConfiguration& c) { store.save(c); }, {});
    std::thread engine([&] { loop.run(); });

    // The requesters as the program installs them: a copy of the configuration with the group put in.
    const auto request = [&](std::function<void(core::StoredConfiguration&)> edit) {
        core::StoredConfiguration wanted = controller.wanted();
        edit(wanted);
        controller.request(wanted, {});
    };
    const auto runner = [&](std::function<void()> job) { loop.post(std::move(job)); };
    SettingsViewModel vm(
        runner, nullptr,
        [&](core::AudioSettings audio) { request([&](auto& c) { c.settings.audio = audio; }); }, nullptr, {},
        [&](std::vector<core::CodecChoice> codecs) { request([&](auto& c) { c.settings.calls.codecs = codecs; }); },
        nullptr, nullptr, nullptr);
    vm.showCodecs({}, start.settings.calls.codecs);

    vm.setRingVolume(40);
    vm.setRingVolume(35);  // still dragging
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.seen().empty(); }, 10000));
    vm.moveCodec(0, 1);
    CaptureSettings capture;
    capture.enabled = true;
    capture.perApplication = {{"zoom", plugins::capture::OnFinding::record}};
    runner([&, text = asText(capture)] {
        request([&](auto& c) { c.owned["capture"] = {std::string(kCaptureHome), text}; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.seen().size() >= 3; }, 10000));
    std::atomic<bool> quiet{false};
    loop.post([&] { quiet = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return quiet.load(); }, 10000));
    loop.stop();
    engine.join();

    // Only the volumes changed, so the controller hands over only those.
    EXPECT_EQ(sink.seen(), (std::vector<std::string>{"volumes ring 35", "calls G722/16000/1", "capture " + asText(capture)}));

    core::StoredConfiguration loaded;
    ASSERT_EQ(store.load(loaded), core::ConfigStoreStatus::ok);
    ASSERT_TRUE(loaded.owned.count("capture"));
    EXPECT_EQ(loaded.owned.at("capture").owner, "capture");
    EXPECT_EQ(loaded.owned.at("capture").text, asText(capture));
    EXPECT_EQ(captureFrom(groupText(loaded, "capture")), capture);
}

}  // namespace
}  // namespace kelvane::ui
