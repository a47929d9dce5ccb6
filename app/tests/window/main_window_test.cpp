#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlIncubationController>
#include <QQmlPropertyMap>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>

#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/window/main_window.h"

namespace {

// Given no time of its own: what it is handed stays half built until the window's own slices run.
class HeldIncubation : public QQmlIncubationController {};

// A quit while the main window is still being built: the half-built window is dropped with its incubation, and
// no later pass of the event loop completes it (its last steps would call on models already gone).
TEST(MainWindow, AWindowStillBeingBuiltAtTheQuitIsDroppedUnfinished) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile document(folder.filePath("Main.qml"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.write("import QtQuick\n"
                   "Window {\n"
                   "    Item {}\n"
                   "    Component.onCompleted: marks.completed = true\n"
                   "}\n");
    document.close();

    QQmlPropertyMap marks;
    marks.insert("completed", false);
    HeldIncubation held;
    {
        QQmlApplicationEngine engine;
        engine.setIncubationController(&held);
        engine.rootContext()->setContextProperty("marks", &marks);
        kelvane::ui::StartClock clock;
        kelvane::ui::MainWindow window(engine, *qGuiApp, clock);
        ASSERT_TRUE(window.buildMain(QUrl::fromLocalFile(document.fileName()), {}));
        EXPECT_EQ(held.incubatingObjectCount(), 1);

        window.takeWindow();
        window.deleteWindow();
        EXPECT_EQ(held.incubatingObjectCount(), 0);
        // The passes of the event loop the rest of the shutdown may run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(marks.value("completed").toBool());
        EXPECT_EQ(window.window(), nullptr);
    }
}

}  // namespace
