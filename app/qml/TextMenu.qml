import QtQuick
import QtQuick.Controls
import Kelvane

// The right-button menu of a text control: undo, redo, cut, copy, paste, select all, then the text's own
// entries. Takes only the right button; a left click reaches the field untouched.
Item {
    id: textMenu

    property Item field: parent
    // The field as whatever text control it is: its members are asked by name.
    readonly property var box: field
    property var extra: []
    readonly property bool editable: !!box && box.readOnly !== undefined && box.readOnly === false
    readonly property bool hasSelection: !!box && !!box.selectedText && box.selectedText.length > 0
    readonly property bool hasText: !!box && !!box.text && box.text.length > 0
    // A masked field's text never leaves it through the menu.
    readonly property bool masked: !!box && box.echoMode !== undefined && box.echoMode !== TextInput.Normal
    // Made at the first opening: a settings page has dozens of fields and a menu each would cost more than
    // they do. Null until then.
    property RightMenu menu: null
    // Where the pointer was on the desktop when the menu was asked for, kept here until the menu exists.
    property point pointerOnScreen: Qt.point(-1, -1)

    anchors.fill: parent
    z: 1

    function show() {
        if (field && field.forceActiveFocus)
            field.forceActiveFocus()
        if (menu === null)
            menu = menuMaker.createObject(textMenu)
        menu.present()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onPressedChanged: if (pressed && OneMenu.opensOnPress) textMenu.showFrom(point.position)
        onTapped: if (!OneMenu.opensOnPress) textMenu.showFrom(point.position)
    }
    function showFrom(position) {
        pointerOnScreen = textMenu.mapToGlobal(position.x, position.y)
        show()
    }

    Component {
        id: menuMaker

        RightMenu {
            host: textMenu.field ? textMenu.field : textMenu
            pointerOnScreen: textMenu.pointerOnScreen

            TextMenuItem {
                objectName: "undo"
                text: qsTr("Undo")
                picture: settings.glyphSet + "/undo.svg"
                standardKey: StandardKey.Undo
                visible: textMenu.editable
                enabled: !!textMenu.field && textMenu.box.canUndo === true
                onTriggered: textMenu.box.undo()
            }
            TextMenuItem {
                objectName: "redo"
                text: qsTr("Redo")
                picture: settings.glyphSet + "/redo.svg"
                standardKey: StandardKey.Redo
                visible: textMenu.editable
                enabled: !!textMenu.field && textMenu.box.canRedo === true
                onTriggered: textMenu.box.redo()
            }
            MenuSeparator {
                visible: textMenu.editable
                height: visible ? implicitHeight : 0
            }
            TextMenuItem {
                objectName: "cut"
                text: qsTr("Cut")
                picture: settings.glyphSet + "/cut.svg"
                standardKey: StandardKey.Cut
                visible: textMenu.editable
                enabled: textMenu.hasSelection && !textMenu.masked
                onTriggered: textMenu.box.cut()
            }
            TextMenuItem {
                objectName: "copy"
                text: qsTr("Copy")
                picture: settings.glyphSet + "/copy.svg"
                standardKey: StandardKey.Copy
                enabled: textMenu.hasSelection && !textMenu.masked
                onTriggered: textMenu.box.copy()
            }
            TextMenuItem {
                objectName: "paste"
                text: qsTr("Paste")
                picture: settings.glyphSet + "/paste.svg"
                standardKey: StandardKey.Paste
                visible: textMenu.editable
                enabled: !!textMenu.field && textMenu.box.canPaste === true
                onTriggered: textMenu.box.paste()
            }
            MenuSeparator {}
            TextMenuItem {
                objectName: "selectAll"
                text: qsTr("Select all")
                picture: settings.glyphSet + "/select-all.svg"
                standardKey: StandardKey.SelectAll
                enabled: textMenu.hasText
                onTriggered: textMenu.box.selectAll()
            }
            MenuSeparator {
                visible: textMenu.extra.length > 0
                height: visible ? implicitHeight : 0
            }
        }
    }
    Instantiator {
        model: textMenu.menu !== null ? textMenu.extra : []
        delegate: TextMenuItem {
            required property var modelData
            text: modelData.label
            picture: modelData.picture || ""
            onTriggered: modelData.act()
        }
        onObjectAdded: (index, object) => textMenu.menu.insertItem(textMenu.menu.count, object)
        // Taken out, not destroyed: the instantiator destroys what it made.
        onObjectRemoved: (index, object) => {
            for (let i = 0; i < textMenu.menu.count; ++i) {
                if (textMenu.menu.itemAt(i) === object) {
                    textMenu.menu.takeItem(i)
                    return
                }
            }
        }
    }
}
