import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane

// The diagnostics settings section: the way into the live diagnostics window, the log's level of detail, the copy
// to the system log, and where the telephone's files are, with the log's size kept current while the page shows.
// Everything is `settings`'; what the settings window owns is reached through `page`.
ColumnLayout {
    id: section

    required property var page

    // The levels in the order shown; the picker's model holds values, the words come from `page`.
    readonly property var levels: [SettingsViewModel.Error, SettingsViewModel.Warning, SettingsViewModel.Info,
                                   SettingsViewModel.Debug, SettingsViewModel.Trace]
    // Polls the log's size while the page is visible; a test triggers it by hand.
    readonly property alias refreshTimer: refresher

    function levelPosition(level) {
        const at = levels.indexOf(level)
        return at < 0 ? 0 : at
    }

    spacing: 12

    onVisibleChanged: {
        if (visible)
            settings.refreshLog()
    }
    Component.onCompleted: {
        if (visible)
            settings.refreshLog()
    }

    Timer {
        id: refresher

        interval: 3000
        repeat: true
        running: section.visible
        onTriggered: settings.refreshLog()
    }

    // A caption, an optional size and a path that is copied by clicking it.
    component PathRow: ColumnLayout {
        id: pathRow

        property string caption
        property string path
        property real bytes: -1

        Layout.fillWidth: true
        spacing: 2

        RowLayout {
            Layout.fillWidth: true

            Label {
                Layout.fillWidth: true
                text: pathRow.caption
                font.pixelSize: 12
                opacity: 0.6
            }
            Label {
                visible: pathRow.bytes >= 0
                text: visible ? section.page.logSizeText(pathRow.bytes) : ""
                font.pixelSize: 12
                opacity: 0.6
            }
        }
        Label {
            id: shownPath

            objectName: "path"
            Layout.fillWidth: true
            text: settings.readablePath(pathRow.path)
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.family: "monospace"
            wrapMode: Text.WrapAnywhere

            ToolTip {
                id: copied

                text: qsTr("The path is on the clipboard")
                timeout: 2000
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    settings.copyToClipboard(shownPath.text)
                    copied.open()
                }
            }
        }
    }

    Label {
        text: qsTr("Debugging")
        font.pixelSize: 15
        font.bold: true
    }
    Button {
        objectName: "theWayIn"
        Layout.fillWidth: true
        text: qsTr("Open the diagnostics")
        onClicked: section.page.diagnosticsRequested()
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.")
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
    }

    Label {
        Layout.topMargin: 16
        text: qsTr("Logging")
        font.pixelSize: 15
        font.bold: true
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            text: qsTr("Log detail")
            font.pixelSize: 12
            opacity: 0.6
        }
        ComboBox {
            id: level

            objectName: "logLevel"
            Layout.fillWidth: true
            model: section.levels
            currentIndex: section.levelPosition(settings.logLevel)
            displayText: section.page.verbosityLabel(section.levels[currentIndex])
            onActivated: (index) => settings.chooseLogLevel(section.levels[index])

            delegate: ItemDelegate {
                required property var modelData
                required property int index

                width: ListView.view ? ListView.view.width : implicitWidth
                text: section.page.verbosityLabel(modelData)
                highlighted: level.highlightedIndex === index
            }

            // Choosing replaced the binding; a level changed elsewhere shows here again.
            Connections {
                target: settings

                function onDiagnosticsChanged() {
                    level.currentIndex = Qt.binding(() => section.levelPosition(settings.logLevel))
                }
            }
        }
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.")
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
    }
    CheckBox {
        objectName: "systemLog"
        Layout.topMargin: 4
        visible: settings.systemLogAvailable
        text: qsTr("Send a copy to the system log")
        checked: settings.systemLog
        onToggled: settings.setSystemLog(checked)
    }
    Label {
        objectName: "systemLogNote"
        Layout.fillWidth: true
        visible: settings.systemLogAvailable
        text: qsTr("For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.")
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
    }
    PathRow {
        objectName: "systemLogCommand"
        visible: settings.systemLogAvailable && settings.systemLog
        caption: qsTr("To read it")
        path: settings.systemLogCommand
    }

    Label {
        Layout.topMargin: 8
        text: qsTr("Files")
        font.pixelSize: 15
        font.bold: true
    }
    PathRow {
        objectName: "configPath"
        caption: qsTr("Settings")
        path: settings.configPath
        bytes: settings.configBytes
    }
    PathRow {
        objectName: "databasePath"
        caption: qsTr("Database")
        path: settings.databasePath
        bytes: settings.databaseBytes
    }
    PathRow {
        objectName: "recordingsPath"
        caption: qsTr("Recordings")
        path: settings.recordingsPath
    }
    PathRow {
        objectName: "logPath"
        caption: qsTr("Log")
        path: settings.logPath
        bytes: settings.logBytes
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8

        Button {
            objectName: "openLog"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Open")
            enabled: settings.logBytes > 0
            onClicked: settings.openLog()
        }
        // It asks first: clearing cannot be undone, and it sits next to the button that reads the file.
        Button {
            objectName: "clearLog"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: qsTr("Clear")
            enabled: settings.logBytes > 0
            onClicked: section.page.clearLog.open()
        }
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("Clear the log just before you reproduce a problem. Clearing cannot be undone.")
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
    }
    Item {
        Layout.fillHeight: true
    }
}
