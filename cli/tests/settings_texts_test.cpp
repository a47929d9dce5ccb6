/*
 * Checks the exact one-line texts the command line prints for settings: audio devices, device
 * selections, codec lists and a list of pending setting changes. Each test passes values of the
 * core types to deviceText, selectionText, codecListText or describeChanges and compares the whole
 * string.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kelvane/cli/settings_texts.h"

namespace kelvane::cli {
namespace {

using core::ApplySchedule;
using core::DeviceUse;
using core::SettingArea;

TEST(SettingsTexts, Devices) {
    EXPECT_EQ(deviceText({}), "(system default)");
    // A backend with an empty device name still counts as the system default.
    EXPECT_EQ(deviceText({"alsa", ""}), "(system default)");
    EXPECT_EQ(deviceText({"pulse", "USB Headset"}), "USB Headset [pulse]");

    const core::AudioDevice headset{"pulse", "USB Headset"};
    // The number in a chosen selection does not show in its text.
    EXPECT_EQ(selectionText({DeviceUse::systemDefault, {}, std::nullopt}), "(system default)");
    EXPECT_EQ(selectionText({DeviceUse::chosen, headset, 3}), "USB Headset [pulse]");
    // A device that is wanted but absent falls back to the default and still names the device it
    // waits for.
    EXPECT_EQ(selectionText({DeviceUse::missing, headset, std::nullopt}),
              "(system default; waiting for USB Headset)");
}

TEST(SettingsTexts, CodecLists) {
    struct Case {
        std::vector<core::CodecChoice> codecs;
        std::string text;
    };
    // Enabled codecs are named up to their first slash, so "opus/48000/2" becomes "opus" and
    // "speex" stays whole. Disabled ones are only counted in parentheses, and an all-disabled list
    // reads "nothing".
    for (const auto& c : std::vector<Case>{
             {{}, "(the stack's own order)"},
             {{{"opus/48000/2", true}, {"PCMU/8000", true}, {"G722/16000", false}}, "opus, PCMU (1 off)"},
             {{{"opus/48000/2", false}, {"PCMU/8000", false}}, "nothing (2 off)"},
             {{{"PCMA/8000", true}}, "PCMA"},
             {{{"speex", true}, {"G729/8000", false}, {"GSM/8000", true}, {"iLBC/8000", false}},
              "speex, GSM (2 off)"},
         })
        EXPECT_EQ(codecListText(c.codecs), c.text);
}

TEST(SettingsTexts, ChangesOneLineEach) {
    std::ostringstream out;
    // An empty list writes nothing, so the later check on the same stream sees only the lines for
    // the changes.
    describeChanges({}, out);
    EXPECT_EQ(out.str(), "");

    const std::vector<core::SettingChange> changes = {
        {SettingArea::microphone, ApplySchedule::now, {}, {}},
        {SettingArea::codecs, ApplySchedule::nextCall, {}, {}},
        {SettingArea::dialAccount, ApplySchedule::now, {}, {}},
        {SettingArea::callWaiting, ApplySchedule::nextCall, {}, {}},
        {SettingArea::accountOrder, ApplySchedule::now, {}, {}},
        {SettingArea::account, ApplySchedule::whenCallsEnd, "work", {"call-2", "call-7"}},
        {SettingArea::owned, ApplySchedule::nextStart, "capture", {}},
    };
    // Each line is the area and its schedule in dashed lower case, indented two spaces. The names
    // "work" and "capture" do not appear, but the calls an account change waits for follow its
    // schedule.
    describeChanges(changes, out);
    EXPECT_EQ(out.str(),
              "  microphone: now\n"
              "  codecs: next-call\n"
              "  dial-account: now\n"
              "  call-waiting: next-call\n"
              "  account-order: now\n"
              "  account: when-calls-end call-2 call-7\n"
              "  owned: next-start\n");
}

}  // namespace
}  // namespace kelvane::cli
