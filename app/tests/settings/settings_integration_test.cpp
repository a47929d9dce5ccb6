#include <gtest/gtest.h>

#include <QDebug>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;

class IntegrationPage : public testing::ViewModelTest {
protected:
    std::unique_ptr<VM> makeIntegration() {
        auto vm = make();
        vm->setWebhooksRequester([this](core::WebhookSettings s) { webhooks.push_back(std::move(s)); });
        vm->setApiRequester([this](core::ApiSettings s) { apis.push_back(std::move(s)); });
        vm->setUpdatesRequester([this](core::UpdateSettings s) { updates.push_back(s); });
        return vm;
    }

    // Every property of the object as text, read through the meta-object as QML reads it.
    static QString everyProperty(const QObject& object) {
        QString all;
        QDebug out(&all);
        const QMetaObject& meta = *object.metaObject();
        for (int i = 0; i < meta.propertyCount(); ++i) out << meta.property(i).name() << meta.property(i).read(&object);
        return all;
    }

    std::vector<core::WebhookSettings> webhooks;
    std::vector<core::ApiSettings> apis;
    std::vector<core::UpdateSettings> updates;
};

TEST_F(IntegrationPage, AFreshViewModelWantsEverythingAndServesEverything) {
    auto vm = makeIntegration();
    for (const char* event : {"call-started", "call-ended", "call-state-changed"}) EXPECT_TRUE(vm->webhookWants(event));
    for (const char* area : {"contacts", "history", "calls", "accounts", "settings", "metrics"})
        EXPECT_TRUE(vm->apiServes(area));
    EXPECT_FALSE(vm->webhooksEnabled());
    EXPECT_EQ(vm->webhookHeaderName(), "Authorization");
    EXPECT_TRUE(vm->webhookPost());
    EXPECT_EQ(vm->apiPort(), 8377);
    EXPECT_EQ(vm->apiAddress(), "http://127.0.0.1:8377/");
    EXPECT_TRUE(vm->automaticUpdates());
    EXPECT_EQ(vm->postName(), "POST");
    EXPECT_EQ(vm->getName(), "GET");
    const QStringList names = vm->webhookPlaceholders();
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.front(), "event");
    EXPECT_EQ(names.back(), "callstate_ts");
    EXPECT_FALSE(vm->webhookTokenStored());
    EXPECT_FALSE(vm->apiTokenStored());
}

TEST_F(IntegrationPage, RevisionsCountOncePerChange) {
    auto vm = makeIntegration();
    QSignalSpy webhooksChanged(vm.get(), &VM::webhooksChanged);
    vm->setWebhookEvent("call-ended", false);
    vm->setWebhookEvent("call-ended", false);
    vm->setWebhookEvent("call-started", true);  // not silenced: nothing
    EXPECT_FALSE(vm->webhookWants("call-ended"));
    vm->setWebhookPost(false);
    vm->setWebhookPost(false);
    vm->setWebhookHeaderName(" X-Token ");
    vm->setWebhooksEnabled(true);
    EXPECT_EQ(vm->webhookRevision(), 4);
    EXPECT_EQ(webhooksChanged.count(), 4);

    vm->setApiResource("calls", false);
    vm->setApiResource("calls", false);
    vm->setApiEnabled(true);
    vm->setApiResource("calls", true);
    EXPECT_EQ(vm->apiRevision(), 3);
    EXPECT_TRUE(vm->apiServes("calls"));
    vm->setAutomaticUpdates(false);
    vm->setAutomaticUpdates(false);
    drain();
    ASSERT_EQ(webhooks.size(), 4u);
    EXPECT_EQ(webhooks.back().headerName, "X-Token");
    EXPECT_EQ(webhooks.back().method, core::HttpMethod::get);
    EXPECT_EQ(webhooks.back().silenced, (std::vector<std::string>{"call-ended"}));
    EXPECT_EQ(vm->webhookHeaderName(), " X-Token ");
    ASSERT_EQ(apis.size(), 3u);
    EXPECT_TRUE(apis.back().disabled.empty());
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(updates[0].automatic);

    // What comes back as asked counts nothing; what the core changed counts once.
    vm->showApi(apis.back());
    EXPECT_EQ(vm->apiRevision(), 3);
    core::ApiSettings moved = apis.back();
    moved.port = 9100;
    vm->showApi(moved);
    EXPECT_EQ(vm->apiRevision(), 4);
    vm->showWebhooks(webhooks.back());
    EXPECT_EQ(vm->webhookRevision(), 5);  // the header name comes back trimmed
    vm->showWebhooks(webhooks.back());
    EXPECT_EQ(vm->webhookRevision(), 5);
}

TEST_F(IntegrationPage, ATemplateWithUnknownNamesWaitsForALaterEdit) {
    auto vm = makeIntegration();
    vm->setWebhookTemplate("who=[number]&x=[colour]&y=[colour]&z=[");
    EXPECT_EQ(vm->webhookTemplateProblems(), (QStringList{"colour", "colour"}));
    EXPECT_EQ(vm->webhookRevision(), 1);
    EXPECT_TRUE(jobs.empty());

    vm->setWebhooksEnabled(true);
    drain();
    ASSERT_EQ(webhooks.size(), 1u);
    EXPECT_EQ(webhooks[0].urlTemplate, "who=[number]&x=[colour]&y=[colour]&z=[");

    vm->setWebhookTemplate("who=[number]&at=[event_ts]&z=[");
    EXPECT_TRUE(vm->webhookTemplateProblems().isEmpty());
    drain();
    ASSERT_EQ(webhooks.size(), 2u);
    EXPECT_EQ(webhooks[1].urlTemplate, "who=[number]&at=[event_ts]&z=[");
}

TEST_F(IntegrationPage, APortOutsideTheRangeShowsTheHeldPortAgain) {
    auto vm = makeIntegration();
    QSignalSpy changed(vm.get(), &VM::apiChanged);
    for (int refused : {80, 0, 70000, -1}) {
        const int before = changed.count();
        vm->setApiPort(refused);
        EXPECT_EQ(changed.count(), before + 1) << refused;
        EXPECT_EQ(vm->apiPort(), 8377);
    }
    EXPECT_EQ(vm->apiRevision(), 0);
    vm->setApiPort(8377);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(jobs.empty());

    vm->setApiPort(9000);
    EXPECT_EQ(vm->apiRevision(), 1);
    EXPECT_EQ(vm->apiAddress(), "http://127.0.0.1:9000/");
    drain();
    ASSERT_EQ(apis.size(), 1u);
    EXPECT_EQ(apis[0].port, 9000);
}

TEST_F(IntegrationPage, TokensPassToTheirKeepersTrimmedOnOneLine) {
    auto vm = makeIntegration();
    vm->setWebhookToken("lost");  // no keeper yet: it goes nowhere
    std::vector<QString> webhookKept;
    std::vector<QString> apiKept;
    vm->setWebhookTokenKeeper([&](QString token) { webhookKept.push_back(token); });
    vm->setApiTokenKeeper([&](QString token) { apiKept.push_back(token); });
    vm->setWebhookToken("  abc\r\ndef \n");
    vm->setWebhookToken("");
    vm->setApiToken("\ttok\u2028en ");
    EXPECT_EQ(webhookKept, (std::vector<QString>{"abcdef", ""}));
    EXPECT_EQ(apiKept, (std::vector<QString>{"token"}));
    EXPECT_TRUE(jobs.empty());
    EXPECT_FALSE(vm->webhookTokenStored());

    QSignalSpy stored(vm.get(), &VM::apiTokenChanged);
    vm->setApiTokenStored(true);
    vm->setApiTokenStored(true);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(vm->apiTokenStored());
}

TEST_F(IntegrationPage, NoPropertySignalOrLogLineCarriesAToken) {
    auto vm = makeIntegration();
    vm->setWebhookTokenKeeper([](QString) {});
    vm->setApiTokenKeeper([](QString) {});
    // A spy on every signal the object has.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject& meta = *vm->metaObject();
    for (int i = 0; i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == QMetaMethod::Signal) spies.push_back(std::make_unique<QSignalSpy>(vm.get(), method));
    }
    const QString webhookToken = "wh-7f3a9c1e";
    const QString apiToken = "api-51d0b2e8";
    vm->setWebhookToken(webhookToken);
    vm->setApiToken(apiToken);
    vm->setWebhookTokenStored(true);
    vm->setApiTokenStored(true);
    vm->setWebhooksEnabled(true);
    vm->setApiEnabled(true);
    drain();

    const QString properties = everyProperty(*vm);
    EXPECT_FALSE(properties.contains(webhookToken));
    EXPECT_FALSE(properties.contains(apiToken));
    int emitted = 0;
    for (const auto& spy : spies)
        for (const auto& arguments : *spy) {
            ++emitted;
            QString text;
            QDebug(&text) << arguments;
            EXPECT_FALSE(text.contains(webhookToken) || text.contains(apiToken)) << text.toStdString();
        }
    EXPECT_GE(emitted, 4);
    for (const auto& line : log->lines) {
        EXPECT_EQ(line.message.find("wh-7f3a"), std::string::npos);
        EXPECT_EQ(line.message.find("api-51d"), std::string::npos);
    }
    for (const auto& w : webhooks) EXPECT_EQ(core::asText(w).find("wh-7f3a"), std::string::npos);
}

TEST_F(IntegrationPage, APasswordInAWebhookAddressIsShownMaskedAndKept) {
    auto vm = makeIntegration();
    vm->setWebhookUrl("https://me:s3cr3t@hooks.example/in?x=1");
    EXPECT_EQ(vm->webhookUrl(), "https://me:********@hooks.example/in?x=1");
    QSignalSpy changed(vm.get(), &VM::webhooksChanged);

    // The shown text handed back changes nothing.
    vm->setWebhookUrl(vm->webhookUrl());
    EXPECT_EQ(changed.count(), 0);
    // Another host with the masked password keeps the held password.
    vm->setWebhookUrl("https://me:********@other.example/in");
    EXPECT_EQ(vm->webhookUrl(), "https://me:********@other.example/in");
    // A new password replaces it.
    vm->setWebhookUrl("https://me:fresh@other.example/in");
    EXPECT_EQ(changed.count(), 2);

    vm->setWebhookTemplate("https://bot:t0ps3cr3t@hooks.example/get?n=[number]");
    EXPECT_EQ(vm->webhookTemplate(), "https://bot:********@hooks.example/get?n=[number]");
    vm->setWebhookTemplate("https://bot:********@hooks.example/get?n=[number]&e=[event]");
    const QString properties = everyProperty(*vm);
    for (const char* secret : {"s3cr3t", "fresh", "t0ps3cr3t"}) EXPECT_FALSE(properties.contains(secret)) << secret;

    // Addresses without a password, or with an empty one, are shown as held.
    vm->setWebhookUrl("https://hooks.example/in");
    EXPECT_EQ(vm->webhookUrl(), "https://hooks.example/in");
    vm->setWebhookUrl("https://me:@hooks.example/in");
    EXPECT_EQ(vm->webhookUrl(), "https://me:@hooks.example/in");
    drain();
    ASSERT_GE(webhooks.size(), 5u);
    EXPECT_EQ(webhooks[0].url, "https://me:s3cr3t@hooks.example/in?x=1");
    EXPECT_EQ(webhooks[1].url, "https://me:s3cr3t@other.example/in");
    EXPECT_EQ(webhooks[2].url, "https://me:fresh@other.example/in");
    EXPECT_EQ(webhooks[4].urlTemplate, "https://bot:t0ps3cr3t@hooks.example/get?n=[number]&e=[event]");
    for (const auto& line : log->lines)
        for (const char* secret : {"s3cr3t", "fresh", "t0ps3cr3t"})
            EXPECT_EQ(line.message.find(secret), std::string::npos);
}

TEST_F(IntegrationPage, TheTestEventGoesThroughItsHook) {
    auto vm = makeIntegration();
    vm->sendTestWebhook();
    int sent = 0;
    vm->setWebhookTester([&] { ++sent; });
    vm->sendTestWebhook();
    EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace kelvane::ui
