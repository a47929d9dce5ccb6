import QtQuick
import QtTest
import "../shared"

// The recordings window in the real main window, wherever the layout puts it, over the real view model: it reads
// the library each time it comes on the screen, and its rows show. The module is the one the real loader brought
// into the real registry; the bench answers the view model's reloads with what the store holds.
KelvaneTestCase {
    id: screenCase

    name: "RecordingsOnTheScreen"
    faked: ["settings", "sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel", "telemetry",
            "history", "shots", "instance", "storage", "updates", "providers", "models", "templates", "automations",
            "plugins"]
    when: windowShown

    property var others: []

    function prepare() {
        const before = others
        others = [fakeTaxonomy.createObject(screenCase), fakeJobs.createObject(screenCase)]
        harness.publish("taxonomy", others[0])
        harness.publish("jobs", others[1])
        for (const old of before)
            old.destroy()
        // Nothing read yet: only a reload brings the rows.
        libraryBench.holds([])
        libraryBench.firstPage([])
        harness.publish("recordings", realLibrary)
    }

    function row(id, startedAtMs) {
        return {id: id, startedAtMs: startedAtMs, durationMs: 65000, number: "+15550100", name: "Ada"}
    }
    // The body wherever the layout drew it: in the zones of the workspace, or in a panel of its own.
    function bodyIn(main) {
        const zones = main.zonesNow()
        if (zones) {
            const holder = zones.middle.bodies["recordings"]
            return holder ? holder.item : null
        }
        const panel = main.pluginWindows["recordings"]
        return panel ? findChild(panel, "recordingsBody") : null
    }
    function shownRows(body) {
        const items = body.table.contentItem.children
        const ids = []
        for (let i = 0; i < items.length; ++i)
            if (items[i].objectName === "recordingRow" && items[i].visible && items[i].height > 0)
                ids.push(items[i].entry.id)
        return ids.sort()
    }
    function opened(main) {
        main.showPanelNamed("recordings")
        tryVerify(() => bodyIn(main) !== null && bodyIn(main).onScreen, 20000)
        return bodyIn(main)
    }

    function test_theLibraryIsReadWhereverTheWindowOpens_data() {
        return [
            {tag: "alone in the workspace window", layout: "workspace-and-phone"},
            {tag: "beside the phone", layout: "windows"},
            {tag: "in the one window's zone", layout: "workspace"}
        ]
    }
    function test_theLibraryIsReadWhereverTheWindowOpens(data) {
        libraryBench.holds([row("b", 2000), row("a", 1000)])
        const main = makeMain(data.layout)
        tryVerify(() => main.onScreen, 20000)
        const body = opened(main)
        tryCompare(realLibrary, "count", 2)
        tryVerify(() => body.libraryArea.height > 0 && shownRows(body).length === 2, 20000)
        compare(shownRows(body), ["a", "b"])
    }

    function test_theWindowAsATabReadsTheLibraryEachTimeItIsChosen() {
        libraryBench.holds([row("a", 1000)])
        const main = makeMain("workspace-and-phone")
        tryVerify(() => main.onScreen, 20000)
        const body = opened(main)
        tryVerify(() => shownRows(body).length === 1, 20000)
        // Another tab in front; meanwhile a recording was made.
        const zones = main.zonesNow()
        zones.show("settings")
        tryVerify(() => !body.onScreen)
        libraryBench.holds([row("b", 2000), row("a", 1000)])
        const tab = findChild(zones, "mainTab.recordings")
        verify(tab !== null, "no tab for the recordings")
        tab.clicked()
        tryVerify(() => body.onScreen)
        tryVerify(() => shownRows(body).length === 2, 20000)
        compare(shownRows(body), ["a", "b"])
    }

    Component { id: fakeTaxonomy; FakeTaxonomy {} }
    Component { id: fakeJobs; FakeJobs {} }
}
