// The telephone's cards: the account and key editors over the real view models, the accounts over an idle
// engine whose posted work runs at once, the keys over a still clock. A bench feeds them what start-up would
// (accounts, lines, keys, the keyring's state), writes down what the accounts hand to the application, and
// puts a test page among the settings sections.

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "fake_backend.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/startup/monolith_contributions.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/runtime/event_loop.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::core::AccountConfig;
using kelvane::ui::AccountsViewModel;
using kelvane::ui::ButtonsViewModel;

// Fills one account from a QML row; absent keys take the defaults written here, such as domain
// "pbx.example.org", enabled true, port 5060 and transport 0, while id, username and display name
// come out empty. The port is cast to 16 bits, so a value above 65535 wraps, for example 70000
// becomes 4464.
AccountConfig accountFrom(const QVariantMap& row) {
    AccountConfig account;
    account.id = row.value("id").toString().toStdString();
    account.username = row.value("username").toString().toStdString();
    account.domain = row.value("domain", QStringLiteral("pbx.example.org")).toString().toStdString();
    account.displayName = row.value("displayName").toString().toStdString();
    account.enabled = row.value("enabled", true).toBool();
    account.port = static_cast<std::uint16_t>(row.value("port", 5060).toInt());
    account.transport = static_cast<kelvane::core::SipTransport>(row.value("transport", 0).toInt());
    return account;
}

// Keeps the rows' order; a row that is not a map converts to an empty map, which yields an account
// made only of the defaults.
std::vector<AccountConfig> accountsFrom(const QVariantList& rows) {
    std::vector<AccountConfig> accounts;
    for (const auto& row : rows) accounts.push_back(accountFrom(row.toMap()));
    return accounts;
}

// Reports more fields than accountFrom reads, so a test can check what the editor itself filled
// in. Durations go out as whole seconds, and enums go out as their integer values.
QVariantMap mapOf(const AccountConfig& account) {
    return {{"id", QString::fromStdString(account.id)},
            {"displayName", QString::fromStdString(account.displayName)},
            {"username", QString::fromStdString(account.username)},
            {"domain", QString::fromStdString(account.domain)},
            {"authUser", QString::fromStdString(account.authUser)},
            {"registrar", QString::fromStdString(account.registrar)},
            {"outboundProxy", QString::fromStdString(account.outboundProxy)},
            {"port", account.port},
            {"transport", static_cast<int>(account.transport)},
            {"expirySeconds", static_cast<int>(account.expirySeconds.count())},
            {"verifyCertificate", account.verifyCertificate},
            {"mediaEncryption", static_cast<int>(account.mediaEncryption)},
            {"dtmfTransport", static_cast<int>(account.dtmfTransport)},
            {"autoAnswer", account.autoAnswer},
            {"autoAnswerAfterSeconds", static_cast<int>(account.autoAnswerAfterSeconds.count())}};
}

// What the tests ask of the program around the cards.
class CardsBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList submitted READ submitted NOTIFY recorded)
    Q_PROPERTY(QStringList dropped READ dropped NOTIFY recorded)

public:
    // Both handlers emit recorded after appending, so QML bindings on submitted and dropped
    // re-read the lists. With this bench as the context object, the connections end when the bench
    // is destroyed.
    CardsBench(kelvane::shell::UiRegistry& registry, AccountsViewModel& accounts, ButtonsViewModel& buttons)
        : registry_(registry), accounts_(accounts), buttons_(buttons) {
        // The handler the application connects, writing down instead of storing.
        connect(&accounts_, &AccountsViewModel::accountSubmitted, this,
                [this](const AccountConfig& account, const QString& password) {
                    submitted_.append(QVariantMap{{"account", mapOf(account)}, {"password", password}});
                    Q_EMIT recorded();
                });
        connect(&accounts_, &AccountsViewModel::accountDropped, this, [this](const QString& id) {
            dropped_.append(id);
            Q_EMIT recorded();
        });
    }

    // Every editor closed and every list emptied, before each test.
    Q_INVOKABLE void reset() {
        // Closes the editors first, then empties the lists and puts the keyring back to Working.
        // The record lists are cleared last, and a single recorded signal follows.
        accounts_.cancelEdit();
        buttons_.cancel();
        accounts_.setAccounts({}, {});
        accounts_.setKeyring(AccountsViewModel::Keyring::Working);
        buttons_.setButtons({});
        buttons_.setLines({}, {});
        submitted_.clear();
        dropped_.clear();
        Q_EMIT recorded();
    }
    // Rows of maps: "id", "username", "domain", "displayName", "enabled", "port", "transport".
    Q_INVOKABLE void setAccounts(const QVariantList& rows) {
        const auto accounts = accountsFrom(rows);
        // The first row's id is passed as the second argument; with no rows, an empty string is
        // passed instead.
        accounts_.setAccounts(accounts, accounts.empty() ? std::string{} : accounts.front().id);
    }
    // QML passes the keyring as the enum's underlying integer.
    Q_INVOKABLE void setKeyring(int keyring) { accounts_.setKeyring(static_cast<AccountsViewModel::Keyring>(keyring)); }
    // The keys' lines as start-up feeds them from the accounts.
    Q_INVOKABLE void setLines(const QVariantList& rows) {
        const auto lines = accountsFrom(rows);
        // Same choice as setAccounts, but as a QString: the first line's id, or an empty string
        // when there are no rows.
        buttons_.setLines(lines, lines.empty() ? QString() : QString::fromStdString(lines.front().id));
    }
    // Maps of "id", "title", "number", "account", "watched".
    Q_INVOKABLE void setKeys(const QVariantList& rows) {
        buttons_.setButtons(kelvane::ui::testing::phoneButtonsFrom(rows));
    }

    Q_INVOKABLE void declareBands() { kelvane::ui::registerMonolithSectionGroups(registry_); }
    Q_INVOKABLE void addSection(const QString& id, const QString& title, const QString& page) {
        const QString words = title;
        // Every fixture section goes to the "telephone" group at order 10, owned by "fixture". The
        // title is captured by value and returned unchanged, so no translation touches it.
        registry_.addSettingsSection(id, QStringLiteral("telephone"), 10, QStringLiteral("fixture"),
                                     [words] { return words; }, QUrl(page));
    }
    // Withdraws every section addSection registered, since they all share the owner "fixture".
    Q_INVOKABLE void forget() { registry_.forget(QStringLiteral("fixture")); }

    QVariantList submitted() const { return submitted_; }
    QStringList dropped() const { return dropped_; }

Q_SIGNALS:
    void recorded();

private:
    kelvane::shell::UiRegistry& registry_;
    AccountsViewModel& accounts_;
    ButtonsViewModel& buttons_;
    QVariantList submitted_;
    QStringList dropped_;
};

class CardsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // Drops the bench before the base cleanup; the bench holds references to accounts_ and
    // buttons_, which live as long as this setup.
    void cleanupTestCase() {
        bench_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    // Resets the old bench before building the new one. Otherwise both would be connected for a
    // moment, and a submission could be recorded twice.
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        bench_.reset();
        bench_ = std::make_unique<CardsBench>(harness.registry(), accounts_, buttons_);
        engine.rootContext()->setContextProperty("bench", bench_.get());
        // The view models are members of the setup, so every test file sees the same instances;
        // only the bench is made anew.
        engine.rootContext()->setContextProperty("accounts", &accounts_);
        engine.rootContext()->setContextProperty("buttons", &buttons_);
    }

private:
    // Declaration order matters: backend_ and loop_ are built before engine_ and destroyed after
    // it, and engine_ outlives accounts_.
    kelvane::core::testing::FakeBackend backend_;
    kelvane::core::EventLoop loop_;
    kelvane::core::Engine engine_{backend_, loop_};
    // Runs each posted job at once on the caller's thread, so its effects are visible when the
    // call returns and nothing needs draining.
    AccountsViewModel accounts_{engine_, [](std::function<void()> job) { job(); }};
    // The clock always reads one hour past the steady clock's epoch, so time never moves for the
    // keys.
    ButtonsViewModel buttons_{[] { return std::chrono::steady_clock::time_point{std::chrono::hours(1)}; }};
    std::unique_ptr<CardsBench> bench_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_telephone_cards, CardsSetup)

#include "cards_setup.moc"
