/*
 * Tests three application-wide event filters by installing each on the application object, pushing
 * events through it and counting what their callbacks receive. The splash test shows real windows
 * and lets the loop run so the filter sees them appear; the quit and link test sends events
 * directly, which delivers them at once.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QQuickWindow>

#include <chrono>
#include <vector>

#include "kelvane/app/window/window_filters.h"

namespace {

using kelvane::ui::AnswersALink;
using kelvane::ui::LeavesWhenAsked;
using kelvane::ui::TakesTheSplashAway;

// Polls the loop in 20 ms slices for about 200 ms, so show and expose events arrive before any
// count is read.
void windowFiltersSettle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(WindowFilters, OnlyAnotherWindowTakesTheSplashAwayAndOnlyOnce) {
    QQuickWindow splash;
    int closed = 0;
    TakesTheSplashAway filter(&splash, [&closed] { ++closed; });
    qApp->installEventFilter(&filter);
    splash.show();
    windowFiltersSettle();
    // The splash's own appearance must not close it.
    EXPECT_EQ(closed, 0);

    QQuickWindow notice;
    notice.show();
    QQuickWindow another;
    another.show();
    windowFiltersSettle();
    qApp->removeEventFilter(&filter);
    EXPECT_TRUE(notice.isExposed());
    // Two more windows shown close the splash only once, and the first of them stays exposed.
    EXPECT_EQ(closed, 1);
}

TEST(WindowFilters, QuitEventsAndCallLinksReachTheirFunctions) {
    int quits = 0;
    std::vector<QString> dialled;
    LeavesWhenAsked leaving([&quits] { ++quits; });
    AnswersALink links([&dialled](const QString& target) { dialled.push_back(target); });
    qApp->installEventFilter(&leaving);
    qApp->installEventFilter(&links);

    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    for (const char* link : {"tel:+15550100", "https://example.org/", "sip:", "callto:bob"}) {
        QFileOpenEvent open{QUrl(QString::fromLatin1(link))};
        QCoreApplication::sendEvent(qApp, &open);
    }
    qApp->removeEventFilter(&links);
    qApp->removeEventFilter(&leaving);

    EXPECT_EQ(quits, 1);
    // The web link and the sip link with nothing after it are not dialled; the tel and callto
    // targets arrive without their scheme.
    EXPECT_EQ(dialled, (std::vector<QString>{"+15550100", "bob"}));
}

}  // namespace
