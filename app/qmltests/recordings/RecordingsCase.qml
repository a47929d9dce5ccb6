import QtQuick
import QtTest
import "../shared"

// The base of the recordings window's test cases. Before each test `recordings`, `settings`, `taxonomy`, `jobs`
// and `uiRegistry` are this area's fakes, made afresh; the body is made from the address the module contributed
// to the real registry, read before the fake registry takes its place. The window's clock is the test's `now`.
KelvaneTestCase {
    id: recordingsCase

    faked: ["sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel"]
    when: windowShown
    visible: true
    width: 760
    height: 600

    property string bodyAddress: ""
    property string actAddress: ""
    property var library: null
    property var settingsFake: null
    property var taxonomyFake: null
    property var jobsFake: null
    property var registryFake: null
    // 16 December 2026, 09:30 local time.
    property real now: new Date(2026, 11, 16, 9, 30).getTime()

    // A test case's own set-up goes here rather than into prepare().
    function prepareRecordings() {}

    function initTestCase() {
        // The program sets the engine's language from the stored choice or KELVANE_LANG: English here.
        Qt.uiLanguage = "en"
        bodyAddress = String(uiRegistry.componentOfWindow("recordings"))
        actAddress = String(uiRegistry.componentOfItem("mediastorage.recordings"))
    }

    function prepare() {
        const before = [library, settingsFake, taxonomyFake, jobsFake, registryFake]
        library = fakeLibrary.createObject(recordingsCase)
        settingsFake = fakeSettings.createObject(recordingsCase, {glyphSet: "qrc:/glyphs/filled"})
        taxonomyFake = fakeTaxonomy.createObject(recordingsCase)
        jobsFake = fakeJobs.createObject(recordingsCase)
        registryFake = fakeRegistry.createObject(recordingsCase)
        harness.publish("recordings", library)
        harness.publish("settings", settingsFake)
        harness.publish("taxonomy", taxonomyFake)
        harness.publish("jobs", jobsFake)
        harness.publish("uiRegistry", registryFake)
        for (const old of before)
            if (old)
                old.destroy()
        prepareRecordings()
    }

    // The window's body, made from its registry address under the test case, at 760 × 600 unless told.
    function makeBody(properties) {
        verify(bodyAddress.startsWith("qrc:/qt/qml/Kelvane/MediaStorage/"), "no body at " + bodyAddress)
        const component = Qt.createComponent(bodyAddress)
        verify(component.status === Component.Ready, component.errorString())
        const given = Object.assign({width: 760, height: 600, glyphs: "qrc:/glyphs/filled",
                                     clock: () => recordingsCase.now}, properties || {})
        const body = createTemporaryObject(component, recordingsCase, given)
        verify(body !== null, "the body was not made")
        waitForRendering(body)
        return body
    }

    // A row record as the view model hands it out, with what `fields` changes.
    function recording(fields) {
        return Object.assign({id: "r1", seanceId: "s1", startedAtMs: new Date(2026, 11, 15, 14, 5).getTime(),
                              incoming: true, durationMs: 247000, number: "+15550100", name: "Ada Lovelace",
                              remoteName: "", title: "", parties: 1, pinned: false, external: false,
                              imported: false, hasAudio: true, unfinished: false, summary: "", category: "",
                              score: 0, redFlags: [], tags: []}, fields || {})
    }

    // A library as a person has it: calls both ways, a capture still running, an import, a conference, a row
    // with its audio gone, and rows filed under a category, a score, red flags and tags.
    function sampleRows() {
        const day = (d, h, m) => new Date(2026, 11, d, h, m).getTime()
        return [
            recording({id: "c1", seanceId: "s9", startedAtMs: day(16, 9, 12), external: true, incoming: false,
                       unfinished: true, durationMs: 0, number: "zoom", name: "Zoom", remoteName: "Zoom"}),
            recording({id: "r1", seanceId: "s1", startedAtMs: day(16, 8, 40), name: "Ada Lovelace",
                       title: "Quarterly figures", summary: "Agreed to move the review to Friday.",
                       category: "sales", score: 4, redFlags: ["churn"], tags: ["renewal", "pricing"],
                       pinned: true}),
            recording({id: "r2", seanceId: "s2", startedAtMs: day(15, 17, 3), incoming: false, name: "",
                       number: "+44 20 7946 0018", durationMs: 65000}),
            recording({id: "r3", seanceId: "s3", startedAtMs: day(15, 11, 30), name: "Grace Hopper, Alan Turing, Ada",
                       number: "", parties: 3, durationMs: 3753000, summary: "Planning the migration.",
                       category: "support", tags: ["migration"]}),
            recording({id: "i1", seanceId: "s4", startedAtMs: day(14, 16, 0), imported: true, incoming: false,
                       name: "interview-final.mp3", remoteName: "interview-final.mp3", number: "",
                       durationMs: 1520000}),
            recording({id: "r4", seanceId: "s5", startedAtMs: day(12, 10, 15), name: "Линус Торвальдс",
                       hasAudio: false, durationMs: 431000, summary: "Обсудили выпуск."}),
            recording({id: "r5", seanceId: "s5", startedAtMs: day(12, 10, 25), name: "Линус Торвальдс",
                       durationMs: 98000})
        ]
    }

    // The first item under `root`, depth first, whose objectName is `name`; null when there is none.
    function named(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = named(children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The table's built rows, in model order.
    function rowsOf(body) {
        const rows = []
        const items = body.table.contentItem.children
        for (let i = 0; i < items.length; ++i)
            if (items[i].objectName === "recordingRow")
                rows.push(items[i])
        rows.sort((a, b) => a.index - b.index)
        return rows
    }

    // The library with the open conversation's player, which the window's lower half reads.
    Component { id: fakeLibrary; FakePlayer {} }
    Component { id: fakeSettings; FakeLibrarySettings {} }
    Component { id: fakeTaxonomy; FakeTaxonomy {} }
    Component { id: fakeJobs; FakeJobs {} }
    Component { id: fakeRegistry; FakeRegistry {} }
}
