// The window's words area: the harness, plus a language that can be switched while the window stands (a
// catalogue of the window's own context made for the test, English with the program's plural forms, or the
// program's shipped catalogues), and windows contributed to the real registry.

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "kelvane/ui/language/translations.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

class WordsBench : public QObject {
    Q_OBJECT

public:
    // English as the program speaks it: the plural forms of its own catalogue.
    explicit WordsBench(kelvane::shell::UiRegistry& registry) : registry_(registry), catalogues_(true) {}

    // Installs the test's catalogue of a language, and nothing else: the test then sets `Qt.uiLanguage`, the one
    // event the window's words follow. "en" takes the test's catalogue away.
    Q_INVOKABLE bool useCatalogue(const QString& code) {
        return catalogues_.use(code == QStringLiteral("en") ? QString()
                                                            : QStringLiteral(":/words-language/main_%1.qm").arg(code));
    }

    // The program's shipped catalogues of a language, installed as the program installs them; the answer is the
    // language they speak ("en" when there is none).
    Q_INVOKABLE QString useLanguage(const QString& code) {
        return kelvane::ui::installTranslators(nullptr, registry_, code);
    }

    // A window contributed by `owner`, in the registry's order.
    Q_INVOKABLE void addWindow(const QString& id, int order, const QString& owner) {
        registry_.addWindow(id, order, owner, [id] { return id; }, QUrl(QStringLiteral("qrc:/nowhere.qml")),
                            QString());
    }
    Q_INVOKABLE void forget(const QString& owner) { registry_.forget(owner); }

private:
    kelvane::shell::UiRegistry& registry_;
    kelvane::ui::testing::TestCatalogues catalogues_;
};

class WordsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The bench lets go of the catalogues while the application is still there.
    void cleanupTestCase() {
        bench_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        bench_.reset();
        bench_ = std::make_unique<WordsBench>(harness.registry());
        kelvane::ui::registerApplicationTranslations(harness.registry());
        engine.rootContext()->setContextProperty("bench", bench_.get());
    }

private:
    std::unique_ptr<WordsBench> bench_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_words, WordsSetup)

#include "words_setup.moc"
