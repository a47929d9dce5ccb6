import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The notice of what is reported: "Continue" only once the text has been read to its end, choices that take
// effect at once, and no way to accept by accident.
QuestionsCase {
    name: "Telemetry"
    when: windowShown

    Component { id: telemetryNotice; TelemetryNotice {} }

    function prepare() {
        phone = createTemporaryObject(fakePhone, this)
        fake.telemetry.noticeWanted = true
    }
    Component { id: fakePhone; FakePhone {} }

    function shortLists() {
        fake.telemetry.always = ["launch"]
        fake.telemetry.extended = ["counters"]
        fake.telemetry.never = ["numbers"]
        fake.telemetry.identity = "one identifier"
        fake.telemetry.lawful = "a legitimate interest"
    }
    function texts(list) {
        const found = []
        for (let i = 0; i < list.children.length; ++i) {
            const line = list.children[i]
            if (line.text !== undefined)
                found.push(line.text)
        }
        return found
    }

    function test_whatFitsCanBeAcceptedAtOnceWithTheLinesRoomKept() {
        shortLists()
        const notice = shown(made(telemetryNotice))
        const line = part(notice, "readOnLine")
        tryVerify(() => notice.readToTheEnd, 20000)
        verify(part(notice, "continueButton").enabled)
        compare(line.opacity, 0)
        verify(line.visible)
        verify(line.height > 0)
        compare(notice.x, 100 + Math.round((1000 - notice.width) / 2))
        // Placed as it comes up; it grows downwards as its words are laid out.
        verify(notice.y > 50 && notice.y < 50 + 700 / 2, String(notice.y))
        mouseClick(part(notice, "continueButton"))
        compare(fake.telemetry.timesCalled("acceptNotice"), 1)
        tryVerify(() => !notice.visible, 20000)
    }

    function test_aShortWindowWaitsForTheEndOfTheText() {
        const notice = shown(made(telemetryNotice))
        notice.height = 360
        waitForRendering(notice.contentItem)
        const bar = part(notice, "downTheSide")
        const button = part(notice, "continueButton")
        tryVerify(() => bar.size > 0 && bar.size < 1, 20000)
        verify(!notice.readToTheEnd)
        verify(!button.enabled)
        compare(part(notice, "readOnLine").opacity.toFixed(1), "0.7")
        mouseClick(button)
        compare(fake.telemetry.timesCalled("acceptNotice"), 0)

        bar.position = 0.5 - bar.size / 2
        verify(!button.enabled)
        bar.position = 1 - bar.size
        tryVerify(() => button.enabled, 20000)
        compare(part(notice, "readOnLine").opacity, 0)
        bar.position = 0
        tryVerify(() => !button.enabled, 20000)
    }

    function test_aChoiceTakesEffectBeforeContinue() {
        fake.telemetry.mode = "extended"
        const notice = shown(made(telemetryNotice))
        const basic = part(notice, "basicMode")
        verify(part(notice, "extendedMode").checked)
        const bar = part(notice, "downTheSide")
        bar.position = 1 - bar.size
        waitForRendering(notice.contentItem)
        mouseClick(basic)
        compare(fake.telemetry.argumentsOf("chooseMode"), ["basic"])
        compare(fake.telemetry.mode, "basic")
        verify(basic.checked)
        verify(!part(notice, "extendedMode").checked)
        compare(fake.telemetry.timesCalled("acceptNotice"), 0)
        // The ticks follow the model, not the press.
        fake.telemetry.mode = "off"
        verify(part(notice, "offMode").checked)
        verify(!basic.checked)
    }

    function test_theFramesCloseAcceptsNothing() {
        shortLists()
        const notice = shown(made(telemetryNotice))
        notice.close()
        tryVerify(() => !notice.visible, 20000)
        compare(fake.telemetry.timesCalled("acceptNotice"), 0)
        verify(fake.telemetry.noticeWanted)
        shown(notice)
    }

    function test_theListsAreTheViewModelsInItsOrder() {
        const choice = shown(made(telemetryNotice))
        compare(texts(findChild(choice, "alwaysSent")), fake.telemetry.always.map(line => "· " + line))
        compare(texts(findChild(choice, "extendedSent")), fake.telemetry.extended.map(line => "· " + line))
        compare(texts(findChild(choice, "neverSent")), fake.telemetry.never.map(line => "· " + line))
        compare(findChild(choice, "identity").text, fake.telemetry.identity)
        compare(findChild(choice, "lawful").text, fake.telemetry.lawful)
        compare(findChild(choice, "reportingChoice").children.length, 3)
        fake.telemetry.never = ["<b>nothing</b>"]
        const line = findChild(choice, "neverSent").children[0]
        compare(line.text, "· <b>nothing</b>")
        compare(line.textFormat, Text.PlainText)
    }
}
