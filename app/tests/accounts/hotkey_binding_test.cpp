// The desktop-wide hotkeys kept in step with the settings window, over a hotkeys double.
#include "kelvane/app/accounts/hotkey_binding.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

namespace kelvane::ui {
namespace {

// Records each list it is asked to bind and reports a grab outcome (with the value 2) for each
// global hotkey that has a sequence. duringBind lets a test act in the middle of a binding.
class HotkeysDouble : public IGlobalHotkeys {
public:
    std::vector<HotkeyGrab> bind(const std::vector<core::Hotkey>& hotkeys) override {
        bound.push_back(hotkeys);
        if (duringBind) duringBind();
        std::vector<HotkeyGrab> outcomes;
        for (const auto& h : hotkeys)
            if (h.global && !h.sequence.empty()) outcomes.push_back({h.action, 2});
        return outcomes;
    }
    bool available() const override { return true; }
    std::vector<std::vector<core::Hotkey>> bound;
    std::function<void()> duringBind;
};

class HotkeyBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::HotkeySettings hotkeys;
        hotkeys.hotkeys = {{core::HotkeyAction::hangUp, "Ctrl+Alt+H", true},
                           {core::HotkeyAction::showWindow, "Ctrl+Alt+K", true}};
        settings->showHotkeys(hotkeys);
    }
    std::unique_ptr<SettingsViewModel> settings = std::make_unique<SettingsViewModel>(
        nullptr, nullptr, nullptr, nullptr, SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
    HotkeysDouble hotkeys;
    // Declared after settings and hotkeys, so it is built after both and destroyed before them.
    HotkeyBinding binding{*settings, hotkeys};
};

TEST_F(HotkeyBindingTest, BoundAtStartReleasedWhileCapturingKeysAndBoundAgainAfter) {
    binding.connect();
    ASSERT_EQ(hotkeys.bound.size(), 1u) << "the outcomes shown raise a change that returns at once";
    EXPECT_EQ(hotkeys.bound[0], settings->bindings());
    EXPECT_TRUE(settings->globalSupported());

    // While keys are captured, everything is released by binding an empty list; the full list is
    // bound again once capturing ends.
    settings->setCapturingKeys(true);
    ASSERT_EQ(hotkeys.bound.size(), 2u);
    EXPECT_TRUE(hotkeys.bound[1].empty());

    settings->setCapturingKeys(false);
    ASSERT_EQ(hotkeys.bound.size(), 3u);
    EXPECT_EQ(hotkeys.bound[2], settings->bindings());
}

TEST_F(HotkeyBindingTest, AChangeRaisedDuringABindingReturnsAtOnce) {
    binding.connect();
    int nested = 0;
    // Emits hotkeysChanged from inside bind. The binding returns at once from that nested change,
    // so the outer emission adds exactly one bind, two in all.
    hotkeys.duringBind = [&] {
        ++nested;
        Q_EMIT settings->hotkeysChanged();
    };
    Q_EMIT settings->hotkeysChanged();
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(hotkeys.bound.size(), 2u);
}

TEST_F(HotkeyBindingTest, APressIsLoggedAtDebugAndHandedToTheWindow) {
    auto lines = std::make_shared<core::testing::LineCatcher>();
    const core::LogLevel level = core::Logger::instance().level();
    // The debug level and the catching sink are set only around the press, then restored, so later
    // tests find the logger as it was.
    core::Logger::instance().setLevel(core::LogLevel::debug);
    core::Logger::instance().setSink(lines);
    QSignalSpy activated(settings.get(), &SettingsViewModel::hotkeyActivated);
    binding.pressed(core::HotkeyAction::showWindow);
    core::Logger::instance().setSink(nullptr);
    core::Logger::instance().setLevel(level);

    ASSERT_EQ(lines->lines.size(), 1u);
    EXPECT_EQ(lines->lines[0].level, core::LogLevel::debug);
    EXPECT_EQ(lines->lines[0].source, "ui");
    // The action is written in its hyphenated form in the message.
    EXPECT_EQ(lines->lines[0].message, "hotkey pressed: show-window");
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].value<SettingsViewModel::Action>(), SettingsViewModel::Action::ShowWindow);
}

}  // namespace
}  // namespace kelvane::ui
