import QtQuick
import QtQuick.Controls
import QtTest

// Where a transfer is asked: a dialog inside the window, or a window of its own where none can be shown.
ColumnCase {
    name: "Transfer"

    function withCall() {
        fake.calls.hasCall = true
        fake.calls.talking = true
        fake.calls.canTransfer = true
        fake.calls.remoteLabel = "Front desk %2"
    }
    function opened(main) {
        const dialog = part(main, "transferDialog")
        main.askWhereToTransfer()
        tryVerify(() => dialog.opened, 20000)
        return dialog
    }

    function test_eachLayoutAsksInItsOwnPlace_data() {
        return [
            {tag: "windows", window: false}, {tag: "compact", window: false}, {tag: "workspace", window: false},
            {tag: "workspace-and-phone", window: false}, {tag: "bar", window: true},
            {tag: "no-window", window: true},
        ]
    }
    function test_eachLayoutAsksInItsOwnPlace(data) {
        if (data.tag === "no-window")
            ignoreWarning("this desktop has no notification area, so the phone is showing its window: "
                          + "the arrangement it was set to has no other way in")
        withCall()
        const main = makeMain(data.tag)
        const dialog = part(main, "transferDialog")
        const host = part(main, "transferWindowHost")
        main.askWhereToTransfer()
        if (data.window) {
            verify(host.item !== null)
            tryVerify(() => host.item.visible, 20000)
            wait(300)
            verify(!dialog.visible)
            host.item.visibility = Window.Hidden
        } else {
            compare(host.item, null)
            tryVerify(() => dialog.opened, 20000)
            dialog.close()
            tryVerify(() => !dialog.visible, 20000)
            compare(host.item, null)
        }
    }

    function test_theDialogIsTheWindowLess48AtMost360_data() {
        return [{tag: "compact", width: 252}, {tag: "windows", width: 360}]
    }
    function test_theDialogIsTheWindowLess48AtMost360(data) {
        withCall()
        const main = shownMain(data.tag)
        const dialog = opened(main)
        compare(dialog.width, data.width)
        compare(dialog.header.font.pixelSize, 16)
        compare(dialog.header.padding, data.tag === "compact" ? 14 : 24)
        compare(dialog.header.bottomPadding, 0)
        dialog.close()
    }

    function test_aSecondOpeningStartsEmptyBeforeItIsSeen() {
        withCall()
        const main = shownMain("windows")
        const dialog = opened(main)
        const body = dialog.column
        const field = findChild(body, "transferTarget")
        field.text = "204"
        body.keysShown = true
        dialog.close()
        tryVerify(() => !dialog.visible, 20000)
        compare(field.text, "204")

        const seen = []
        dialog.visibleChanged.connect(() => {
            if (dialog.visible)
                seen.push({text: field.text, keypad: body.keysShown, arranged: body.arranged})
        })
        main.askWhereToTransfer()
        tryVerify(() => dialog.opened, 20000)
        compare(seen, [{text: "", keypad: false, arranged: false}])
        dialog.close()
    }

    function test_theCallIsParkedOnceOpenAndTheFieldTakesTheKeyboard() {
        withCall()
        const main = shownMain("windows")
        main.requestActivate()
        const dialog = part(main, "transferDialog")
        main.askWhereToTransfer()
        compare(fake.calls.timesCalled("beginTransfer"), 0)
        tryVerify(() => dialog.opened, 20000)
        compare(fake.calls.timesCalled("beginTransfer"), 1)
        verify(findChild(dialog.column, "transferTarget").activeFocus)
        compare(dialog.header.text, "Transfer Front desk %2")
        dialog.close()
    }

    function test_closingBeforeAnythingWasAskedTakesTheCallBack_data() {
        return [{tag: "escape", arranged: false, cancels: 1}, {tag: "a press outside", arranged: false, cancels: 1},
                {tag: "escape once arranged", arranged: true, cancels: 0},
                {tag: "a press outside once arranged", arranged: true, cancels: 0}]
    }
    function test_closingBeforeAnythingWasAskedTakesTheCallBack(data) {
        withCall()
        const main = shownMain("windows")
        main.requestActivate()
        const dialog = opened(main)
        dialog.column.arranged = data.arranged
        if (data.tag.startsWith("escape"))
            keyClick(Qt.Key_Escape)
        else
            mouseClick(main.contentItem, 4, main.height - 4)
        tryVerify(() => !dialog.visible, 20000)
        compare(fake.calls.timesCalled("cancelTransfer"), data.cancels)
        wait(100)
        compare(fake.calls.timesCalled("cancelTransfer"), data.cancels)
    }

    // The column's own ways out close its dialog, and only one that arranged nothing takes the call back.
    function test_theColumnsWaysOutCloseTheDialog_data() {
        return [{tag: "transfer now", part: "transferNow", cancels: 0}, {tag: "cancel", part: "transferCancel", cancels: 1}]
    }
    function test_theColumnsWaysOutCloseTheDialog(data) {
        withCall()
        const main = shownMain("windows")
        const dialog = opened(main)
        findChild(dialog.column, "transferTarget").text = "204"
        mouseClick(findChild(dialog.column, data.part))
        tryVerify(() => !dialog.visible, 20000)
        compare(fake.calls.timesCalled("cancelTransfer"), data.cancels)
        compare(fake.calls.timesCalled("transferNow"), data.cancels === 0 ? 1 : 0)
        compare(fake.calls.timesCalled("beginTransfer"), 1)
    }

    function test_theCallEndingClosesTheDialog() {
        withCall()
        const main = shownMain("windows")
        const dialog = opened(main)
        fake.calls.callChanged()
        verify(dialog.visible)
        fake.calls.canTransfer = false
        fake.calls.callChanged()
        tryVerify(() => !dialog.visible, 20000)
        compare(fake.calls.timesCalled("cancelTransfer"), 1)
    }

    function test_anEmptyRemoteLabelStillHasATitle() {
        withCall()
        fake.calls.remoteLabel = ""
        const main = shownMain("compact")
        const dialog = opened(main)
        compare(dialog.header.text, "Transfer ")
        verify(dialog.header.visible)
        compare(dialog.header.textFormat, Text.PlainText)
        dialog.close()
    }
}
