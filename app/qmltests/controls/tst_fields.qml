import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtTest
import Kelvane
import "../shared"

// The memo box's bounds and wheel, the dial field's cleaning and caret, the volume row and the path row.
KelvaneTestCase {
    name: "Fields"
    when: windowShown
    visible: true
    width: 500
    height: 600

    Component {
        id: memoOnAPage
        Flickable {
            property alias memo: memo
            width: 400
            height: 300
            contentHeight: 1000
            ColumnLayout {
                width: 400
                MemoField { id: memo }
            }
        }
    }

    function lines(count) {
        return Array.from({length: count}, (_, i) => "Line " + i).join("\n")
    }

    function test_theMemoGrowsBetweenItsBounds() {
        const page = createTemporaryObject(memoOnAPage, this)
        page.memo.text = "One line"
        compare(page.memo.height, 72)
        page.memo.text = lines(30)
        tryCompare(page.memo, "height", 260)
        tryVerify(() => page.memo.canScroll)
        verify(page.memo.ScrollBar.vertical.visible)
        compare(page.memo.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
    }

    function test_theWheelGoesToTheBoxThenToThePage() {
        const page = createTemporaryObject(memoOnAPage, this)
        page.memo.text = "One line"
        waitForRendering(page)
        // Nothing to scroll in the box: the page moves.
        mouseWheel(page.memo, 50, 30, 0, -120)
        compare(page.contentY, 120)
        page.contentY = 0
        page.memo.text = lines(30)
        tryVerify(() => page.memo.canScroll)
        const box = page.memo.contentItem
        const most = box.contentHeight - box.height
        for (let i = 0; i < 20; ++i)
            mouseWheel(page.memo, 50, 30, 0, -120)
        compare(box.contentY, most)
        // At its end the box keeps the wheel.
        compare(page.contentY, 0)
        mouseWheel(page.memo, 50, 30, 0, 120)
        compare(box.contentY, most - 120)
    }

    Component {
        id: memoAlone
        MemoField { width: 300; text: "One line" }
    }

    function test_withNothingToScrollTheWheelIsIgnored() {
        const memo = createTemporaryObject(memoAlone, this)
        waitForRendering(memo)
        mouseWheel(memo, 50, 30, 0, -120)
        compare(memo.contentItem.contentY, 0)
        verify(!memo.canScroll)
    }

    SignalSpy { id: edited; signalName: "edited" }

    function test_settingTheMemoFromOutsideTellsToo() {
        const page = createTemporaryObject(memoOnAPage, this)
        edited.target = page.memo
        edited.clear()
        page.memo.text = "Outside"
        compare(edited.count, 1)
        compare(edited.signalArguments[0][0], "Outside")
    }

    // Keeps digits, a leading plus, letters and the address sign; drops blanks, brackets and dashes.
    QtObject {
        id: dialCleaner
        function dialable(text) { return text.replace(/[\s()\-]/g, "") }
    }
    Component {
        id: dialField
        DialField { cleaner: dialCleaner; width: 300 }
    }
    SignalSpy { id: dialEdited; signalName: "dialEdited" }

    function test_theDialFieldCleansAndKeepsTheCaret() {
        const field = createTemporaryObject(dialField, this)
        dialEdited.target = field
        dialEdited.clear()
        field.forceActiveFocus()
        field.text = "+49301234"
        field.cursorPosition = 5
        // A blank typed into the middle goes, and the caret stays where it was typed.
        keyClick(Qt.Key_Space)
        compare(field.text, "+49301234")
        compare(field.cursorPosition, 5)
        compare(dialEdited.count, 1)
        // A character that survives changes nothing but is told.
        keyClick(Qt.Key_7)
        compare(field.text, "+493071234")
        compare(field.cursorPosition, 6)
        compare(dialEdited.count, 2)
        compare(dialEdited.signalArguments[1][0], "+493071234")
    }

    function test_aPastedNumberLeavesTheCaretAfterWhatSurvived() {
        const field = createTemporaryObject(dialField, this)
        dialEdited.target = field
        dialEdited.clear()
        field.forceActiveFocus()
        // The text as a paste leaves it, before the field's own cleaning.
        field.insert(0, "+49 (30) 123-45")
        field.cursorPosition = 15
        field.textEdited()
        compare(field.text, "+493012345")
        compare(field.cursorPosition, 10)
        compare(dialEdited.signalArguments[0][0], "+493012345")
    }

    Component {
        id: volume
        VolumeRow { label: "Ring"; percent: 40; width: 300 }
    }
    SignalSpy { id: moved; signalName: "moved" }

    function test_theVolumeTellsOnlyADrag() {
        const row = createTemporaryObject(volume, this)
        moved.target = row
        moved.clear()
        row.percent = 80
        compare(moved.count, 0)
        const slider = ItemsCalled.under(row, "slider")
        compare(slider.value, 80)
        mouseDrag(slider.handle, slider.handle.width / 2, slider.handle.height / 2, -60, 0)
        verify(moved.count > 0)
        const last = moved.signalArguments[moved.count - 1][0]
        compare(last, Math.round(last))
        verify(last >= 0 && last < 80)
    }

    QtObject {
        id: settingsBody
        function logSizeText(bytes) { return bytes <= 0 ? "empty" : bytes + " bytes" }
    }
    Component {
        id: pathRow
        PathRow { settingsPage: settingsBody; caption: "Log"; path: "/home/eve/<b>kelvane</b>.log"; width: 400 }
    }

    function test_thePathIsCopiedAsShown() {
        const row = createTemporaryObject(pathRow, this)
        const size = named(row, "size")
        verify(!size.visible)
        row.bytes = 0
        verify(size.visible)
        compare(size.text, "empty")
        const path = ItemsCalled.under(row, "path")
        compare(path.textFormat, Text.PlainText)
        mouseClick(path)
        compare(fake.settings.argumentsOf("copyToClipboard"), ["/home/eve/<b>kelvane</b>.log"])
        const tip = path.ToolTip.toolTip
        tryCompare(tip, "visible", true)
        compare(tip.text, "The path is on the clipboard")
        compare(tip.timeout, 2000)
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
