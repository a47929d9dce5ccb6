import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// One entry of a menu: a drawing before the word, an optional dot on the drawing, and the platform's text of
// the shortcut right-aligned. Sized by arithmetic, not a layout: the menu reads its entries' widths before a
// layout would have worked its own out.
MenuItem {
    id: entry

    property int standardKey: StandardKey.UnknownKey
    property string picture: ""
    property bool marked: false
    readonly property string keys: standardKey === StandardKey.UnknownKey ? "" : desktop.shortcutText(standardKey)
    readonly property bool keysShown: keys.length > 0 && Application.styleHints.showShortcutsInContextMenus

    horizontalPadding: 12
    verticalPadding: 6
    implicitHeight: 32
    height: visible ? implicitHeight : 0

    contentItem: face
    // Held outside the deferred content item, so its parts can be named.
    readonly property Item face: Item {
        implicitWidth: 18 + 8 + word.implicitWidth + (keyText.visible ? keyText.implicitWidth + 24 : 0)
        implicitHeight: Math.max(word.implicitHeight, keyText.implicitHeight)

        Glyph {
            id: drawing
            width: 18
            height: 18
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            source: entry.picture
            color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
            opacity: entry.enabled ? 0.8 : 0.5
        }
        Rectangle {
            objectName: "dot"
            visible: entry.marked
            x: drawing.x + drawing.width - 3
            y: drawing.y - 2
            width: 7
            height: 7
            radius: 3.5
            color: Mark.bad
        }
        Text {
            id: word
            objectName: "word"
            anchors.left: parent.left
            anchors.leftMargin: 26
            anchors.verticalCenter: parent.verticalCenter
            text: entry.text
            textFormat: Text.PlainText
            font: entry.font
            color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
        }
        Text {
            id: keyText
            objectName: "keys"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: entry.keysShown
            text: entry.keys
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: entry.Material.hintTextColor
        }
    }
}
