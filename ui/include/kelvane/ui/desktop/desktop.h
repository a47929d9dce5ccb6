#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QWindow>

#include <memory>

class QTimer;

// The desktop as the interface sees it (context name `desktop`): the focus window, standard shortcuts'
// texts, a window's task-bar entry, a strip reserved along the top or bottom edge, bringing a window to the
// front, keeping a window where it was put, and where notices and side panels stand. Task-bar entries and
// reserved edges exist only under X11 (the xcb platform); elsewhere they do nothing. Window arguments that
// are not Qt windows are ignored. GUI thread only.
namespace kelvane::ui {

class Desktop : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* focusWindow READ focusWindow NOTIFY focusWindowChanged)
    Q_PROPERTY(bool controlsTaskbarEntry READ controlsTaskbarEntry CONSTANT)
    Q_PROPERTY(bool edgesReservable READ edgesReservable CONSTANT)

public:
    explicit Desktop(QObject* parent = nullptr);
    ~Desktop() override;

    QWindow* focusWindow() const;
    bool controlsTaskbarEntry() const { return x11_; }
    bool edgesReservable() const { return x11_; }

    // Under X11: the window's task-bar entry shown or not (skip-taskbar state).
    Q_INVOKABLE void setTaskbarEntry(QObject* window, bool shown);
    // Reserves a strip of `thickness` pixels along the "bottom" (exactly that text) or the top of the
    // window's screen and places the window there; thickness 0 frees it. Work-area checks at about 1.2, 2.7
    // and 4.2 s confirm it, or give edges up for the rest of the run. False off X11, for a window without a
    // native window, and after edges were given up.
    Q_INVOKABLE bool reserveEdge(QObject* window, const QString& edge, int thickness);
    // Raises and activates the window, asks the window manager to, and marks it for attention when it is not
    // in front afterwards; logs the outcome, and again half a second later while the window lives.
    Q_INVOKABLE void bringToFront(QObject* window);
    // Moves the window (hidden ones by the correction learnt so far) and checks 120 ms later where the
    // window manager put it, learning its offset.
    Q_INVOKABLE void keepPlace(QObject* window, int x, int y);
    // A hidden probe window with the given window's flags, made once; frameOffset answers its frame's left
    // and top margins, (0, 0) before.
    Q_INVOKABLE void learnFrame(QObject* window);
    Q_INVOKABLE QPoint frameOffset() const;
    // Drops a pending keepPlace check and moves the window at once.
    Q_INVOKABLE void placeNow(QObject* window, int x, int y);
    // The left, right or middle mouse button is down.
    Q_INVOKABLE bool pointerHeld() const;
    // The first key binding of a QKeySequence::StandardKey as native text; empty when it has none.
    Q_INVOKABLE QString shortcutText(int standardKey) const;
    // A notice of that size in the corner of the primary screen's work area (bottom right, bottom left when
    // laid out right to left), cut to the area.
    Q_INVOKABLE QRect noticePlace(int width, int height) const;
    // {"x", "y", "right", "stuck"} for a side panel beside the phone: right of it past what is taken there,
    // left of it likewise, then either side touching the phone, else against the screen edge of the larger
    // room (not stuck). Empty for a phone that is not a window.
    Q_INVOKABLE QVariantMap panelPlace(QObject* phone, int phoneX, int phoneY, int panelWidth, int takenRight,
                                       int takenLeft) const;
    // The x of a side panel on the given side: past what is taken, else touching the phone, else against
    // the screen edge. phoneX for a phone that is not a window.
    Q_INVOKABLE int panelStand(QObject* phone, int phoneX, int phoneY, int panelWidth, int taken, bool right) const;

Q_SIGNALS:
    void focusWindowChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool placeStrip(QWindow& window, bool bottom, int thickness);
    void checkReservation(int attempt);
    void freeHolder();
    void giveEdgeBack();
    void watchEdgeWindow(QWindow* window);

    const bool x11_;
    QPoint correction_;
    std::unique_ptr<QWindow> probe_;
    bool reservable_ = true;
    bool settled_ = false;
    QPointer<QWindow> edgeWindow_;
    QPointer<QWindow> holder_;  // the window whose strut is set
    QString edge_ = QStringLiteral("top");
    int thickness_ = 0;
    QTimer* keepPlaceTimer_ = nullptr;
};

}  // namespace kelvane::ui
