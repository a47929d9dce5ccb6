import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "placing.js" as Placing

// The one time a person is told what the phone reports: a window of its own, since the phone may be a strip or no
// window at all. Its one button accepts, and only once the text has been scrolled to its end; closing it by the
// frame accepts nothing, so the notice comes back.
ApplicationWindow {
    id: notice

    required property var phone
    readonly property bool quitting: !!phone && phone.quitting === true
    // The screen as whatever it is: its size is asked by name.
    readonly property var standsOn: screen
    // Read off the bar itself: the view's attached bar reads as undefined from out here, which would enable the
    // button from the start.
    readonly property bool readToTheEnd: downTheSide.position + downTheSide.size >= 0.999

    function ask() {
        if (!visible) {
            Placing.onOurScreen(notice, phone)
            show()
        }
        raise()
        requestActivate()
    }
    // Hidden, never closed: a window without a platform window stops being told its size.
    function away() {
        hide()
    }
    function accept() {
        telemetry.acceptNotice()
        away()
    }

    //: The title of the notice shown once, saying what the phone reports.
    title: qsTr("What is reported")
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    width: 520
    minimumWidth: 400
    height: Math.min(shell.implicitHeight + 24, standsOn ? standsOn.height - 96 : 720)
    minimumHeight: 320
    Material.theme: settings.darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: settings.darkWanted ? "#1c1b1f" : "#fffbfe"

    onClosing: close => {
        if (quitting)
            return
        close.accepted = false
        away()
    }

    ColumnLayout {
        id: shell
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            //: The opening line of the telemetry notice.
            text: qsTr("This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.")
        }

        // The one part of the column that gives way when the window is short.
        ScrollView {
            id: scroller
            objectName: "noticeScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 0
            Layout.preferredHeight: Math.min(body.implicitHeight, 360)
            // Given, not worked out: wrapping labels would report themselves wider and bring up a sideways bar.
            contentWidth: availableWidth
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            // A bar given in place of the style's inherits none of its placing.
            ScrollBar.vertical: ThinScrollBar {
                id: downTheSide
                objectName: "downTheSide"
                parent: scroller
                x: scroller.mirrored ? 0 : scroller.width - width
                y: scroller.topPadding
                height: scroller.availableHeight
                // What the person is asked to read shows that more lies below the fold.
                always: true
            }

            TelemetryChoice {
                id: body
                width: scroller.availableWidth
            }
        }

        // Faded, never removed: its room stays, so the window does not jump as the end is reached.
        Label {
            objectName: "readOnLine"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: notice.readToTheEnd ? 0 : 0.7
            //: Under the button while it cannot yet be pressed.
            text: qsTr("Read to the end to continue.")
        }

        Button {
            objectName: "continueButton"
            Layout.fillWidth: true
            highlighted: true
            enabled: notice.readToTheEnd
            //: The one button on the notice: it says what pressing it does, since there is nothing to cancel.
            text: qsTr("Continue")
            onClicked: notice.accept()
        }
    }
}
