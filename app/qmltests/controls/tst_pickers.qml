import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The picker's width from the live paddings, its list's rows and place, type-ahead, and the labelled outline.
KelvaneTestCase {
    name: "Pickers"
    when: windowShown

    Component {
        id: pickerWindow
        Window {
            property alias picker: picker
            property alias labelled: labelled
            width: 400
            height: 700
            visible: true
            PickerBox {
                id: picker
                x: 20
                y: 20
            }
            LabelledPicker {
                id: labelled
                x: 20
                y: 100
                width: 200
                model: ["one", "two"]
            }
        }
    }

    function chromeOf(box) {
        return 2 + box.leftPadding + box.insideLeft + Math.max(box.rightPadding, box.insideRight + box.arrowRoom)
    }

    function test_widthFromTheLivePaddings() {
        const window = createTemporaryObject(pickerWindow, this)
        const box = window.picker
        box.model = ["a", "The longest answer anybody will ever pick from this list"]
        box.currentIndex = 1
        const floor = box.implicitBackgroundWidth + box.leftInset + box.rightInset
        compare(box.widthFor(0), floor)
        const advance = 300.25
        compare(box.widthFor(advance), 301 + chromeOf(box))
        verify(box.implicitWidth > floor)
        const plain = box.implicitWidth
        compare(box.pictureRoom, 0)
        const styleLeft = box.insideLeft

        box.picture = "qrc:/glyphs/filled/call.svg"
        compare(box.pictureRoom, 24)
        compare(box.insideLeft, styleLeft + 24)
        compare(box.implicitWidth, plain + 24)
        const drawing = ItemsCalled.under(box, "picture")
        compare(drawing.x, box.leftPadding + styleLeft)
        compare(drawing.width, 16)
        box.enabled = false
        compare(drawing.opacity, 0.5)

        box.picture = ""
        compare(box.insideLeft, styleLeft)
        compare(box.implicitWidth, plain)
        compare(box.widthOfText("The longest answer anybody will ever pick from this list"), plain)
    }

    function rowsOf(box) {
        return box.popup.contentItem
    }

    function test_theListShowsWholeRowsUpToTen_data() {
        return [{tag: "3 rows", rows: 3, shown: 3}, {tag: "250 rows", rows: 250, shown: 10}, {tag: "none", rows: 0, shown: 0}]
    }
    function test_theListShowsWholeRowsUpToTen(data) {
        const window = createTemporaryObject(pickerWindow, this)
        const box = window.picker
        box.model = Array.from({length: data.rows}, (_, i) => "Row " + i)
        compare(rowsOf(box).count, 0)
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup
        if (data.rows === 0) {
            compare(list.rowHeight, 48)
        } else {
            verify(list.rowHeight > 0)
            compare(list.height, data.shown * list.rowHeight + 2)
            verify(rowsOf(box).clip)
        }
        box.popup.close()
        tryCompare(box.popup, "visible", false)
        compare(rowsOf(box).count, 0)
    }

    function test_theListStaysInsideTheWindow_data() {
        return [
            {tag: "fits", boxX: 20, wide: 200, x: 0},
            {tag: "slid left", boxX: 300, wide: 200, x: 400 - 8 - 200 - 300},
            {tag: "wider than the window", boxX: 100, wide: 500, x: 8 - 100},
        ]
    }
    function test_theListStaysInsideTheWindow(data) {
        const window = createTemporaryObject(pickerWindow, this)
        const box = window.picker
        box.model = ["a", "b"]
        box.x = data.boxX
        box.width = 90
        box.popupWidth = data.wide
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        compare(box.popup.x, data.x)
        box.popup.close()
    }

    function test_typeAheadKeepsTheLitRowInView() {
        const window = createTemporaryObject(pickerWindow, this)
        const box = window.picker
        const names = Array.from({length: 250}, (_, i) => (i < 200 ? "a" : "z") + String(1000 + i))
        box.model = names
        box.forceActiveFocus()
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const view = rowsOf(box)
        compare(view.contentY, 0)
        keyClick(Qt.Key_Z)
        tryCompare(box, "highlightedIndex", 200)
        const row = view.itemAtIndex(200)
        verify(row !== null)
        verify(row.y >= view.contentY && row.y + row.height <= view.contentY + view.height + 0.5)
        // The rows are words, never markup.
        box.popup.close()
        box.model = ["<b>x</b>"]
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        compare(view.itemAtIndex(0).contentItem.textFormat, Text.PlainText)
        box.popup.close()
    }

    function test_theLabelStandsInAGapOfTheOutline() {
        const window = createTemporaryObject(pickerWindow, this)
        const picker = window.labelled
        const gap = named(picker.background, "gap")
        verify(!gap.visible)
        picker.placeholderText = "<b>Ring</b> sound"
        const label = named(picker, "label")
        compare(label.textFormat, Text.PlainText)
        verify(gap.visible)
        fuzzyCompare(gap.width, Math.min(label.width, label.implicitWidth) * 0.75 + 8, 0.01)
        verify(Qt.colorEqual(gap.color, picker.Material.background))
        verify(Qt.colorEqual(picker.background.border.color, picker.Material.hintTextColor))
        window.requestActivate()
        tryCompare(window, "active", true)
        picker.forceActiveFocus()
        tryCompare(picker, "activeFocus", true)
        verify(Qt.colorEqual(picker.background.border.color, picker.Material.accent))
        verify(Qt.colorEqual(label.color, picker.Material.accent))
        compare(picker.background.radius, 4)
        compare(picker.background.border.width, 1)
        // The name stands on the top edge.
        fuzzyCompare(label.y + label.implicitHeight * label.scale / 2, 0, 0.5)
    }

    // An item by its object name, hidden or not.
    function named(where, name) {
        if (!where)
            return null
        if (where.objectName === name)
            return where
        for (let i = 0; i < where.children.length; ++i) {
            const found = named(where.children[i], name)
            if (found)
                return found
        }
        return null
    }
}
