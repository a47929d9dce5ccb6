import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material

// On the screen while the phone's window is built a few objects at a time between this window's frames, so the
// indicator keeps turning. No words: a sentence would wait in every catalogue for a second on the screen, and a
// picture and a turning wheel say the same in any language.
Window {
    id: splash

    // The phone's own theme, not the desktop's: a white flash before a dark phone would defeat the purpose.
    readonly property bool darkWanted: settings.darkWanted

    flags: Qt.SplashScreen
    width: 260
    height: 180
    x: Math.round(Screen.virtualX + (Screen.width - width) / 2)
    y: Math.round(Screen.virtualY + (Screen.height - height) / 2)
    color: "transparent"
    visible: true
    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal

    // A splash has no frame: on a light theme its ground is nearly the desktop's, and without an edge it reads
    // as a logo floating there. The grey between the two themes shows on both.
    Rectangle {
        objectName: "splashGround"
        anchors.fill: parent
        color: splash.Material.background
        border.width: 1
        border.color: "#808080"
    }
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 20
        Image {
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/icons/kelvane.svg"
            sourceSize.width: 64
            sourceSize.height: 64
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: true
        }
    }
}
