#include "kelvane/ui/desktop/desktop_colours.h"

#include <QColor>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

namespace kelvane::ui {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// A portal that does not answer within this long is taken as none; the start of the program waits on it.
constexpr int kPortalWait = 1000;

// The portal wraps the value in one or two variants, depending on its version.
QVariant unwrapped(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}  // namespace

DesktopColours::DesktopColours(QObject* parent) : DesktopColours(QDBusConnection::sessionBus(), parent) {}

DesktopColours::DesktopColours(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus) {
    if (!bus_.isConnected()) return;
    bus_.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), {kNamespace, kKey}, QString(), this,
                 SLOT(portalSaidSomething()));
    portal_ = readPortal();
}

int DesktopColours::colourScheme() const {
    if (portal_ != 0) return portal_;
    if (qGuiApp == nullptr) return 0;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? 2 : 1;
}

void DesktopColours::portalSaidSomething() {
    portal_ = readPortal();
    Q_EMIT changed();
}

int DesktopColours::readPortal() const { return askPortal(bus_, kPortalWait); }

int DesktopColours::askPortal(const QDBusConnection& bus, int waitMilliseconds) {
    if (!bus.isConnected()) return 0;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kNamespace << kKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, waitMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
    // The portal: 1 prefers dark, 2 prefers light, 0 no preference.
    switch (unwrapped(reply.arguments().front()).toUInt()) {
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return 0;
    }
}

}  // namespace kelvane::ui
