/*
 * Checks that DesktopColours maps the settings portal's colour-scheme onto Qt's numbering and
 * falls back to the application palette. Each fixture test starts its own dbus-daemon, serves
 * FakePortal on it and gives DesktopColours a named connection to that bus. tellSchemeChanged
 * changes the value FakePortal answers and then emits SettingChanged, which DesktopColours follows
 * with a fresh Read. FakePortal counts those Reads, so a test can tell which signals cause a
 * re-read. The last test has no reachable bus, so the palette alone decides.
 */
#include "kelvane/ui/desktop/desktop_colours.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace kelvane;

namespace {

// The object path and interface used both by the Read calls and by the SettingChanged signals.
const QString kPath = "/org/freedesktop/portal/desktop";
const QString kInterface = "org.freedesktop.portal.Settings";

// The appearance part of the settings portal: Read answers the scheme as the portal does (a variant in a
// variant); anything else is refused.
class FakePortal : public QDBusVirtualObject {
public:
    // Atomic because the test's thread sets it while the portal's thread reads it.
    std::atomic<unsigned> scheme{0};
    // Counted before the arguments are checked, so refused reads count too.
    std::atomic<int> reads{0};

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves the message unhandled by this object.
        if (message.interface() != kInterface || message.member() != "Read") return false;
        ++reads;
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() != 2 || arguments[0] != "org.freedesktop.appearance" || arguments[1] != "color-scheme") {
            connection.send(message.createErrorReply("org.freedesktop.portal.Error.NotFound", "no such setting"));
            return true;
        }
        const QDBusVariant inner(QVariant::fromValue(scheme.load()));
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(inner)))));
        return true;
    }
};

// A private session bus (dbus-daemon, started and stopped here) with the fake portal served from a thread
// of its own, so the colours' blocking read on the test's thread is answered.
class DesktopColoursPeer : public ::testing::Test {
protected:
    void SetUp() override {
        // --print-address=1 makes the daemon write its bus address to standard output, which is
        // read as the first line below.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted(5000)) << "dbus-daemon (package dbus-daemon) is needed";
        ASSERT_TRUE(daemon.waitForReadyRead(10000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());

        portalThread.start();
        portal->moveToThread(&portalThread);
        // The portal side's connection is named, so tellSchemeChanged and the second test reach it
        // again by that name.
        QDBusConnection service = QDBusConnection::connectToBus(address, "fake-portal");
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerVirtualObject(kPath, portal.get()));
        // Takes the portal's well-known service name on this bus, so calls addressed to the
        // desktop portal arrive here.
        ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
    }
    void TearDown() override {
        // The named connections close first, then the thread stops before the portal that lives on
        // it is destroyed, and the daemon goes last.
        QDBusConnection::disconnectFromBus("fake-portal");
        QDBusConnection::disconnectFromBus("colours");
        portalThread.quit();
        portalThread.wait();
        portal.reset();
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    void tellSchemeChanged(unsigned scheme) {
        // The value changes before the signal goes out, so the Read that the signal triggers sees
        // it.
        portal->scheme = scheme;
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme)));
        // connectToBus with a name already in use returns that existing connection instead of
        // opening another.
        QDBusConnection(QDBusConnection::connectToBus(address, "fake-portal")).send(signal);
    }

    QProcess daemon;
    QString address;
    QThread portalThread;
    std::unique_ptr<FakePortal> portal = std::make_unique<FakePortal>();
};

TEST_F(DesktopColoursPeer, ThePortalsDarkAndLightAreQtsTwoAndOne) {
    portal->scheme = 1;  // the portal's dark
    ui::DesktopColours colours(QDBusConnection::connectToBus(address, "colours"));
    // portalScheme already reports Qt's numbering: the portal's 1 reads as 2 here, and its 2 reads
    // as 1 below.
    EXPECT_EQ(colours.portalScheme(), 2);
    EXPECT_EQ(colours.colourScheme(), 2);

    QSignalSpy changes(&colours, &ui::DesktopColours::changed);
    tellSchemeChanged(2);  // light
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(colours.colourScheme(), 1);

    tellSchemeChanged(0);  // no preference: the palette decides, light offscreen
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(colours.portalScheme(), 0);
    EXPECT_EQ(colours.colourScheme(), 1);
    // One Read at construction plus one for each of the two appearance signals makes three.
    EXPECT_EQ(portal->reads.load(), 3);
}

TEST_F(DesktopColoursPeer, OtherSettingsAreNotReadAgain) {
    ui::DesktopColours colours(QDBusConnection::connectToBus(address, "colours"));
    QSignalSpy changes(&colours, &ui::DesktopColours::changed);
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, "SettingChanged");
    signal << QString("org.gnome.desktop.interface") << QString("clock-format")
           << QVariant::fromValue(QDBusVariant(QString("24h")));
    QDBusConnection::connectToBus(address, "fake-portal").send(signal);
    // A change to another namespace and key brings no changed signal within 500 ms and no Read
    // beyond the one at construction.
    EXPECT_FALSE(changes.wait(500));
    EXPECT_EQ(portal->reads.load(), 1);
}

TEST(DesktopColours, WithoutAPortalThePaletteDecides) {
    // The bus cannot be reached, so there is no portal answer and portalScheme stays 0.
    ui::DesktopColours colours(QDBusConnection::connectToBus("unix:path=/nonexistent/kelvane-bus", "no-bus"));
    EXPECT_EQ(colours.portalScheme(), 0);
    EXPECT_EQ(colours.colourScheme(), 1);  // the offscreen palette is light

    const QPalette light = QGuiApplication::palette();
    QPalette dark = light;
    // With the darker Window colour the palette fallback reads 2; the old palette is put back so
    // later tests see light again.
    dark.setColor(QPalette::Window, QColor(48, 48, 48));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(colours.colourScheme(), 2);
    QGuiApplication::setPalette(light);
    // Releases the connection name so it can be used again.
    QDBusConnection::disconnectFromBus("no-bus");
}

}  // namespace
