import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The telephone on a strip along the screen's edge, made from the address the telephone module contributed to
// the "bar" slot: the field and its key, one widget per call with the keys its call allows, the lines and
// do-not-disturb.
PhoneCase {
    id: testCase

    name: "BarPage"
    width: 1300
    height: 200

    function widgets(bar) { return allNamed(bar, "callChip") }
    // The keys a widget draws, in their order.
    function keysOf(widget) {
        const row = itemsOf(widget.children).find(item => item.objectName === "chipContent")
        return itemsOf(row.children).filter(item => item.objectName.endsWith("Key") && item.visible)
                                    .map(item => item.objectName)
    }
    function keyOf(widget, name) { return named(widget, name) }

    function test_eachSituationGivesItsWidgetsAndKeys_data() {
        const C = CallViewModel
        return [
            {tag: "no call", list: [], widgets: []},
            {tag: "a call ringing in", list: [entry("c1", "Anna", C.RingingIn, {current: true})],
             widgets: [{dot: "info", state: "Incoming call", keys: ["answerKey", "endKey"], end: "Decline"}]},
            {tag: "placing a call", list: [entry("c1", "Anna", C.Dialing, {current: true})],
             widgets: [{dot: "accent", state: "Calling…", keys: ["holdKey", "endKey"], end: "Hang up"}]},
            {tag: "ringing out", list: [entry("c1", "Anna", C.RingingOut, {current: true})],
             widgets: [{dot: "accent", state: "Ringing…", keys: ["holdKey", "endKey"], end: "Hang up"}]},
            {tag: "one call up", talking: true, canRecord: true, canTransfer: true,
             list: [entry("c1", "Anna", C.Active, {current: true, live: true})],
             widgets: [{dot: "good", state: "On a call",
                        keys: ["holdKey", "muteKey", "recordKey", "transferKey", "endKey"], end: "Hang up"}]},
            {tag: "one call up, no recording, no transfer", talking: true,
             list: [entry("c1", "Anna", C.Active, {current: true, live: true})],
             widgets: [{dot: "good", state: "On a call", keys: ["holdKey", "muteKey", "endKey"]}]},
            {tag: "a call up and one ringing in", talking: true, canRecord: true, canTransfer: true,
             list: [entry("c1", "Anna", C.Active, {current: true, live: true}), entry("c2", "Bob", C.RingingIn)],
             widgets: [{dot: "good", keys: ["holdKey", "muteKey", "recordKey", "transferKey", "endKey"]},
                       {dot: "info", keys: ["answerKey", "endKey"], end: "Decline"}]},
            {tag: "a held call and a live one", talking: true, canRecord: true, canTransfer: true, canMerge: true,
             list: [entry("c1", "Anna", C.Active, {held: true}),
                    entry("c2", "Bob", C.Active, {current: true, live: true})],
             widgets: [{dot: "warn", state: "On hold", keys: ["holdKey", "endKey"], hold: "Resume"},
                       {dot: "good", keys: ["holdKey", "muteKey", "recordKey", "transferKey", "mergeKey", "endKey"],
                        hold: "Hold"}]},
            {tag: "a conference", talking: true, inConference: true,
             list: [entry("c1", "Anna", C.Active, {current: true, live: true, inConference: true}),
                    entry("c2", "Bob", C.Active, {live: true, inConference: true})],
             widgets: [{dot: "good", keys: ["holdKey", "muteKey", "splitKey", "endKey"]},
                       {dot: "good", keys: ["holdKey", "muteKey", "endKey"]}]},
            {tag: "a conference another call can join", talking: true, inConference: true, canMerge: true,
             list: [entry("c1", "Anna", C.Active, {current: true, live: true, inConference: true}),
                    entry("c2", "Bob", C.Active, {held: true})],
             widgets: [{dot: "good", keys: ["holdKey", "muteKey", "mergeKey", "splitKey", "endKey"]},
                       {dot: "warn", keys: ["holdKey", "endKey"]}]},
            {tag: "a call that has ended",
             list: [entry("c1", "Anna", C.Ended, {current: true, ending: C.Busy})],
             widgets: [{dot: "muted", state: "Busy", keys: []}]},
        ]
    }
    function test_eachSituationGivesItsWidgetsAndKeys(data) {
        phoneCalls.callList = data.list
        callIs({hasCall: data.list.length > 0, talking: !!data.talking, canRecord: !!data.canRecord,
                canStartRecording: true, canTransfer: !!data.canTransfer, canMerge: !!data.canMerge,
                inConference: !!data.inConference})
        const bar = makeBar()
        const shown = widgets(bar)
        compare(shown.length, data.widgets.length)
        const colours = {info: Mark.info, good: Mark.good, muted: Mark.muted, warn: Mark.warn(bar.Material.theme),
                         accent: page.callColor({state: CallViewModel.Dialing})}
        data.widgets.forEach((wanted, i) => {
            compare(keysOf(shown[i]), wanted.keys, "widget " + i)
            verify(sameColour(named(shown[i], "callDot").color, colours[wanted.dot]), "widget " + i)
            compare(named(shown[i], "chipWho").text, data.list[i].who)
            if (wanted.state)
                compare(named(shown[i], "chipState").text, wanted.state)
            if (wanted.end)
                compare(keyOf(shown[i], "endKey").hint, wanted.end)
            if (wanted.hold)
                compare(keyOf(shown[i], "holdKey").hint, wanted.hold)
        })
    }

    function test_theKeysActOnTheirOwnCall() {
        const C = CallViewModel
        phoneCalls.callList = [entry("c1", "Anna", C.Active, {current: true, live: true}),
                               entry("c2", "Bob", C.RingingIn)]
        callIs({talking: true, canRecord: true, canStartRecording: true, canTransfer: true})
        const bar = makeBar()
        const [first, second] = widgets(bar)
        const presses = [[first, "holdKey", phoneCalls, "toggleHoldCall", ["c1"]],
                         [first, "muteKey", phoneCalls, "toggleMute", []],
                         [first, "recordKey", phoneCalls, "toggleRecording", []],
                         [first, "transferKey", page, "askWhereToTransfer", []],
                         [first, "endKey", phoneCalls, "hangUpCall", ["c1"]],
                         [second, "endKey", phoneCalls, "rejectCall", ["c2"]]]
        for (const [widget, key, fake, act, args] of presses) {
            mouseClick(keyOf(widget, key))
            compare(fake.timesCalled(act), 1, key)
            compare(fake.argumentsOf(act), args, key)
        }
        // The answer key selects its own call first.
        mouseClick(keyOf(second, "answerKey"))
        compare(phoneCalls.argumentsOf("select"), ["c2"])
        compare(phoneCalls.timesCalled("answer"), 1)
        compare(phoneCalls.timesCalled("select"), 1)
    }

    function test_aTapSelectsAndTheCallsKeysMoveThere() {
        const C = CallViewModel
        const list = current => [entry("c1", "Anna", C.Active, {current: current === "c1", held: true}),
                                 entry("c2", "Bob", C.Active, {current: current === "c2", live: true})]
        phoneCalls.callList = list("c2")
        callIs({talking: true, canRecord: true, canStartRecording: true, canTransfer: true, canMerge: true})
        const bar = makeBar()
        let shown = widgets(bar)
        compare(keysOf(shown[1]), ["holdKey", "muteKey", "recordKey", "transferKey", "mergeKey", "endKey"])
        mouseClick(named(shown[0], "chipWho"))
        compare(phoneCalls.argumentsOf("select"), ["c1"])
        compare(phoneCalls.timesCalled("toggleHoldCall"), 0)

        // The call model makes it current; on a held call the record key is greyed, not hidden.
        phoneCalls.callList = list("c1")
        phoneCalls.canStartRecording = false
        shown = widgets(bar)
        compare(keysOf(shown[0]), ["holdKey", "recordKey", "transferKey", "mergeKey", "endKey"])
        compare(keysOf(shown[1]), ["holdKey", "muteKey", "endKey"])
        verify(!keyOf(shown[0], "recordKey").enabled)

        phoneCalls.mergePartner = "Bob"
        compare(keyOf(shown[0], "mergeKey").hint, "Merge with Bob")
        phoneCalls.mergePartner = ""
        compare(keyOf(shown[0], "mergeKey").hint, "Merge all")
    }

    function test_onlyTheFirstRingingCallOffersTheAnswerKey() {
        const C = CallViewModel
        phoneCalls.callList = [entry("c1", "Anna", C.Active, {current: true, live: true}),
                               entry("c2", "Bob", C.RingingIn), entry("c3", "Carol", C.RingingIn)]
        callIs({talking: true})
        const bar = makeBar()
        const shown = widgets(bar)
        compare(keysOf(shown[1]), ["answerKey", "endKey"])
        compare(keysOf(shown[2]), ["endKey"])
        compare(keyOf(shown[2], "endKey").hint, "Decline")
        // Once the first has gone, the other is first.
        phoneCalls.callList = [phoneCalls.callList[0], phoneCalls.callList[2]]
        compare(keysOf(widgets(bar)[1]), ["answerKey", "endKey"])
    }

    function test_sixCallsScrollSidewaysAndNothingElseMoves() {
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true),
                          line("b", "Home", AccountsViewModel.Registered, true, false)]
        const bar = makeBar(900)
        const fixed = ["barField", "dialKey", "lineChip", "dndKey"]
        const where = () => fixed.map(name => { const at = named(bar, name).mapToItem(bar, 0, 0); return at.x + "," + at.y })
        const before = where()
        const list = []
        for (let i = 0; i < 6; ++i)
            list.push(entry("c" + i, "Caller number " + i, CallViewModel.Active, {current: i === 0, live: i === 0, held: i > 0}))
        phoneCalls.callList = list
        callIs({talking: true})
        waitForRendering(bar)
        compare(widgets(bar).length, 6)
        compare(where(), before)
        const area = named(bar, "callArea")
        verify(area.contentWidth > area.width)
        const wide = widgets(bar)[0].width
        verify(widgets(bar).every(widget => widget.height === 34))
        area.contentX = area.contentWidth - area.width
        waitForRendering(bar)
        compare(where(), before)
        compare(widgets(bar)[0].width, wide)
    }

    function test_oneChipPerSwitchedOnLineOutlinedWhereTheNextCallGoes() {
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, false),
                          line("b", "Home", AccountsViewModel.Registered, false, false),
                          line("c", "A very long line label that will not fit", AccountsViewModel.Failed, true, true)]
        const bar = makeBar()
        const chips = allNamed(bar, "lineChip")
        compare(chips.map(chip => chip.visible), [true, false, true])
        compare(chips.map(chip => chip.background.border.width), [0, 0, 1])
        verify(named(chips[2], "chipLabel").width <= 110)
        verify(chips[2].width <= 150)
        compare(chips[0].text, "Call from Office")
        mouseClick(chips[0])
        compare(lines.argumentsOf("chooseDialAccount"), ["a"])
        // A single line is still a chip.
        lines.accounts = [line("a", "Office", AccountsViewModel.Registered, true, true)]
        compare(allNamed(bar, "lineChip").filter(chip => chip.visible).length, 1)
    }

    function test_doNotDisturbIsFilledRedWithAWhitePicture() {
        const bar = makeBar()
        const key = named(bar, "dndKey")
        verify(!key.marked)
        compare(key.hint, "Do not disturb: refuse every incoming call")
        mouseClick(key)
        compare(phoneCalls.timesCalled("toggleDoNotDisturb"), 1)
        verify(key.marked)
        verify(sameColour(key.background.color, Mark.bad))
        verify(sameColour(key.icon.color, "#ffffff"))
        compare(key.hint, "Do not disturb is on — every incoming call is refused. Click to turn it off.")
    }

    function test_theCallKeyRedialsInTwoPresses() {
        phoneCalls.lastDialled = "5551234"
        const bar = makeBar()
        const key = named(bar, "dialKey")
        verify(key.enabled)
        mouseClick(key)
        compare(phoneCalls.timesCalled("dial"), 0)
        compare(named(bar, "barField").text, "5551234")
        mouseClick(key)
        compare(phoneCalls.timesCalled("dial"), 1)
        lines.connected = false
        verify(!key.enabled)
    }

    function test_theFarEndsWordsArePlainText() {
        phoneCalls.callList = [entry("c1", markup, CallViewModel.Active, {current: true, live: true})]
        callIs({talking: true, canMerge: true, mergePartner: markup})
        lines.accounts = [line("a", markup, AccountsViewModel.Registered, true, true)]
        const bar = makeBar()
        const who = named(bar, "chipWho")
        compare(who.textFormat, Text.PlainText)
        compare(who.text, markup)
        compare(named(bar, "chipLabel").textFormat, Text.PlainText)
        compare(named(bar, "mergeKey").hint, "Merge with " + markup)
        wait(200)
        compare(listener.connections, 0)
    }
}
