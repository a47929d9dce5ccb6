import QtQml

// `recordings` with the open conversation's player: the test sets what the view model would hold and emits its
// reports (`report`, `openOne`); every act is counted and answered as the view model answers it.
FakeLibrary {
    property bool playerShown: false
    property bool readingShown: false
    property bool openHasAudio: true
    property bool openUnreadable: false
    property bool openUnfinished: false
    property bool openMixed: false
    property real openBytes: 0
    property string exportName: ""
    property bool playing: false
    property bool starting: false
    property real positionMs: 0
    property real durationMs: 0
    property real speed: 1.0
    property bool nearSide: true
    property bool farSide: true
    property var nearWave: []
    property var farWave: []

    signal playbackChanged()
    signal sought()
    signal waveChanged()
    signal openChanged()
    signal panelsChanged()

    // A conversation opened with both halves shown; `fields` sets any member above.
    function openOne(id, fields) {
        for (const name in fields || {})
            this[name] = fields[name]
        openId = id
        playerShown = true
        readingShown = true
        openChanged()
        waveChanged()
        playbackChanged()
        panelsChanged()
    }
    // A report of the engine: whether it plays, where and how long the recording is.
    function report(isPlaying, position, duration) {
        playing = isPlaying
        starting = false
        positionMs = position
        if (duration !== undefined)
            durationMs = duration
        playbackChanged()
    }

    function nearWaveNow() { return nearWave.slice() }
    function farWaveNow() { return farWave.slice() }
    function togglePlay() { note("togglePlay", []) }
    function seek(ms) {
        note("seek", [ms])
        positionMs = Math.max(0, Math.min(durationMs, ms))
        playbackChanged()
        sought()
    }
    function listenTo(near, far) {
        note("listenTo", [near, far])
        nearSide = near
        farSide = far
        playbackChanged()
    }
    function stop() {
        note("stop", [])
        openId = ""
        playerShown = false
        readingShown = false
        playing = false
        positionMs = 0
        openChanged()
        playbackChanged()
        panelsChanged()
    }
    function closeReading() {
        note("closeReading", [])
        if (!readingShown)
            return
        readingShown = false
        panelsChanged()
    }
    function showReading() {
        note("showReading", [])
        if (readingShown || openId === "")
            return
        readingShown = true
        panelsChanged()
    }
    onSpeedChanged: note("speed", [speed])
}
