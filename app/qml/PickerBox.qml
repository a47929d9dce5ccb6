import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// The pick-one-of-a-list control: a list bounded to whole rows with the system's scroll bar, a width that
// follows the words the box shows (not the model), an optional drawing before the words, a list that stays
// inside the window, and an editable text selected by dragging.
ComboBox {
    id: box

    property int visibleRows: 10
    property string picture: ""
    readonly property int pictureRoom: picture.length > 0 ? 24 : 0
    // The style's content item as whatever it is: its paddings are asked by name.
    readonly property var inside: contentItem
    readonly property real insideLeft: inside && inside.leftPadding !== undefined ? inside.leftPadding : 0
    readonly property real insideRight: inside && inside.rightPadding !== undefined ? inside.rightPadding : 0
    readonly property real arrowRoom: indicator ? indicator.width : 0
    property real popupWidth: width
    // The style's own left padding of the words, before a drawing pushes them along.
    property real styleInsideLeft: 0

    selectTextByMouse: true
    implicitWidth: widthFor(shownRuler.advanceWidth)

    function widthFor(advance) {
        const chrome = 2 + leftPadding + insideLeft + Math.max(rightPadding, insideRight + arrowRoom)
        const needed = Math.ceil(advance) + chrome
        return Math.max(implicitBackgroundWidth + leftInset + rightInset, needed)
    }
    function widthOfText(words) {
        askedRuler.text = words
        return widthFor(askedRuler.advanceWidth)
    }

    TextMetrics {
        id: shownRuler
        font: box.font
        text: box.displayText
    }
    TextMetrics {
        id: askedRuler
        font: box.font
    }

    Glyph {
        objectName: "picture"
        x: box.leftPadding + box.styleInsideLeft
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: box.picture
        visible: box.picture.length > 0
        opacity: box.enabled ? 1 : 0.5
    }

    Component.onCompleted: styleInsideLeft = insideLeft
    Binding {
        target: box.contentItem
        property: "leftPadding"
        value: box.styleInsideLeft + box.pictureRoom
        when: box.contentItem !== null && box.picture.length > 0
        restoreMode: Binding.RestoreBindingOrValue
    }

    popup: listPopup
    // Held outside the deferred popup, so its parts can be named.
    readonly property Popup listPopup: Popup {
        id: list

        readonly property real kEdge: 8
        readonly property real rowHeight: rows.count > 0 && rows.contentHeight > 0 ? rows.contentHeight / rows.count : 48

        y: box.height
        width: box.popupWidth
        padding: 1
        background: Rectangle {
            radius: 4
            color: box.Material.dialogColor
            border.width: 1
            border.color: Qt.rgba(box.Material.foreground.r, box.Material.foreground.g, box.Material.foreground.b, 0.12)
        }
        implicitHeight: Math.min(rows.contentHeight, box.visibleRows * rowHeight) + topPadding + bottomPadding

        onAboutToShow: {
            const inWindow = box.mapToItem(null, 0, 0).x
            const window = box.Window.window
            const room = (window ? window.width : 0) - kEdge - width - inWindow
            x = Math.max(kEdge - inWindow, Math.min(0, room))
        }

        contentItem: listRows
    }
    readonly property ListView listRows: ListView {
        id: rows
        objectName: "rows"
        clip: true
        implicitHeight: contentHeight
        model: list.visible ? box.delegateModel : null
        currentIndex: box.highlightedIndex
        highlightMoveDuration: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThinScrollBar {}
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
    }

    delegate: MenuItem {
        id: row
        required property var model
        required property int index
        width: ListView.view.width
        text: box.textRole ? (Array.isArray(box.model) ? model.modelData[box.textRole] : model[box.textRole])
                           : model.modelData
        Material.foreground: box.currentIndex === index ? ListView.view.contentItem.Material.accent
                                                        : ListView.view.contentItem.Material.foreground
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
        contentItem: Text {
            text: row.text
            textFormat: Text.PlainText
            font: row.font
            color: row.enabled ? row.Material.foreground : row.Material.hintTextColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
