import QtQuick
import QtTest
import "../shared"

// The rehearsal player on a clock the test turns: the playhead against the reports, the drawn minute following
// it, scrolling, seeking, the times, and the lanes that draw the sound.
PrompterCase {
    id: testCase

    name: "RehearsalBar"
    when: windowShown
    width: 600
    height: 300
    visible: true

    property real now: 1000

    function makeBar(fields) {
        Object.assign(prompterFake, Object.assign({rehearsing: true, rehearsalName: "Ann, yesterday",
                                                   rehearsalLengthMs: 600000}, fields || {}))
        const bar = makePart("RehearsalBar.qml", testCase, {glyphs: "qrc:/glyphs/filled", onScreen: true, width: 560})
        bar.clock = () => testCase.now
        waitForRendering(bar)
        return bar
    }
    // A report of the player, as the engine sends about twenty a second.
    function report(ms) {
        prompterFake.rehearsalAtMs = ms
    }

    function test_jitterAndJumps() {
        const bar = makeBar()
        report(10000)
        compare(bar.playhead, 10000)
        prompterFake.rehearsalPlaying = true
        report(10000)
        now += 100
        bar.movePlayhead()
        compare(bar.playhead, 10100)
        // A report 50 ms behind leaves the playhead where it is.
        report(10050)
        bar.movePlayhead()
        compare(bar.playhead, 10100)
        now += 20
        bar.movePlayhead()
        compare(bar.playhead, 10100)
        // 401 ms away is a jump, backwards as well.
        report(10100 - 401)
        bar.movePlayhead()
        compare(bar.playhead, 9699)
        report(9699 + 401 + 400)
        bar.movePlayhead()
        compare(bar.playhead, 10500)
        // The wall clock runs on from the anchor, never past the end.
        now += 1000000
        bar.movePlayhead()
        compare(bar.playhead, 600000)
    }

    function test_pausedReportsMoveAtOnce() {
        const bar = makeBar()
        report(42000)
        compare(bar.playhead, 42000)
        report(41000)
        compare(bar.playhead, 41000)
        // Paused, the minute moves only for the reader or a seek.
        compare(bar.offsetMs, 0)
    }

    function test_theMinuteFollowsThenHoldsForTheWheel() {
        const bar = makeBar({rehearsalPlaying: true})
        verify(bar.zoomed)
        report(10000)
        bar.movePlayhead()
        // In the first half-minute the playhead moves from the left edge towards the middle.
        compare(bar.offsetMs, 0)
        report(100000)
        bar.movePlayhead()
        compare(bar.offsetMs, 70000)
        verify(bar.following)
        // A turn towards the reader: a quarter of the window later.
        const drawing = bar.drawing
        mouseWheel(drawing, drawing.width / 2, drawing.height / 2, 0, -120)
        compare(bar.offsetMs, 85000)
        verify(!bar.following)
        now += 10000
        bar.movePlayhead()
        compare(bar.playhead, 110000)
        compare(bar.offsetMs, 85000)
        verify(!bar.following)
        // Into the right half of the drawn minute: following again.
        now += 5000
        bar.movePlayhead()
        compare(bar.playhead, 115000)
        verify(bar.following)
        now += 5000
        bar.movePlayhead()
        compare(bar.offsetMs, 90000)
        // And away from the reader: earlier.
        mouseWheel(drawing, drawing.width / 2, drawing.height / 2, 0, 240)
        compare(bar.offsetMs, 60000)
        // In the last half-minute the playhead moves on to the right edge.
        bar.following = true
        report(590000)
        bar.movePlayhead()
        compare(bar.offsetMs, 540000)
    }

    function test_scrollToIsClampedAndATapSeeksInTheMinuteOnScreen() {
        const bar = makeBar()
        bar.scrollTo(-5000)
        compare(bar.offsetMs, 0)
        bar.scrollTo(10000000)
        compare(bar.offsetMs, 540000)
        bar.scrollTo(123456.4)
        compare(bar.offsetMs, 123456)
        compare(bar.scroller.position, 123456 / 600000)
        const drawing = bar.drawing
        mouseClick(drawing, drawing.width - 1, drawing.height / 2)
        const sought = prompterFake.argumentsOf("seekRehearsal")[0]
        verify(sought > 123456 + 59000 && sought <= 123456 + 60000, sought)
        compare(bar.playhead, sought)
        bar.seekTo(1.5)
        compare(prompterFake.argumentsOf("seekRehearsal"), [183456])
        bar.seekTo(-1)
        compare(prompterFake.argumentsOf("seekRehearsal"), [bar.offsetMs])
    }

    function test_shortConversations() {
        const bar = makeBar({rehearsalLengthMs: 40000})
        verify(!bar.zoomed)
        compare(bar.shownMs, 40000)
        verify(!bar.scroller.visible)
        const drawing = bar.drawing
        mouseClick(drawing, drawing.width / 2, drawing.height / 2)
        compare(prompterFake.argumentsOf("seekRehearsal")[0], 20000)
        // Nothing to seek in a file of no length.
        prompterFake.rehearsalLengthMs = 0
        bar.seekTo(0.5)
        compare(prompterFake.timesCalled("seekRehearsal"), 1)
    }

    function test_times_data() {
        return [
            {tag: "an hour and a half", length: 5438000, at: 0, text: "0:00 / 1:30:38"},
            {tag: "minutes", length: 247000, at: 61500, text: "1:01 / 4:07"},
        ]
    }
    function test_times(data) {
        const bar = makeBar({rehearsalLengthMs: data.length})
        report(data.at)
        compare(named(bar, "rehearsalTimes").text, data.text)
    }

    function test_lanes_data() {
        return [
            {tag: "one side", stereo: false, far: [0.5, 0.2], lanes: 1, height: 34},
            {tag: "stereo with an empty far list", stereo: true, far: [], lanes: 2 - 1, height: 34},
            {tag: "stereo", stereo: true, far: [0.5, 0.2], lanes: 2, height: 44},
        ]
    }
    function test_lanes(data) {
        const bar = makeBar({rehearsalStereo: data.stereo, waves: {near: [0.1, 0.9], far: data.far}})
        compare(named(bar, "farLane").visible, data.lanes === 2)
        compare(named(bar, "nearLane").bars, [0.1, 0.9])
        compare(bar.drawing.height, data.height)
    }

    function test_theWavesAreFetchedAgainAtEachRevision() {
        const bar = makeBar({waves: {near: [0.1], far: []}})
        // Changed in place, as the view model's answer changes: nothing announces it but the revision.
        prompterFake.waves.near = [0.3, 0.4]
        compare(named(bar, "nearLane").bars, [0.1])
        prompterFake.rehearsalWaveRevision += 1
        compare(named(bar, "nearLane").bars, [0.3, 0.4])
    }

    function test_loadingDarkensTheActs() {
        const bar = makeBar({rehearsalLoading: true})
        verify(!named(bar, "rehearsalPlay").enabled)
        verify(!named(bar, "rehearsalLeave").enabled)
        verify(!bar.drawing.enabled)
        prompterFake.rehearsalLoading = false
        mouseClick(named(bar, "rehearsalPlay"))
        compare(prompterFake.argumentsOf("playRehearsal"), [true])
        prompterFake.rehearsalPlaying = true
        compare(named(bar, "rehearsalPlay").text, "Pause")
        mouseClick(named(bar, "rehearsalPlay"))
        compare(prompterFake.argumentsOf("playRehearsal"), [false])
        mouseClick(named(bar, "rehearsalLeave"))
        compare(prompterFake.timesCalled("stopRehearsing"), 1)
    }

    function test_aNewRehearsalStartsAgain() {
        const bar = makeBar({rehearsalPlaying: true})
        report(300000)
        bar.movePlayhead()
        bar.following = false
        verify(bar.offsetMs > 0 && bar.playhead > 0 && bar.anchorMs > 0)
        now = 5000
        prompterFake.rehearsalChanged()
        compare(bar.offsetMs, 0)
        compare(bar.playhead, 0)
        compare(bar.anchorMs, 0)
        compare(bar.anchorAt, 5000)
        verify(bar.following)
        compare(bar.scroller.position, 0)
    }

    function test_thePlayhead() {
        const bar = makeBar({rehearsalLengthMs: 60000})
        const line = named(bar, "playhead")
        report(30000)
        compare(line.x, Math.round(0.5 * bar.drawing.width - 1))
        verify(line.visible)
        report(0)
        compare(line.x, -1)
        verify(line.visible)
    }

    // An empty bucket list draws nothing at all, not a line that would claim silence.
    function test_anEmptyLaneDrawsNothing() {
        const lane = makePart("Lane.qml", testCase, {width: 120, height: 16, fullMs: 1000, windowMs: 1000,
                                                     offsetMs: 0, ink: "black", tint: "black"})
        waitForRendering(lane)
        tryVerify(() => lane.paintedAs.length > 0, 20000)
        // Whatever stands under the lane shows through everywhere.
        const empty = grabImage(lane)
        const ground = empty.pixel(0, 0)
        for (let x = 0; x < 120; x += 3)
            for (let y = 0; y < 16; y += 2)
                compare(empty.pixel(x, y), ground, x + "," + y)
        lane.bars = [1, 1, 1, 1]
        tryVerify(() => grabImage(lane).pixel(1, 8) !== ground, 20000)
        compare(grabImage(lane).pixel(2, 8), ground)
    }

    function test_aPaintIsSkippedWhileTheKeyStays() {
        const lane = makePart("Lane.qml", testCase, {width: 300, height: 16, fullMs: 60000, windowMs: 60000,
                                                     bars: [0.2, 0.5, 0.9, 0.4]})
        const painted = createTemporaryObject(spyMaker, testCase, {target: lane, signalName: "paint"})
        lane.bars = [0.2, 0.5, 0.9, 0.3]
        tryVerify(() => painted.count > 0 && lane.paintedAs === lane.key, 20000)
        const before = painted.count
        // A bar stands over 600 ms here: the playhead moving inside one bar changes no picture.
        lane.headMs = 100
        lane.headMs = 500
        wait(50)
        compare(painted.count, before)
        lane.headMs = 700
        tryVerify(() => painted.count === before + 1, 20000)
        compare(lane.paintedAs, lane.key)
        lane.ink = "red"
        tryVerify(() => painted.count === before + 2, 20000)
        // New bars always repaint.
        lane.bars = [0.1, 0.1]
        tryVerify(() => painted.count === before + 3, 20000)
    }

    Component { id: spyMaker; SignalSpy {} }
}
