// The six layouts over the real registry: the test contributes windows and strip items under owners it names,
// and every web or file address the window would hand to the desktop is caught here instead of a browser.

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "qml_harness.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

class Contributions : public QObject {
    Q_OBJECT

public:
    explicit Contributions(kelvane::shell::UiRegistry& registry) : registry_(registry) {}

    // A fixture of this area ("Bar" for qrc:/layouts-fixtures/Bar.qml) in a slot.
    Q_INVOKABLE void add(const QString& slot, const QString& id, int order, const QString& owner,
                         const QString& fixture) {
        owners_.insert(owner);
        registry_.addSlotItem(slot, id, order, owner,
                              QUrl(QStringLiteral("qrc:/layouts-fixtures/%1.qml").arg(fixture)), {}, {});
    }
    // A window under its id, titled as the id.
    Q_INVOKABLE void addWindow(const QString& id, const QString& owner) {
        owners_.insert(owner);
        registry_.addWindow(id, 10, owner, [id] { return id; },
                            QUrl(QStringLiteral("qrc:/layouts-fixtures/Plain.qml")), {});
    }
    Q_INVOKABLE void forget(const QString& owner) { registry_.forget(owner); }
    Q_INVOKABLE void clear() {
        for (const QString& owner : owners_) registry_.forget(owner);
        owners_.clear();
    }

private:
    kelvane::shell::UiRegistry& registry_;
    QSet<QString> owners_;
};

// Stands where the desktop's browser and file manager would: what the window asked to open, in order.
class Opened : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList addresses READ addresses NOTIFY addressesChanged)

public:
    Opened() {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~Opened() override {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList addresses() const { return addresses_; }
    Q_INVOKABLE void clear() {
        addresses_.clear();
        Q_EMIT addressesChanged();
    }

public Q_SLOTS:
    void open(const QUrl& address) {
        addresses_.append(address.toString());
        Q_EMIT addressesChanged();
    }

Q_SIGNALS:
    void addressesChanged();

private:
    QStringList addresses_;
};

class LayoutsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        contributions_ = std::make_unique<Contributions>(harness.registry());
        // The last file's catcher lets the handlers go before this one takes them.
        opened_.reset();
        opened_ = std::make_unique<Opened>();
        engine.rootContext()->setContextProperty(QStringLiteral("contributions"), contributions_.get());
        engine.rootContext()->setContextProperty(QStringLiteral("opened"), opened_.get());
    }

private:
    std::unique_ptr<Contributions> contributions_;
    std::unique_ptr<Opened> opened_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_layouts, LayoutsSetup)

#include "layouts_setup.moc"
