// The address book's and the busy-lamp keys' documents, made from the addresses their loaded modules contributed
// (brought in from the build's plugins directory by the program's loader) beside the telephone's linked module. The
// view models are the real ones; a bench feeds them and writes down what they hand to the application. Besides
// the harness it publishes:
//   `contacts`: the real address book view model;
//   `buttons`: the real keys view model, over the bench's clock;
//   `bench`: the feed (`setContacts`, `setLines`, `setAvailable`, `setKeys`, `setKeyLines`, `setLamp`, `advance`)
//            and the record (`saved`, `removed`, `dialled`, `keysDialled`, `edits`); `useLanguage` installs a
//            language's catalogues as the program does;
//   `history`: the real call history view model, empty, for the history tab beside the contacts one;
//   `listener`: the harness's TCP listener on 127.0.0.1 at a free port, counting who connects: the address
//               outside text points at.

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/lines/lamp_state.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/plugins/kelvane/telephone_interface.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::ui::ButtonsViewModel;
using kelvane::ui::ContactsViewModel;

// Lines "line-1" … "line-<count>", all switched on, the first dialling; labels "Desk 1" … unless given.
std::vector<kelvane::core::AccountConfig> linesFrom(const QVariantList& labels) {
    std::vector<kelvane::core::AccountConfig> lines;
    int n = 0;
    for (const auto& label : labels) {
        ++n;
        kelvane::core::AccountConfig line;
        line.uuid = "line-" + std::to_string(n);
        line.id = line.uuid;
        line.username = "desk" + std::to_string(n);
        line.domain = "pbx.example.org";
        line.displayName = label.toString().toStdString();
        line.enabled = true;
        lines.push_back(std::move(line));
    }
    return lines;
}

// What the tests ask of the program around the two view models.
class Bench : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList saved READ saved NOTIFY recorded)
    Q_PROPERTY(QStringList removed READ removed NOTIFY recorded)
    Q_PROPERTY(QStringList dialled READ dialled NOTIFY recorded)
    Q_PROPERTY(QStringList keysDialled READ keysDialled NOTIFY recorded)
    Q_PROPERTY(int edits READ edits NOTIFY recorded)

public:
    Bench(ContactsViewModel& contacts, ButtonsViewModel& buttons, std::chrono::steady_clock::time_point& now,
          const kelvane::shell::UiRegistry& registry)
        : contacts_(contacts), buttons_(buttons), now_(now), registry_(registry) {
        // The handlers the application connects, writing down instead of storing or calling.
        connect(&contacts_, &ContactsViewModel::contactSubmitted, this, [this](const kelvane::core::Contact& c) {
            saved_.append(QVariantMap{{"id", QString::fromStdString(c.id)},
                                      {"name", QString::fromStdString(c.name)},
                                      {"number", QString::fromStdString(c.number)},
                                      {"account", QString::fromStdString(c.accountId)}});
            Q_EMIT recorded();
        });
        connect(&contacts_, &ContactsViewModel::contactDropped, this, [this](const QString& id) {
            removed_.append(id);
            Q_EMIT recorded();
        });
        connect(&contacts_, &ContactsViewModel::dialRequested, this, [this](const QString& number, const QString&) {
            dialled_.append(number);
            Q_EMIT recorded();
        });
        connect(&buttons_, &ButtonsViewModel::dialRequested, this, [this](const QString& target, const QString&) {
            keysDialled_.append(target);
            Q_EMIT recorded();
        });
        connect(&buttons_, &ButtonsViewModel::buttonsEdited, this, [this](const QVariantList&) {
            ++edits_;
            Q_EMIT recorded();
        });
    }

    // An empty, available book and no keys, one line, nothing asked.
    // The program's, the telephone's and both modules' catalogues of a language, installed as the program
    // installs them; the answer is the language they speak ("en" when there is none). The test then sets
    // `Qt.uiLanguage`, as the program does.
    Q_INVOKABLE QString useLanguage(const QString& code) {
        return kelvane::ui::installTranslators(nullptr, registry_, code);
    }

    Q_INVOKABLE void reset() {
        contacts_.cancelEdit();
        contacts_.setSearch({});
        contacts_.setAvailable(true);
        contacts_.setContacts({});
        buttons_.cancel();
        buttons_.setButtons({});
        setLines({QStringLiteral("Desk 1")});
        setKeyLines({QStringLiteral("Desk 1")});
        saved_.clear();
        removed_.clear();
        dialled_.clear();
        keysDialled_.clear();
        edits_ = 0;
        // Far past any earlier press of the same key.
        now_ += std::chrono::hours(1);
        Q_EMIT recorded();
    }
    // Maps of "id", "name", "number", "account", "address".
    Q_INVOKABLE void setContacts(const QVariantList& rows) {
        std::vector<kelvane::core::Contact> contacts;
        for (const auto& value : rows) {
            const auto row = value.toMap();
            kelvane::core::Contact contact;
            contact.id = row.value("id").toString().toStdString();
            contact.name = row.value("name").toString().toStdString();
            contact.number = row.value("number").toString().toStdString();
            contact.accountId = row.value("account").toString().toStdString();
            contact.accountAddress = row.value("address").toString().toStdString();
            contacts.push_back(std::move(contact));
        }
        contacts_.setContacts(std::move(contacts));
    }
    Q_INVOKABLE void setLines(const QVariantList& labels) {
        const auto lines = linesFrom(labels);
        contacts_.setLines(lines, lines.empty() ? std::string{} : lines.front().uuid);
    }
    Q_INVOKABLE void setAvailable(bool available) { contacts_.setAvailable(available); }
    // Maps of "id", "title", "number", "account", "watched".
    Q_INVOKABLE void setKeys(const QVariantList& rows) {
        buttons_.setButtons(kelvane::ui::testing::phoneButtonsFrom(rows));
    }
    Q_INVOKABLE void setKeyLines(const QVariantList& labels) {
        const auto lines = linesFrom(labels);
        buttons_.setLines(lines, lines.empty() ? QString() : QString::fromStdString(lines.front().uuid));
    }
    // The lamp of a key as the switch reports it: a `ButtonsViewModel.Lamp` and a `Trouble`.
    Q_INVOKABLE void setLamp(const QString& id, int state, int trouble) {
        buttons_.setLamp(id, {static_cast<kelvane::core::LineState>(state),
                              static_cast<kelvane::core::WatchTrouble>(trouble)});
    }
    // The keys' clock, moved on.
    Q_INVOKABLE void advance(int milliseconds) { now_ += std::chrono::milliseconds(milliseconds); }

    QVariantList saved() const { return saved_; }
    QStringList removed() const { return removed_; }
    QStringList dialled() const { return dialled_; }
    QStringList keysDialled() const { return keysDialled_; }
    int edits() const { return edits_; }

Q_SIGNALS:
    void recorded();

private:
    ContactsViewModel& contacts_;
    ButtonsViewModel& buttons_;
    std::chrono::steady_clock::time_point& now_;
    const kelvane::shell::UiRegistry& registry_;
    QVariantList saved_;
    QStringList removed_;
    QStringList dialled_;
    QStringList keysDialled_;
    int edits_ = 0;
};

class BookKeysSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The loader takes the modules out of the registry it gave them to, which goes with each file's harness.
    void qmlEngineAvailable(QQmlEngine* engine) {
        loader_.reset();
        HarnessSetup::qmlEngineAvailable(engine);
    }
    void cleanupTestCase() {
        loader_.reset();
        bench_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        bench_.reset();
        bench_ = std::make_unique<Bench>(contacts_, buttons_, now_, harness.registry());
        if (!listener_) listener_ = std::make_unique<kelvane::ui::testing::Listener>();
        engine.rootContext()->setContextProperty("bench", bench_.get());
        engine.rootContext()->setContextProperty("contacts", &contacts_);
        engine.rootContext()->setContextProperty("buttons", &buttons_);
        engine.rootContext()->setContextProperty("listener", listener_.get());
        // The history tab beside the contacts one, over a history that stays empty.
        engine.rootContext()->setContextProperty("history", &history_);
        kelvane::shell::UiRegistry& registry = harness.registry();
        // The program's own catalogue first, as the program registers it.
        kelvane::ui::registerApplicationTranslations(registry);
        kelvane::plugins::kelvane::contributeInterface(registry);
        // The loaded modules brought in by the program's own loader, from the build's plugins directory.
        loader_ = std::make_unique<kelvane::shell::UiPluginLoader>(
            [](kelvane::container::Severity severity, std::string_view, std::string_view message) {
                if (severity <= kelvane::container::Severity::warning)
                    qWarning("%.*s", static_cast<int>(message.size()), message.data());
            });
        const auto report = loader_->loadAll(KELVANE_PLUGINS_DIRECTORY, {"directory", "blf"}, registry);
        if (report.broughtIn.size() != 2) qFatal("the address book's and the keys' modules were not brought in");
        kelvane::ui::installTranslators(nullptr, registry, QStringLiteral("en"));
    }

private:
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
    ContactsViewModel contacts_;
    kelvane::ui::HistoryViewModel history_{[] { return std::chrono::system_clock::now(); }};
    ButtonsViewModel buttons_{[this] { return now_; }};
    std::unique_ptr<Bench> bench_;
    std::unique_ptr<kelvane::ui::testing::Listener> listener_;
    std::unique_ptr<kelvane::shell::UiPluginLoader> loader_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_book_keys, BookKeysSetup)

#include "book_keys_setup.moc"
