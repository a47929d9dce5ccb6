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
        QtObject {
            property string mode: "basic"
        }
    }
}
