// The phone's column: the harness's real registry filled with fixture pages, strips, footer items and acts,
// which are documents of this program's resources as a module's would be.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::ui::testing::Contributions;

class ColumnSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        contributions_ = std::make_unique<Contributions>(harness.registry(), QStringLiteral("qrc:/column-fixtures"));
        engine.rootContext()->setContextProperty(QStringLiteral("contributions"), contributions_.get());
    }

private:
    std::unique_ptr<Contributions> contributions_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_column, ColumnSetup)

#include "column_setup.moc"
