import QtQuick
import QtTest
import Kelvane
import "../shared"

// What the notification area's menu is built from: the calls, the lines that can dial, the other windows, and
// safe insertion places for entries that arrive out of order.
KelvaneTestCase {
    name: "TrayData"

    function tidy() {
        bench.forget("tray-test")
    }

    function row(callId, state, held, ending) {
        return {callId: callId, accountId: "office", who: "Ann", number: "201", state: state, ending: ending || 0,
                held: held, heldByThem: false, current: false, live: state === CallViewModel.Active && !held,
                inConference: false, recording: false, connectedAtMs: 0, endedAtMs: 0}
    }

    function test_theCallsInProgress() {
        fake.calls.callList = [row("a", CallViewModel.Active, false), row("h", CallViewModel.Active, true),
                               row("e", CallViewModel.Ended, false, CallViewModel.Busy)]
        const main = makeMain("windows")
        compare(main.trayCalls.map(call => call.callId), ["a", "h"])
        fake.calls.callList = [row("e", CallViewModel.Ended, false)]
        compare(main.trayCalls.length, 0)
    }

    function test_onlyRegisteredLinesDial() {
        fake.accounts.accounts = [
            {id: "connecting", label: "Home", enabled: true, state: AccountsViewModel.Registering},
            {id: "off", label: "Old", enabled: false, state: AccountsViewModel.Registered},
            {id: "office", label: "Office", enabled: true, state: AccountsViewModel.Registered},
        ]
        const main = makeMain("windows")
        compare(main.trayDialLines, [{id: "office", label: "Office"}])
        fake.accounts.accounts = []
        compare(main.trayDialLines, [])
    }

    function test_theOtherWindows() {
        const main = makeMain("windows")
        bench.addWindow("recordings", 1, "tray-test")
        bench.addWindow("people", 2, "tray-test")
        bench.addWindow("diagnostics", 3, "tray-test")
        bench.addWindow("prompter", 4, "tray-test")
        compare(main.trayWindows, ["recordings", "prompter"])
    }

    function test_aCallsFolderTitle() {
        const main = makeMain("windows")
        compare(main.trayCallTitle(row("h", CallViewModel.Active, true)), "Ann — On hold")
        const quiet = row("i", CallViewModel.Idle, false)
        quiet.who = "Ann %2"
        compare(main.trayCallTitle(quiet), "Ann %2")
        // A folder that outlived its call reads a row with every field.
        for (const key of Object.keys(row("x", CallViewModel.Active, false)))
            verify(main.noCall[key] !== undefined, key)
        compare(main.noCall.state, CallViewModel.Ended)
        compare(main.trayCallTitle(main.noCall), " — Call ended")
    }

    // An instantiator whose entries are built in the order the test says.
    Component {
        id: standIn
        QtObject {
            property int count: 2
            property var built: [null, null]
            function objectAt(index) { return built[index] }
            function build(index, entry) {
                const now = built.slice()
                now[index] = entry
                built = now
            }
        }
    }

    function test_entriesArrivingOutOfOrderEndInModelOrder() {
        const main = makeMain("windows")
        const start = 3
        const fixed = createTemporaryObject(standIn, this)
        const menu = ["a", "b", "c", "after"]
        for (const index of [1, 0]) {
            fixed.build(index, "entry " + index)
            menu.splice(start + main.entriesBefore(fixed, index), 0, "entry " + index)
        }
        compare(menu, ["a", "b", "c", "entry 0", "entry 1", "after"])

        const anchored = createTemporaryObject(standIn, this)
        const items = []
        for (let i = 0; i < 10; ++i)
            items.push("item " + i)
        items.push("anchor")
        const places = []
        for (const index of [1, 0]) {
            anchored.build(index, "entry " + index)
            const above = main.itemIndexIn({items: items}, "anchor")
            const at = Math.max(0, above - main.entriesPlaced(anchored, index) + main.entriesBefore(anchored, index))
            places.push(at)
            items.splice(at, 0, "entry " + index)
        }
        compare(places, [10, 10])
        compare(items.slice(10), ["entry 0", "entry 1", "anchor"])
        compare(main.itemIndexIn({items: items}, "missing"), items.length)
    }

    function test_theOverviewsCountGoesToTheUsageReport() {
        const main = makeMain("windows")
        compare(fake.telemetry.timesCalled("setOverviewDone"), 1)
        compare(fake.telemetry.argumentsOf("setOverviewDone"), [0])
        // The extended report is a step done, wherever the settings stand.
        fake.telemetry.mode = "extended"
        compare(fake.telemetry.timesCalled("setOverviewDone"), 2)
        compare(fake.telemetry.argumentsOf("setOverviewDone"), [1])
    }
}
