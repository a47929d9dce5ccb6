// The settings window's requests turned into whole configurations for a real settings controller.
#include "kelvane/app/settings/settings_requests.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include "kelvane/core/settings/configuration_edits.h"

namespace kelvane::ui {
namespace {

class CountingSink : public core::ISettingsSink {
public:
    void applyAudio(const core::AudioSettings&) override { seen.push_back("audio"); }
    void applyRingtone(const core::RingtoneChoice&) override { seen.push_back("ringtone"); }
    void applyVolumes(const core::Volumes&) override { seen.push_back("volumes"); }
    void applyCalls(const core::CallSettings&) override { seen.push_back("calls"); }
    void applyAccount(const core::AccountConfig& a) override { seen.push_back("account " + a.id); }
    void forgetAccount(const std::string& id) override { seen.push_back("forget " + id); }
    void applyOwned(const std::string& group, const std::string&) override { seen.push_back("group " + group); }
    std::vector<std::string> seen;
};

core::StoredConfiguration oneAccount() {
    core::StoredConfiguration config;
    core::AccountConfig a;
    a.id = "account-1";
    a.username = "alice";
    a.domain = "example.org";
    config.accounts = {a};
    return config;
}

class SettingsRequestsTest : public ::testing::Test {
protected:
    SettingsRequestsTest()
        : controller(sink, oneAccount(), nullptr, nullptr),
          requests([this] { return built ? &controller : nullptr; }, [this] { return calls; },
                   [this] { ++trims; }) {}

    CountingSink sink;
    core::SettingsController controller;
    bool built = true;
    std::vector<core::CallInfo> calls;
    int trims = 0;
    SettingsRequests requests;
};

TEST_F(SettingsRequestsTest, EveryGroupIsStoredUnderItsOwner) {
    struct Case {
        std::string group;
        std::string owner;
    };
    for (const auto& [group, owner] : std::vector<Case>{{"appearance", "application"},
                                                        {"startup", "application"},
                                                        {"hotkeys", "application"},
                                                        {"updates", "application"},
                                                        {"region", "application"},
                                                        {"telemetry", "application"},
                                                        {"diagnostics", "diagnostics"},
                                                        {"webhooks", "integration"},
                                                        {"api", "integration"},
                                                        {"recording", "recording"},
                                                        {"buttons", "blf"},
                                                        {"pipeline", "processing"},
                                                        {"transcription", "transcription"},
                                                        {"capture", "capture"},
                                                        {"realtime", "realtime"},
                                                        {"something-new", "application"}}) {
        EXPECT_EQ(ownerOfGroup(group), owner) << group;
        requests.requestGroup(group, R"({"changed":")" + group + R"("})", ownerOfGroup(group));
        ASSERT_TRUE(controller.wanted().owned.count(group)) << group;
        EXPECT_EQ(controller.wanted().owned.at(group).owner, owner) << group;
    }
    // The typed requesters write the group's own text.
    requests.requester<core::DiagnosticsSettings>("diagnostics")({core::LogLevel::debug, true});
    EXPECT_EQ(controller.wanted().owned.at("diagnostics").text,
              core::asText(core::DiagnosticsSettings{core::LogLevel::debug, true}));
    CaptureSettings capture;
    capture.enabled = true;
    requests.requester<CaptureSettings>("capture")(capture);
    EXPECT_EQ(controller.wanted().owned.at("capture"), (core::OwnedSettings{"capture", asText(capture)}));
}

TEST_F(SettingsRequestsTest, AChangeMadeWhileAnEarlierOneWaitsForTheCallsKeepsBoth) {
    core::CallInfo call;
    call.id = "call-1";
    call.accountId = "account-1";
    call.state = core::CallState::active;
    calls = {call};
    // The account's removal waits for its call to end.
    core::StoredConfiguration withoutAccount = controller.wanted();
    core::remove(withoutAccount, "account-1");
    controller.request(withoutAccount, calls);
    ASSERT_FALSE(controller.pending().empty());

    requests.requestGroup("appearance", R"({"language":"de"})", "application");
    requests.requestGroup("api", R"({"enabled":true})", "integration");
    EXPECT_TRUE(controller.wanted().accounts.empty());
    EXPECT_EQ(controller.wanted().groupText("appearance"), R"({"language":"de"})");
    EXPECT_EQ(controller.wanted().groupText("api"), R"({"enabled":true})");
    EXPECT_EQ(controller.inEffect().accounts.size(), 1u);  // still held back
}

TEST_F(SettingsRequestsTest, AnUnchangedCoreGroupLeavesTheConfigurationAloneAndAnInterfaceGroupIsRewritten) {
    core::StoredConfiguration stored = oneAccount();
    stored.owned["appearance"] = {"older-home", R"({"language":"de"})"};
    stored.owned["capture"] = {"older-home", R"({"enabled":true})"};
    core::SettingsController own(sink, stored, nullptr, nullptr);
    SettingsRequests onOwn([&own] { return &own; }, {});

    onOwn.requestGroup("appearance", R"({"language":"de"})", "application");
    EXPECT_EQ(own.wanted(), stored);
    EXPECT_TRUE(sink.seen.empty());

    onOwn.requestGroup("capture", R"({"enabled":true})", "capture");
    EXPECT_EQ(own.wanted().owned.at("capture"), (core::OwnedSettings{"capture", R"({"enabled":true})"}));
}

TEST_F(SettingsRequestsTest, AudioCodecsAndCallsChangeTheirPartsAndTheHistoryIsTrimmedAtOnce) {
    core::AudioSettings audio;
    audio.microphone = {"pulse", "Headset"};
    requests.requestAudio(audio);
    requests.requestCodecs({{"opus/48000/2", false}});
    requests.requestCalls(30, 5, 7, core::CallWaiting::busy);
    const auto& wanted = controller.wanted().settings;
    EXPECT_EQ(wanted.audio, audio);
    EXPECT_EQ(wanted.calls.codecs, (std::vector<core::CodecChoice>{{"opus/48000/2", false}}));
    EXPECT_EQ(wanted.calls.redialIntervalSeconds, 30);
    EXPECT_EQ(wanted.calls.redialGiveUpMinutes, 5);
    EXPECT_EQ(wanted.calls.historyDays, 7);
    EXPECT_EQ(wanted.calls.callWaiting, core::CallWaiting::busy);
    EXPECT_EQ(trims, 1);
}

TEST_F(SettingsRequestsTest, BeforeTheControllerExistsEveryRequestIsDropped) {
    built = false;
    requests.requestGroup("api", R"({"enabled":true})", "integration");
    requests.requestCalls(30, 5, 7, core::CallWaiting::busy);
    requests.withdraw();
    built = true;
    EXPECT_EQ(controller.wanted(), oneAccount());
    EXPECT_EQ(trims, 0);
}

TEST(ButtonsFromList, ReadsEachEntryAndAMissingWatchedIsFalse) {
    QVariantList list;
    list.append(QVariantMap{{"id", "button-1"}, {"title", "Desk"}, {"number", "201"}, {"accountId", "account-1"},
                            {"watched", true}});
    list.append(QVariantMap{{"id", "button-2"}, {"number", "202"}});
    const core::ButtonSettings buttons = buttonsFromList(list);
    EXPECT_EQ(buttons.buttons, (std::vector<core::PhoneButton>{{"button-1", "Desk", "201", "account-1", true},
                                                              {"button-2", "", "202", "", false}}));
}

}  // namespace
}  // namespace kelvane::ui
