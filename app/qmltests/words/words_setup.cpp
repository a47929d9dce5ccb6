// The window's words area: the harness, plus a language that can be switched while the window stands (a
// catalogue of the window's own context made for the test, English with the program's plural forms), and
// windows contributed to the real registry.

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "qml_harness.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

class WordsBench : public QObject {
    Q_OBJECT

public:
    explicit WordsBench(kelvane::shell::UiRegistry& registry) : registry_(registry) {
        // English as the program speaks it: the plural forms of its own catalogue.
        if (plurals_.load(QStringLiteral(":/i18n/kelvane_en.qm"))) QCoreApplication::installTranslator(&plurals_);
    }
    ~WordsBench() override {
        if (translator_) QCoreApplication::removeTranslator(translator_.get());
        QCoreApplication::removeTranslator(&plurals_);
    }

    // Installs the test's catalogue of a language, and nothing else: the test then sets `Qt.uiLanguage`, the one
    // event the window's words follow. "en" takes the test's catalogue away.
    Q_INVOKABLE bool useCatalogue(const QString& code) {
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
            translator_.reset();
        }
        if (code != QStringLiteral("en")) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(QStringLiteral(":/words-language/main_%1.qm").arg(code))) return false;
            QCoreApplication::installTranslator(translator.get());
            translator_ = std::move(translator);
        }
        return true;
    }

    // A window contributed by `owner`, in the registry's order.
    Q_INVOKABLE void addWindow(const QString& id, int order, const QString& owner) {
        registry_.addWindow(id, order, owner, [id] { return id; }, QUrl(QStringLiteral("qrc:/nowhere.qml")),
                            QString());
    }
    Q_INVOKABLE void forget(const QString& owner) { registry_.forget(owner); }

private:
    kelvane::shell::UiRegistry& registry_;
    QTranslator plurals_;
    std::unique_ptr<QTranslator> translator_;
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
        engine.rootContext()->setContextProperty("bench", bench_.get());
    }

private:
    std::unique_ptr<WordsBench> bench_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_words, WordsSetup)

#include "words_setup.moc"
