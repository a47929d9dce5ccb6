import QtQuick
import QtTest
import Kelvane

// The base of the telephone's call tests: fresh fakes of the phone window, the calls, the lines, the newest
// calls, the sound and the prompter for each test, the dialler and the bar page made from the addresses the
// telephone module contributed, and a caller whose name is markup that would fetch from the test's listener.
ModuleTestCase {
    id: phoneCase

    when: windowShown
    width: 460
    height: 900
    visible: true

    property var page
    property var phoneCalls
    property var lines
    property var newest
    property var callSound
    property var prompterFake

    readonly property string markup: "<b>Eve</b><img src=\"http://127.0.0.1:" + listener.port + "/x\">"

    Component { id: pageFake; FakePhonePage {} }
    Component { id: callsFake; FakeTelephoneCalls {} }
    Component { id: linesFake; FakeLines {} }
    Component { id: newestFake; FakeNewestCalls {} }
    Component { id: soundFake; FakeCallSound {} }
    Component { id: prompterFakeOf; QtObject { property bool running: false } }

    // Fresh for each test and never taken away under a page that is still going: a line, nothing under the
    // field, so what a call brings stands in view.
    function prepareModule() {
        publishFakes()
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true)]
        page.mainView = page.viewNothing
        page.nextView = page.viewKeys
    }
    // The fakes alone, the phone started.
    function publishFakes() {
        page = pageFake.createObject(phoneCase)
        phoneCalls = callsFake.createObject(phoneCase)
        lines = linesFake.createObject(phoneCase)
        newest = newestFake.createObject(phoneCase)
        callSound = soundFake.createObject(phoneCase)
        prompterFake = prompterFakeOf.createObject(phoneCase)
        harness.publish("calls", phoneCalls)
        harness.publish("accounts", lines)
        harness.publish("history", newest)
        harness.publish("sound", callSound)
        harness.publish("prompter", prompterFake)
        settingsFake.glyphSet = "qrc:/glyphs/regular"
        harness.setStartup(true, "")
    }

    function makeDialler(properties) {
        const made = makeFrom(uiRegistry.componentOfItem("kelvane.dialler"), phoneCase,
                              Object.assign({page: page, width: 420, height: 880}, properties || {}))
        waitForRendering(made)
        return made
    }
    function makeBar(wide) {
        verify(uiRegistry.itemsIn("bar").indexOf("kelvane.bar") >= 0)
        const made = makeFrom(uiRegistry.componentOfItem("kelvane.bar"), phoneCase,
                              {page: page, width: wide || 1200, height: 54})
        waitForRendering(made)
        return made
    }
    function line(id, label, state, enabled, dialsFrom) {
        return {id: id, label: label, shortLabel: label, state: state, enabled: enabled, dialsFrom: dialsFrom}
    }
    // A call of the list as the call model gives it; `fields` overrides.
    function entry(callId, who, state, fields) {
        return Object.assign({callId: callId, accountId: "a", who: who, number: "", state: state,
                              ending: CallViewModel.None, held: false, heldByThem: false, current: false,
                              live: false, inConference: false, recording: false, connectedAtMs: 0,
                              endedAtMs: 0}, fields || {})
    }
    // The current call's members at once.
    function callIs(fields) {
        phoneCalls.hasCall = true
        for (const name in fields)
            phoneCalls[name] = fields[name]
    }
    function talkingTo(who) {
        callIs({state: CallViewModel.Active, talking: true, remoteLabel: who, connectedAtMs: 1000, nowMs: 66000})
    }
    // The shown items under `root` with that name.
    function shownNamed(root, name) {
        return allNamed(root, name).filter(item => item.visible)
    }
    function textsOf(items) {
        return items.map(item => item.text)
    }
    // Equal as drawn: colours worked out two ways differ below what a pixel holds.
    function sameColour(one, other) {
        return String(one) === String(other)
    }
    function countColours(picture) {
        const seen = {}
        for (let y = 0; y < picture.height; y += 5)
            for (let x = 0; x < picture.width; x += 5)
                seen[String(picture.pixel(x, y))] = true
        return Object.keys(seen).length
    }
}
