import QtQuick
import QtTest
import Kelvane
import "../shared"

// The real call and keys view models are published by this area's set-up, so they are not faked.
KelvaneTestCase {
    name: "Calls"
    faked: ["settings", "sound", "captureSound", "desktop", "accounts", "trayModel"]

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
}
