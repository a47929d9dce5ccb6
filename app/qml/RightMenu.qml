import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// The one menu type: as wide as its widest entry, under a control or at the pointer, one open on the whole
// desktop, closed when its window moves or the keyboard goes elsewhere. In the strip layout the window is 54
// pixels tall, so there the menu is drawn in a frameless popup window of its own, sized to it.
Menu {
    id: menu

    required property Item host
    readonly property var inWindow: host ? host.Window.window : null
    // A host whose window may be narrow or not shown at all asks for the window form too.
    property bool asWindow: settings.runningLayout === SettingsViewModel.Bar
    // Where the pointer was, on the desktop, when a context menu was asked for (the window form needs it).
    property point pointerOnScreen: Qt.point(-1, -1)
    // The menu's own window in the strip layout, made at its first opening there: every row of a long list
    // has a menu, and a window each would cost more than the rows.
    property Window menuWindow: null
    // This type puts nothing into the menu's content, only into properties: where a user gives the menu a list of
    // its own and entries too, content of the type's own would leave that list half made, which the engine
    // counts at its end as still being created.
    readonly property Component asideMaker: Component {
        Window {
            objectName: "menuWindow"
            flags: Qt.Popup | Qt.FramelessWindowHint
            transientParent: menu.inWindow
            // Sized to the menu, which knows its height only once its entries are laid out.
            width: Math.ceil(menu.implicitWidth)
            height: Math.ceil(menu.implicitHeight)
            color: "transparent"
            Material.theme: menu.Material.theme
            Material.background: menu.Material.theme === Material.Dark ? "#1c1b1f" : "#fffbfe"
            onVisibleChanged: if (!visible && menu.visible) menu.close()
        }
    }

    verticalPadding: 4
    implicitHeight: contentHeight + topPadding + bottomPadding

    function fitToEntries() {
        let widest = 0
        for (let i = 0; i < count; ++i) {
            const item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth)
        }
        contentWidth = widest
    }

    function present(under) {
        fitToEntries()
        OneMenu.opening(menu)
        if (asWindow) {
            if (menuWindow === null)
                menuWindow = asideMaker.createObject(menu)
            const aside = menuWindow
            let spot = Qt.point(0, 0)
            if (under)
                spot = under.mapToGlobal(0, under.height)
            else if (pointerOnScreen.x >= 0)
                spot = pointerOnScreen
            else if (host)
                spot = host.mapToGlobal(0, host.height)
            aside.x = Math.round(spot.x)
            aside.y = Math.round(spot.y)
            parent = aside.contentItem
            aside.show()
            popup(aside.contentItem, 0, 0)
            return
        }
        parent = host
        if (under)
            popup(under, 0, under.height)
        else
            popup()
    }

    onClosed: {
        OneMenu.closed(menu)
        if (menuWindow !== null && menuWindow.visible)
            menuWindow.hide()
    }

    readonly property QtObject movesWithItsWindow: Connections {
        target: menu.visible ? menu.inWindow : null
        function onXChanged() { menu.close() }
        function onYChanged() { menu.close() }
    }
    readonly property QtObject goesWithTheFocus: Connections {
        target: menu.visible ? desktop : null
        function onFocusWindowChanged() {
            const now = desktop.focusWindow
            if (now !== menu.inWindow && !(menu.asWindow && now === menu.menuWindow))
                menu.close()
        }
    }
}
