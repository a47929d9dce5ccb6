import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "fields.js" as Fields

// A box for several lines that grows with its text between two bounds and scrolls beyond them, with its
// scroll bar in sight; the wheel scrolls the box where it has somewhere to go and the page where it has not.
ScrollView {
    id: memo

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias wrapMode: area.wrapMode
    property alias readOnly: area.readOnly
    property alias textFont: area.font
    property int shortest: 72
    property int tallest: 260
    readonly property bool canScroll: scroller !== null && scroller.contentHeight > scroller.height + 1
    // The style's flickable as whatever it is: its members are asked by name.
    readonly property var scroller: contentItem
    readonly property alias area: area

    signal edited(string value)

    Layout.fillWidth: true
    Layout.preferredHeight: Math.max(shortest, Math.min(tallest, area.implicitHeight + 4))
    implicitHeight: Layout.preferredHeight
    // The text wraps at the box's width: a width taken from the text would wrap it again, and loop.
    implicitWidth: 200
    contentWidth: availableWidth
    clip: true

    ScrollBar.vertical: ThinScrollBar {
        always: true
        parent: memo
        x: memo.mirrored ? 0 : memo.width - width
        y: memo.topPadding
        height: memo.availableHeight
    }

    TextArea {
        id: area
        wrapMode: TextEdit.Wrap
        topPadding: topInset + Fields.verticalPadding(Material.buttonHeight)
        onTextChanged: memo.edited(text)

        TextMenu {
            field: area
        }
    }

    Binding {
        target: memo.contentItem
        property: "interactive"
        value: memo.canScroll
        when: memo.contentItem !== null
    }

    // Over the box, so the wheel reaches this handler before the box's own flickable takes it.
    readonly property Item wheelCatcher: Item {
        parent: memo
        anchors.fill: parent
        z: 10
        WheelHandler {
            id: wheel
            property Item outer: null
            onWheel: event => {
                const target = memo.canScroll ? memo.contentItem : outer
                if (!target)
                    return
                const most = Math.max(0, target.contentHeight - target.height)
                target.contentY = Math.max(0, Math.min(most, target.contentY - event.angleDelta.y))
            }
        }
    }

    function findOuter() {
        for (let up = parent; up; up = up.parent)
            if (up.contentY !== undefined && up.contentHeight !== undefined)
                return up
        return null
    }
    onParentChanged: wheel.outer = findOuter()
    Component.onCompleted: wheel.outer = findOuter()
}
