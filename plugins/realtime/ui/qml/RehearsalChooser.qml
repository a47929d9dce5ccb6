import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "common.js" as Common

// What Rehearse drops: an entry that leads to a sound file, and under it the conversations of the library. A
// popup holding a list of its own rather than a menu, because this is a list of up to a hundred rows: a menu's
// list scrolls itself back to its current item, its scroll indicator cannot be dragged, and its height is the
// sum of its entries. It answers the keyboard as a menu would. In the strip layout the window is 54 pixels tall,
// so there it stands in a frameless top-level window of its own, held to the screen rather than to the window.
Popup {
    id: chooser

    required property Item host
    required property string glyphs
    property var rows: []
    property string empty: ""
    property string fileEntry: ""
    readonly property var inWindow: host ? host.Window.window : null
    readonly property int mostRows: 10
    readonly property int rowHeight: 32
    readonly property int edge: 8
    readonly property bool ownWindow: settings.runningLayout === SettingsViewModel.Layout.Bar
    readonly property rect room: {
        const window = inWindow
        if (!window)
            return Qt.rect(0, 0, 440, 392)
        const screen = window.screen
        if (!ownWindow || !screen)
            return Qt.rect(0, 0, window.width, window.height)
        return Qt.rect(screen.virtualX - window.x, screen.virtualY - window.y, screen.width, screen.height)
    }
    property Item opener: null
    // The row the keyboard and the pointer point at; none at first.
    property int current: -1
    readonly property int rowCount: rows ? rows.length : 0
    readonly property alias view: view
    readonly property alias aside: aside

    signal chose(string id)
    signal wantsAFile()

    padding: 4
    Material.elevation: 4
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside | Popup.CloseOnReleaseOutside
    width: Math.min(440, room.width - 2 * edge)
    height: Math.min(implicitContentHeight + 2 * padding, mostRows * rowHeight + 2 * rowHeight + 2 * padding,
                     room.height - 2 * edge)

    function rowText(row) {
        Qt.uiLanguage
        return Common.filled(qsTr("%1 · %2 · %3"), [row.who === undefined ? "" : row.who,
                                                     row.when === undefined ? "" : row.when,
                                                     Duration.text(row.durationMs)])
    }

    function present(under) {
        OneMenu.opening(chooser)
        current = -1
        if (under) {
            opener = under
            place()
        }
        if (ownWindow) {
            aside.wasActive = false
            aside.show()
            aside.requestActivate()
        }
        open()
        view.forceActiveFocus()
    }

    function place() {
        if (!opener || !inWindow)
            return
        const corner = opener.mapToItem(null, 0, 0)
        const least = edge
        const rightmost = room.x + room.width - width - least
        const lowest = room.y + room.height - height - least
        let x = corner.x
        if (x > rightmost)
            x = corner.x + opener.width - width
        x = Math.max(room.x + least, Math.min(x, rightmost))
        let y = corner.y + opener.height
        if (y > lowest)
            y = corner.y - height >= room.y + least ? corner.y - height : Math.max(room.y + least, lowest)
        if (ownWindow) {
            // Screen coordinates: the window stands where the popup would, and the popup fills it.
            aside.x = Math.round(inWindow.x + x)
            aside.y = Math.round(inWindow.y + y)
            parent = aside.contentItem
            chooser.x = 0
            chooser.y = 0
            return
        }
        parent = opener
        chooser.x = x - corner.x
        chooser.y = y - corner.y
    }

    function choose(index) {
        if (index < 0 || index >= rowCount)
            return
        const id = String(rows[index].id)
        close()
        chose(id)
    }
    function takeAFile() {
        close()
        wantsAFile()
    }
    function step(by) {
        if (rowCount === 0)
            return
        current = current < 0 ? (by > 0 ? 0 : rowCount - 1) : Math.max(0, Math.min(rowCount - 1, current + by))
        view.positionViewAtIndex(current, ListView.Contain)
    }

    onClosed: {
        OneMenu.closed(chooser)
        if (aside.visible)
            aside.hide()
    }

    // Watched while the chooser is up: a window dragged by its title bar would carry an item popup along without
    // Qt hearing of it, so a move closes; a window is resized by the platform just after it is shown, so a resize
    // places it again rather than closing the list the first time it opens. Under Wayland a window's move is not
    // reported, so there "moved, closed" holds only on X11.
    Connections {
        target: chooser.visible ? chooser.inWindow : null
        function onXChanged() { chooser.close() }
        function onYChanged() { chooser.close() }
        function onWidthChanged() { chooser.place() }
        function onHeightChanged() { chooser.place() }
    }

    // The window of its own in the strip layout. Qt 6.4 closes no popup window for us: the chooser closes it on
    // Escape, on a press in its host window, and when it loses activation.
    readonly property Window asideWindow: Window {
        id: aside
        objectName: "chooserWindow"
        property bool wasActive: false
        flags: Qt.Popup | Qt.FramelessWindowHint
        transientParent: chooser.inWindow
        width: Math.ceil(chooser.width)
        height: Math.ceil(chooser.height)
        color: "transparent"
        Material.theme: chooser.Material.theme
        Material.background: chooser.Material.theme === Material.Dark ? "#1c1b1f" : "#fffbfe"
        onActiveChanged: {
            if (active)
                wasActive = true
            else if (wasActive && chooser.visible)
                chooser.close()
        }
        onVisibleChanged: if (!visible && chooser.visible) chooser.close()
    }
    // A press anywhere in the host window, over everything in it, while the chooser stands apart.
    Component {
        id: pressCatcher
        MouseArea {
            anchors.fill: parent
            z: 1000000
            acceptedButtons: Qt.AllButtons
            onPressed: chooser.close()
        }
    }
    property Item catcher: null
    onOpened: {
        if (ownWindow && inWindow && !catcher)
            catcher = pressCatcher.createObject(inWindow.contentItem)
    }
    onAboutToHide: {
        if (catcher) {
            catcher.destroy()
            catcher = null
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ItemDelegate {
            objectName: "fileEntry"
            Layout.fillWidth: true
            implicitHeight: chooser.rowHeight
            leftPadding: 12
            rightPadding: 12
            topPadding: 6
            bottomPadding: 6
            focusPolicy: Qt.NoFocus
            contentItem: RowLayout {
                spacing: 12
                Glyph {
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                    source: chooser.glyphs.length > 0 ? chooser.glyphs + "/folder-open.svg" : ""
                    visible: chooser.glyphs.length > 0
                }
                Text {
                    Layout.fillWidth: true
                    text: chooser.fileEntry
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: chooser.Material.foreground
                }
            }
            onClicked: chooser.takeAFile()
        }

        Rectangle {
            objectName: "chooserHairline"
            visible: chooser.rowCount > 0
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            implicitHeight: 1
            color: chooser.Material.foreground
            opacity: 0.12
        }

        ListView {
            id: view
            objectName: "chooserList"
            visible: chooser.rowCount > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(chooser.mostRows, chooser.rowCount) * chooser.rowHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: false
            currentIndex: -1
            model: chooser.rowCount

            ScrollBar.vertical: ThinScrollBar {
                objectName: "chooserBar"
                always: chooser.rowCount > chooser.mostRows
            }

            Keys.onUpPressed: chooser.step(-1)
            Keys.onDownPressed: chooser.step(1)
            Keys.onReturnPressed: chooser.choose(chooser.current)
            Keys.onEnterPressed: chooser.choose(chooser.current)

            delegate: ItemDelegate {
                id: choice

                required property int index
                readonly property var entry: index < chooser.rowCount ? chooser.rows[index] : ({})

                objectName: "chooserRow"
                width: view.width
                height: chooser.rowHeight
                leftPadding: 12
                rightPadding: 12
                topPadding: 6
                bottomPadding: 6
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                highlighted: chooser.current === index
                onHoveredChanged: if (hovered) chooser.current = index
                onClicked: chooser.choose(index)
                contentItem: RowLayout {
                    spacing: 12
                    Glyph {
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        source: chooser.glyphs.length > 0
                                ? chooser.glyphs + "/" + RecordingGlyph.forRecording(choice.entry) + ".svg" : ""
                        visible: chooser.glyphs.length > 0
                    }
                    Text {
                        objectName: "chooserRowText"
                        Layout.fillWidth: true
                        text: chooser.rowText(choice.entry)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        color: chooser.Material.foreground
                    }
                }
            }
        }

        // A sentence rather than a dark row, which people press twice.
        Text {
            objectName: "chooserEmpty"
            visible: chooser.rowCount === 0
            Layout.fillWidth: true
            Layout.margins: 12
            text: chooser.empty
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: chooser.Material.foreground
            opacity: 0.6
        }
    }
}
