/*
 * Connects the QML windows to the desktop: it reserves a strip along the top or bottom screen
 * edge, sets taskbar visibility, raises windows, keeps windows where they were asked to go, and
 * works out where notices and side panels go. reserveEdge places the strip through the x11
 * helpers, then runs up to kChecks timed checks on whether the screen's available area shrank to
 * leave the strip out. If the area never shrinks, reservable_ turns false, and every later
 * reservation only frees the strip. giveEdgeBack gives the strip back on quit, on destruction, and
 * when the edge window's native surface is about to be destroyed. keepPlace learns a correction_
 * from where windows actually landed and adds it to windows that are placed before they are
 * visible.
 */
#include "kelvane/ui/desktop/desktop.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <string>

#include "desktop/x11_window.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

constexpr int kFirstCheck = 1200;  // ms after a reservation
// Delay in ms between later checks. kChecks counts all checks, so the last one runs 1200 + 1500 +
// 1500 = 4200 ms after the reservation.
constexpr int kNextCheck = 1500;
constexpr int kChecks = 3;
// Delay in ms after keepPlace before the window's real position is compared with the one it asked
// for.
constexpr int kKeepPlaceCheck = 120;
// Largest error in pixels, per axis, that is learned into correction_. A bigger error is still
// corrected once but is not remembered.
constexpr int kLargestCorrection = 64;
constexpr int kFollowUp = 500;

void log(core::LogLevel level, const std::string& message) { core::Logger::instance().log(level, "ui", message); }

int rounded(double value) { return static_cast<int>(std::lround(value)); }

QRect areaOf(const QWindow& window) {
    const QScreen* screen = window.screen();
    // An empty rect means the window has no screen, and the panel helpers then treat the area as
    // unlimited.
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The span from x to x + width lies inside the area horizontally.
bool fits(const QRect& area, int x, int width) { return x >= area.x() && area.x() + area.width() >= x + width; }

// Describes the frame in device pixels for log lines. It flags a hidden window and a frame whose
// centre lies on no screen.
std::string placeOf(const QWindow& window) {
    const QRect frame = window.frameGeometry();
    const double ratio = window.devicePixelRatio();
    std::string place = "at " + std::to_string(rounded(frame.left() * ratio)) + "," +
                        std::to_string(rounded(frame.top() * ratio)) + " " +
                        std::to_string(rounded(frame.width() * ratio)) + "x" +
                        std::to_string(rounded(frame.height() * ratio));
    if (!window.isVisible()) place += ", HIDDEN";
    if (QGuiApplication::screenAt(frame.center()) == nullptr) place += ", on no monitor";
    return place;
}

}  // namespace

// x11_ is fixed once, here, so the taskbar and edge calls below do nothing for the whole life of
// the object when x11 is not available.
Desktop::Desktop(QObject* parent) : QObject(parent), x11_(x11::available()) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Desktop::focusWindowChanged);
    // The destructor calls giveEdgeBack as well. The second call returns at once because
    // thickness_ is already 0.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &Desktop::giveEdgeBack);
}

Desktop::~Desktop() {
    giveEdgeBack();
    probe_.reset();
}

QWindow* Desktop::focusWindow() const { return QGuiApplication::focusWindow(); }

void Desktop::setTaskbarEntry(QObject* object, bool shown) {
    auto* window = qobject_cast<QWindow*>(object);
    if (window == nullptr || !x11_) return;
    // The x11 flag means "skip the taskbar", so it is the inverse of shown.
    x11::setSkipTaskbar(*window, !shown);
}

bool Desktop::reserveEdge(QObject* object, const QString& edge, int thickness) {
    auto* window = qobject_cast<QWindow*>(object);
    if (window == nullptr || !x11_) return false;
    // Once the checks have decided that the session keeps no room for a strip, every call frees
    // whatever strip exists and reports false.
    if (!reservable_) {
        x11::freeStrip(*window);
        if (holder_ == window) holder_.clear();
        return false;
    }
    // A thickness below 1 stops watching the edge window and clears thickness_, and placeStrip
    // then frees the strip. edge_ keeps its old value.
    if (thickness < 1) {
        if (edgeWindow_) edgeWindow_->removeEventFilter(this);
        edgeWindow_.clear();
        thickness_ = 0;
    } else {
        if (edgeWindow_ != window) watchEdgeWindow(window);
        edge_ = edge;
        thickness_ = thickness;
    }
    const bool placed = placeStrip(*window, edge == QLatin1String("bottom"), thickness);
    // Checks are scheduled only for a strip that was placed with a positive thickness and only
    // until one check has settled. Freeing the strip returns its result with no checks.
    if (!placed || thickness <= 0 || settled_) return placed;
    QTimer::singleShot(kFirstCheck, this, [this] { checkReservation(1); });
    return true;
}

void Desktop::watchEdgeWindow(QWindow* window) {
    if (edgeWindow_) edgeWindow_->removeEventFilter(this);
    window->installEventFilter(this);
    edgeWindow_ = window;
}

bool Desktop::placeStrip(QWindow& window, bool bottom, int thickness) {
    // Without a native handle there is no window to reserve for yet, so this returns false.
    if (window.handle() == nullptr) return false;
    if (thickness <= 0) {
        x11::freeStrip(window);
        if (holder_ == &window) holder_.clear();
        return true;
    }
    const QScreen* screen = window.screen();
    // Works in device pixels, using the screen geometry times the ratio. Example: at ratio 1.5, a
    // 1920x1080 screen and thickness 40 give strip 60 and right 2880. A bottom strip gets
    // bottomEdge 1620 and top 1560, and the window is then set back in logical pixels at y 1040
    // with height 40.
    const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    const QRect full = screen != nullptr ? screen->geometry() : QRect();
    const int strip = rounded(thickness * ratio);
    const int left = rounded(full.left() * ratio);
    // QRect right() and bottom() are inclusive, hence the +1 to get the far edge.
    const int right = rounded((full.right() + 1) * ratio);
    int top = rounded(full.top() * ratio);
    int bottomEdge = top + strip;
    if (bottom) {
        bottomEdge = rounded((full.bottom() + 1) * ratio);
        top = bottomEdge - strip;
    }
    const QRect bar(left, top, right - left, bottomEdge - top);
    if (!x11::reserveStrip(window, bar, bottom)) return false;
    // Remembers which window holds the strip so that freeHolder and later calls can release it.
    holder_ = &window;
    window.setGeometry(rounded(bar.left() / ratio), rounded(bar.top() / ratio), rounded(bar.width() / ratio),
                       rounded(bar.height() / ratio));
    return true;
}

void Desktop::checkReservation(int attempt) {
    if (settled_ || !edgeWindow_) return;
    if (edgeWindow_->screen() != nullptr && thickness_ > 0) {
        const QRect area = edgeWindow_->screen()->availableGeometry();
        const int y = edgeWindow_->y();
        // The strip holds when the available area leaves it out, within 2 px. For a top strip at y
        // 0 and thickness 40, area.top() must be at least 38. For a bottom strip at y 1040,
        // area.bottom() must be at most 1042.
        const bool holds = edge_ == QLatin1String("bottom") ? area.bottom() <= y + 2
                                                            : area.top() + 2 >= y + thickness_;
        if (holds) {
            settled_ = true;
            return;
        }
    }
    if (attempt < kChecks) {
        QTimer::singleShot(kNextCheck, this, [this, attempt] { checkReservation(attempt + 1); });
        return;
    }
    // The last check failed. The edge is marked unreservable for good, the check is settled, and
    // the strip is freed.
    reservable_ = false;
    settled_ = true;
    x11::freeStrip(*edgeWindow_);
    if (holder_ == edgeWindow_) holder_.clear();
    log(core::LogLevel::info,
        "this session keeps no room for a strip along an edge, so the phone stops standing above other windows");
}

void Desktop::freeHolder() {
    if (holder_) x11::freeStrip(*holder_);
    holder_.clear();
}

void Desktop::giveEdgeBack() {
    if (thickness_ <= 0) return;
    // thickness_ is cleared first, so any further call returns at once.
    thickness_ = 0;
    log(core::LogLevel::info, "giving the desktop back the room the strip reserved");
    freeHolder();
    if (edgeWindow_) edgeWindow_->removeEventFilter(this);
    edgeWindow_.clear();
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
    // Gives the strip back when the edge window's native surface is about to be destroyed, while
    // the window can still be named to the x11 helpers.
    if (event->type() == QEvent::PlatformSurface && watched == edgeWindow_ &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
        giveEdgeBack();
    // The event is only observed, never consumed.
    return false;
}

void Desktop::bringToFront(QObject* object) {
    auto* window = qobject_cast<QWindow*>(object);
    if (window == nullptr) return;
    // Clears only the minimized bit and keeps any other window state.
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->raise();
    window->requestActivate();
    x11::askToActivate(*window);
    const bool inFront = window->isActive();
    // QWindow::alert with 0 keeps the window flagged until it is activated. Here it is used only
    // when the raise and activate requests left the window inactive.
    if (!inFront) window->alert(0);

    log(core::LogLevel::debug, "brought \"" + window->title().toStdString() + "\" forward: " +
                                   (inFront ? "every step, and it is in front" : "every step, and it still is not") +
                                   " " + placeOf(*window));
    // Tied to the window: one closed within the half second is never touched.
    QTimer::singleShot(kFollowUp, window, [window] {
        log(core::LogLevel::debug, window->isActive() ? "half a second later: still in front"
                                                      : "half a second later: not in front");
    });
}

void Desktop::keepPlace(QObject* object, int x, int y) {
    auto* window = qobject_cast<QWindow*>(object);
    if (window == nullptr) return;
    // A hidden window gets the learned correction added in advance. A visible one goes exactly
    // where it was asked.
    if (window->isVisible())
        window->setPosition(x, y);
    else
        window->setPosition(x + correction_.x(), y + correction_.y());
    if (keepPlaceTimer_ == nullptr) {
        keepPlaceTimer_ = new QTimer(this);
        keepPlaceTimer_->setSingleShot(true);
    }
    // Dropping the old connection and restarting the single-shot timer means that only the newest
    // request is checked, 120 ms after it.
    keepPlaceTimer_->disconnect();
    // QPointer makes the check skip a window that was destroyed in the meantime.
    connect(keepPlaceTimer_, &QTimer::timeout, this, [this, kept = QPointer<QWindow>(window), x, y] {
        if (!kept) return;
        // Where the window manager put it, as Qt last heard.
        const QPoint actual = kept->position();
        if (actual == QPoint(x, y)) return;
        const int dx = x - actual.x();
        const int dy = y - actual.y();
        // Example: asked for (100,200) and landed at (100,228), so dy is -28. That is within 64,
        // so correction_ gains (0,-28) and the window is moved to (100,172). The correction
        // accumulates over calls.
        if (std::abs(dx) <= kLargestCorrection && std::abs(dy) <= kLargestCorrection) correction_ += QPoint(dx, dy);
        log(core::LogLevel::debug, "the desktop placed a window " + std::to_string(dy) +
                                       " pixels from where it was asked; correcting, and remembering for next time");
        kept->setPosition(x + correction_.x(), y + correction_.y());
    });
    keepPlaceTimer_->start(kKeepPlaceCheck);
}

void Desktop::learnFrame(QObject* object) {
    auto* window = qobject_cast<QWindow*>(object);
    // Only one probe is ever made, and later calls do nothing.
    if (window == nullptr || probe_) return;
    probe_ = std::make_unique<QWindow>();
    probe_->setFlags(window->flags());
    // The probe is created far off screen, with the phone window's flags and without being shown,
    // so that frameOffset can read its frame margins.
    probe_->setGeometry(-4000, -4000, 100, 100);
    probe_->create();
}

QPoint Desktop::frameOffset() const {
    // Gives (0,0) until learnFrame has made a probe.
    if (!probe_) return {0, 0};
    const QMargins margins = probe_->frameMargins();
    return {margins.left(), margins.top()};
}

void Desktop::placeNow(QObject* object, int x, int y) {
    auto* window = qobject_cast<QWindow*>(object);
    if (window == nullptr) return;
    // Stops a pending keepPlace check so that it cannot move the window away from this position.
    if (keepPlaceTimer_ != nullptr) keepPlaceTimer_->stop();
    window->setPosition(x, y);
}

bool Desktop::pointerHeld() const {
    return (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
}

QString Desktop::shortcutText(int standardKey) const {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standardKey));
    // Gives the first binding of the standard key in native text, or an empty string when the
    // platform has none.
    return bindings.isEmpty() ? QString() : bindings.front().toString(QKeySequence::NativeText);
}

QRect Desktop::noticePlace(int width, int height) const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect area = primary != nullptr ? primary->availableGeometry() : QRect();
    // Clamps the size to the available area, aligns the notice to the bottom, and puts it at the
    // left for right-to-left layouts and at the right otherwise. Example: in area 0,0 1920x1040, a
    // 400x300 notice goes to (1520,740).
    const QSize size(std::min(area.width(), width), std::min(area.height(), height));
    int x = QGuiApplication::layoutDirection() == Qt::RightToLeft ? area.left() : area.right() + 1 - size.width();
    int y = area.bottom() + 1 - size.height();
    x = std::max(area.left(), x);
    y = std::max(area.top(), y);
    return {QPoint(x, y), size};
}

QVariantMap Desktop::panelPlace(QObject* phone, int phoneX, int phoneY, int panelWidth, int takenRight,
                                int takenLeft) const {
    auto* window = qobject_cast<QWindow*>(phone);
    if (window == nullptr) return {};
    const QRect area = areaOf(*window);
    const int phoneWidth = window->width();
    const auto place = [phoneY](int x, bool right, bool stuck) {
        return QVariantMap{{"x", x}, {"y", phoneY}, {"right", right}, {"stuck", stuck}};
    };
    // Sides are tried in this order: right past takenRight, left past takenLeft, right touching
    // the phone, left touching the phone. An empty area always takes the first. When none fits,
    // stuck is false and the panel is pinned to the screen edge on the side of the phone's centre
    // that has the wider half.
    if (area.isEmpty() || fits(area, phoneX + phoneWidth + takenRight, panelWidth))
        return place(phoneX + phoneWidth + takenRight, true, true);
    if (fits(area, phoneX - panelWidth - takenLeft, panelWidth)) return place(phoneX - panelWidth - takenLeft, false, true);
    if (fits(area, phoneX + phoneWidth, panelWidth)) return place(phoneX + phoneWidth, true, true);
    if (fits(area, phoneX - panelWidth, panelWidth)) return place(phoneX - panelWidth, false, true);
    const bool right = phoneX + phoneWidth / 2 < area.x() + area.width() / 2;
    return place(right ? std::max(area.x(), area.x() + area.width() - panelWidth) : area.x(), right, false);
}

// Like panelPlace, but the caller fixes the side. It falls back to touching the phone, then to the
// screen edge on that side.
int Desktop::panelStand(QObject* phone, int phoneX, int /*phoneY*/, int panelWidth, int taken, bool right) const {
    auto* window = qobject_cast<QWindow*>(phone);
    if (window == nullptr) return phoneX;
    const QRect area = areaOf(*window);
    const int phoneWidth = window->width();
    const int x = right ? phoneX + phoneWidth + taken : phoneX - panelWidth - taken;
    if (area.isEmpty() || fits(area, x, panelWidth)) return x;
    const int touching = right ? phoneX + phoneWidth : phoneX - panelWidth;
    if (fits(area, touching, panelWidth)) return touching;
    return right ? std::max(area.x(), area.x() + area.width() - panelWidth) : area.x();
}

}  // namespace kelvane::ui
