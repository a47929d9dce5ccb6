// Account editing over a real engine host of a temporary profile (its passwords in the sealed credential
// file), a real settings controller and a sink that writes down what reaches it; the engine thread is the
// test's own: posted jobs wait until the test runs them.
#include "kelvane/app/accounts/account_editing.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>

#include <fstream>
#include <sstream>

#include "host/host_fixture.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/core/settings/settings_controller.h"
#include "store_double.h"

namespace kelvane::ui {
namespace {

using Keyring = AccountsViewModel::Keyring;
using secrets::SecretStatus;

// Sets only the identity fields, with the uuid made from the id. An empty id, used for accounts
// being added, leaves the uuid empty, and the editing code gives a new account a 36-character one.
core::AccountConfig account(std::string id, std::string user, std::string domain) {
    core::AccountConfig config;
    config.id = std::move(id);
    config.uuid = config.id.empty() ? std::string() : "uuid-" + config.id;
    config.username = std::move(user);
    config.domain = std::move(domain);
    return config;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Settings sink that keeps only the ids of accounts applied through a controller request, to tell
// them apart from those applied by the wiring's applyAccount.
class QuietSink : public core::ISettingsSink {
public:
    void applyAudio(const core::AudioSettings&) override {}
    void applyRingtone(const core::RingtoneChoice&) override {}
    void applyVolumes(const core::Volumes&) override {}
    void applyCalls(const core::CallSettings&) override {}
    void applyAccount(const core::AccountConfig& account) override { applied.push_back(account.id); }
    void forgetAccount(const std::string&) override {}
    void applyOwned(const std::string&, const std::string&) override {}
    std::vector<std::string> applied;
};

class AccountEditingTest : public plugins::kelvane::testing::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        host = makeHost();
        core::StoredConfiguration start;
        start.accounts.push_back(account("account-1", "anna", "pbx.example"));
        start.settings.calls.dialAccount = "account-1";
        start.nextAccountNumber = 2;
        // The controller starts with account-1 as its only account and as the dial account, and
        // with nextAccountNumber 2, so the next added account becomes account-2.
        controller = std::make_unique<core::SettingsController>(
            sink, start,
            [this](const core::StoredConfiguration& config) {
                // Before each save, records whether the store already holds a password under the
                // first account's credential name. The renaming test expects true, meaning the
                // password moved before the configuration was written.
                savedWhileNewNameHeld.push_back(stored(core::credentialName(config.accounts.front())) != "");
                host->configStore.save(config);
            },
            nullptr);
        // The post function given to the view model does nothing, so the view model's own engine
        // jobs never run here.
        accounts = std::make_unique<AccountsViewModel>(*host->engine, [](std::function<void()>) {});
        settings = std::make_unique<SettingsViewModel>(nullptr, nullptr, nullptr, nullptr,
                                                       SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr,
                                                       nullptr);
        // First run is set so the new-account test can see it cleared.
        settings->setFirstRun(true);
        AccountEditing::Wiring wiring;
        // Jobs are only queued, and nothing reaches the controller until settle runs them. This is
        // how a test checks that a submission alone changes nothing.
        wiring.post = [this](std::function<void()> job) { posted.push_back(std::move(job)); };
        // Gives null once the controller is reset, the case the last test uses to check that jobs
        // are dropped.
        wiring.wanted = [this]() -> const core::StoredConfiguration* { return controller.get() ? &controller->wanted() : nullptr; };
        wiring.request = [this](core::StoredConfiguration copy) { return controller->request(std::move(copy), {}); };
        wiring.publishSettings = [this] {
            accounts->setAccounts(controller->wanted().accounts, controller->wanted().settings.calls.dialAccount);
        };
        // Records accounts applied straight through the wiring, kept apart from sink.applied,
        // which sees only those a controller request applies.
        wiring.applyAccount = [this](const core::AccountConfig& a) { appliedBySink.push_back(a.id); };
        editing = std::make_unique<AccountEditing>(*host, std::move(wiring), *accounts, *settings);
        editing->connect();
    }
    // Torn down in the reverse order of building, editing first, so nothing is destroyed while
    // something built from it remains.
    void TearDown() override {
        editing.reset();
        settings.reset();
        accounts.reset();
        controller.reset();
        host.reset();
        HostFixture::TearDown();
    }

    // The engine thread's jobs, then the hand-overs to the interface.
    void settle() {
        // std::exchange empties the queue before the jobs run, so a job posted while these run
        // waits for the next settle.
        for (auto& job : std::exchange(posted, {})) job();
        // Delivers the queued calls to the view model, the way results come back to the interface
        // thread.
        QCoreApplication::sendPostedEvents(accounts.get(), QEvent::MetaCall);
    }
    std::string stored(const std::string& name) const {
        std::string secret;
        // Any status but ok, notFound included, reads as an empty string, so the tests compare
        // with "" for a missing password.
        return host->credentialStore.store->fetch(name, secret) == SecretStatus::ok ? secret : std::string();
    }
    // Puts a store double of the test's in the host's place, of the given kind.
    testing::StoreDouble& useDouble(int kind) {
        // The returned reference points into the store the host now owns; it stays valid until the
        // host's store is replaced or the host is dropped.
        auto store = std::make_unique<testing::StoreDouble>();
        testing::StoreDouble& kept = *store;
        host->credentialStore.store = std::move(store);
        host->credentialStore.kind = kind;
        return kept;
    }

    std::unique_ptr<plugins::kelvane::EngineHost> host;
    QuietSink sink;
    std::unique_ptr<core::SettingsController> controller;
    std::unique_ptr<AccountsViewModel> accounts;
    std::unique_ptr<SettingsViewModel> settings;
    std::unique_ptr<AccountEditing> editing;
    std::vector<std::function<void()>> posted;
    std::vector<std::string> appliedBySink;
    std::vector<bool> savedWhileNewNameHeld;
};

TEST_F(AccountEditingTest, ANewAccountGetsTheNextNumberAUuidAndTheEditorWithItsPasswordStored) {
    Q_EMIT accounts->accountSubmitted(account("", "bert", "voip.example"), QStringLiteral("n3w-Passw0rd"));
    EXPECT_EQ(controller->wanted().accounts.size(), 1u) << "nothing happens before the engine thread runs it";
    settle();

    const auto& wanted = controller->wanted();
    ASSERT_EQ(wanted.accounts.size(), 2u);
    // The id comes from nextAccountNumber 2, the uuid has the 36 characters of hyphenated UUID
    // text, and adding an account leaves the dial account as it was.
    EXPECT_EQ(wanted.accounts[1].id, "account-2");
    EXPECT_EQ(wanted.accounts[1].uuid.size(), 36u);
    EXPECT_EQ(wanted.settings.calls.dialAccount, "account-1");
    EXPECT_EQ(accounts->selectedId(), "account-2");
    EXPECT_FALSE(settings->firstRun());
    // The fixture's host keeps passwords in the sealed credential file, so the standing is Sealed.
    EXPECT_EQ(accounts->keyring(), Keyring::Sealed);
    EXPECT_EQ(stored("bert@voip.example"), "n3w-Passw0rd");
    EXPECT_TRUE(appliedBySink.empty()) << "a new account is applied by the request itself";
    EXPECT_EQ(sink.applied, (std::vector<std::string>{"account-2"}));
}

TEST_F(AccountEditingTest, APasswordOnlyChangeIsStoredAndAppliedThroughTheSinkAndNeverSaved) {
    // The id, user and domain match the stored account, so only the password differs. It is stored
    // and applied through the wiring, with no controller request, which leaves sink.applied empty.
    Q_EMIT accounts->accountSubmitted(account("account-1", "anna", "pbx.example"), QStringLiteral("0nly-Th3-Pass"));
    settle();
    EXPECT_EQ(stored("anna@pbx.example"), "0nly-Th3-Pass");
    EXPECT_EQ(appliedBySink, (std::vector<std::string>{"account-1"}));
    EXPECT_TRUE(sink.applied.empty());
    EXPECT_EQ(accounts->selectedId(), "") << "only a new account opens in the editor";

    // A saved change, so the settings file exists, and a line in the log: neither holds a password.
    Q_EMIT accounts->accountSubmitted(account("", "carl", "pbx.example"), QStringLiteral("An0ther-Pass"));
    // account-2 is the one just submitted, since both jobs run in posting order within one settle.
    Q_EMIT accounts->accountDropped(QStringLiteral("account-2"));
    settle();
    // The dropped account's password goes only through this separate call.
    editing->forgetRemovedPassword(account("account-2", "carl", "pbx.example"));
    const std::string settingsText = fileText(host->configStore.filePath());
    ASSERT_NE(settingsText.find("anna"), std::string::npos);
    for (const std::string& text : {settingsText, log()}) {
        EXPECT_EQ(text.find("0nly-Th3-Pass"), std::string::npos);
        EXPECT_EQ(text.find("An0ther-Pass"), std::string::npos);
    }
}

TEST_F(AccountEditingTest, ANewAddressTakesTheStoredPasswordAlongBeforeTheSave) {
    ASSERT_EQ(host->credentialStore.store->store("anna@pbx.example", "kept-Pass"), SecretStatus::ok);
    Q_EMIT accounts->accountSubmitted(account("account-1", "anna.k", "pbx.example"), QString());
    settle();
    EXPECT_EQ(stored("anna.k@pbx.example"), "kept-Pass");
    EXPECT_EQ(stored("anna@pbx.example"), "");
    EXPECT_EQ(savedWhileNewNameHeld, (std::vector<bool>{true}));
    EXPECT_EQ(controller->wanted().accounts.front().username, "anna.k");
    EXPECT_TRUE(appliedBySink.empty()) << "no password was typed";
}

TEST_F(AccountEditingTest, TheKeyringStandingFollowsTheStoreAndIsAnnouncedOnlyOnAChange) {
    struct Case {
        int kind;
        SecretStatus answer;
        Keyring standing;
    };
    // Across the rows, failed always gives Unavailable. A denial reads as Locked for the system
    // keyring (and none) but as Unreadable for the sealed file. ok and notFound count as Working,
    // or as Sealed for the file.
    const Case cases[] = {
        {secrets::ChosenStore::systemKeyring, SecretStatus::ok, Keyring::Working},
        {secrets::ChosenStore::systemKeyring, SecretStatus::notFound, Keyring::Working},
        {secrets::ChosenStore::systemKeyring, SecretStatus::denied, Keyring::Locked},
        {secrets::ChosenStore::systemKeyring, SecretStatus::failed, Keyring::Unavailable},
        {secrets::ChosenStore::sealedFile, SecretStatus::ok, Keyring::Sealed},
        {secrets::ChosenStore::sealedFile, SecretStatus::notFound, Keyring::Sealed},
        {secrets::ChosenStore::sealedFile, SecretStatus::denied, Keyring::Unreadable},
        {secrets::ChosenStore::sealedFile, SecretStatus::failed, Keyring::Unavailable},
        {secrets::ChosenStore::none, SecretStatus::ok, Keyring::Working},
        {secrets::ChosenStore::none, SecretStatus::denied, Keyring::Locked},
        {secrets::ChosenStore::none, SecretStatus::serviceUnavailable, Keyring::Unavailable},
        {secrets::ChosenStore::none, SecretStatus::failed, Keyring::Unavailable},
    };
    QSignalSpy changed(accounts.get(), &AccountsViewModel::keyringChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::string(secrets::toString(c.answer)));
        const Keyring before = accounts->keyring();
        const int announced = changed.count();
        // A fresh double for each case replaces the previous store.
        useDouble(c.kind).storeAnswer = c.answer;
        Q_EMIT accounts->accountSubmitted(account("account-1", "anna", "pbx.example"), QStringLiteral("pw"));
        settle();
        EXPECT_EQ(accounts->keyring(), c.standing);
        // The signal comes only when the standing differs from the previous case's. For example,
        // the second row keeps Working and announces nothing.
        EXPECT_EQ(changed.count() - announced, before == c.standing ? 0 : 1);
        // A refused password does not stop the account from being saved or applied.
        EXPECT_EQ(appliedBySink.size(), static_cast<std::size_t>(&c - cases + 1));
    }
}

TEST_F(AccountEditingTest, ARemovedAccountsPasswordGoesAndARefusalIsLoggedWithTheIdOnly) {
    testing::StoreDouble& store = useDouble(secrets::ChosenStore::sealedFile);
    store.put("anna@pbx.example", "g0ne-Pass");

    Q_EMIT accounts->accountDropped(QStringLiteral("account-1"));
    settle();
    EXPECT_TRUE(controller->wanted().accounts.empty());
    editing->forgetRemovedPassword(account("account-1", "anna", "pbx.example"));
    EXPECT_FALSE(store.holds("anna@pbx.example"));
    editing->forgetRemovedPassword(account("account-9", "nobody", "pbx.example"));  // never had one
    const std::string quiet = log();
    // Neither erasing a stored password nor an account that never had one logs the warning.
    EXPECT_EQ(quiet.find("kept the password"), std::string::npos);

    store.put("dora@pbx.example", "st1ll-Th3re");
    store.eraseAnswer = SecretStatus::denied;
    // eraseAnswer makes the erase refused. The warning names the account id but neither the
    // password nor the user@domain address.
    editing->forgetRemovedPassword(account("account-4", "dora", "pbx.example"));
    const std::string warned = log();
    EXPECT_NE(warned.find("the keyring kept the password of the account account-4 that was just removed"),
              std::string::npos);
    EXPECT_EQ(warned.find("st1ll-Th3re"), std::string::npos);
    EXPECT_EQ(warned.find("dora@"), std::string::npos);
}

TEST_F(AccountEditingTest, OrderDialAccountAndJobsBeforeTheControllerExists) {
    core::StoredConfiguration more = controller->wanted();
    more.accounts.push_back(account("account-2", "bert", "pbx.example"));
    more.accounts.push_back(account("account-3", "carl", "pbx.example"));
    // Requested directly, so account-2 and account-3 exist without going through the editing
    // wiring.
    controller->request(more, {});

    // Named ids go first in the order given and unknown ones such as account-7 are skipped. The
    // rest follow in stored order, giving account-3, account-1, account-2.
    Q_EMIT accounts->accountOrderChanged({"account-3", "account-7", "account-1"});
    Q_EMIT accounts->dialAccountChosen(QStringLiteral("account-3"));
    settle();
    std::vector<std::string> ids;
    for (const auto& a : controller->wanted().accounts) ids.push_back(a.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"account-3", "account-1", "account-2"}));
    EXPECT_EQ(controller->wanted().settings.calls.dialAccount, "account-3");

    // With the controller gone, wanted gives null, and both queued jobs are dropped whole,
    // including the password part of the submission.
    controller.reset();
    Q_EMIT accounts->accountSubmitted(account("", "eve", "pbx.example"), QStringLiteral("dr0pped-Pass"));
    Q_EMIT accounts->accountDropped(QStringLiteral("account-1"));
    settle();
    EXPECT_EQ(stored("eve@pbx.example"), "") << "a job before the controller is dropped whole";
}

TEST(AccountsInOrderTest, NamedFirstThenTheRestInStoredOrderEachOnce) {
    std::vector<core::AccountConfig> stored;
    for (const char* id : {"a", "b", "c", "d"}) stored.push_back(account(id, id, "x.example"));
    struct Case {
        std::vector<std::string> ids;
        std::vector<std::string> order;
    } cases[] = {
        {{"c", "a"}, {"c", "a", "b", "d"}},
        {{"zz", "d", "nope"}, {"d", "a", "b", "c"}},
        {{}, {"a", "b", "c", "d"}},
        {{"b", "b", "a"}, {"b", "a", "c", "d"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> order;
        for (const auto& a : accountsInOrder(stored, c.ids)) order.push_back(a.id);
        EXPECT_EQ(order, c.order);
    }
}

}  // namespace
}  // namespace kelvane::ui
