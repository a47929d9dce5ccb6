import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import "later.js" as Later

// The one tool tip of the system: just under the control it explains, under the pointer where the pointer has
// been over it, 900 ms after it is asked for, and still once it is up. Where the window has no room under the
// control (the 54-pixel strip) the words stand in a window of their own, under or over that window and inside
// the screen. The owner sets `visible`, always as its own hover state.
ToolTip {
    id: hint

    required property Item owner
    readonly property int drop: 2
    property real pointerX: -1
    readonly property var inWindow: owner ? owner.Window.window : null
    readonly property bool cramped: {
        if (!inWindow || !owner)
            return false
        const top = owner.mapToItem(null, 0, 0).y
        return inWindow.height - top - owner.height - drop < implicitHeight
    }
    // The window form is placed before it is first shown, so no opening has to be spent on it.
    property bool warmed: false
    readonly property Window tipWindow: Window {
        id: aside
        flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowDoesNotAcceptFocus
        transientParent: hint.inWindow
        width: Math.ceil(hint.implicitWidth)
        height: Math.ceil(hint.implicitHeight)
        color: "transparent"
        Material.theme: hint.Material.theme
        Material.background: hint.Material.theme === Material.Dark ? "#1c1b1f" : "#fffbfe"

        Rectangle {
            anchors.fill: parent
            color: hint.Material.tooltipColor
            opacity: 0.9
            radius: 2
        }
        Text {
            x: hint.leftPadding
            y: hint.topPadding
            width: aside.width - hint.leftPadding - hint.rightPadding
            text: hint.text
            textFormat: Text.PlainText
            font: hint.font
            wrapMode: Text.Wrap
            color: hint.Material.foreground
        }
    }
    // Passive: it takes nothing from the owner, which gains the under-the-pointer place by having a tip. Made
    // under the owner, as a handler belongs to the item it is made in.
    readonly property Component pointerWatch: Component {
        HoverHandler {
            onPointChanged: hint.pointerX = point.position.x
        }
    }

    parent: owner
    width: Math.ceil(implicitWidth)
    delay: 900
    visible: false

    contentItem: Text {
        text: hint.text
        textFormat: Text.PlainText
        font: hint.font
        wrapMode: Text.Wrap
        color: hint.Material.foreground
    }

    // In the strip the popup itself stays unseen and its words stand in `aside`.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: hint.cramped ? 0.0 : 1.0; easing.type: Easing.OutQuad; duration: 500 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0.0; easing.type: Easing.InQuad; duration: 500 }
    }

    function acrossTheOwner(wide) {
        if (!owner)
            return 0
        const centred = (owner.width - wide) / 2
        if (pointerX < 0 || wide > owner.width)
            return centred
        return Math.max(0, Math.min(owner.width - wide, pointerX - wide / 2))
    }

    function stand() {
        if (!owner)
            return
        if (!cramped) {
            y = owner.height + drop
            x = acrossTheOwner(Math.ceil(implicitWidth))
            return
        }
        const tall = Math.max(aside.height, Math.ceil(implicitHeight))
        const corner = owner.mapToItem(null, 0, 0)
        const on = inWindow.screen
        const below = !on || inWindow.y + inWindow.height + drop + tall <= on.virtualY + on.height
        const wide = Math.max(aside.width, Math.ceil(implicitWidth))
        const left = inWindow.x + corner.x
        const centred = left + acrossTheOwner(wide)
        const inside = !on ? centred
                           : Math.max(on.virtualX + drop, Math.min(on.virtualX + on.width - wide - drop, centred))
        aside.x = Math.round(inside)
        aside.y = below ? inWindow.y + inWindow.height + drop : inWindow.y - drop - tall
    }
    function warmUp() {}

    onAboutToShow: stand()
    onOpened: {
        stand()
        if (cramped)
            aside.visible = true
    }
    onAboutToHide: aside.visible = false
    onHeightChanged: Later.call(stand)
    onImplicitHeightChanged: Later.call(stand)
    onWidthChanged: Later.call(stand)
    onImplicitWidthChanged: Later.call(stand)
    onCrampedChanged: if (!cramped) aside.visible = false
    Component.onCompleted: if (owner) pointerWatch.createObject(owner)
}
