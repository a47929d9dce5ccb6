import QtQuick
import QtTest
import Kelvane
import "../shared"

// The program's own settings pages over the real registry, settings view model and about: the fakes of the
// models they read beside, published afresh before each test, and the program's sections registered.
BodyCase {
    readonly property string programPages: "qrc:/qt/qml/Kelvane/qml/"
    property var modules: null
    property var done: null
    property var counted: null
    property var reports: null
    property var line: null
    property var updater: null

    function prepareMore() {
        modules = modulesFake.createObject(this)
        done = deedsFake.createObject(this)
        counted = countFake.createObject(this)
        harness.publish("plugins", modules)
        harness.publish("deeds", done)
        harness.publish("providers", counted)
        harness.publish("models", counted)
        harness.publish("accounts", counted)
        reports = telemetryFake.createObject(this)
        harness.publish("telemetry", reports)
        line = callsFake.createObject(this)
        harness.publish("calls", line)
        updater = updatesFake.createObject(this)
        harness.publish("updates", updater)
        // The text menus' copy and paste ask it.
        harness.publish("desktop", desktopFake.createObject(this))
        bench.addProgramSections()
        settings.setAutomaticUpdates(false)
        prepareAPage()
    }
    function prepareAPage() {}
    function tidyMore() {
        for (const owner of ["recordings", "prompter"])
            bench.forget(owner)
        settings.setAutomaticUpdates(false)
        bench.forgetOpened()
        tidyAPage()
    }
    function tidyAPage() {}

    Component {
        id: modulesFake
        QtObject {
            property var rows: []
        }
    }
    Component {
        id: deedsFake
        QtObject {
            property int revision: 0
            property var noted: []
            property bool everything: false
            function wasDone(code) { return everything || noted.indexOf(code) >= 0 }
            function note(code) { noted = noted.concat([code]); ++revision }
            onEverythingChanged: ++revision
        }
    }
    Component {
        id: countFake
        QtObject {
            property int count: 0
            property bool editing: false
            function cancel() {}
            function cancelEdit() {}
        }
    }
    Component {
        id: telemetryFake
        FakeTelemetry {
            property bool sending: false
            property string outcome: ""
            property bool delivered: false
            property bool fromSource: false
            property bool reportsOnItsOwn: true
            property bool reporting: false
            property string reportOutcome: ""
            property string attachments: ""
            signal feedbackChanged()
            function sendNow() { note("sendNow", []) }
            function sendFeedback(subject, message, name, address, attach) {
                note("sendFeedback", [subject, message, name, address, attach])
                sending = true
                delivered = false
                outcome = ""
                feedbackChanged()
            }
            // The answer coming back, as the view model gives it.
            function answer(arrived, words) {
                sending = false
                delivered = arrived
                outcome = words
                feedbackChanged()
            }
        }
    }
    Component {
        id: desktopFake
        FakeDesktop {}
    }
    Component {
        id: callsFake
        QtObject {
            property bool busy: false
        }
    }
    Component {
        id: updatesFake
        Fake {
            property int state: UpdateViewModel.Idle
            property string offered: ""
            property bool selfReplacing: true
            property bool hasDownload: false
            property bool hasNotes: false
            property double progress: -1
            property string complaint: ""
            property string lastChecked: ""
            property bool networkReachable: true
            property bool heldBack: false
            function check() { note("check", []) }
            function fetch() { note("fetch", []) }
            function install() { note("install", []) }
            function openDownload() { note("openDownload", []) }
            function openNotes() { note("openNotes", []) }
        }
    }
}
