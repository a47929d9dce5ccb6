import QtQuick
import Kelvane

// The right-button menu of a list's row: the acts its own buttons offer now, entries of its own, and "Copy the
// number" where the row is about a telephone number. Rebuilt at every opening; opens nothing when the row
// offers nothing.
Item {
    id: rowMenu

    property Item acts: null
    property string number: ""
    property string numberToCopy: number
    property var extra: []
    property var mayAnswer: null
    // Where the pointer was on the desktop when the menu was asked for, kept here until the menu exists.
    property point pointerOnScreen: Qt.point(-1, -1)
    // The entries of the last opening, in reading order.
    property var entries: []
    // The strip as whatever it is: its buttons are asked by name.
    readonly property var actStrip: acts
    // Made at the first opening: a long list builds a row for every screen it passes, and a menu each would
    // cost more than the row. Null until then.
    property RightMenu menu: null
    // While open, the acts its entries stand for must stay: a row that builds its buttons on hover keeps them.
    readonly property bool open: menu !== null && menu.visible

    anchors.fill: parent
    z: 1

    function offer(where) {
        if (mayAnswer && !mayAnswer.call(null, where))
            return
        show()
    }

    function show() {
        const rows = []
        const strip = actStrip
        const buttons = strip ? strip.offered() : []
        for (const button of buttons)
            rows.push({label: button.text, offered: button.enabled, button: button, act: null,
                       picture: String(button.icon.source)})
        for (const own of extra)
            rows.push({label: own.label, offered: own.enabled === undefined ? true : own.enabled, button: null,
                       act: own.act, picture: own.picture || ""})
        if (numberToCopy.length > 0)
            rows.push({label: qsTr("Copy the number"), offered: true, button: null, act: null,
                       picture: settings.glyphSet + "/copy.svg"})
        if (rows.length === 0)
            return
        if (menu === null)
            menu = menuMaker.createObject(rowMenu, {host: rowMenu})
        entries = rows
        menu.present()
    }

    function trigger(row) {
        if (row.button)
            row.button.clicked()
        else if (row.act)
            row.act()
        else
            settings.copyToClipboard(numberToCopy)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onPressedChanged: if (pressed && OneMenu.opensOnPress) rowMenu.offerFrom(point.position)
        onTapped: if (!OneMenu.opensOnPress) rowMenu.offerFrom(point.position)
    }
    function offerFrom(position) {
        pointerOnScreen = rowMenu.mapToGlobal(position.x, position.y)
        offer(position)
    }

    Component {
        id: menuMaker

        RightMenu {
            pointerOnScreen: rowMenu.pointerOnScreen
        }
    }
    Instantiator {
        model: rowMenu.menu !== null ? rowMenu.entries : []
        delegate: TextMenuItem {
            required property var modelData
            text: modelData.label
            enabled: modelData.offered
            picture: modelData.picture
            onTriggered: rowMenu.trigger(modelData)
        }
        onObjectAdded: (index, object) => rowMenu.menu.insertItem(index, object)
        // Taken out, not destroyed: the instantiator destroys what it made.
        onObjectRemoved: (index, object) => {
            for (let i = 0; i < rowMenu.menu.count; ++i) {
                if (rowMenu.menu.itemAt(i) === object) {
                    rowMenu.menu.takeItem(i)
                    return
                }
            }
        }
    }
}
