import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// The in-call keypad's flags, the views under the number field, the measures, the dial keys and the tick.
ColumnCase {
    name: "Views"

    function test_theViewsAndWhatEachPressRemembers_data() {
        return [
            {tag: "a first start without history", history: false, call: false,
             views: ["dialpad", "nothing", "dialpad"], key: "phone.idle"},
            {tag: "three presses while idle", history: true, call: false,
             views: ["history", "nothing", "dialpad", "history"], key: "phone.idle"},
            {tag: "on a call", history: true, call: true, views: ["nothing", "dialpad", "history"],
             key: "phone.on-a-call"},
            {tag: "a stored unknown value", history: true, call: false, stored: "banana",
             views: ["banana", "dialpad"], key: "phone.idle"},
        ]
    }
    function test_theViewsAndWhatEachPressRemembers(data) {
        if (data.stored !== undefined) {
            verify(harness.useLayout("compact"))
            windows.remembers("phone.idle", data.stored)
        }
        fake.history.anyNewest = data.history
        fake.calls.hasCall = data.call
        const main = makeMain("compact")
        compare(main.mainView, data.views[0])
        compare(main.dialpadShown, data.views[0] === "dialpad")
        for (let i = 1; i < data.views.length; ++i) {
            compare(main.nextView, data.views[i], "press " + i)
            main.showNextView()
            compare(main.mainView, data.views[i], "press " + i)
            compare(harness.remembered("chosen/compact/" + data.key), data.views[i], "press " + i)
        }
    }

    function test_aCallsChoiceLeavesTheIdleOneAlone() {
        fake.history.anyNewest = true
        const main = makeMain("windows")
        main.showNextView()
        compare(main.mainView, "nothing")
        fake.calls.hasCall = true
        compare(main.mainView, "nothing")
        main.showNextView()
        compare(main.mainView, "dialpad")
        compare(harness.remembered("chosen/phone.on-a-call"), "dialpad")
        fake.calls.hasCall = false
        compare(main.mainView, "nothing")
        compare(harness.remembered("chosen/phone.idle"), "nothing")
    }

    function test_theFirstCallInTheLogShowsTheLastCalls() {
        const main = makeMain("windows")
        compare(main.mainView, "dialpad")
        compare(main.nextView, "nothing")
        fake.history.anyNewest = true
        compare(main.mainView, "history")
        compare(main.nextView, "nothing")
        fake.history.available = false
        compare(main.mainView, "dialpad")
    }

    function test_theViewsPictures() {
        const main = makeMain("windows")
        compare(main.viewGlyph("history"), "qrc:/glyphs/filled/history.svg")
        compare(main.viewGlyph("nothing"), "qrc:/glyphs/filled/chevron-up.svg")
        compare(main.viewGlyph("dialpad"), "qrc:/glyphs/filled/dialpad.svg")
        compare(main.viewGlyph("banana"), "qrc:/glyphs/filled/dialpad.svg")
    }

    function test_theKeypadIsOfferedWhileTalkingAndReachableUnlessHeld_data() {
        return [
            {tag: "no call", talking: false, held: false, conference: false, offered: false, reachable: false},
            {tag: "ringing", talking: false, held: false, conference: false, offered: false, reachable: false},
            {tag: "active", talking: true, held: false, conference: false, offered: true, reachable: true},
            {tag: "held", talking: true, held: true, conference: false, offered: true, reachable: false},
            {tag: "a conference", talking: true, held: false, conference: true, offered: false, reachable: false},
        ]
    }
    function test_theKeypadIsOfferedWhileTalkingAndReachableUnlessHeld(data) {
        fake.calls.hasCall = data.tag !== "no call"
        fake.calls.state = data.tag === "ringing" ? CallViewModel.RingingIn : CallViewModel.Active
        fake.calls.talking = data.talking
        fake.calls.held = data.held
        fake.calls.inConference = data.conference
        const main = makeMain("windows")
        compare(main.keysOffered, data.offered)
        compare(main.keysReachable, data.reachable)
        compare(main.keypadShown, false)
    }

    function test_theMeasuresOfBothSizes_data() {
        return [
            {tag: "windows", key: 72, digit: 22, letters: true, air: 8, edge: 16, name: 24, pad: 10, gap: 16,
             field: 56, title: 16, dialogPad: 24, centred: true, strip: 148},
            {tag: "workspace-and-phone", key: 72, digit: 22, letters: true, air: 8, edge: 16, name: 24, pad: 10,
             gap: 16, field: 56, title: 16, dialogPad: 24, centred: true, strip: 148},
            {tag: "compact", key: 52, digit: 17, letters: false, air: 4, edge: 6, name: 17, pad: 3, gap: 10,
             field: 40, title: 16, dialogPad: 14, centred: false, strip: 96},
            {tag: "bar", key: 52, digit: 17, letters: false, air: 4, edge: 6, name: 17, pad: 3, gap: 10,
             field: 40, title: 16, dialogPad: 14, centred: false, strip: 96},
        ]
    }
    function test_theMeasuresOfBothSizes(data) {
        const main = makeMain(data.tag)
        compare([main.dialKeySize, main.dialDigitSize, main.keyLetters, main.pageAir, main.pageEdge,
                 main.cardNameSize, main.cardButtonPad, main.pageRowGap, main.fieldHeight, main.dialogTitleSize,
                 main.dialogPad, main.chipsCentred, main.keyStripWidth],
                [data.key, data.digit, data.letters, data.air, data.edge, data.name, data.pad, data.gap,
                 data.field, data.title, data.dialogPad, data.centred, data.strip])
    }

    function test_theDialKeysAndTheSymbols() {
        const main = makeMain("windows")
        const keys = main.dialKeys
        compare(keys.length, 12)
        compare(keys.map(key => key.digit).join(""), "123456789*0#")
        compare(keys.map(key => key.letters),
                ["", "ABC", "DEF", "GHI", "JKL", "MNO", "PQRS", "TUV", "WXYZ", "", "", ""])
        for (const key of keys)
            compare(key.whenHeld, key.digit === "0" ? "+" : undefined, key.digit)
        compare(main.expandGlyph, "\u25BE")
        compare(main.collapseGlyph, "\u25B4")
        compare(main.separatorGlyph, "\u00B7")
        compare(main.clearGlyph, "\u2715")
    }

    function test_aCallIsStampedWithItsTimeTodayAndItsDateBefore() {
        const main = makeMain("windows")
        const now = new Date()
        const today = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 0, 1)
        const yesterday = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 23, 59)
        compare(main.callStamp(today.getTime()), today.toLocaleTimeString(Qt.locale(), Locale.ShortFormat))
        compare(main.callStamp(yesterday.getTime()),
                yesterday.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
    }

    function showTheWindow(main) {
        main.visibility = Window.Windowed
        tryVerify(() => main.onScreen, 20000)
    }

    function test_theTickRunsWhileThereIsACall() {
        const main = makeMain("windows")
        showTheWindow(main)
        const tick = part(main, "callTick")
        compare(tick.interval, 1000)
        verify(!tick.running)
        fake.calls.hasCall = true
        verify(tick.running)
        tryVerify(() => fake.calls.timesCalled("tick") >= 2, 20000)
        fake.calls.hasCall = false
        verify(!tick.running)
        const ticks = fake.calls.timesCalled("tick")
        wait(1500)
        compare(fake.calls.timesCalled("tick"), ticks)
    }

    // Minimised, no counter is read: the tick waits, unless a finished call is to be dropped or another
    // call is up, and the window coming back catches up at once.
    function test_aMinimisedWindowTicksOnlyToDropAFinishedCall() {
        const main = makeMain("windows")
        showTheWindow(main)
        const tick = part(main, "callTick")
        fake.calls.hasCall = true
        verify(tick.running)
        main.visibility = Window.Minimized
        tryVerify(() => !main.onScreen, 20000)
        verify(!tick.running)
        fake.calls.callList = [{id: "a"}, {id: "b"}]
        verify(tick.running)
        fake.calls.callList = [{id: "a"}]
        verify(!tick.running)
        fake.calls.ended = true
        verify(tick.running)
        fake.calls.ended = false
        const ticks = fake.calls.timesCalled("tick")
        showTheWindow(main)
        verify(tick.running)
        verify(fake.calls.timesCalled("tick") > ticks)
    }
}
