import QtQuick
import QtTest
import Kelvane
import "../shared"

// Why the last press placed no call or started no recording: said where it was pressed, for eight seconds.
KelvaneTestCase {
    name: "Refusals"

    function test_eachReasonADialWasRefused_data() {
        return [
            {tag: "not connected", why: Dialling.NotConnected,
             text: "Not connected yet, so that call could not be placed."},
            {tag: "no line", why: Dialling.NoLine, text: "No line is switched on to call from."},
            {tag: "nothing to dial", why: Dialling.NothingToDial, text: "That key has no number on it."},
            {tag: "too many calls", why: Dialling.TooManyCalls, text: "As many calls are up as this phone will carry."},
            {tag: "vanished", why: Dialling.Vanished, text: "That call could not be placed."},
        ]
    }
    function test_eachReasonADialWasRefused(data) {
        const main = makeMain("windows")
        compare(main.dialRefusal, "")
        fake.buttons.dialRefused(data.why)
        compare(main.dialRefusal, data.text)
    }

    function test_theRecordingRefusals() {
        const main = makeMain("windows")
        fake.calls.recordingRefused(CallViewModel.NoRoom)
        compare(main.recordingRefusal,
                "Not recording: the disk is down to the space. Free some, or change the limit in Settings.")
        fake.calls.recordingRefused(CallViewModel.Unknown)
        compare(main.recordingRefusal, "The recording would not start.")
        compare(main.dialRefusal, "")
        tryCompare(main, "recordingRefusal", "", 20000)
    }

    // The second refusal restarts the time: it is not taken away when the first one's eight seconds end.
    function test_aSecondRefusalStaysItsOwnEightSeconds() {
        const main = makeMain("windows")
        fake.buttons.dialRefused(Dialling.NoLine)
        wait(5000)
        compare(main.dialRefusal, "No line is switched on to call from.")
        fake.buttons.dialRefused(Dialling.NothingToDial)
        wait(5000)
        compare(main.dialRefusal, "That key has no number on it.")
        tryCompare(main, "dialRefusal", "", 20000)
    }
}
