import QtQuick

// One side's drawing of a rehearsed conversation: a bar per three pixels, each as tall as the loudest bucket it
// stands over (the loudest, so a short word stays visible), played bars in the tint. Each bar belongs to a moment
// of the conversation and the origin is a whole pixel, so the picture moves a pixel at a time with every bar
// keeping its height; a bar at a fractional x would be smoothed and breathe between two and three pixels.
// It paints at once on the render thread (a paint landing a frame later would show new contents in an old
// place), and only when its key changes: with a minute across a few hundred pixels the picture moves about once
// every six frames.
Canvas {
    id: lane

    property var bars: []
    property real fullMs: 0
    property real offsetMs: 0
    property real windowMs: 0
    property real headMs: 0
    property color ink: "grey"
    property color tint: "steelblue"
    readonly property int barStep: 3
    readonly property int barWidth: 2
    // The key of the picture now on screen.
    property string paintedAs: ""

    readonly property real perBar: width > 0 ? barStep * windowMs / width : 1
    readonly property int origin: windowMs > 0 && width > 0 ? Math.round(offsetMs * width / windowMs) : 0
    readonly property string key: width > 0 ? width + "/" + height + "/" + origin + "/" + Math.floor(headMs / perBar)
                                              + "/" + ink + "/" + tint : ""

    implicitHeight: 16
    renderStrategy: Canvas.Immediate
    antialiasing: false

    // The slice, the playhead and the colours reach the picture only through its key, which is read after it
    // has been worked out again (a handler of the slice's own change could run before the key's binding).
    onKeyChanged: if (key !== paintedAs) requestPaint()
    onBarsChanged: {
        paintedAs = ""
        requestPaint()
    }
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const context = getContext("2d")
        context.reset()
        paintedAs = key
        const count = bars ? bars.length : 0
        if (count === 0 || width <= 0 || windowMs <= 0 || fullMs <= 0)
            return
        const perBucket = fullMs / count
        const middle = height / 2
        const played = Qt.rgba(tint.r, tint.g, tint.b, 0.9)
        // The ink is a blended colour already; it is painted as it is.
        const coming = ink
        const first = Math.floor(offsetMs / perBar)
        const last = Math.ceil((offsetMs + windowMs) / perBar)
        for (let b = first; b <= last; ++b) {
            const at = b * perBar
            if (at < 0 || at > fullMs)
                continue
            const from = Math.min(count - 1, Math.max(0, Math.floor(at / perBucket)))
            const to = Math.max(from + 1, Math.min(count, Math.ceil((at + perBar) / perBucket)))
            let loudest = 0
            for (let i = from; i < to; ++i)
                loudest = Math.max(loudest, Number(bars[i]) || 0)
            const half = Math.max(1, Math.round(loudest * height / 2))
            context.fillStyle = at <= headMs ? played : coming
            context.fillRect(b * barStep - origin, Math.round(middle - half), barWidth, 2 * half)
        }
    }
}
