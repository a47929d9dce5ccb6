// The test program of the recordings window: the real loader brings the built module in from the build's
// plugins directory into the harness's registry, so the tests make the window from the address it contributed.
// The language is English, with the module's plural forms written out. Besides the harness it publishes:
//   `modules`: `bringIn()` and `withdraw()` of the mediastorage interface through the real loader;
//   `listener`: a TCP listener on 127.0.0.1 (port 9 where the test may take it, else a free one) counting who
//   connects (`connections`), where a test points an address that must never be fetched;
//   `musicFolder`, `documentsFolder`: the desktop's music and documents folders (file URLs) in a home of the
//   test's own, which the user-dirs file of its configuration folder names; the music folder holds "call.mp3";
//   `realLibrary`: the real `RecordingsViewModel`, and `libraryBench`, which hands it first pages as the program
//   does (`firstPage(rows)`, each row a map of `id`, `startedAtMs`, `durationMs`, `number`, `name` and
//   `unfinished`) and answers its reloads on a later turn with what the store `holds(rows)`.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/language/translations.h"
#include "kelvane/ui/shell/ui_plugin_loader.h"
#include "kelvane/ui/shell/ui_registry.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace kelvane::ui::testing {

// The mediastorage interface in and out of the registry, as the program does when the plugin is switched.
class Modules : public QObject {
    Q_OBJECT

public:
    explicit Modules(shell::UiRegistry& registry)
        : registry_(registry), loader_([](container::Severity, std::string_view, std::string_view) {}) {}

    // The loader's outcome code: 0 when the interface is in.
    Q_INVOKABLE int bringIn() { return loader_.load(KELVANE_PLUGINS_DIRECTORY, "mediastorage", registry_).code; }
    Q_INVOKABLE void withdraw() { loader_.withdraw("mediastorage", registry_); }

private:
    shell::UiRegistry& registry_;
    shell::UiPluginLoader loader_;
};

// Hands the real view model first pages, as the program's store job does after each reload.
class LibraryBench : public QObject {
    Q_OBJECT

public:
    explicit LibraryBench(RecordingsViewModel& library) : library_(library) {
        // A reload answers on a later turn with what the store holds, as the program's store job does.
        const auto reload = [this] { QTimer::singleShot(0, this, [this] { firstPage(stored_); }); };
        library_.attach(reload, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
    }

    // What the store holds from now on; a reload of the library reads it.
    Q_INVOKABLE void holds(const QVariantList& rows) { stored_ = rows; }

    Q_INVOKABLE void firstPage(const QVariantList& rows) {
        std::vector<core::Recording> page;
        for (const QVariant& each : rows) {
            const QVariantMap row = each.toMap();
            core::Recording recording;
            recording.id = row.value(QStringLiteral("id")).toString().toStdString();
            recording.seance_id = recording.id;
            recording.started_at = std::chrono::system_clock::time_point{
                std::chrono::milliseconds{row.value(QStringLiteral("startedAtMs")).toLongLong()}};
            recording.duration_ms = row.value(QStringLiteral("durationMs")).toLongLong();
            recording.remote_number = row.value(QStringLiteral("number")).toString().toStdString();
            recording.remote_name = row.value(QStringLiteral("name")).toString().toStdString();
            recording.unfinished = row.value(QStringLiteral("unfinished")).toBool();
            recording.file_path = recording.id + ".mp3";
            page.push_back(std::move(recording));
        }
        library_.setFirstPage(std::move(page), true);
    }

private:
    RecordingsViewModel& library_;
    QVariantList stored_;
};

class RecordingsSetup : public HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The loader withdraws what it brought in from the registry, which goes with the harness: each test file's
    // engine has a harness of its own.
    void qmlEngineAvailable(QQmlEngine* engine) {
        modules_.reset();
        HarnessSetup::qmlEngineAvailable(engine);
    }
    void cleanupTestCase() {
        modules_.reset();
        bench_.reset();
        library_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, QmlHarness& harness) override {
        modules_ = std::make_unique<Modules>(harness.registry());
        if (modules_->bringIn() != shell::UiPluginLoader::kBroughtIn) qFatal("the recordings module did not load");
        harness.publish("modules", QVariant::fromValue<QObject*>(modules_.get()));
        listener_.reset();
        listener_ = std::make_unique<Listener>();
        harness.publish("listener", QVariant::fromValue<QObject*>(listener_.get()));
        home_ = std::make_unique<QTemporaryDir>();
        const QString music = home_->path() + QStringLiteral("/Music");
        const QString documents = home_->path() + QStringLiteral("/Documents");
        QDir().mkpath(music);
        QDir().mkpath(documents);
        QDir().mkpath(home_->path() + QStringLiteral("/config"));
        // A file to choose: the dialogs take only files that exist.
        QFile chosen(music + QStringLiteral("/call.mp3"));
        if (!chosen.open(QIODevice::WriteOnly)) qFatal("the test's sound file was not written");
        chosen.close();
        QFile dirs(home_->path() + QStringLiteral("/config/user-dirs.dirs"));
        if (!dirs.open(QIODevice::WriteOnly)) qFatal("the test's user-dirs file was not written");
        dirs.write(QStringLiteral("XDG_MUSIC_DIR=\"%1\"\nXDG_DOCUMENTS_DIR=\"%2\"\n").arg(music, documents).toUtf8());
        dirs.close();
        qputenv("XDG_CONFIG_HOME", (home_->path() + QStringLiteral("/config")).toUtf8());
        harness.publish("musicFolder", QUrl::fromLocalFile(music).toString());
        harness.publish("documentsFolder", QUrl::fromLocalFile(documents).toString());
        bench_.reset();
        library_ = std::make_unique<RecordingsViewModel>();
        bench_ = std::make_unique<LibraryBench>(*library_);
        harness.publish("realLibrary", QVariant::fromValue<QObject*>(library_.get()));
        harness.publish("libraryBench", QVariant::fromValue<QObject*>(bench_.get()));
        // English, with the module's plural forms written out.
        installTranslators(nullptr, harness.registry(), QStringLiteral("en"));
        (void)engine;
    }

private:
    std::unique_ptr<Modules> modules_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<RecordingsViewModel> library_;
    std::unique_ptr<LibraryBench> bench_;
};

}  // namespace kelvane::ui::testing

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml_recordings, kelvane::ui::testing::RecordingsSetup)

#include "recordings_setup.moc"
