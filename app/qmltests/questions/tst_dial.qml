import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The small window that asks for a number: where it opens, the text it shares with the phone, and when its
// key places the call.
QuestionsCase {
    name: "Dial"
    when: windowShown

    Component { id: dialWindow; DialWindow {} }

    function test_theFirstAskCentresAcrossAThirdDownAndASecondLeavesItWhereItIs() {
        const window = shown(made(dialWindow))
        compare(window.width, 340)
        compare(window.height, 132)
        compare(window.x, 430)
        compare(window.y, 239)
        compare(window.title, "Kelvane")
        verify(part(window, "dialField").activeFocus)

        window.x = 200
        phone.ourScreen = {virtualX: 0, virtualY: 0, width: 1920, height: 1080}
        window.ask()
        compare(window.x, 200)
        compare(window.y, 239)
        verify(window.visible)
    }

    function test_theTextIsSharedWithThePhoneBothWays() {
        const window = shown(made(dialWindow))
        const field = part(window, "dialField")
        fake.calls.dialText = "2045"
        compare(field.text, "2045")
        field.forceActiveFocus()
        keyClick(Qt.Key_6)
        compare(fake.calls.dialText, "20456")
        fake.calls.dialText = ""
        compare(field.text, "")
    }

    function test_theKeyNeedsANumberAndARegisteredLine_data() {
        return [{tag: "no number, no line", text: "", connected: 0, enabled: false},
                {tag: "a number, no line", text: "204", connected: 0, enabled: false},
                {tag: "no number, a line", text: "", connected: 1, enabled: false},
                {tag: "a number and a line", text: "204", connected: 1, enabled: true}]
    }
    function test_theKeyNeedsANumberAndARegisteredLine(data) {
        fake.accounts.connected = data.connected
        fake.calls.dialText = data.text
        const window = shown(made(dialWindow))
        const key = part(window, "dialKey")
        compare(key.enabled, data.enabled)
        compare(key.width, 40)
        compare(key.height, 40)
        const face = part(window, "dialKeyFace")
        const glyph = part(window, "dialKeyGlyph")
        compare(glyph.width % 2, 0)
        if (data.enabled) {
            verify(Qt.colorEqual(face.color, Mark.good), String(face.color))
            verify(Qt.colorEqual(glyph.color, "white"))
        } else {
            compare(face.color.a.toFixed(2), "0.12")
            compare(glyph.color.a.toFixed(2), "0.40")
        }
    }

    function test_enterOnABlankFieldDoesNothing() {
        fake.accounts.connected = 1
        const window = shown(made(dialWindow))
        part(window, "dialField").forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(fake.calls.timesCalled("dial"), 0)
        verify(window.visible)
    }

    function test_placingTheCallEmptiesTheTextAndHidesTheWindow_data() {
        return [{tag: "the key", connected: 1}, {tag: "enter without a line", connected: 0}]
    }
    function test_placingTheCallEmptiesTheTextAndHidesTheWindow(data) {
        fake.accounts.connected = data.connected
        fake.calls.dialText = "204"
        const window = shown(made(dialWindow))
        if (data.tag === "the key") {
            mouseClick(part(window, "dialKey"))
        } else {
            part(window, "dialField").forceActiveFocus()
            keyClick(Qt.Key_Return)
        }
        compare(fake.calls.timesCalled("dial"), 1)
        compare(fake.calls.dialText, "")
        compare(part(window, "dialField").text, "")
        tryVerify(() => !window.visible, 20000)
    }

    function test_theCloseButtonHidesAndTheSameWindowComesBack() {
        const window = shown(made(dialWindow))
        fake.calls.dialText = "77"
        window.close()
        tryVerify(() => !window.visible, 20000)
        shown(window)
        compare(part(window, "dialField").text, "77")
    }

    function test_whileQuittingTheCloseIsAccepted() {
        const window = shown(made(dialWindow))
        phone.quitting = true
        window.close()
        tryVerify(() => !window.visible, 20000)
    }
}
