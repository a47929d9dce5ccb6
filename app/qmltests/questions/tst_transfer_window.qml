import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The transfer in a window of its own: the call is parked as it opens, and every way out that arranged nothing
// takes it back exactly once.
QuestionsCase {
    name: "TransferWindow"
    when: windowShown

    Component { id: transferWindow; TransferWindow {} }

    function withCall() {
        fake.calls.hasCall = true
        fake.calls.canTransfer = true
        fake.calls.remoteLabel = "Front desk <b>%2</b>"
    }
    function opened() {
        withCall()
        const window = made(transferWindow)
        window.ask()
        tryVerify(() => window.visible, 20000)
        waitForRendering(window.contentItem)
        return window
    }
    function typeInto(window, text) {
        const field = part(window, "transferTarget")
        field.forceActiveFocus()
        field.text = text
        return field
    }

    function test_openingParksTheCallOnceWithTheFieldTakingTheKeyboard() {
        const window = opened()
        compare(fake.calls.timesCalled("beginTransfer"), 1)
        compare(fake.calls.timesCalled("cancelTransfer"), 0)
        compare(window.title, "Transfer Front desk <b>%2</b>")
        compare(window.x, 100 + Math.round((1000 - window.width) / 2))
        verify(part(window, "transferTarget").activeFocus)
        compare(window.body.keysShown, false)
        window.away()
    }

    function test_theSixWaysOut_data() {
        return [
            {tag: "transfer now", arranged: true, asked: "transferNow", argument: "204"},
            {tag: "enter", arranged: true, asked: "transferNow", argument: "204"},
            {tag: "ask first", arranged: true, asked: "askFirst", argument: "204"},
            {tag: "a call in the list", arranged: true, asked: "transferToCall", argument: "c2"},
            {tag: "hang up", arranged: true, asked: "hangUp"},
            {tag: "cancel", arranged: false},
            {tag: "escape", arranged: false},
            {tag: "the close button", arranged: false},
            {tag: "the call no longer transferable", arranged: false},
        ]
    }
    function test_theSixWaysOut(data) {
        fake.calls.transferTargets = [{callId: "c2", who: "Ann", number: "201"}]
        const window = opened()
        typeInto(window, "204")
        switch (data.tag) {
        case "transfer now": mouseClick(part(window, "transferNow")); break
        case "enter": keyClick(Qt.Key_Return); break
        case "ask first": mouseClick(part(window, "askFirst")); break
        case "a call in the list": {
            const list = part(window, "transferChoices")
            mouseClick(list.itemAtIndex(0))
            break
        }
        case "hang up": mouseClick(part(window, "transferHangUp")); break
        case "cancel": mouseClick(part(window, "transferCancel")); break
        case "escape": keyClick(Qt.Key_Escape); break
        case "the close button": window.close(); break
        case "the call no longer transferable":
            fake.calls.callChanged()
            verify(window.visible)
            fake.calls.canTransfer = false
            fake.calls.callChanged()
            break
        }
        tryVerify(() => !window.visible, 20000)
        compare(window.body.arranged, data.arranged)
        compare(fake.calls.timesCalled("cancelTransfer"), data.arranged ? 0 : 1)
        if (data.asked) {
            compare(fake.calls.timesCalled(data.asked), 1)
            if (data.argument)
                compare(fake.calls.argumentsOf(data.asked), [data.argument])
        }
        // Nothing more comes of a window already away.
        window.close()
        fake.calls.callChanged()
        wait(50)
        compare(fake.calls.timesCalled("cancelTransfer"), data.arranged ? 0 : 1)
    }

    function test_blanksDisableBothButtonsAndEnter() {
        const window = opened()
        typeInto(window, "   ")
        verify(!part(window, "transferNow").enabled)
        verify(!part(window, "askFirst").enabled)
        keyClick(Qt.Key_Return)
        verify(window.visible)
        compare(fake.calls.timesCalled("transferNow"), 0)
        typeInto(window, " 2 ")
        verify(part(window, "transferNow").enabled)
        verify(part(window, "askFirst").enabled)
        window.away()
    }

    function test_theFieldButtonFoldsTheKeysAndClearsTheField() {
        const window = opened()
        const button = part(window, "fieldButton")
        const keys = part(window, "transferKeys")
        const field = part(window, "transferTarget")
        const folded = window.height
        compare(button.text, "\u25BE")
        verify(!keys.visible)
        mouseClick(button)
        compare(button.text, "\u25B4")
        verify(keys.visible)
        tryVerify(() => window.height > folded, 20000)
        verify(field.activeFocus)
        mouseClick(findChild(keys, "transferKey7"))
        compare(button.text, "\u2715")
        mouseClick(button)
        compare(field.text, "")
        verify(keys.visible)
        compare(button.text, "\u25B4")
        window.away()
    }

    function test_keypadPressesAppendAndLeaveTheFocusInTheField() {
        const window = opened()
        mouseClick(part(window, "fieldButton"))
        const field = typeInto(window, "20")
        field.cursorPosition = 0
        const keys = part(window, "transferKeys")
        // The window has grown to hold the keys before any is pressed.
        tryVerify(() => window.height === window.body.implicitHeight + 24, 20000)
        waitForRendering(window.contentItem)
        for (const key of ["4", "*", "#"])
            mouseClick(findChild(keys, "transferKey" + key))
        compare(field.text, "204*#")
        verify(field.activeFocus)
        window.away()
    }

    function test_theListOfCalls_data() {
        return [{tag: "none", rows: [], height: 0},
                {tag: "one", rows: [{callId: "a", who: "Ann", number: "201"}], height: 44},
                {tag: "four", rows: [{callId: "a", who: "Ann", number: "201"}, {callId: "b", who: "Bob", number: ""},
                                     {callId: "c", who: "Cy", number: "203"}, {callId: "d", who: "Di", number: "204"}],
                 height: 132}]
    }
    function test_theListOfCalls(data) {
        fake.calls.transferTargets = data.rows
        const window = opened()
        const list = part(window, "transferChoices")
        compare(list.visible, data.rows.length > 0)
        compare(part(window, "transferChoicesLabel").visible, data.rows.length > 0)
        if (data.rows.length > 0) {
            compare(list.height, data.height)
            compare(list.itemAtIndex(0).text, "Ann (201)")
        }
        if (data.rows.length > 3) {
            compare(list.itemAtIndex(1).text, "Bob")
            verify(list.interactive)
        }
        window.away()
    }

    function test_anOutsideNameStaysText() {
        fake.calls.transferTargets = [{callId: "a", who: "<i>Ann</i> %2", number: "<b>1</b>"}]
        const window = opened()
        const row = part(window, "transferChoices").itemAtIndex(0)
        compare(row.text, "<i>Ann</i> %2 (<b>1</b>)")
        compare(row.contentItem.textFormat, Text.PlainText)
        window.away()
    }

    function test_aSecondRequestStartsAgainWithoutMovingTheWindow() {
        const window = opened()
        typeInto(window, "55")
        mouseClick(part(window, "fieldButton"))
        window.x = 150
        window.y = 90
        window.body.keysShown = true
        window.ask()
        compare(part(window, "transferTarget").text, "")
        compare(window.body.keysShown, false)
        compare(fake.calls.timesCalled("beginTransfer"), 2)
        compare(window.x, 150)
        compare(window.y, 90)
        window.away()
    }

    function test_whileQuittingTheCloseIsAcceptedAndTakesNothingBack() {
        const window = opened()
        phone.quitting = true
        window.close()
        tryVerify(() => !window.visible, 20000)
        compare(fake.calls.timesCalled("cancelTransfer"), 0)
    }
}
