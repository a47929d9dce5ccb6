import QtQuick
import QtTest
import Kelvane
import "../shared"

// The screenshot driver over fakes of everything it reaches: `shots`, the demo feeders, `startup`, the
// registry and the view models, and a stand-in phone. Every act of a fake goes into one journal, in order.
// The driver's clock is the test's (`clock`), and its tick is short.
KelvaneTestCase {
    id: shotsCase

    property var journal: []
    property var made: ({})
    property double clock: 1000000

    function record(name, args) {
        journal = journal.concat([{name: name, args: args}])
    }
    function acts(name) {
        return journal.filter(entry => entry.name === name).map(entry => entry.args)
    }
    function taken() {
        return made.shots.takes.map(take => take.name)
    }

    function prepare() {
        journal = []
        clock = 1000000
        const fakes = {}
        for (const [name, maker] of [["shots", shotsFake], ["demo", demoFake], ["demoCapture", captureFake],
                                     ["demoPrompter", prompterFeedFake], ["startup", startupFake],
                                     ["uiRegistry", registryFake], ["calls", callsFake],
                                     ["accounts", accountsFake], ["recordings", recordingsFake],
                                     ["artifacts", artifactsFake], ["transcript", transcriptFake],
                                     ["prompter", prompterFake], ["diagnostics", diagnosticsFake],
                                     ["captureSound", soundFake], ["settings", settingsFake]]) {
            fakes[name] = createTemporaryObject(maker, shotsCase)
            harness.publish(name, fakes[name])
        }
        fakes.phone = createTemporaryObject(phoneFake, shotsCase)
        fakes.settingsPanel = createTemporaryObject(panelFake, shotsCase, {windowId: "settings"})
        made = fakes
    }

    // A driver for the scenes named, waiting for its start.
    function makeDriver(names, properties) {
        made.shots.wanted = names
        const driver = createTemporaryObject(driverMaker, shotsCase, Object.assign({
            phone: made.phone, settingsPanel: made.settingsPanel}, properties || {}))
        verify(driver !== null, "the driver was not made")
        return driver
    }
    // A driver for the scenes named, its start already allowed: the walk begins 1200 ms later.
    function walk(names, properties) {
        const driver = makeDriver(names, properties)
        made.startup.ready = true
        made.shots.phoneBuilt = true
        return driver
    }
    // Settle ticks seen so far: the lines are checked once at every tick, through the registry's slot.
    function ticks() {
        return made.uiRegistry.asked
    }
    function waitTicks(count) {
        const from = ticks()
        tryVerify(() => ticks() >= from + count, 20000, "the walk stopped ticking")
    }
    function finished() {
        tryVerify(() => made.phone.left > 0, 20000, "the walk did not end")
    }

    Component {
        id: driverMaker
        Screenshots {
            settleMs: 40
            function now() { return shotsCase.clock }
        }
    }
    Component {
        id: shotsFake
        QtObject {
            property var wanted: []
            property string capturing: ""
            property var content: ({})
            property bool phoneBuilt: false
            property var takes: []
            // What the next grabs answer, first first; true once it is used up.
            property var answers: []
            function take(name, window) {
                shotsCase.record("take", [name, window])
                takes = takes.concat([{name: name, window: window, tick: shotsCase.ticks()}])
                if (answers.length === 0)
                    return true
                const answer = answers[0]
                answers = answers.slice(1)
                return answer
            }
        }
    }
    Component {
        id: demoFake
        QtObject {
            function arrives(callId, number) { shotsCase.record("arrives", [callId, number]) }
            function connected(callId) { shotsCase.record("connected", [callId]) }
            function quiet() { shotsCase.record("quiet", []) }
        }
    }
    Component {
        id: captureFake
        QtObject {
            property bool bothVoices: false
            function capturing(what, secondsIn) { shotsCase.record("capturing", [what, secondsIn]) }
            function quiet() { shotsCase.record("captureQuiet", []) }
            function bothVoicesInTheTrail(seconds) { return bothVoices && seconds === 7 }
        }
    }
    Component {
        id: prompterFeedFake
        QtObject {
            function begins() { shotsCase.record("begins", []) }
            function said(near, text, atMs) { shotsCase.record("said", [near, text, atMs]) }
            function answered(text, covers, atMs) { shotsCase.record("answered", [text, covers, atMs]) }
            function forget() { shotsCase.record("forget", []) }
        }
    }
    Component {
        id: startupFake
        QtObject {
            property bool ready: false
            signal changed()
            onReadyChanged: changed()
        }
    }
    Component {
        id: registryFake
        QtObject {
            property bool settled: true
            property var windows: ["people", "prompter", "diagnostics", "recordings"]
            property var primary: ["kelvane.dialler", "capture.page"]
            property int asked: 0
            function itemsIn(slot) {
                asked += 1
                return slot === "primary" ? primary : []
            }
        }
    }
    Component {
        id: callsFake
        QtObject {
            property string dialText: ""
            property bool canDial: dialText.length > 0
            property bool hasCall: false
            property int state: CallViewModel.Idle
            property var callList: []
            property bool moreThanTheCard: false
            property bool canMerge: false
            property bool inConference: false
            property var conferenceList: []
            function merge() {
                shotsCase.record("merge", [])
                inConference = true
                conferenceList = ["a", "b", "c"]
            }
        }
    }
    Component {
        id: accountsFake
        QtObject {
            property var accounts: [{id: "line-office", enabled: true, state: AccountsViewModel.Registered}]
            property bool editing: false
            property string selectedId: ""
            function select(accountId) { shotsCase.record("select", [accountId]); selectedId = accountId; editing = true }
            function connectAccount(accountId) { shotsCase.record("connectAccount", [accountId]) }
            function disconnectAccount(accountId) { shotsCase.record("disconnectAccount", [accountId]) }
        }
    }
    Component {
        id: recordingsFake
        QtObject {
            property string openId: ""
            property bool seeded: true
            property var waves: []
            function open(id) { shotsCase.record("open", [id]); if (seeded) openId = id }
            function closeReading() { shotsCase.record("closeReading", []) }
            function closePlayer() { shotsCase.record("closePlayer", []) }
            function seek(ms) { shotsCase.record("seek", [ms]) }
            function bothWavesNow() { return waves }
        }
    }
    Component {
        id: artifactsFake
        QtObject {
            property string openId: ""
            property bool working: false
            property string structured: ""
            property string content: ""
            function open(id) { shotsCase.record("openArtifact", [id]); openId = id }
        }
    }
    Component {
        id: transcriptFake
        QtObject {
            property string openId: ""
            property int count: 0
            function choose(id) { shotsCase.record("choose", [id]); openId = id }
        }
    }
    Component {
        id: prompterFake
        QtObject {
            property var templates: [{id: "t-sales", label: "Sales coach"}, {id: "t-interpreter", label: "Interpreter"}]
            property bool running: false
            property var said: []
            property var answers: []
            function choose(id) { shotsCase.record("chooseAssistant", [id]) }
        }
    }
    Component {
        id: diagnosticsFake
        QtObject {
            property var rows: []
            function messages() { return rows }
        }
    }
    Component {
        id: soundFake
        QtObject { property bool showing: true }
    }
    Component {
        id: settingsFake
        QtObject { property bool captureRunning: true }
    }
    // A window beside the phone: a width, a body inside its content, and hiding.
    Component {
        id: panelFake
        QtObject {
            property string windowId: ""
            property int width: 420
            property int hidden: 0
            property Item contentItem: Item {
                Item {
                    objectName: "diagnosticsBody"
                    property var openedMessage: 0
                }
                Item {
                    objectName: "recordingsBody"
                    function shareTheWindow() { shotsCase.record("shareTheWindow", []) }
                }
            }
            function hide() { hidden += 1 }
        }
    }
    // The main window as the driver uses it.
    Component {
        id: phoneFake
        QtObject {
            property var panels: ({})
            property var sections: ["accounts", "audio", "about"]
            readonly property string viewKeys: "dialpad"
            property string wantedIdle: "calls"
            property int shown: 0
            property int raised: 0
            property int left: 0
            function panelNamed(id) {
                if (uiRegistry.windows.indexOf(id) < 0)
                    return null
                if (!(id in panels)) {
                    const all = Object.assign({}, panels)
                    all[id] = panelFake.createObject(this, {windowId: id})
                    panels = all
                }
                return panels[id]
            }
            function workspaceWindow() { return null }
            function hasWindow(id) { return uiRegistry.windows.indexOf(id) >= 0 }
            function showPanelNamed(id) { shotsCase.record("showPanelNamed", [id]) }
            function settingsSections() { return sections }
            function showSettings(section) { shotsCase.record("showSettings", [section]) }
            function hideSettings() { shotsCase.record("hideSettings", []) }
            function show() { shown += 1 }
            function raise() { raised += 1 }
            function leave() { left += 1 }
        }
    }
}
