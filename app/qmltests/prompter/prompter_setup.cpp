// The test program of the prompter's interface module: the harness's registry holds what the module contributed,
// brought in by the program's own loader from the build's plugins directory, and the tests make each document
// from the address the module registered. The language is English, with the module's plural forms written out.
// Besides the harness it publishes:
//   `listener`: a TCP listener on 127.0.0.1 at a free port (`port`), counting who connects (`connections`),
//   where a test points an address that outside words hold and that must never be fetched;
//   `folders`: `makeHome(documents, music)` gives the process a new home folder, with or without its documents
//   and music folders, and answers its address.

#include <QByteArray>
#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <vector>

#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::ui::testing {

// Home folders made for a test; the standard folders are looked up from HOME at every call.
class Folders : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString makeHome(bool documents, bool music) {
        homes_.push_back(std::make_unique<QTemporaryDir>());
        const QString home = homes_.back()->path();
        QDir folder(home);
        if (documents) folder.mkdir(QStringLiteral("Documents"));
        if (music) folder.mkdir(QStringLiteral("Music"));
        qputenv("HOME", home.toUtf8());
        // No user-dirs.dirs there: the folders are the defaults under the home folder.
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        return QUrl::fromLocalFile(home).toString();
    }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> homes_;
};

class PrompterSetup : public HarnessSetup {
    Q_OBJECT

protected:
    void publishMore(QQmlEngine& engine, QmlHarness& harness) override {
        listener_ = std::make_unique<Listener>();
        harness.publish("listener", QVariant::fromValue<QObject*>(listener_.get()));
        folders_ = std::make_unique<Folders>();
        harness.publish("folders", QVariant::fromValue<QObject*>(folders_.get()));
        shell::UiRegistry& registry = harness.registry();
        // As the program brings it in, into each test file's registry. A loader forgets what it brought in from
        // its registry when it goes, and each file's registry goes with its harness before anything here hears
        // of it, so the loaders stay to the end of the process, as the program's one loader does.
        static auto* const loaders = new std::vector<shell::UiPluginLoader*>();
        loaders->push_back(new shell::UiPluginLoader(
            [](container::Severity, std::string_view, std::string_view message) {
                qWarning("%.*s", static_cast<int>(message.size()), message.data());
            }));
        const auto outcome = loaders->back()->load(KELVANE_PLUGINS_DIRECTORY, "realtime", registry);
        if (outcome.code != shell::UiPluginLoader::kBroughtIn)
            qFatal("the prompter's interface did not load: %s", outcome.reason.c_str());
        installTranslators(nullptr, registry, QStringLiteral("en"));
        (void)engine;
    }

private:
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<Folders> folders_;
};

}  // namespace kelvane::ui::testing

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_prompter, kelvane::ui::testing::PrompterSetup)

#include "prompter_setup.moc"
