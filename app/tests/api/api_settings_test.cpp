// The settings as one JSON document: what GET writes and how PUT lays a body over the stored settings.
#include "kelvane/app/api/api_settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {
namespace {

core::StoredConfiguration known() {
    core::StoredConfiguration config;
    auto& audio = config.settings.audio;
    audio.microphone = {"pulse", "USB Mic"};
    audio.speakers = {"pulse", "Speakers"};
    audio.ringtone = {"", "/home/me/ring.ogg"};
    audio.volumes = {70, 60, 50, 40};
    auto& calls = config.settings.calls;
    calls.codecs = {{"opus/48000/2", true}, {"PCMA/8000/1", false}};
    calls.callWaiting = core::CallWaiting::busy;
    calls.dialAccount = "account-1";
    calls.redialIntervalSeconds = 20;
    calls.redialGiveUpMinutes = 10;
    calls.historyDays = 30;

    core::AppearanceSettings appearance;
    appearance.language = "de";
    appearance.theme = core::Theme::dark;
    appearance.callNotice = core::CallNotice::raise;
    appearance.glyphs = core::Glyphs::outline;
    appearance.glyphSize = core::GlyphSize::large;
    appearance.visualisation = core::Visualisation::wave;
    appearance.layout = core::Layout::compact;
    appearance.endedCallSeconds = 5;
    core::StartupSettings startup{false, true, true, core::MenuEntry::wanted, true};
    core::HotkeySettings hotkeys{{{core::HotkeyAction::hangUp, "Ctrl+H", true}}};
    core::WebhookSettings webhooks;
    webhooks.enabled = true;
    webhooks.url = "https://hook:s3cret@example.org/in";
    webhooks.method = core::HttpMethod::get;
    webhooks.silenced = {"call-ended"};
    webhooks.urlTemplate = "https://example.org/q?n=[number]";
    webhooks.headerName = "X-Token";
    config.owned["appearance"] = {"application", core::asText(appearance)};
    config.owned["updates"] = {"application", core::asText(core::UpdateSettings{false})};
    config.owned["startup"] = {"application", core::asText(startup)};
    config.owned["hotkeys"] = {"application", core::asText(hotkeys)};
    config.owned["diagnostics"] = {"diagnostics", core::asText(core::DiagnosticsSettings{core::LogLevel::debug, true})};
    config.owned["webhooks"] = {"integration", core::asText(webhooks)};
    config.owned["api"] = {"integration", core::asText(core::ApiSettings{true, 9000, {"history"}})};
    config.owned["buttons"] = {"blf", R"({"buttons":[]})"};
    return config;
}

core::WebhookSettings webhooksOf(const core::StoredConfiguration& c) {
    return core::webhooksFrom(c.groupText("webhooks").value_or(""));
}
core::ApiSettings apiOf(const core::StoredConfiguration& c) { return core::apiFrom(c.groupText("api").value_or("")); }
core::AppearanceSettings appearanceOf(const core::StoredConfiguration& c) {
    return core::appearanceFrom(c.groupText("appearance").value_or(""));
}

TEST(ApiSettingsDocument, WritesEveryShownSettingInByteOrderAndMasksTheWebhookPassword) {
    EXPECT_EQ(apiSettingsToJson(known()),
              R"({"api":{"disabled":["history"],"enabled":true,"port":9000},)"
              R"("appearance":{"callNotice":"raise","endedCallSeconds":5,"glyphSize":"large","glyphs":"outline",)"
              R"("language":"de","layout":"compact","theme":"dark","visualisation":"wave"},)"
              R"("audio":{"microphone":"USB Mic","ringer":"","ringtone":"/home/me/ring.ogg","speakers":"Speakers",)"
              R"("volumes":{"microphone":70,"notifications":40,"ring":50,"speakers":60}},)"
              R"("calls":{"callWaiting":"busy","dialAccount":"account-1","redialGiveUpMinutes":10,)"
              R"("redialIntervalSeconds":20},)"
              R"("codecs":[{"enabled":true,"id":"opus/48000/2"},{"enabled":false,"id":"PCMA/8000/1"}],)"
              R"("diagnostics":{"level":"debug","systemLog":true},)"
              R"("hotkeys":[{"action":"hang-up","global":true,"sequence":"Ctrl+H"}],)"
              R"("startup":{"autostart":true,"callLinkDialsAtOnce":true,"closeToTray":false,"startMinimised":true},)"
              R"("updates":{"automatic":false},)"
              R"("webhooks":{"enabled":true,"headerName":"X-Token","method":"GET","silenced":["call-ended"],)"
              R"("url":"https://hook:********@example.org/in","urlTemplate":"https://example.org/q?n=[number]"}})");
}

TEST(ApiSettingsDocument, WhatGetWritesPutReadsBackToTheSameConfiguration) {
    for (const auto& config : {known(), core::StoredConfiguration{}}) {
        std::string reason;
        const auto back = apiSettingsFromJson(apiSettingsToJson(config), config, reason);
        ASSERT_TRUE(back) << reason;
        EXPECT_EQ(*back, config);
    }
}

TEST(ApiSettingsDocument, MasksOnlyAPasswordOfTheUserInfo) {
    struct Case {
        std::string address;
        std::string shown;
    };
    for (const auto& [address, shown] : std::vector<Case>{
             {"https://u:pw@h/p", "https://u:********@h/p"},
             {"https://u:p@w@h", "https://u:********@h"},
             {"https://u@h/p:x@y", "https://u@h/p:x@y"},
             {"https://h:8080/a", "https://h:8080/a"},
             {"https://u:@h", "https://u:@h"},
             {"", ""}})
        EXPECT_EQ(maskedAddress(address), shown) << address;

    // The masked address sent back keeps the stored password; another address replaces it.
    std::string reason;
    auto same = apiSettingsFromJson(R"({"webhooks":{"url":"https://hook:********@example.org/in"}})", known(), reason);
    ASSERT_TRUE(same) << reason;
    EXPECT_EQ(webhooksOf(*same).url, "https://hook:s3cret@example.org/in");
    auto other = apiSettingsFromJson(R"({"webhooks":{"url":"https://hook:new@example.org/in"}})", known(), reason);
    ASSERT_TRUE(other) << reason;
    EXPECT_EQ(webhooksOf(*other).url, "https://hook:new@example.org/in");
}

TEST(ApiSettingsDocument, BodiesThatFailChangeNothing) {
    struct Case {
        std::string body;
        std::string reason;
    };
    for (const auto& [body, why] : std::vector<Case>{
             {"", "the body is not a JSON object"},
             {"[]", "the body is not a JSON object"},
             {"null", "the body is not a JSON object"},
             {"{", "the body is not a JSON object"},
             {R"({"startup":{"autostart":"yes"}})", R"(the value of "autostart" is not true or false)"},
             {R"({"appearance":{"theme":3}})", R"(the value of "theme" is not a text)"},
             {R"({"webhooks":{"silenced":["call-ended",4]}})", R"(the value of "silenced" is not a list of texts)"},
             {R"({"webhooks":{"onStarted":"no"}})", R"(the value of "onStarted" is not true or false)"},
             {R"({"api":{"port":"8080"}})", R"(the value of "port" is not a number)"},
             {R"({"api":{"port":0}})", R"(the value of "port" is not a port from 1 to 65535)"},
             {R"({"api":{"port":70000}})", R"(the value of "port" is not a port from 1 to 65535)"},
             {R"({"api":{"port":-1}})", R"(the value of "port" is not a port from 1 to 65535)"},
             // A good section before a bad one is not kept either.
             {R"({"updates":{"automatic":true},"api":{"enabled":1}})", R"(the value of "enabled" is not true or false)"},
             {R"({"webhooks":{"urlTemplate":"https://x/?a=[nobody]"}})",
              "the URL template names something this phone does not know"}}) {
        std::string reason;
        EXPECT_FALSE(apiSettingsFromJson(body, known(), reason)) << body;
        EXPECT_EQ(reason, why) << body;
    }
}

TEST(ApiSettingsDocument, LaysOnlyThePresentKeysOverTheStoredSettings) {
    using Check = std::function<void(const core::StoredConfiguration&)>;
    struct Case {
        std::string body;
        Check check;
    };
    const std::vector<Case> cases{
        {"{}", [](const core::StoredConfiguration& c) { EXPECT_EQ(c, known()); }},
        // Keys outside the read sections, and sections that are no object, are left alone.
        {R"({"audio":{"microphone":"x"},"codecs":[],"calls":{"dialAccount":"y"},"startup":5,"other":1})",
         [](const core::StoredConfiguration& c) { EXPECT_EQ(c, known()); }},
        {R"({"appearance":{"endedCallSeconds":25}})",
         [](const core::StoredConfiguration& c) { EXPECT_EQ(appearanceOf(c).endedCallSeconds, 10); }},
        {R"({"appearance":{"endedCallSeconds":-3}})",
         [](const core::StoredConfiguration& c) { EXPECT_EQ(appearanceOf(c).endedCallSeconds, 0); }},
        {R"({"appearance":{"endedCallSeconds":2.5}})",
         [](const core::StoredConfiguration& c) { EXPECT_EQ(appearanceOf(c).endedCallSeconds, 5); }},
        {R"({"appearance":{"endedCallSeconds":"5","theme":"purple","language":"fr"}})",
         [](const core::StoredConfiguration& c) {
             EXPECT_EQ(appearanceOf(c).endedCallSeconds, 5);
             EXPECT_EQ(appearanceOf(c).theme, core::Theme::dark);
             EXPECT_EQ(appearanceOf(c).language, "fr");
         }},
        {R"({"webhooks":{"onStarted":false,"onEnded":true}})",
         [](const core::StoredConfiguration& c) {
             EXPECT_EQ(webhooksOf(c).silenced, std::vector<std::string>{"call-started"});
         }},
        {R"({"webhooks":{"silenced":["call-ended"],"onStarted":false}})",
         [](const core::StoredConfiguration& c) {
             EXPECT_EQ(webhooksOf(c).silenced, (std::vector<std::string>{"call-ended", "call-started"}));
         }},
        {R"({"webhooks":{"method":"PATCH","headerName":"X-Other"}})",
         [](const core::StoredConfiguration& c) {
             EXPECT_EQ(webhooksOf(c).method, core::HttpMethod::get);
             EXPECT_EQ(webhooksOf(c).headerName, "X-Other");
             EXPECT_EQ(c.owned.at("webhooks").owner, "integration");
         }},
        {R"({"api":{"metrics":false,"history":true,"port":8080,"enabled":false}})",
         [](const core::StoredConfiguration& c) {
             EXPECT_EQ(apiOf(c), (core::ApiSettings{false, 8080, {"metrics"}}));
         }},
        {R"({"diagnostics":{"level":"loud","systemLog":false},"updates":{"automatic":true}})",
         [](const core::StoredConfiguration& c) {
             EXPECT_EQ(core::diagnosticsFrom(c.groupText("diagnostics").value_or("")),
                       (core::DiagnosticsSettings{core::LogLevel::debug, false}));
             EXPECT_TRUE(core::updatesFrom(c.groupText("updates").value_or("")).automatic);
         }},
        // The hotkeys are shown, not read.
        {R"({"hotkeys":[]})", [](const core::StoredConfiguration& c) { EXPECT_EQ(c, known()); }},
    };
    for (const auto& [body, check] : cases) {
        SCOPED_TRACE(body);
        std::string reason;
        const auto read = apiSettingsFromJson(body, known(), reason);
        ASSERT_TRUE(read) << reason;
        check(*read);
    }
    // Sent twice, "onStarted": false silences the event once; true lets it through again.
    std::string reason;
    auto once = apiSettingsFromJson(R"({"webhooks":{"onStarted":false}})", known(), reason);
    ASSERT_TRUE(once);
    auto twice = apiSettingsFromJson(R"({"webhooks":{"onStarted":false}})", *once, reason);
    ASSERT_TRUE(twice);
    EXPECT_EQ(webhooksOf(*twice).silenced, (std::vector<std::string>{"call-ended", "call-started"}));
    auto back = apiSettingsFromJson(R"({"webhooks":{"onStarted":true}})", *twice, reason);
    ASSERT_TRUE(back);
    EXPECT_EQ(webhooksOf(*back).silenced, std::vector<std::string>{"call-ended"});
}

TEST(ApiSettingsDocument, AStoredUnknownPlaceholderRefusesWebhookChangesUntilTheTemplateIsReplaced) {
    core::StoredConfiguration config = known();
    auto webhooks = webhooksOf(config);
    webhooks.urlTemplate = "https://example.org/?who=[caller]";
    config.owned["webhooks"] = {"integration", core::asText(webhooks)};
    std::string reason;
    EXPECT_FALSE(apiSettingsFromJson(R"({"webhooks":{"enabled":false}})", config, reason));
    EXPECT_EQ(reason, "the URL template names something this phone does not know");
    EXPECT_TRUE(apiSettingsFromJson(R"({"updates":{"automatic":true}})", config, reason));
    const auto mended = apiSettingsFromJson(R"({"webhooks":{"urlTemplate":"https://example.org/?who=[number]"}})",
                                            config, reason);
    ASSERT_TRUE(mended);
    EXPECT_EQ(webhooksOf(*mended).urlTemplate, "https://example.org/?who=[number]");
}

}  // namespace
}  // namespace kelvane::ui
