import QtQuick
import QtTest
import Kelvane
import "../shared"

// The real call and keys view models are published by this area's set-up, so they are not faked.
KelvaneTestCase {
    name: "Calls"
    faked: ["settings", "sound", "captureSound", "desktop", "accounts", "trayModel", "telemetry", "instance",
            "storage", "updates", "shots"]

    SignalSpy {
        id: refusals
        target: buttons
        signalName: "dialRefused"
    }

    function test_theCardShowsTheCallerAsReceived() {
        compare(calls.callList.length, 1)
        compare(calls.callList[0].who, "<b>Eve</b><img src=\"http://127.0.0.1:9/x\">")
        compare(calls.state, CallViewModel.RingingIn)
        compare(CallViewModel.RingingIn, 3)
    }

    function test_aRefusalReadsAsTheSharedEnumeration() {
        compare(Dialling.Refusal.NoLine, 1)
        buttons.dial("button-1")
        compare(refusals.count, 1)
        compare(refusals.signalArguments[0][0], Dialling.Refusal.NothingToDial)
    }

    // The window reads the real view models' enumerations and rows as the fakes give them.
    function test_theWindowTellsTheRealCallAndRefusal() {
        const main = makeMain("windows")
        compare(main.trayCalls.length, 1)
        compare(main.trayCallTitle(main.trayCalls[0]),
                "<b>Eve</b><img src=\"http://127.0.0.1:9/x\"> — Incoming call")
        verify(Qt.colorEqual(main.callColor(calls.callList[0]), Mark.info))
        compare(main.haloMark(), "<S")
        buttons.dial("button-1")
        compare(main.dialRefusal, "That key has no number on it.")
    }
}
