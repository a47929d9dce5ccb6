// The telephone module's settings pages and history tab, made from the addresses the module contributed. The
// history is the real view model over a still clock, fed by a bench that also writes down what the view model
// hands to the application; the other view models are the tests' fakes. Besides the harness it publishes:
//   `bench`: the history's feed and what it asked for (`dialled`, `dropped`, `clears`, `pagesAsked`);
//   `history`: the real view model;
//   `language`: a catalogue made for the test, installed while a page stands;
//   `listener`: a loopback listener at a free port that counts who connects: nothing a page shows may fetch.

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/plugins/kelvane/telephone_interface.h"
#include "kelvane/ui/language/translations.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::core::CallRecord;
using kelvane::ui::HistoryViewModel;

// Wednesday 18 March 2026, 14:30 on this machine's clock.
std::chrono::system_clock::time_point now() {
    std::tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 18;
    parts.tm_hour = 14;
    parts.tm_min = 30;
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}

// Maps of "id", "number", "name", "incoming", "answered", "endReason", "minutesAgo", "seconds", "attempts",
// "recordings", "callId", "seanceId", "account", "address".
std::vector<CallRecord> recordsFrom(const QVariantList& rows) {
    std::vector<CallRecord> records;
    std::int64_t rowId = 1000;
    for (const auto& value : rows) {
        const auto row = value.toMap();
        CallRecord record;
        record.id = row.value("id").toString().toStdString();
        record.number = row.value("number").toString().toStdString();
        record.name = row.value("name").toString().toStdString();
        record.direction = row.value("incoming").toBool() ? kelvane::core::CallDirection::incoming
                                                          : kelvane::core::CallDirection::outgoing;
        record.answered = row.value("answered").toBool();
        record.endReason = static_cast<kelvane::core::CallEndReason>(row.value("endReason", 2).toInt());
        record.startedAt = now() - std::chrono::minutes(row.value("minutesAgo", 5).toInt());
        record.durationSeconds = row.value("seconds").toInt();
        record.attempts = row.value("attempts", 1).toInt();
        record.recordingCount = row.value("recordings").toInt();
        record.callId = row.value("callId").toString().toStdString();
        record.seanceId = row.value("seanceId").toString().toStdString();
        record.accountId = row.value("account", QStringLiteral("line-1")).toString().toStdString();
        record.accountAddress = row.value("address").toString().toStdString();
        record.rowId = rowId--;
        records.push_back(std::move(record));
    }
    return records;
}

// What the tests ask of the program around the history.
class HistoryBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList dialled READ dialled NOTIFY recorded)
    Q_PROPERTY(QStringList dropped READ dropped NOTIFY recorded)
    Q_PROPERTY(int clears READ clears NOTIFY recorded)
    Q_PROPERTY(int pagesAsked READ pagesAsked NOTIFY recorded)

public:
    explicit HistoryBench(HistoryViewModel& history) : history_(history) {
        connect(&history_, &HistoryViewModel::dialRequested, this, [this](const QString& number, const QString&) {
            dialled_.append(number);
            Q_EMIT recorded();
        });
        connect(&history_, &HistoryViewModel::callDropped, this, [this](const QString& id) {
            dropped_.append(id);
            Q_EMIT recorded();
        });
        connect(&history_, &HistoryViewModel::clearRequested, this, [this] {
            ++clears_;
            Q_EMIT recorded();
        });
        connect(&history_, &HistoryViewModel::pageRequested, this, [this] {
            ++pagesAsked_;
            Q_EMIT recorded();
        });
    }

    // An empty history with one line to call from, read, nothing asked.
    Q_INVOKABLE void reset() {
        history_.setFilter(HistoryViewModel::Filter::All);
        history_.setSearch({});
        history_.setAvailable(true);
        history_.setCalls({});
        history_.setContacts({});
        setLines(1);
        // Put out by a watcher that sees it and forgets it again.
        QObject seer;
        history_.watching(&seer, true);
        dialled_.clear();
        dropped_.clear();
        clears_ = 0;
        pagesAsked_ = 0;
        Q_EMIT recorded();
    }
    Q_INVOKABLE void setCalls(const QVariantList& rows) { history_.setCalls(recordsFrom(rows)); }
    Q_INVOKABLE void appendPage(const QVariantList& rows) { history_.appendPage(recordsFrom(rows)); }
    Q_INVOKABLE void setAvailable(bool available) { history_.setAvailable(available); }
    Q_INVOKABLE void noteMissed() { history_.noteMissed(); }
    // Contacts by number, each named "Known".
    Q_INVOKABLE void setKnown(const QStringList& numbers) {
        std::vector<kelvane::core::Contact> contacts;
        for (const auto& number : numbers) {
            kelvane::core::Contact contact;
            contact.id = "c-" + number.toStdString();
            contact.name = "Known";
            contact.number = number.toStdString();
            contacts.push_back(std::move(contact));
        }
        history_.setContacts(std::move(contacts));
    }
    // Lines "line-1" … "line-<count>", all switched on, the first dialling.
    Q_INVOKABLE void setLines(int count) {
        std::vector<kelvane::core::AccountConfig> lines;
        for (int i = 1; i <= count; ++i) {
            kelvane::core::AccountConfig line;
            line.uuid = "line-" + std::to_string(i);
            line.id = line.uuid;
            line.username = "desk" + std::to_string(i);
            line.domain = "pbx.example.org";
            line.displayName = "Desk " + std::to_string(i);
            line.enabled = true;
            lines.push_back(std::move(line));
        }
        history_.setLines(lines, lines.empty() ? std::string{} : lines.front().uuid);
    }

    QStringList dialled() const { return dialled_; }
    QStringList dropped() const { return dropped_; }
    int clears() const { return clears_; }
    int pagesAsked() const { return pagesAsked_; }

Q_SIGNALS:
    void recorded();

private:
    HistoryViewModel& history_;
    QStringList dialled_;
    QStringList dropped_;
    int clears_ = 0;
    int pagesAsked_ = 0;
};

class PagesSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    void cleanupTestCase() {
        bench_.reset();
        language_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        bench_.reset();
        bench_ = std::make_unique<HistoryBench>(history_);
        language_ = std::make_unique<kelvane::ui::testing::TestLanguage>(
            QStringLiteral(":/telephone-pages-language/telephone_%1.qm"));
        if (!listener_) listener_ = std::make_unique<kelvane::ui::testing::Listener>();
        engine.rootContext()->setContextProperty("bench", bench_.get());
        engine.rootContext()->setContextProperty("history", &history_);
        engine.rootContext()->setContextProperty("language", language_.get());
        engine.rootContext()->setContextProperty("listener", listener_.get());
        kelvane::shell::UiRegistry& registry = harness.registry();
        kelvane::plugins::kelvane::contributeInterface(registry);
        // English, with the module's plural forms written out.
        kelvane::ui::installTranslators(nullptr, registry, QStringLiteral("en"));
    }

private:
    HistoryViewModel history_{now};
    std::unique_ptr<HistoryBench> bench_;
    std::unique_ptr<kelvane::ui::testing::TestLanguage> language_;
    std::unique_ptr<kelvane::ui::testing::Listener> listener_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_telephone_pages, PagesSetup)

#include "pages_setup.moc"
