// The windows beside the phone on a real X server under a real window manager: the program's own desktop
// (`desktop`), the windows the test contributes to the real registry (`contributions`), and `x11`, which starts
// and stops openbox and runs the X tools that move, minimise and read windows as another program would.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlContext>
#include <QQmlEngine>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>

#include "kelvane/ui/desktop/desktop.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

constexpr int kPatienceMs = 20000;

// openbox on the test's X server, with a configuration folder of its own so nobody's settings reach it.
class WindowManager : public QObject {
    Q_OBJECT

public:
    ~WindowManager() override { stop(); }

    // Started once; true when the root window names a window manager.
    Q_INVOKABLE bool start() {
        if (openbox_.state() == QProcess::NotRunning) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configuration_.path());
            openbox_.setProcessEnvironment(environment);
            openbox_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            openbox_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            if (!openbox_.waitForStarted(kPatienceMs)) return false;
        }
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kPatienceMs) {
            if (run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QStringLiteral("window id")))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    Q_INVOKABLE void stop() {
        if (openbox_.state() == QProcess::NotRunning) return;
        openbox_.terminate();
        if (!openbox_.waitForFinished(5000)) {
            openbox_.kill();
            openbox_.waitForFinished(5000);
        }
    }

    // What the program wrote on its standard output; empty where it did not run or did not end.
    Q_INVOKABLE QString run(const QString& program, const QStringList& arguments) const {
        QProcess tool;
        tool.start(program, arguments);
        if (!tool.waitForFinished(kPatienceMs)) {
            tool.kill();
            tool.waitForFinished();
            return {};
        }
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

    // The X id of a window, as the tools take it.
    Q_INVOKABLE QString idOf(QObject* window) const {
        const auto* made = qobject_cast<QWindow*>(window);
        return made != nullptr ? QString::number(made->winId()) : QString();
    }

    // A part of the screen as a person sees it, frames and all, saved as a PNG; false where nothing was written
    // or the part is one flat colour (nothing had painted).
    Q_INVOKABLE bool photograph(const QString& path, int x, int y, int width, int height) const {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return false;
        const QRect part = QRect(x, y, width, height).intersected(screen->geometry());
        const QImage picture = screen->grabWindow(0, part.x(), part.y(), part.width(), part.height()).toImage();
        if (picture.isNull() || !picture.save(path)) return false;
        const QRgb first = picture.pixel(0, 0);
        for (int row = 0; row < picture.height(); row += 11)
            for (int column = 0; column < picture.width(); column += 11)
                if (picture.pixel(column, row) != first) return true;
        return false;
    }

private:
    QTemporaryDir configuration_;
    QProcess openbox_;
};

class PanelsSetup : public kelvane::ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    // The window manager goes before the X server does.
    void cleanupTestCase() {
        windowManager_.stop();
        HarnessSetup::cleanupTestCase();
    }

protected:
    void publishMore(QQmlEngine& engine, kelvane::ui::testing::QmlHarness& harness) override {
        contributions_ = std::make_unique<kelvane::ui::testing::Contributions>(
            harness.registry(), QStringLiteral("qrc:/panels-fixtures"));
        if (!desktop_) desktop_ = std::make_unique<kelvane::ui::Desktop>();
        engine.rootContext()->setContextProperty(QStringLiteral("contributions"), contributions_.get());
        engine.rootContext()->setContextProperty(QStringLiteral("desktop"), desktop_.get());
        engine.rootContext()->setContextProperty(QStringLiteral("x11"), &windowManager_);
    }

private:
    WindowManager windowManager_;
    std::unique_ptr<kelvane::ui::Desktop> desktop_;
    std::unique_ptr<kelvane::ui::testing::Contributions> contributions_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(kelvane_panels_x11, PanelsSetup)

#include "x11_setup.moc"
