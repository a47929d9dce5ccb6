import QtQuick
import QtTest

// The picture of both sides: the span on the screen and its following, the wheel and the thin bar, the press
// that seeks, the drawing and how often it is drawn.
ConversationCase {
    id: testCase

    name: "ConversationWave"

    // Each paint, as whether the window's edge was moving then.
    property var paints: []
    property var watched: null

    function stripOf(body) {
        return named(body, "waveStrip")
    }
    function channelOf(body, index) {
        return named(body, "channel" + index)
    }
    function rowOf(body) {
        return body.conversationPanel.player
    }
    // Plays from `at` and moves the playhead there.
    function playFrom(body, at) {
        player.report(true, at)
        body.movePlayhead()
        compare(body.playhead, at)
    }
    // The red, green, blue and alpha of one pixel of a channel's canvas.
    function pixel(channel, x, y) {
        const data = channel.picture.getContext("2d").getImageData(x, y, 1, 1).data
        return [data[0], data[1], data[2], data[3]]
    }

    function test_aShortConversationIsDrawnWhole() {
        const body = makeBody()
        openConversation(30000)
        const row = rowOf(body)
        compare(row.windowMs, 30000)
        verify(!row.zoomed)
        verify(!named(body, "waveScroll").visible)
        const channel = channelOf(body, 0)
        mouseWheel(channel, 10, 10, 0, 120)
        compare(row.offsetMs, 0)
        mousePress(channel, channel.width - 1, 10)
        mouseRelease(channel, channel.width - 1, 10)
        fuzzyCompare(player.argumentsOf("seek")[0], 30000 * (channel.width - 1) / channel.width, 1)
        // A drag past the edge holds at the end.
        mousePress(channel, channel.width / 2, 10)
        mouseMove(channel, channel.width + 40, 10)
        mouseRelease(channel, channel.width + 40, 10)
        compare(player.argumentsOf("seek")[0], 30000)
    }

    function test_aLongConversationFollowsThePlayhead() {
        const body = makeBody()
        openConversation(40 * 60000)
        const row = rowOf(body)
        verify(row.zoomed)
        verify(named(body, "waveScroll").visible)
        playFrom(body, 20000)
        compare(row.offsetMs, 0)
        playFrom(body, 45000)
        compare(row.offsetMs, 15000)
        playFrom(body, 40 * 60000 - 10000)
        compare(row.offsetMs, row.maxOffsetMs)
        compare(row.maxOffsetMs, 40 * 60000 - 60000)
    }

    function test_theWheelMovesTheSpanAndFollowingComesBack() {
        const body = makeBody()
        openConversation(40 * 60000)
        const row = rowOf(body)
        playFrom(body, 300000)
        compare(row.offsetMs, 270000)
        const channel = channelOf(body, 0)
        mouseWheel(channel, 20, 10, 0, 120)
        compare(row.offsetMs, 255000)
        verify(!row.following)
        // Still beyond the middle of the moved span: it stays where the hand put it.
        now += 100
        body.movePlayhead()
        compare(row.offsetMs, 255000)
        // Back into the span and at its middle: following again.
        mouseWheel(channel, 20, 10, 0, -240)
        compare(row.offsetMs, 285000)
        verify(!row.following)
        playFrom(body, 315000)
        verify(row.following)
        // A seek turns it on too, and so does a stop.
        mouseWheel(channel, 20, 10, 0, 120)
        verify(!row.following)
        player.seek(100000)
        verify(row.following)
        mouseWheel(channel, 20, 10, 0, 120)
        verify(!row.following)
        player.report(false, 100000)
        verify(row.following)
        // Never before the start.
        row.scrollTo(1000)
        mouseWheel(channel, 20, 10, 0, 120)
        compare(row.offsetMs, 0)
    }

    function test_theBarAndTheSpanDoNotChaseEachOther() {
        const body = makeBody()
        openConversation(40 * 60000)
        const row = rowOf(body)
        const bar = named(body, "waveScroll")
        row.scrollTo(600000)
        fuzzyCompare(bar.position, 600000 / row.fullMs, 1e-9)
        bar.position = 600000.5 / row.fullMs
        compare(row.offsetMs, 600000)
        bar.position = 660000 / row.fullMs
        fuzzyCompare(row.offsetMs, 660000, 0.01)
        verify(row.following)
        // A drag of the bar by hand stops following.
        mouseDrag(bar, bar.width * bar.position + 4, bar.height / 2, 60, 0)
        verify(!row.following)
    }

    function test_theDrawing() {
        player.nearWave = []
        player.farWave = [0, 0, 0, 0]
        const body = makeBody()
        openConversation(30000)
        const near = channelOf(body, 0)
        const far = channelOf(body, 1)
        waitForRendering(near)
        const middle = Math.floor(near.picture.height / 2)
        // A faint line across the empty one.
        const line = pixel(near, 20, middle)
        fuzzyCompare(line[3], 0.15 * 255, 3)
        compare(pixel(near, 20, middle - 3)[3], 0)
        // Silence is bars two pixels wide and two tall.
        const farMiddle = Math.floor(far.picture.height / 2)
        verify(pixel(far, 3, farMiddle)[3] > 0)
        verify(pixel(far, 4, farMiddle - 1)[3] > 0)
        compare(pixel(far, 5, farMiddle)[3], 0)
        compare(pixel(far, 3, farMiddle - 2)[3], 0)
        compare(pixel(far, 3, farMiddle + 1)[3], 0)
        // The side not listened to is dimmed.
        compare(near.opacity, 1.0)
        player.listenTo(false, true)
        compare(near.opacity, 0.3)
        compare(far.opacity, 1.0)
    }

    function test_noLineOutsideTheSpan() {
        const body = makeBody()
        openConversation(40 * 60000)
        const line = named(channelOf(body, 0), "playheadLine")
        playFrom(body, 300000)
        verify(line.visible)
        fuzzyCompare(line.x, Math.round(channelOf(body, 0).width / 2), 1)
        rowOf(body).nudged()
        rowOf(body).scrollTo(600000)
        verify(!line.visible)
        verify(!named(channelOf(body, 1), "playheadLine").visible)
    }

    function counted() {
        paints = paints.concat([watched ? watched.resizing : false])
    }

    function test_itIsDrawnOncePerChangeOfTheKey() {
        player.nearWave = Array.from({length: 4000}, (_, i) => (i % 7) / 7)
        player.farWave = player.nearWave
        const body = makeBody()
        watched = body
        openConversation(40 * 60000)
        const channel = channelOf(body, 0)
        playFrom(body, 300000)
        waitForItemPolished(channel.picture)
        wait(20)
        paints = []
        channel.picture.paint.connect(counted)
        const keys = [channel.pictureAs(channel.picture)]
        let heads = 0
        for (let step = 0; step < 120; ++step) {
            now += 8
            body.movePlayhead()
            ++heads
            const key = channel.pictureAs(channel.picture)
            if (key !== keys[keys.length - 1])
                keys.push(key)
            waitForItemPolished(channel.picture)
        }
        compare(paints.length, keys.length - 1)
        verify(paints.length * 4 < heads, paints.length + " paints for " + heads + " moves")

        // A resize: one paint once the edge has stopped, whatever the canvas did while it was hidden.
        player.report(false, body.playhead)
        waitForItemPolished(channel.picture)
        wait(50)
        paints = []
        body.width = 700
        verify(body.resizing)
        tryCompare(body, "resizing", false)
        waitForItemPolished(channel.picture)
        wait(50)
        compare(paints.filter(moving => !moving).length, 1, JSON.stringify(paints))
        channel.picture.paint.disconnect(counted)
        watched = null
    }
}
