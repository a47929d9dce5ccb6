import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane

// What the phone does when nobody is looking at it: starting with the session, closing the window, call links
// and the applications menu. Each tick writes at once; the page keeps nothing of its own.
ColumnLayout {
    id: startupPage

    required property var page

    spacing: 12

    // A tick with its qualification under it, as one setting: no padding of its own, and a stated height.
    component StartupSwitch: CheckBox {
        Layout.fillWidth: true
        padding: 0
        implicitHeight: 34
    }
    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
    }
    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    // Links change hands without this program being told: asked again on every showing of the window.
    Component.onCompleted: settings.refreshLinks()
    Connections {
        target: startupPage.page
        function onVisibleChanged() {
            if (startupPage.page.visible)
                settings.refreshLinks()
        }
    }

    Heading {
        text: qsTr("Autostart")
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0
        StartupSwitch {
            objectName: "theWayIn"
            text: qsTr("Start the phone when I log in")
            checked: settings.autostart
            onToggled: {
                settings.setAutostart(checked)
                checked = Qt.binding(() => settings.autostart)
            }
        }
        StartupSwitch {
            objectName: "startMinimised"
            text: qsTr("Start minimized, without a window")
            enabled: settings.autostart
            checked: settings.startMinimised
            onToggled: {
                settings.setStartMinimised(checked)
                checked = Qt.binding(() => settings.startMinimised)
            }
        }
    }
    Caption {
        text: qsTr("A phone that starts with the session takes calls from the moment you sit down.")
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Close", "heading: what closing the window does")
    }
    CheckBox {
        objectName: "closeToTray"
        Layout.fillWidth: true
        // Its box in line with the headings and the ticks above.
        leftPadding: 0
        text: qsTr("Keep the phone running when the window is closed")
        checked: settings.closeToTray
        onToggled: {
            settings.setCloseToTray(checked)
            checked = Qt.binding(() => settings.closeToTray)
        }
    }
    Caption {
        objectName: "closeCaption"
        text: startupPage.page.trayShown
              ? qsTr("A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.")
              : qsTr("A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.")
    }

    ColumnLayout {
        objectName: "callLinks"
        Layout.fillWidth: true
        spacing: 12
        visible: settings.linksPossible

        Heading {
            Layout.topMargin: 8
            text: qsTr("Call links")
        }
        Caption {
            objectName: "linksCaption"
            text: settings.linksOurs ? qsTr("This phone opens tel:, callto: and sip: links.")
                  : settings.linksHeldBy !== "" ? qsTr("Telephone numbers on web pages open with %1.").arg(settings.linksHeldBy)
                  : qsTr("Nothing on this computer opens telephone numbers on web pages.")
        }
        Button {
            objectName: "claimLinks"
            Layout.fillWidth: true
            text: qsTr("Open call links with this phone")
            enabled: !settings.linksOurs
            onClicked: settings.claimLinks()
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            // Dials a clicked link without a press: written only from the tick itself.
            ListCheckBox {
                objectName: "dialAtOnce"
                Layout.fillWidth: true
                text: qsTr("Call straight away, without pressing Call")
                checked: settings.callLinkDialsAtOnce
                onToggled: {
                    settings.setCallLinkDialsAtOnce(checked)
                    checked = Qt.binding(() => settings.callLinkDialsAtOnce)
                }
            }
        }
        Caption {
            text: qsTr("A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.")
        }
    }

    ColumnLayout {
        objectName: "menuEntry"
        Layout.fillWidth: true
        spacing: 12
        visible: settings.fromAnImage

        Heading {
            Layout.topMargin: 8
            text: qsTr("Applications menu")
        }
        CheckBox {
            objectName: "menuEntryTick"
            Layout.fillWidth: true
            leftPadding: 0
            text: qsTr("Show the phone in the applications menu")
            checked: settings.menuEntryWanted
            onToggled: {
                settings.setMenuEntry(checked)
                checked = Qt.binding(() => settings.menuEntryWanted)
            }
        }
        Caption {
            text: qsTr("The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.")
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
