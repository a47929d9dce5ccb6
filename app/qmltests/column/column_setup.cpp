// The phone's column: the harness's real registry filled with fixture pages, strips, footer items and acts,
// which are documents of this program's resources as a module's would be.

#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "qml_harness.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// What the tests contribute, under owners they name, and the owners forgotten again between tests.
class Contributions : public QObject {
    Q_OBJECT

public:
    explicit Contributions(kelvane::shell::UiRegistry& registry) : registry_(registry) {}

    // A fixture of this area ("Side" for qrc:/column-fixtures/Side.qml) in a slot.
    Q_INVOKABLE void add(const QString& slot, const QString& id, int order, const QString& owner,
                         const QString& fixture) {
        owners_.insert(owner);
        registry_.addSlotItem(slot, id, order, owner,
                              QUrl(QStringLiteral("qrc:/column-fixtures/%1.qml").arg(fixture)), {}, {});
    }
    Q_INVOKABLE void forget(const QString& owner) { registry_.forget(owner); }
    Q_INVOKABLE void mark(const QString& id, bool marked) { registry_.mark(id, marked); }
    Q_INVOKABLE void clear() {
        for (const QString& owner : owners_) registry_.forget(owner);
        owners_.clear();
    }

private:
    kelvane::shell::UiRegistry& registry_;
    QSet<QString> owners_;
};

class ColumnSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        contributions_ = std::make_unique<Contributions>(harness.registry());
        engine.rootContext()->setContextProperty(QStringLiteral("contributions"), contributions_.get());
    }

private:
    std::unique_ptr<Contributions> contributions_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_column, ColumnSetup)

#include "column_setup.moc"
