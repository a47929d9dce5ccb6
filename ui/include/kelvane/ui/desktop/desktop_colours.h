#pragma once

#include <QDBusConnection>
#include <QObject>

// Whether the desktop asks for a light or a dark interface: the appearance portal's "color-scheme" when it
// answers, else the palette's window colour. Qt's values: 0 unknown, 1 light, 2 dark. GUI thread only.
namespace kelvane::ui {

class DesktopColours : public QObject {
    Q_OBJECT

public:
    // Reads the portal on the session bus.
    explicit DesktopColours(QObject* parent = nullptr);
    // Reads the portal on the given bus (tests hand a private one).
    explicit DesktopColours(const QDBusConnection& bus, QObject* parent = nullptr);

    // The portal's answer when it gave one; else 2 for a window colour of lightness below 128, 1 for a
    // lighter one; 0 without an application.
    int colourScheme() const;
    // What the portal said: 0 for no answer (or "no preference").
    int portalScheme() const { return portal_; }

    // Asks the portal on the bus once, waiting at most that long: 1 light, 2 dark, 0 no answer, no
    // preference or no bus.
    static int askPortal(const QDBusConnection& bus, int waitMilliseconds);

public Q_SLOTS:
    // The portal's SettingChanged: reads it again and tells.
    void portalSaidSomething();

Q_SIGNALS:
    void changed();

private:
    int readPortal() const;

    QDBusConnection bus_;
    int portal_ = 0;
};

}  // namespace kelvane::ui
