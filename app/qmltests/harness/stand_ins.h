#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTranslator>
#include <QUrl>
#include <QVariantList>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/core/settings/phone_button.h"
#include "kelvane/ui/shell/ui_registry.h"

// Stand-ins more than one test area publishes beside the harness.
namespace kelvane::ui::testing {

// Opens each named interface module from the plugins `directory` as the program's loader does and lets it
// contribute to `registry`; never closed, as in the program. A module that does not open, or has no entry, ends
// the test program.
void contributeLoadedModules(shell::UiRegistry& registry, const std::string& directory,
                             std::initializer_list<const char*> plugins);

// Speed-dial keys from a test's maps of "id", "title", "number", "account" and "watched" (true unless given).
std::vector<core::PhoneButton> phoneButtonsFrom(const QVariantList& rows);

// What a test contributes to the real registry, under owners it names and forgets again; fixtures are documents
// of the test program's resources under one prefix ("qrc:/column-fixtures"), as a module's would be.
class Contributions : public QObject {
    Q_OBJECT

public:
    Contributions(shell::UiRegistry& registry, QString fixtures) : registry_(registry), fixtures_(std::move(fixtures)) {}

    // A fixture ("Side" for <fixtures>/Side.qml) in a slot.
    Q_INVOKABLE void add(const QString& slot, const QString& id, int order, const QString& owner,
                         const QString& fixture);
    // A window under its id, titled as the id, drawn by a fixture ("Body" unless named); an empty fixture name
    // makes a container, filled from the slot "<id>.tabs".
    Q_INVOKABLE void addWindow(const QString& id, const QString& owner, const QString& fixture = QStringLiteral("Body"));
    Q_INVOKABLE void forget(const QString& owner) { registry_.forget(owner); }
    Q_INVOKABLE void mark(const QString& id, bool marked) { registry_.mark(id, marked); }
    Q_INVOKABLE void clear();

private:
    QUrl fixture(const QString& name) const;

    shell::UiRegistry& registry_;
    QString fixtures_;
    QSet<QString> owners_;
};

// Stands in for the desktop's browser and file manager while it lives: every address the program asked the
// desktop to open ("http", "https", "file"), in order, none of them opened.
class Browser : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList addresses READ addresses NOTIFY addressesChanged)

public:
    Browser();
    ~Browser() override;

    QStringList addresses() const { return addresses_; }
    Q_INVOKABLE void forget();

public Q_SLOTS:
    void open(const QUrl& address);

Q_SIGNALS:
    void addressesChanged();

private:
    QStringList addresses_;
};

// A TCP listener on 127.0.0.1 at a free port that counts every connection made to it and answers none: where a
// test points an address that must never be fetched (tests run side by side, so never at a fixed port).
class Listener : public QObject {
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(int connections READ connections NOTIFY connectionsChanged)

public:
    Listener();

    int port() const { return server_.serverPort(); }
    int connections() const { return connections_; }

Q_SIGNALS:
    void connectionsChanged();

private:
    QTcpServer server_;
    int connections_ = 0;
};

// The catalogues a test area installs into the application while it lives: the program's English plural forms
// when asked, and at most one catalogue made for the test, replaced whole.
class TestCatalogues {
public:
    explicit TestCatalogues(bool englishPlurals = false);
    ~TestCatalogues();
    TestCatalogues(const TestCatalogues&) = delete;
    TestCatalogues& operator=(const TestCatalogues&) = delete;

    // The catalogue at `path` (a resource or a file) in place of the last one; an empty path only takes the last
    // away. False when nothing loads from `path`, with the last one gone all the same.
    bool use(const QString& path);
    bool holdsOne() const { return current_ != nullptr; }

private:
    QTranslator plurals_;
    std::unique_ptr<QTranslator> current_;
};

// A catalogue made for a test area, installed while a page stands; the test then sets `Qt.uiLanguage`. `pattern`
// names the compiled catalogue with "%1" for the language's code.
class TestLanguage : public QObject {
    Q_OBJECT

public:
    explicit TestLanguage(QString pattern) : pattern_(std::move(pattern)) {}

    // "en" takes the test's catalogue away; false when there is no catalogue of that code.
    Q_INVOKABLE bool useCatalogue(const QString& code) {
        return catalogues_.use(code == QStringLiteral("en") ? QString() : pattern_.arg(code));
    }

private:
    QString pattern_;
    TestCatalogues catalogues_;
};

}  // namespace kelvane::ui::testing
