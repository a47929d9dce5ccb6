// The window tests' and benchmarks' eye on a running program: every frame a Qt Quick window swaps is written
// down, and a few commands drive the main window from outside. Armed by the program's own startup when
// KELVANE_PROBE_FRAMES names a file; a probe without it is the program as it ships.
//
// Lines written, one per event:
//   "frame <kind> <steady ns>"   a window swapped a frame (kind: "main" for the phone, "other" for the rest)
//   "said <words>"               an answer to a command
// Commands, one per line on the FIFO that KELVANE_PROBE_COMMANDS names:
//   "minimise", "restore"        the main window's visibility
//   "call", "quiet"              a call from the demonstration source connected; every call ended
//   "dial <target>"              the target typed into the dialler and dialled, as the call key dials it
//   "scroll <objectName>"        the shown list of that name, in any window, scrolled one screen a frame to its end (a list that
//                                grows by pages waited for), then "said scrolled <screens moved> <most
//                                delegates alive> <screens of delegates alive, x100> <ns from the start to the last screen>"
//   "open <window id>"           a module's window, as its act in the toolbar opens it
//   "show <section> <tab>"       a section of the panel beside the phone, at one of its tabs
//   "objects"                    "said objects <n>": the objects below the main window
//   "running"                    "said running <class/name@named holder>...": the animations and timers running
//   "visibility"                 "said visibility <QWindow::Visibility>" of the main window
//   "status"                     "said status <words>": how the main window words a connected line
//   "language <code>"            the language chosen in the settings, as the settings window chooses it
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "kelvane/app/accountsview/accounts_view_model.h"

namespace {

class FrameMeter : public QObject {
public:
    FrameMeter(int out, int commands) : out_(out), commands_(commands) {
        // Armed while the application is still being made: the notifier waits for its event loop.
        if (commands_ >= 0)
            QMetaObject::invokeMethod(this, [this] {
                notifier_ = new QSocketNotifier(commands_, QSocketNotifier::Read, this);
                connect(notifier_, &QSocketNotifier::activated, this, [this] { readCommands(); });
            }, Qt::QueuedConnection);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<QQuickWindow*>(watched); window != nullptr && !seen_.contains(window))
                watch(window);
        }
        return false;
    }

private:
    void watch(QQuickWindow* window) {
        seen_.insert(window);
        windows_.append(window);
        // The phone (or the bare window): the windows beside it that follow its `quitting` hold it as `phone`.
        const bool main = window->property("quitting").isValid() && !window->property("phone").isValid();
        if (main) main_ = window;
        // Swapped on the render thread: written there, the scroll's next step queued to this one.
        connect(window, &QQuickWindow::frameSwapped, this, [this, main, window] {
            write(std::string("frame ") + (main ? "main " : "other ") + std::to_string(now()));
            if (scrolling_.load() && scrolled_.load() == window) QMetaObject::invokeMethod(this, [this] { scrollStep(); });
        }, Qt::DirectConnection);
    }

    static long long now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void write(std::string line) {
        line += '\n';
        [[maybe_unused]] const auto written = ::write(out_, line.data(), line.size());
    }

    void readCommands() {
        char buffer[512];
        const auto got = ::read(commands_, buffer, sizeof buffer);
        if (got <= 0) return;
        pending_.append(buffer, static_cast<std::size_t>(got));
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            run(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
    }

    QObject* published(const char* name) const {
        QQmlEngine* engine = main_ ? qmlEngine(main_) : nullptr;
        return engine ? engine->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>() : nullptr;
    }

    void run(const std::string& command) {
        if (!main_) return write("said no window");
        if (command == "minimise") {
            main_->setVisibility(QWindow::Minimized);
        } else if (command == "restore") {
            main_->setVisibility(QWindow::Windowed);
        } else if (command == "call") {
            if (QObject* demo = published("demo")) {
                QMetaObject::invokeMethod(demo, "arrives", Q_ARG(QString, QStringLiteral("probe-1")),
                                          Q_ARG(QString, QStringLiteral("+15550100")));
                QMetaObject::invokeMethod(demo, "connected", Q_ARG(QString, QStringLiteral("probe-1")));
            }
        } else if (command.starts_with("dial ")) {
            if (QObject* calls = published("calls")) {
                calls->setProperty("dialText", QString::fromStdString(command.substr(5)));
                QMetaObject::invokeMethod(calls, "dial");
            }
        } else if (command == "quiet") {
            if (QObject* demo = published("demo")) QMetaObject::invokeMethod(demo, "quiet");
        } else if (command.starts_with("scroll ")) {
            startScroll(QString::fromStdString(command.substr(7)));
            return;
        } else if (command.starts_with("open ")) {
            QMetaObject::invokeMethod(main_, "showPanelNamed", Q_ARG(QVariant, QString::fromStdString(command.substr(5))),
                                      Q_ARG(QVariant, QString()));
        } else if (command.starts_with("show ")) {
            const QStringList words = QString::fromStdString(command.substr(5)).split(QLatin1Char(' '));
            if (words.size() == 2)
                QMetaObject::invokeMethod(main_, "showPanelSection", Q_ARG(QVariant, words[0]), Q_ARG(QVariant, words[1]));
        } else if (command == "running") {
            return write("said running" + runningNow());
        } else if (command == "visibility") {
            return write("said visibility " + std::to_string(static_cast<int>(main_->visibility())));
        } else if (command == "status") {
            QVariant words;
            const int connected = static_cast<int>(kelvane::ui::AccountsViewModel::State::Registered);
            QMetaObject::invokeMethod(main_, "statusText", Q_RETURN_ARG(QVariant, words), Q_ARG(QVariant, connected));
            return write("said status " + words.toString().toStdString());
        } else if (command.starts_with("language ")) {
            if (QObject* settings = published("settings"))
                QMetaObject::invokeMethod(settings, "chooseLanguage",
                                          Q_ARG(QString, QString::fromStdString(command.substr(9))));
        } else if (command == "objects") {
            return write("said objects " + std::to_string(main_->findChildren<QObject*>().size()));
        }
        write("said done " + command);
    }

    // The animations and timers running in every window: what keeps a window drawing or ticking.
    std::string runningNow() const {
        std::string out;
        for (const QPointer<QQuickWindow>& window : std::as_const(windows_)) {
            if (!window) continue;
            for (QObject* object : window->findChildren<QObject*>()) {
                const bool moving = object->inherits("QQuickAbstractAnimation") || object->inherits("QQmlTimer") ||
                                    object->inherits("QQuickAnimator");
                if (!moving || !object->property("running").toBool()) continue;
                QObject* holder = object->parent();
                while (holder != nullptr && holder->objectName().isEmpty()) holder = holder->parent();
                out += " " + std::string(object->metaObject()->className()) + "/" + object->objectName().toStdString() +
                       "@" + (holder ? holder->objectName().toStdString() : std::string("?"));
            }
        }
        return out;
    }

    // The list may stand in the main window or in another the program opened.
    static QQuickItem* shownItemCalled(QQuickItem* item, const QString& name) {
        if (item == nullptr || !item->isVisible()) return nullptr;
        if (item->objectName() == name && item->height() > 0) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = shownItemCalled(child, name)) return found;
        return nullptr;
    }

    void startScroll(const QString& name) {
        list_ = nullptr;
        // Two documents may name a list alike (the dialler's calls, the history's): the one shown with a height.
        // Searched through the items as drawn: an item made by a component need not be a QObject child.
        for (const QPointer<QQuickWindow>& window : std::as_const(windows_)) {
            if (!window) continue;
            if (QQuickItem* found = shownItemCalled(window->contentItem(), name)) {
                list_ = found;
                scrolled_ = window.data();
            }
        }
        if (!list_ || list_->height() <= 0) return write("said no list " + name.toStdString());
        list_->setProperty("contentY", 0);
        frames_ = 0;
        waiting_ = 0;
        mostAlive_ = 0;
        scrollFrom_ = lastMove_ = now();
        scrolling_ = true;
        scrolled_.load()->update();
    }

    void scrollStep() {
        if (!scrolling_.load() || !list_) return;
        auto* content = list_->property("contentItem").value<QQuickItem*>();
        const int alive = content ? static_cast<int>(content->childItems().size()) : 0;
        mostAlive_ = std::max(mostAlive_, alive);
        const double height = list_->height();
        const double end = list_->property("contentHeight").toDouble() - height;
        const double y = list_->property("contentY").toDouble();
        // At the end, a list that loads its rows in pages may still grow: it is given two seconds of frames.
        if (y >= end && ++waiting_ < 120 && frames_ < 100000) {
            scrolled_.load()->update();
            return;
        }
        if (y >= end) {
            scrolling_ = false;
            const int onAScreen = std::max(1, static_cast<int>(height / std::max(1.0, rowHeight(content))));
            write("said scrolled " + std::to_string(frames_) + " " + std::to_string(mostAlive_) + " " +
                  std::to_string(100 * mostAlive_ / onAScreen) + " " + std::to_string(lastMove_ - scrollFrom_));
            return;
        }
        ++frames_;
        waiting_ = 0;
        lastMove_ = now();
        list_->setProperty("contentY", std::min(end, y + height));
    }

    static double rowHeight(QQuickItem* content) {
        if (content == nullptr) return 1;
        for (QQuickItem* row : content->childItems())
            if (row->height() > 0) return row->height();
        return 1;
    }

    int out_;
    int commands_;
    QSocketNotifier* notifier_ = nullptr;
    std::string pending_;
    QSet<QQuickWindow*> seen_;  // by identity only: a window seen may have gone
    QList<QPointer<QQuickWindow>> windows_;
    QPointer<QQuickWindow> main_;
    QPointer<QQuickItem> list_;
    std::atomic<bool> scrolling_{false};
    std::atomic<QQuickWindow*> scrolled_{nullptr};
    int frames_ = 0;
    int waiting_ = 0;
    long long scrollFrom_ = 0;
    long long lastMove_ = 0;
    int mostAlive_ = 0;
};

void armFrameMeter() {
    const char* file = std::getenv("KELVANE_PROBE_FRAMES");
    if (file == nullptr) return;
    const int out = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0) return;
    int commands = -1;
    // Opened for writing too, so that the FIFO never reads as ended while the tester reopens it.
    if (const char* fifo = std::getenv("KELVANE_PROBE_COMMANDS")) commands = ::open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    auto* meter = new FrameMeter(out, commands);
    meter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(meter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(armFrameMeter)
