#pragma once

#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/window/window_filters.h"
#include "kelvane/ui/desktop/wheel_accelerator.h"

// The splash and the main window: the splash shows at once while the main window is built behind it in
// slices of 10 ms, so the splash keeps turning; the first other window to appear, or the main window being
// built, takes the splash away. When the engine cannot make an object, an apology takes their place.
// GUI thread only. Destroyed before the engine: the incubation first, then the filters and the holders.
namespace kelvane::ui {

class MainWindow {
public:
    // What happens once the main window is built, after "the window built" and before the splash goes
    // (`built`: the screenshots hear of it) and at its very end (`dialTheLink`: a link given on the
    // command line). Either may be empty.
    struct Hooks {
        std::function<void()> built;
        std::function<void()> dialTheLink;
    };

    MainWindow(QQmlApplicationEngine& engine, QGuiApplication& application, StartClock& clock);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The engine's failures to make an object bring the apology, queued.
    void apologiseForFailures();
    // Loads the splash and reports "the splash"; the splash window then drives incubation.
    void showSplash(const QUrl& splash);
    // The splash, quit and link filters and the wheel accelerator, on the application, in that order.
    // `dial` hears the targets of call links the desktop opens with the program.
    void installFilters(std::function<void(const QString& target)> dial);
    // Starts building the main window. False when its component has errors, each logged at error with
    // the source "ui": there is no window then.
    bool buildMain(const QUrl& main, Hooks hooks);

    // Shutdown, in this order with other steps between: the incubator's object becomes the window, the
    // window is deleted (a window still being built is dropped half-built), then the splash when it is still
    // there.
    void takeWindow();
    void deleteWindow();
    void deleteSplash();

    QObject* window() const { return window_; }
    QQuickWindow* splash() const { return splash_; }
    // The apology window, null unless one is shown.
    QObject* apology() const { return apology_; }

private:
    void closeSplash();
    void windowBuilt(QObject* window, const Hooks& hooks);
    void apologise();

    QQmlApplicationEngine& engine_;
    QGuiApplication& application_;
    StartClock& clock_;
    QQuickWindow* splash_ = nullptr;  // cleared by whichever closes it

    // Declared so that they go in the reverse order: the incubation before the filters and holders.
    std::optional<QQmlComponent> apologyComponent_;
    QPointer<QObject> apology_;
    QPointer<QQuickWindow> splashGuard_;
    std::unique_ptr<TakesTheSplashAway> splashFilter_;
    QObject* window_ = nullptr;
    std::unique_ptr<LeavesWhenAsked> quitFilter_;
    std::unique_ptr<AnswersALink> linkFilter_;
    std::unique_ptr<WheelAccelerator> wheel_;
    QTimer incubation_;
    std::unique_ptr<QQmlComponent> main_;
    std::unique_ptr<PhoneIncubator> incubator_;
};

}  // namespace kelvane::ui
