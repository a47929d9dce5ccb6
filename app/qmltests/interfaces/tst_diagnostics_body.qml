import QtQuick
import QtTest

// The diagnostics window's body, made from the address the diagnostics module contributed.
ModuleTestCase {
    id: testCase

    name: "DiagnosticsBody"
    when: windowShown
    width: 600
    height: 700
    visible: true

    function makeBody(properties) {
        const body = makeFrom(uiRegistry.componentOfWindow("diagnostics"), testCase,
                              Object.assign({width: 560, height: 640, kept: true}, properties || {}))
        waitForRendering(body)
        return body
    }
    function message(sequence, summary) {
        return {sequence: sequence, atMs: Date.UTC(2026, 0, 2, 3, 4, 5, 6), incoming: sequence % 2 === 1,
                summary: summary || "REGISTER sip:example.com", transport: "UDP", remoteAddress: "192.0.2.7:5060"}
    }
    function call(fields) {
        return Object.assign({name: "", number: "", state: 4, durationSeconds: 0, atMs: 0, endedAtMs: 0, live: true,
                              everHadMedia: true, codec: "", clockRate: 0, encrypted: false, payloadsDiffer: false,
                              sentPayload: 0, receivedPayload: 0, localAddress: "", remoteAddress: "",
                              sentPackets: 0, sentPacketsTotal: 0, sentBytes: 0, sentLost: 0, receivedPackets: 0,
                              receivedPacketsTotal: 0, receivedBytes: 0, receivedLost: 0, receivedDiscarded: 0,
                              receivedJitterMs: 0, roundTripMs: 0}, fields)
    }
    function rowOf(body, sequence) {
        const list = named(body, "diagnosticsMessages")
        for (const item of itemsOf(list.contentItem.children))
            if (item.message && item.message.sequence === sequence)
                return item
        return null
    }

    function test_callStateText_data() {
        return [{tag: "0", state: 0, text: "idle"}, {tag: "1", state: 1, text: "dialling"},
                {tag: "2", state: 2, text: "ringing out"}, {tag: "3", state: 3, text: "ringing in"},
                {tag: "4", state: 4, text: "connected"}, {tag: "5", state: 5, text: "ended"},
                {tag: "other", state: 9, text: ""}]
    }
    function test_callStateText(data) {
        compare(makeBody().callStateText(data.state), data.text)
    }

    function test_figureTexts_data() {
        return [
            {tag: "an hour, two minutes, five seconds", make: b => b.durationText(3725), text: "62:05"},
            {tag: "under a minute", make: b => b.durationText(9), text: "0:09"},
            {tag: "bytes", make: b => b.byteText(512), text: "512 B"},
            {tag: "kilobytes", make: b => b.byteText(2048), text: "2 kB"},
            {tag: "megabytes", make: b => b.byteText(1572864), text: "1.5 MB"},
            {tag: "under a millisecond", make: b => b.delayText(0.4), text: "0.4 ms"},
            {tag: "whole milliseconds", make: b => b.delayText(12), text: "12.0 ms"},
            {tag: "one stream", make: b => b.countText(10, 10), text: "10"},
            {tag: "after a hold", make: b => b.countText(10, 25), text: "10 (25 in all)"},
        ]
    }
    function test_figureTexts(data) {
        compare(data.make(makeBody()), data.text)
    }

    function test_codecText_data() {
        return [
            {tag: "none yet", call: {codec: ""}, text: "No codec negotiated yet"},
            {tag: "plain", call: {codec: "opus", clockRate: 48000}, text: "opus · 48 kHz"},
            {tag: "encrypted", call: {codec: "opus", clockRate: 48000, encrypted: true},
             text: "opus · 48 kHz · encrypted"},
            {tag: "payloads differ", call: {codec: "PCMU", clockRate: 8000, encrypted: true, payloadsDiffer: true,
                                            sentPayload: 0, receivedPayload: 8},
             text: "PCMU · 8 kHz · encrypted · sending payload 0, receiving 8"},
            {tag: "a codec name holding a marker", call: {codec: "%2", clockRate: 16000}, text: "%2 · 16 kHz"},
        ]
    }
    function test_codecText(data) {
        compare(makeBody().codecText(call(data.call)), data.text)
    }

    function test_callHeading_data() {
        return [
            {tag: "name and number", call: {name: "Ann", number: "100"}, text: "Ann (100) · connected"},
            {tag: "name is the number", call: {name: "100", number: "100"}, text: "100 · connected"},
            {tag: "number only", call: {number: "100", state: 3}, text: "100 · ringing in"},
            {tag: "neither", call: {}, text: "unknown · connected"},
            {tag: "with its duration", call: {number: "100", durationSeconds: 3725}, text: "100 · connected · 62:05"},
            {tag: "a name holding markers", call: {name: "%2 %1", number: "100"}, text: "%2 %1 (100) · connected"},
        ]
    }
    function test_callHeading(data) {
        compare(makeBody().callHeading(call(data.call)), data.text)
    }

    function test_counterLabel_data() {
        return [
            {tag: "named", counter: {name: "calls_missed_total", help: "Missed calls", value: 2}, text: "Calls missed"},
            {tag: "api", counter: {name: "api_requests_refused_total", help: "", value: 0}, text: "Requests turned away"},
            {tag: "unlabelled", counter: {name: "calls_picked_up_elsewhere_total",
                                          help: "Incoming calls answered on another telephone of the same group"},
             text: "Incoming calls answered on another telephone of the same group"},
        ]
    }
    function test_counterLabel(data) {
        compare(makeBody().counterLabel(data.counter), data.text)
    }

    function test_emptyTextsAndTheClearButtons() {
        const body = makeBody()
        const empty = named(body, "diagnosticsEmpty")
        compare(empty.text, "Nothing yet. This window starts empty every time it is opened.")
        verify(empty.visible)
        verify(!named(body, "diagnosticsClearMessages").enabled)

        diagnosticsFake.total = 4
        compare(empty.text, "Nothing here matches what you typed.")
        verify(named(body, "diagnosticsClearMessages").enabled)

        // The calls section never shows the centred notice; the totals still show.
        diagnosticsFake.counters = [{name: "calls_placed_total", help: "", value: 3}]
        body.section = 1
        verify(!empty.visible)
        verify(!named(body, "diagnosticsClearCalls").enabled)
        tryVerify(() => named(body, "diagnosticsTotals") && named(body, "diagnosticsTotals").visible)
        compare(body.emptyText(), "No calls at the moment.")
    }

    function test_theWatchFollowsKeptAndChosen() {
        const body = makeBody({kept: false})
        compare(diagnosticsFake.argumentsOf("watch"), [false])
        body.kept = true
        compare(diagnosticsFake.argumentsOf("watch"), [true])
        compare(body.watching, true)
        // Another tab shown in this one's place stops the trace; minimising keeps it.
        body.chosen = false
        compare(diagnosticsFake.argumentsOf("watch"), [false])
        body.chosen = true
        body.onScreen = false
        compare(diagnosticsFake.argumentsOf("watch"), [true])
    }

    function test_anOpenedMessageSurvivesDropsAndEscapeClosesIt() {
        diagnosticsFake.texts = {1: "REGISTER one", 2: "INVITE two\nVia: x", 3: "BYE three", 4: "ACK four"}
        diagnosticsFake.rows = [message(1), message(2), message(3)]
        const body = makeBody()
        waitForRendering(body)
        mouseClick(rowOf(body, 2))
        compare(body.openedMessage, 2)
        tryVerify(() => named(body, "openedMessage") !== null)
        compare(named(body, "openedMessage").text, "INVITE two\nVia: x")

        // The oldest goes and a new one comes: the same message stays open.
        diagnosticsFake.rows = [message(2), message(3), message(4)]
        tryVerify(() => named(body, "openedMessage") !== null && named(body, "openedMessage").text === "INVITE two\nVia: x")
        // Clicking another row opens that one instead; clicking it again closes it.
        mouseClick(rowOf(body, 3))
        compare(body.openedMessage, 3)
        mouseClick(rowOf(body, 3))
        compare(body.openedMessage, 0)

        mouseClick(rowOf(body, 4))
        compare(body.openedMessage, 4)
        keyClick(Qt.Key_Escape)
        compare(body.openedMessage, 0)

        // Once the opened message leaves the trace, nothing is shown open.
        mouseClick(rowOf(body, 2))
        diagnosticsFake.rows = [message(3), message(4)]
        tryVerify(() => named(body, "openedMessage") === null)
    }

    function test_summariesAndAddressesAreShownAsTheyCame() {
        const summary = "<b>x</b><img src=\"http://192.0.2.9/a.png\">"
        diagnosticsFake.rows = [message(1, summary)]
        const body = makeBody()
        const label = named(body, "messageSummary")
        compare(label.text, summary)
        compare(label.textFormat, Text.PlainText)
    }

    function test_theDroppedFootersCountInEnglishPluralForms() {
        diagnosticsFake.rows = [message(5)]
        diagnosticsFake.dropped = 3
        const body = makeBody()
        const footer = named(body, "diagnosticsDropped")
        compare(footer.text, "3 older messages dropped to keep this window small.")
        diagnosticsFake.dropped = 1
        compare(footer.text, "1 older message dropped to keep this window small.")
        // Clearing empties the trace and its dropped count; nothing stays open.
        mouseClick(rowOf(body, 5))
        mouseClick(named(body, "diagnosticsClearMessages"))
        compare(diagnosticsFake.timesCalled("clear"), 1)
        compare(body.openedMessage, 0)
        verify(!footer.visible)
    }

    function test_callCards() {
        diagnosticsFake.droppedCalls = 2
        diagnosticsFake.calls = [
            call({name: "Ann", number: "100", durationSeconds: 3725, codec: "PCMU", clockRate: 8000,
                  payloadsDiffer: true, sentPayload: 0, receivedPayload: 8, sentPackets: 10, sentPacketsTotal: 25,
                  sentBytes: 2048, sentLost: 1, receivedPackets: 9, receivedPacketsTotal: 9, receivedBytes: 512,
                  receivedLost: 0, receivedDiscarded: 2, localAddress: "192.0.2.1:7078",
                  remoteAddress: "192.0.2.2:40000"}),
            call({number: "200", state: 5, endedAtMs: 1000, live: false}),
        ]
        const body = makeBody({section: 1})
        tryVerify(() => allNamed(body, "callHeading").length === 2)
        compare(allNamed(body, "callHeading")[0].text, "Ann (100) · connected · 62:05")
        compare(allNamed(body, "callCodec")[0].text, "PCMU · 8 kHz · sending payload 0, receiving 8")
        compare(allNamed(body, "callSent")[0].text, "Sent: 10 (25 in all) packets, 2 kB, 1 lost")
        compare(allNamed(body, "callReceived")[0].text, "Received: 9 packets, 512 B, 0 lost, 2 discarded")
        compare(named(body, "diagnosticsDroppedCalls").text, "2 older calls dropped to keep this window small.")

        // Clearing keeps the call that is still up.
        mouseClick(named(body, "diagnosticsClearCalls"))
        compare(diagnosticsFake.timesCalled("clearCalls"), 1)
        tryVerify(() => allNamed(body, "callHeading").length === 1)
    }

    function test_theCopyOfAMessageGoesThroughTheSettings() {
        diagnosticsFake.texts = {7: "OPTIONS sip:x"}
        diagnosticsFake.rows = [message(7)]
        const body = makeBody()
        body.copyMessage(7)
        compare(settingsFake.argumentsOf("copyToClipboard"), ["OPTIONS sip:x"])
    }

    function test_theSearchWritesTheFilterAndItsButtonEmptiesIt() {
        diagnosticsFake.total = 2
        const body = makeBody()
        const search = named(body, "diagnosticsSearch")
        const clear = named(body, "diagnosticsSearchClear")
        verify(!clear.visible)
        search.forceActiveFocus()
        keyClick(Qt.Key_I)
        keyClick(Qt.Key_N)
        compare(diagnosticsFake.filter, "in")
        verify(clear.visible)
        mouseClick(clear)
        compare(diagnosticsFake.filter, "")
        compare(search.text, "")
    }
}
