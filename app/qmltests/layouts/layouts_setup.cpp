// The six layouts over the real registry: the test contributes windows and strip items (`contributions`) under
// owners it names, and every address the window would hand to the desktop is caught (`opened`) instead of a
// browser. English speaks with the program's plural forms.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using kelvane::ui::testing::Browser;
using kelvane::ui::testing::Contributions;
using kelvane::ui::testing::TestCatalogues;

class LayoutsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The catalogues go while the application is still there.
    void cleanupTestCase() {
        plurals_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        contributions_ = std::make_unique<Contributions>(harness.registry(), QStringLiteral("qrc:/layouts-fixtures"));
        // The last file's catcher lets the handlers go before this one takes them.
        opened_.reset();
        opened_ = std::make_unique<Browser>();
        // The tray's sentences count lines in the program's own English plural forms.
        if (!plurals_) plurals_ = std::make_unique<TestCatalogues>(true);
        engine.rootContext()->setContextProperty(QStringLiteral("contributions"), contributions_.get());
        engine.rootContext()->setContextProperty(QStringLiteral("opened"), opened_.get());
    }

private:
    std::unique_ptr<Contributions> contributions_;
    std::unique_ptr<Browser> opened_;
    std::unique_ptr<TestCatalogues> plurals_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_layouts, LayoutsSetup)

#include "layouts_setup.moc"
