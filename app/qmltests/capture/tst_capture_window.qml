import QtQuick
import QtTest
import Kelvane

// The capture in the phone window: the strip at the foot, the page in the middle and the bar's key, made from
// the addresses the module contributed, over the fake `settings` and `captureSound`.
CaptureCase {
    id: windowCase

    name: "CaptureWindow"

    function makeAll() {
        return {strip: makeItem("capture.strip"), page: makeItem("capture.page", {height: 420}),
                bar: makeItem("capture.bar", {height: 40})}
    }
    function capture(fields) {
        for (const name in fields)
            settingsFake[name] = fields[name]
    }

    // Each state's words and key; the first row that applies wins, the telephone's hold before the watching.
    function test_theStateTable_data() {
        const off = {captureAvailable: true, captureEnabled: true, captureWatchAvailable: true,
                     captureOnFinding: SettingsViewModel.Ask, captureHeldOff: false}
        return [
            {tag: "recording", fields: Object.assign({}, off, {elapsed: 75, captureWhat: "Zoom meeting",
                                                               captureRunning: true, captureHeldOff: true}),
             name: "Zoom meeting", status: "1:15", line: "Zoom meeting", offered: true, usable: true, stops: true},
            {tag: "unavailable", fields: Object.assign({}, off, {captureAvailable: false, captureHeldOff: true}),
             name: "Capture", status: "This build cannot record other applications on this system yet.",
             line: "Capture · waiting for a conversation", offered: false, usable: false, stops: false},
            {tag: "switched off", fields: Object.assign({}, off, {captureEnabled: false, captureHeldOff: true}),
             name: "Capture",
             status: "Switch it on in Settings to record a conversation happening in another application.",
             line: "Capture · waiting for a conversation", offered: false, usable: false, stops: false},
            {tag: "waiting for the telephone", fields: Object.assign({}, off, {captureHeldOff: true}),
             name: "Capture", status: "The telephone is using the sound card. Capture waits for it.",
             line: "Capture · waiting for a conversation", offered: true, usable: true, stops: false},
            {tag: "watching", fields: off, name: "Capture",
             status: "Waiting for a conversation in another application.",
             line: "Capture · waiting for a conversation", offered: true, usable: true, stops: false},
            {tag: "ready: never started by itself",
             fields: Object.assign({}, off, {captureOnFinding: SettingsViewModel.Never}),
             name: "Capture", status: "Ready. Press Record when a conversation starts.", line: "Capture · ready",
             offered: true, usable: true, stops: false},
            {tag: "ready: nothing is noticed here", fields: Object.assign({}, off, {captureWatchAvailable: false}),
             name: "Capture", status: "Ready. Press Record when a conversation starts.", line: "Capture · ready",
             offered: true, usable: true, stops: false}
        ]
    }
    function test_theStateTable(data) {
        capture(data.fields)
        const made = makeAll()
        compare(part(made.page, "name").text, data.name)
        tryCompare(part(made.page, "status"), "text", data.status, 20000)
        compare(part(made.strip, "name").text, data.line)
        compare(made.strip.offered, data.offered)
        compare(made.bar.visible, data.usable)
        const keys = [part(made.strip, "recordKey"), part(made.bar, "recordKey"), part(made.page, "recordButton")]
        for (const key of keys)
            compare(key.enabled, data.usable)
        compare(keys[0].drawing, data.stops ? "record-stop" : "record")
        compare(keys[1].drawing, data.stops ? "record-stop" : "record")
        compare(String(part(made.page, "recordGlyph").source),
                "qrc:/glyphs/regular/" + (data.stops ? "record-stop" : "record") + ".svg")
        compare(keys[0].hint, data.stops ? "Stop recording" : "Record this conversation")
        compare(part(made.page, "recordButton").Accessible.name,
                data.stops ? "Stop recording" : "Record this conversation")
        for (const shown of [part(made.page, "dot"), part(made.strip, "dot"), part(made.bar, "dot")])
            compare(shown.visible, data.stops)
        if (!data.usable)
            return
        // The same act in all three.
        keys[0].clicked()
        keys[1].clicked()
        mouseClick(keys[2])
        if (data.stops) {
            compare(settingsFake.timesCalled("stopRecordingHere"), 3)
            compare(settingsFake.timesCalled("startRecordingHere"), 0)
        } else {
            compare(settingsFake.timesCalled("startRecordingHere"), 3)
            compare(settingsFake.argumentsOf("startRecordingHere"), ["Another application"])
            compare(settingsFake.timesCalled("stopRecordingHere"), 0)
        }
    }

    function test_theStripStepsBackWhileThePageHoldsTheMiddle() {
        capture({captureEnabled: true})
        // A phone without the telephone: the page heads the middle.
        const address = useTheFakeRegistry()
        registryFake.primary = ["capture.page"]
        const strip = makeFrom(address, windowCase, {page: phone, width: 420})
        verify(strip.saidLargerAbove)
        verify(!strip.offered)
        // The telephone switched on while the phone runs.
        registryFake.putInPrimary(["kelvane.dialler", "capture.page"])
        verify(!strip.saidLargerAbove)
        verify(strip.offered)
        registryFake.putInPrimary(["capture.page"])
        verify(!strip.offered)
    }

    function test_theTelephoneWithdrawnAndBroughtBackMovesTheStrip() {
        capture({captureEnabled: true})
        const strip = makeItem("capture.strip")
        verify(strip.offered)
        modules.withdraw("kelvane")
        verify(!strip.offered)
        verify(modules.bringBack("kelvane"))
        verify(strip.offered)
    }

    // One feed serves the window: the page asks when it stands, else the offered strip; never the bar.
    function test_exactlyOneItemAsksForTheDrawing() {
        capture({captureEnabled: true})
        const address = useTheFakeRegistry()
        registryFake.primary = ["capture.page"]
        const strip = makeFrom(address, windowCase, {page: phone, width: 420})
        makeItem("capture.bar", {height: 40})
        compare(settingsFake.timesCalled("useCaptureDrawing"), 0)
        let page = makeItem("capture.page", {height: 420})
        compare(settingsFake.timesCalled("useCaptureDrawing"), 1)
        compare(settingsFake.argumentsOf("useCaptureDrawing"), [SettingsViewModel.Wave])
        settingsFake.chooseCaptureSketch(SettingsViewModel.Halo)
        compare(settingsFake.timesCalled("useCaptureDrawing"), 2)
        compare(settingsFake.argumentsOf("useCaptureDrawing"), [SettingsViewModel.Halo])

        // The page goes with the telephone's return; the strip comes back and asks for its own.
        page.destroy()
        wait(50)
        registryFake.putInPrimary(["kelvane.dialler", "capture.page"])
        compare(settingsFake.timesCalled("useCaptureDrawing"), 3)
        compare(settingsFake.argumentsOf("useCaptureDrawing"), [SettingsViewModel.Levels])
        settingsFake.chooseCaptureStripSketch(SettingsViewModel.Spectrum)
        compare(settingsFake.timesCalled("useCaptureDrawing"), 4)
        compare(settingsFake.argumentsOf("useCaptureDrawing"), [SettingsViewModel.Spectrum])
        // Switched off: a strip that is not offered asks for nothing.
        settingsFake.captureEnabled = false
        compare(settingsFake.timesCalled("useCaptureDrawing"), 4)
        verify(!strip.offered)
    }

    function test_theElapsedTime_data() {
        return [{tag: "under a minute", seconds: 59, text: "0:59"},
                {tag: "past an hour", seconds: 4500, text: "1:15:00"}]
    }
    function test_theElapsedTime(data) {
        capture({captureEnabled: true, elapsed: data.seconds, captureWhat: "Zoom"})
        const made = makeAll()
        capture({captureRunning: true})
        // The first tick comes at the start, not a second later.
        tryCompare(part(made.strip, "elapsed"), "text", data.text, 20000)
        verify(part(made.strip, "elapsed").visible)
        tryCompare(part(made.page, "status"), "text", data.text, 20000)
        tryCompare(part(made.bar, "elapsed"), "text", data.text, 20000)
        verify(settingsFake.timesCalled("captureElapsedSeconds") >= 3)

        capture({captureRunning: false})
        for (const item of [made.strip, made.page, made.bar])
            compare(item.seconds, 0)
        verify(!part(made.strip, "elapsed").visible)
        verify(!part(made.bar, "elapsed").visible)
        compare(part(made.strip, "name").text, "Capture · waiting for a conversation")
        compare(part(made.page, "name").text, "Capture")
    }

    function test_aLongNameIsElidedWhileTheTimeStaysWhole() {
        capture({captureEnabled: true, elapsed: 754, captureRunning: true,
                 captureWhat: "The quarterly review of every regional office with the whole board, all afternoon"})
        const strip = makeItem("capture.strip", {width: 320})
        const name = part(strip, "name")
        const time = part(strip, "elapsed")
        verify(name.truncated)
        tryCompare(time, "text", "12:34", 20000)
        verify(time.width >= time.implicitWidth, time.width + " < " + time.implicitWidth)
        verify(name.x + name.width <= time.x)
    }

    function test_renamingWhileItRecords() {
        capture({captureEnabled: true, captureRunning: true, captureWhat: "Zoom meeting"})
        const strip = makeItem("capture.strip")
        const naming = dialog(strip, "naming")
        mouseClick(part(strip, "name"))
        tryVerify(() => naming.opened, 20000)
        compare(naming.title, "Name this recording")
        const field = part(naming.contentItem, "nameField")
        compare(field.text, "Zoom meeting")
        compare(field.selectedText, "Zoom meeting")
        tryVerify(() => field.activeFocus, 20000)
        // An empty field leaves the action dark, and Enter on it renames nothing.
        field.text = "   "
        verify(!naming.affirmative.enabled)
        keyClick(Qt.Key_Return)
        tryVerify(() => !naming.visible, 20000)
        compare(settingsFake.timesCalled("renameCapture"), 0)

        mouseClick(part(strip, "name"))
        tryVerify(() => naming.opened, 20000)
        field.text = "  Board review  "
        verify(naming.affirmative.enabled)
        mouseClick(naming.affirmative)
        tryVerify(() => !naming.visible, 20000)
        compare(settingsFake.argumentsOf("renameCapture"), ["Board review"])
    }

    function test_theNameIsInertWhileNothingRecords() {
        capture({captureEnabled: true})
        const made = makeAll()
        mouseClick(part(made.strip, "name"))
        mouseClick(part(made.page, "name"))
        wait(50)
        verify(!dialog(made.strip, "naming").visible)
        verify(!dialog(made.page, "naming").visible)
        verify(!part(made.strip, "renameArea").enabled)
    }

    function test_theColoursTellListeningFromKeeping() {
        capture({captureEnabled: true})
        soundFake.draw(SoundViewModel.Levels)
        const strip = makeItem("capture.strip")
        const far = part(strip, "farLevel")
        const near = part(strip, "nearLevel")
        verify(far.visible && near.visible)
        verify(far.y < near.y)
        compare(far.height, 6)
        verify(sameColour(far.remoteColour, phone.idleFarColour))
        verify(sameColour(near.localColour, phone.idleNearColour))
        verify(sameColour(far.faint, phone.faintColour))
        capture({captureRunning: true})
        verify(sameColour(far.remoteColour, phone.farColour))
        verify(sameColour(near.localColour, phone.nearColour))
        verify(sameColour(part(strip, "recordKey").tint, Mark.bad))
    }

    function test_whereTheDrawingStands_data() {
        return [{tag: "levels", drawing: SoundViewModel.Levels, strip: "levels", page: "levels"},
                {tag: "wave", drawing: SoundViewModel.Wave, strip: "band", page: "band", height: 64},
                {tag: "aurora", drawing: SoundViewModel.Aurora, strip: "aurora", page: "aurora"},
                {tag: "uprights", drawing: SoundViewModel.Uprights, strip: "", page: "uprightFar"},
                {tag: "halo", drawing: SoundViewModel.Halo, strip: "", page: "band", height: 132},
                {tag: "nothing", drawing: SoundViewModel.Nothing, strip: "", page: ""}]
    }
    function test_whereTheDrawingStands(data) {
        capture({captureEnabled: true})
        soundFake.draw(data.drawing)
        const made = makeAll()
        const drawings = ["levels", "band", "aurora"]
        for (const name of drawings)
            compare(part(made.strip, name).visible, name === data.strip, "strip " + name)
        for (const name of drawings.concat(["uprightFar", "uprightNear"]))
            compare(part(made.page, name).visible, name === data.page || (data.page === "uprightFar"
                                                                           && name === "uprightNear"),
                    "page " + name)
        if (data.height) {
            compare(part(made.page, "band").height, data.height)
            compare(part(made.page, "band").initials, "ZM")
        }
        if (data.strip === "band")
            compare(part(made.strip, "band").height, 28)
        // Nothing is drawn while the feed says nothing is showing.
        soundFake.showing = false
        for (const name of drawings)
            verify(!part(made.strip, name).visible && !part(made.page, name).visible)
    }

    function test_theDotPulsesInTheStripAndTheBarOnly() {
        capture({captureEnabled: true, captureRunning: true, captureWhat: "Zoom"})
        const made = makeAll()
        compare(part(made.strip, "dot").width, 8)
        compare(part(made.page, "dot").width, 12)
        tryVerify(() => part(made.strip, "dot").opacity < 0.9, 20000)
        tryVerify(() => part(made.bar, "dot").opacity < 0.9, 20000)
        compare(part(made.page, "dot").opacity, 1)
        compare(made.page.leastHeight, 260)
    }

    function test_outsideNamesStayText() {
        capture({captureEnabled: true, captureRunning: true, captureWhat: "<b>x</b>"})
        const made = makeAll()
        for (const label of [part(made.strip, "name"), part(made.page, "name")]) {
            compare(label.text, "<b>x</b>")
            compare(label.textFormat, Text.PlainText)
        }
        compare(part(made.bar, "recordKey").hint, "Recording <b>x</b> — press to stop")
        const naming = dialog(made.strip, "naming")
        mouseClick(part(made.strip, "name"))
        tryVerify(() => naming.opened, 20000)
        compare(part(naming.contentItem, "nameField").text, "<b>x</b>")
        naming.close()
        capture({captureRunning: false})
        compare(part(made.bar, "recordKey").hint, "Record a conversation happening in another application")
    }
}
