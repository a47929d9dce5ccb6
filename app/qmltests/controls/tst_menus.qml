import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtTest
import Kelvane
import "../shared"

// One menu on the whole desktop, what closes it, the entries of a text's and a row's menu, and their sizes.
KelvaneTestCase {
    name: "Menus"
    when: windowShown

    function tidy() {
        if (OneMenu.showing)
            OneMenu.showing.close()
    }

    Component {
        id: textWindow
        Window {
            property alias field: field
            property alias textMenu: textMenu
            width: 400
            height: 300
            visible: true
            TextField {
                id: field
                x: 20
                y: 20
                width: 200
                TextMenu { id: textMenu }
            }
        }
    }

    // A window the platform has placed: it moves a new window once, which would close a menu standing in it.
    function made(component, parent, properties) {
        const window = createTemporaryObject(component, parent, properties || {})
        waitForRendering(window.contentItem)
        wait(20)
        return window
    }

    function shown(menu) {
        const names = []
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item && item.visible)
                names.push(item.objectName || (item.text !== undefined ? item.text : "-"))
        }
        return names
    }

    function test_oneMenuAcrossTwoWindows() {
        const first = made(textWindow, this)
        const second = made(textWindow, this, {x: 420})
        first.textMenu.show()
        tryCompare(first.textMenu.menu, "opened", true)
        compare(OneMenu.showing, first.textMenu.menu)
        second.textMenu.show()
        tryCompare(second.textMenu.menu, "opened", true)
        verify(!first.textMenu.menu.visible)
        compare(OneMenu.showing, second.textMenu.menu)
        second.textMenu.menu.close()
        tryCompare(OneMenu, "showing", null)
    }

    SignalSpy { id: focusGained; signalName: "activeFocusChanged" }

    function test_aRightPressOpensTheMenuAndALeftPressDoesNot() {
        const window = made(textWindow, this)
        window.requestActivate()
        tryCompare(window, "active", true)
        mousePress(window.field, 10, 10, Qt.LeftButton)
        mouseRelease(window.field, 10, 10, Qt.LeftButton)
        // Not even built until asked for.
        compare(window.textMenu.menu, null)
        window.field.focus = false
        focusGained.target = window.field
        focusGained.clear()
        mousePress(window.field, 10, 10, Qt.RightButton)
        tryCompare(window.textMenu.menu, "opened", true)
        mouseRelease(window.field, 10, 10, Qt.RightButton)
        // The field took the keyboard before the menu opened, so Paste goes into it.
        verify(focusGained.count > 0)
    }

    function test_aWindowMoveClosesTheMenuAResizeDoesNot() {
        const window = made(textWindow, this)
        window.textMenu.show()
        tryCompare(window.textMenu.menu, "opened", true)
        window.width = 380
        window.height = 320
        verify(window.textMenu.menu.visible)
        window.x = window.x + 30
        tryCompare(window.textMenu.menu, "visible", false)
        compare(OneMenu.showing, null)
    }

    function test_theKeyboardGoingElsewhereClosesTheMenu() {
        const window = made(textWindow, this)
        fake.desktop.focusWindow = window
        window.textMenu.show()
        tryCompare(window.textMenu.menu, "opened", true)
        fake.desktop.focusWindow = null
        tryCompare(window.textMenu.menu, "visible", false)
    }

    function test_entriesOfAnEditableAReadOnlyAndAnEmptyField() {
        const window = made(textWindow, this)
        window.field.text = ""
        window.textMenu.show()
        const menu = window.textMenu.menu
        tryCompare(menu, "opened", true)
        compare(shown(menu).filter(name => name !== "-"), ["undo", "redo", "cut", "copy", "paste", "selectAll"])
        const byName = name => Array.from({length: menu.count}, (_, i) => menu.itemAt(i)).find(i => i.objectName === name)
        verify(!byName("selectAll").enabled)
        verify(!byName("copy").enabled)
        verify(!byName("cut").enabled)
        menu.close()

        window.field.readOnly = true
        window.field.text = "sip:eve@example.org"
        window.textMenu.show()
        tryCompare(menu, "opened", true)
        compare(shown(menu), ["copy", "-", "selectAll"])
        verify(byName("selectAll").enabled)
        // No holes: the menu is as tall as what it shows.
        let tall = 0
        for (let i = 0; i < menu.count; ++i)
            tall += menu.itemAt(i).visible ? menu.itemAt(i).height : 0
        compare(menu.contentItem.contentHeight, tall)
        byName("selectAll").triggered()
        compare(window.field.selectedText, "sip:eve@example.org")
    }

    Component {
        id: rowWindow
        Window {
            property alias row: row
            width: 400
            height: 300
            visible: true
            Rectangle {
                id: row
                width: 300
                height: 40
                property alias rowMenu: rowMenu
                RowMenu { id: rowMenu }
            }
        }
    }

    function test_aRowWithOnlyANumberOffersToCopyIt() {
        const window = made(rowWindow, this)
        const rowMenu = window.row.rowMenu
        rowMenu.show()
        // Nothing to offer: no menu is even built.
        compare(rowMenu.menu, null)
        rowMenu.number = "+49 30 1234567"
        rowMenu.show()
        tryCompare(rowMenu.menu, "opened", true)
        compare(rowMenu.menu.count, 1)
        const entry = rowMenu.menu.itemAt(0)
        compare(entry.text, "Copy the number")
        compare(entry.picture, "qrc:/glyphs/filled/copy.svg")
        // A one-entry menu: the entry and four pixels above and below.
        compare(rowMenu.menu.implicitHeight, 40)
        entry.triggered()
        compare(fake.settings.argumentsOf("copyToClipboard"), ["+49 30 1234567"])
    }

    Component {
        id: acts
        Item {
            property alias save: save
            property alias gone: gone
            function offered() { return [save] }
            Button { id: save; text: "Save"; icon.source: "qrc:/glyphs/filled/save.svg" }
            Button { id: gone; text: "Gone"; visible: false }
        }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    function test_aRowMirrorsItsActsThenItsOwnEntries() {
        const window = made(rowWindow, this)
        const strip = createTemporaryObject(acts, window.row)
        const rowMenu = window.row.rowMenu
        let called = 0
        rowMenu.acts = strip
        rowMenu.extra = [{label: "<b>Play</b>", act: () => ++called}, {label: "Later", act: () => {}, enabled: false}]
        rowMenu.number = "100"
        rowMenu.show()
        tryCompare(rowMenu.menu, "opened", true)
        compare(rowMenu.menu.count, 4)
        const texts = Array.from({length: 4}, (_, i) => rowMenu.menu.itemAt(i).text)
        compare(texts, ["Save", "<b>Play</b>", "Later", "Copy the number"])
        verify(!rowMenu.menu.itemAt(2).enabled)
        clicked.target = strip.save
        clicked.clear()
        rowMenu.menu.itemAt(0).triggered()
        compare(clicked.count, 1)
        rowMenu.menu.itemAt(1).triggered()
        compare(called, 1)
    }

    function test_aRowBuildsItsEntriesAfreshAtEveryOpening() {
        const window = made(rowWindow, this)
        const rowMenu = window.row.rowMenu
        rowMenu.extra = [{label: "One", act: () => {}}, {label: "Two", act: () => {}}]
        rowMenu.show()
        tryCompare(rowMenu.menu, "opened", true)
        compare(rowMenu.menu.count, 2)
        rowMenu.menu.close()
        tryCompare(rowMenu.menu, "visible", false)
        rowMenu.extra = [{label: "Three", act: () => {}}]
        rowMenu.number = "100"
        rowMenu.show()
        tryCompare(rowMenu.menu, "opened", true)
        compare(Array.from({length: rowMenu.menu.count}, (_, i) => rowMenu.menu.itemAt(i).text), ["Three", "Copy the number"])
        rowMenu.menu.close()
    }

    function test_aRowDestroyedWithItsMenuOpen() {
        const window = made(rowWindow, this)
        const row = window.row
        row.rowMenu.number = "100"
        row.rowMenu.show()
        tryCompare(row.rowMenu.menu, "opened", true)
        row.destroy()
        tryCompare(OneMenu, "showing", null)
        const other = made(textWindow, this)
        other.textMenu.show()
        tryCompare(other.textMenu.menu, "opened", true)
        compare(OneMenu.showing, other.textMenu.menu)
    }

    TextMetrics { id: ruler }

    function test_anEntryDrawsItsWordsAsTextAndWidensTheMenu() {
        const window = made(rowWindow, this)
        const rowMenu = window.row.rowMenu
        const words = "<b>Copy</b> the whole conversation with everybody on it into the clipboard"
        rowMenu.extra = [{label: words, act: () => {}}]
        rowMenu.show()
        tryCompare(rowMenu.menu, "opened", true)
        const entry = rowMenu.menu.itemAt(0)
        const word = ItemsCalled.under(entry.contentItem, "word")
        compare(word.textFormat, Text.PlainText)
        ruler.font = word.font
        ruler.text = words
        fuzzyCompare(word.implicitWidth, ruler.advanceWidth, 1)
        verify(rowMenu.menu.contentWidth > 200)
        compare(rowMenu.menu.contentWidth, entry.implicitWidth)
        compare(entry.implicitWidth, 12 + 18 + 8 + word.implicitWidth + 12)
    }

    function test_theShortcutStandsRightAlignedOutsideTheWords() {
        fake.desktop.shortcut = "Ctrl+C"
        const window = made(textWindow, this)
        window.field.text = "100"
        window.field.selectAll()
        window.textMenu.show()
        tryCompare(window.textMenu.menu, "opened", true)
        const menu = window.textMenu.menu
        const copy = Array.from({length: menu.count}, (_, i) => menu.itemAt(i)).find(i => i.objectName === "copy")
        compare(copy.text, "Copy")
        compare(copy.keys, "Ctrl+C")
        const keys = ItemsCalled.under(copy.contentItem, "keys")
        compare(keys.visible, Application.styleHints.showShortcutsInContextMenus)
        if (keys.visible) {
            compare(keys.x + keys.width, copy.contentItem.width)
            const word = ItemsCalled.under(copy.contentItem, "word")
            compare(copy.contentItem.implicitWidth, 26 + word.implicitWidth + keys.implicitWidth + 24)
        }
    }

    function test_inTheStripLayoutTheMenuIsAWindowOfItsOwn() {
        fake.settings.runningLayout = SettingsViewModel.Bar
        const window = made(rowWindow, this, {height: 54})
        const rowMenu = window.row.rowMenu
        rowMenu.number = "100"
        rowMenu.extra = [{label: "One", act: () => {}}, {label: "Two", act: () => {}}, {label: "Three", act: () => {}}]
        rowMenu.show()
        tryCompare(rowMenu.menu, "opened", true)
        const own = rowMenu.menu.parent.Window.window
        verify(own !== window)
        compare(own.objectName, "menuWindow")
        verify(own.visible)
        compare(own.height, Math.ceil(rowMenu.menu.implicitHeight))
        verify(own.height > 54)
        rowMenu.menu.close()
        tryCompare(own, "visible", false)
        compare(OneMenu.showing, null)
    }
}
