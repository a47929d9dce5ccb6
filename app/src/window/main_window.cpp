#include "kelvane/app/window/main_window.h"

#include <QQmlError>
#include <QQmlIncubationController>

#include <utility>

#include "kelvane/app/startup/qt_messages.h"
#include "kelvane/app/window/apology.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

// How much of the main window one pass of the event loop builds.
constexpr int kIncubationSlice = 10;

}  // namespace

MainWindow::MainWindow(QQmlApplicationEngine& engine, QGuiApplication& application, StartClock& clock)
    : engine_(engine), application_(application), clock_(clock) {}

MainWindow::~MainWindow() {
    incubator_.reset();
    main_.reset();
    incubation_.stop();
    if (wheel_) application_.removeEventFilter(wheel_.get());
    if (linkFilter_) application_.removeEventFilter(linkFilter_.get());
    if (quitFilter_) application_.removeEventFilter(quitFilter_.get());
    if (splashFilter_) application_.removeEventFilter(splashFilter_.get());
    delete window_;
}

void MainWindow::apologiseForFailures() {
    QObject::connect(&engine_, &QQmlApplicationEngine::objectCreationFailed, &application_,
                     [this](const QUrl&) { apologise(); }, Qt::QueuedConnection);
}

void MainWindow::showSplash(const QUrl& splash) {
    engine_.load(splash);
    clock_.step("the splash");
    const auto roots = engine_.rootObjects();
    splash_ = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.last());
    splashGuard_ = splash_;
    if (splash_ != nullptr) engine_.setIncubationController(splash_->incubationController());
}

void MainWindow::installFilters(std::function<void(const QString&)> dial) {
    splashFilter_ = std::make_unique<TakesTheSplashAway>(splash_, [this] { closeSplash(); });
    quitFilter_ = std::make_unique<LeavesWhenAsked>([this] {
        if (window_ != nullptr) window_->setProperty("quitting", true);
    });
    linkFilter_ = std::make_unique<AnswersALink>(std::move(dial));
    wheel_ = std::make_unique<WheelAccelerator>();
    for (QObject* filter : {static_cast<QObject*>(splashFilter_.get()), static_cast<QObject*>(quitFilter_.get()),
                            static_cast<QObject*>(linkFilter_.get()), static_cast<QObject*>(wheel_.get())})
        application_.installEventFilter(filter);
}

bool MainWindow::buildMain(const QUrl& main, Hooks hooks) {
    main_ = std::make_unique<QQmlComponent>(&engine_, main);
    incubator_ = std::make_unique<PhoneIncubator>(
        [this, hooks = std::move(hooks)](QObject* window) { windowBuilt(window, hooks); });
    if (main_->isError()) {
        for (const QQmlError& error : main_->errors())
            core::Logger::instance().log(core::LogLevel::error, "ui", error.toString().toStdString());
        return false;
    }
    incubation_.setInterval(0);
    QObject::connect(&incubation_, &QTimer::timeout, &application_, [this] {
        if (QQmlIncubationController* controller = engine_.incubationController())
            controller->incubateFor(kIncubationSlice);
    });
    incubation_.start();
    main_->create(*incubator_);
    return true;
}

void MainWindow::takeWindow() {
    if (incubator_ && incubator_->object() != nullptr) window_ = incubator_->object();
}

void MainWindow::deleteWindow() {
    // A quit that comes while the window is still being built: the half-built window goes with its incubation
    // here, so that no later pass of the event loop completes it over models that are on their way out.
    incubation_.stop();
    if (incubator_) incubator_->clear();
    delete window_;
    window_ = nullptr;
}

void MainWindow::deleteSplash() {
    delete splashGuard_.data();
    splash_ = nullptr;
}

void MainWindow::closeSplash() {
    if (splash_ == nullptr) return;
    clock_.step("the splash goes");
    QQuickWindow* splash = std::exchange(splash_, nullptr);
    splash->close();
}

void MainWindow::windowBuilt(QObject* window, const Hooks& hooks) {
    clock_.step("the window built");
    if (hooks.built) hooks.built();
    window_ = window;
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
        QObject::connect(quick, &QQuickWindow::frameSwapped, &application_,
                         [this] { clock_.step("the first frame"); },
                         static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection));
        // The document maps itself while it completes; a busy machine may draw that frame before this point, and a
        // window with nothing moving draws no other. One more frame asked for keeps the start's last step told.
        quick->update();
    }
    incubation_.stop();
    closeSplash();
    if (hooks.dialTheLink) hooks.dialTheLink();
}

void MainWindow::apologise() {
    const QString reason = apologyReason(recentQtWarnings());
    const auto logFile = core::defaultLogFile();
    core::Logger::instance().setSink(std::make_shared<core::FileLogSink>(logFile));
    core::Logger::instance().log(core::LogLevel::error, "ui", "the window could not be built: " + reason.toStdString());
    apology_ = showApology(engine_, apologyComponent_, &application_, reason, QString::fromStdString(logFile.string()));
}

}  // namespace kelvane::ui
