// The window on a private X server with a notification area: a small XEmbed tray (Debian's trayer), started
// before the application object and the window and stopped after them. Without the helper installed, the same
// tests take the road of a desktop that has none. The application is a widgets one, as the program's is: the
// tray icon of Qt Labs Platform draws through the widgets module on an XEmbed tray.

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "qml_harness.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// The tray helper for the life of the program.
class TrayHelper {
public:
    TrayHelper() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("trayer"));
        if (program.isEmpty()) return;
        process_.start(program, {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--SetDockType"),
                                 QStringLiteral("false"), QStringLiteral("--expand"), QStringLiteral("false")});
        if (!process_.waitForStarted(20000)) return;
        // Generous: the machine is shared by several builds.
        QElapsedTimer waited;
        waited.start();
        while (!QSystemTrayIcon::isSystemTrayAvailable() && waited.elapsed() < 20000) QThread::msleep(50);
    }
    ~TrayHelper() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    bool running() const { return process_.state() == QProcess::Running && QSystemTrayIcon::isSystemTrayAvailable(); }

private:
    QProcess process_;
};

// Whether the tests run beside a notification area.
class TrayBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool trayRunning READ trayRunning CONSTANT)

public:
    explicit TrayBench(bool trayRunning) : trayRunning_(trayRunning) {}
    bool trayRunning() const { return trayRunning_; }

private:
    bool trayRunning_;
};

class TraySetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public:
    explicit TraySetup(bool trayRunning) : trayRunning_(trayRunning) {}

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness&) override {
        bench_ = std::make_unique<TrayBench>(trayRunning_);
        engine.rootContext()->setContextProperty(QStringLiteral("bench"), bench_.get());
    }

private:
    bool trayRunning_;
    std::unique_ptr<TrayBench> bench_;
};

}  // namespace

int main(int argc, char** argv) {
    // Made before the test's own start, which then uses it.
    QApplication application(argc, argv);
    TrayHelper tray;
    TraySetup setup(tray.running());
    return quick_test_main_with_setup(argc, argv, "kelvane_tray", nullptr, &setup);
}

#include "tray_setup.moc"
