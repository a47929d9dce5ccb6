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
    readonly property alias menu: menu

    anchors.fill: parent
    z: 1

    function show() {
        if (field && field.forceActiveFocus)
            field.forceActiveFocus()
        menu.present()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onPressedChanged: if (pressed && OneMenu.opensOnPress) textMenu.showFrom(point.position)
        onTapped: if (!OneMenu.opensOnPress) textMenu.showFrom(point.position)
    }
    function showFrom(position) {
        menu.pointerOnScreen = textMenu.mapToGlobal(position.x, position.y)
        show()
    }

    RightMenu {
        id: menu
        host: textMenu.field ? textMenu.field : textMenu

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
    Instantiator {
        model: textMenu.extra
        delegate: TextMenuItem {
            required property var modelData
            text: modelData.label
            picture: modelData.picture || ""
            onTriggered: modelData.act()
        }
        onObjectAdded: (index, object) => menu.insertItem(menu.count, object)
        // Taken out, not destroyed: the instantiator destroys what it made.
        onObjectRemoved: (index, object) => {
            for (let i = 0; i < menu.count; ++i) {
                if (menu.itemAt(i) === object) {
                    menu.takeItem(i)
                    return
                }
            }
        }
    }
}
