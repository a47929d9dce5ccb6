// The test program of the open conversation in the recordings window: the real loader brings the built module in
// from the build's plugins directory, the tests make the window from the address it contributed and contribute
// fixture readables into its slot "recordings.reading" through the real registry. Besides the harness it
// publishes:
//   `contributions`: fixtures of "qrc:/conversation-fixtures" added to and forgotten from the registry;
//   `language`: a Russian catalogue of the window's own context made for the test (`useCatalogue("ru")`);
//   `musicFolder`: the desktop's music folder (a file URL) in a home of the test's own.

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <string_view>

#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::ui::testing {

class ConversationSetup : public HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The loader withdraws what it brought in when it goes, so it goes before the registry it brought it into.
    void qmlEngineAvailable(QQmlEngine* engine) {
        loader_.reset();
        HarnessSetup::qmlEngineAvailable(engine);
    }
    // The catalogues go while the application is still there.
    void cleanupTestCase() {
        loader_.reset();
        language_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, QmlHarness& harness) override {
        shell::UiRegistry& registry = harness.registry();
        loader_ = std::make_unique<shell::UiPluginLoader>([](container::Severity, std::string_view, std::string_view) {});
        if (loader_->load(KELVANE_PLUGINS_DIRECTORY, "mediastorage", registry).code != shell::UiPluginLoader::kBroughtIn)
            qFatal("the recordings module did not load");
        contributions_ = std::make_unique<Contributions>(registry, QStringLiteral("qrc:/conversation-fixtures"));
        harness.publish("contributions", QVariant::fromValue<QObject*>(contributions_.get()));
        language_.reset();
        language_ = std::make_unique<TestLanguage>(QStringLiteral(":/conversation-language/recordings_%1.qm"));
        harness.publish("language", QVariant::fromValue<QObject*>(language_.get()));

        home_ = std::make_unique<QTemporaryDir>();
        const QString music = home_->path() + QStringLiteral("/Music");
        QDir().mkpath(music);
        QDir().mkpath(home_->path() + QStringLiteral("/config"));
        QFile dirs(home_->path() + QStringLiteral("/config/user-dirs.dirs"));
        if (!dirs.open(QIODevice::WriteOnly)) qFatal("the test's user-dirs file was not written");
        dirs.write(QStringLiteral("XDG_MUSIC_DIR=\"%1\"\n").arg(music).toUtf8());
        dirs.close();
        qputenv("XDG_CONFIG_HOME", (home_->path() + QStringLiteral("/config")).toUtf8());
        harness.publish("musicFolder", QUrl::fromLocalFile(music).toString());
        // English, with the module's plural forms written out.
        installTranslators(nullptr, registry, QStringLiteral("en"));
        (void)engine;
    }

private:
    std::unique_ptr<shell::UiPluginLoader> loader_;
    std::unique_ptr<Contributions> contributions_;
    std::unique_ptr<TestLanguage> language_;
    std::unique_ptr<QTemporaryDir> home_;
};

}  // namespace kelvane::ui::testing

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_conversation, kelvane::ui::testing::ConversationSetup)

#include "conversation_setup.moc"
