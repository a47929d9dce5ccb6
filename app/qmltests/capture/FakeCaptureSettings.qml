import QtQml
import Kelvane
import "../shared"

// `settings` as the capture and recording documents read it, with a new profile's values; every act is counted,
// and the ones that change a value change it and announce it as the view model does.
Fake {
    id: fake

    property string glyphSet: "qrc:/glyphs/regular"

    // Capture.
    property bool captureAvailable: true
    property bool captureWatchAvailable: true
    property bool captureEnabled: false
    property int captureOnFinding: SettingsViewModel.Ask
    property int capturePreRoll: 15
    readonly property int maxCapturePreRoll: 300
    property bool captureRemind: true
    property var captureExceptions: []
    property var capturePolicies: ({})
    property real captureNearLevel: 0
    property real captureFarLevel: 0
    property int captureSketch: SettingsViewModel.Wave
    property int captureStripSketch: SettingsViewModel.Levels
    property bool captureRunning: false
    property bool captureHeldOff: false
    property string captureWhat: ""
    // What captureElapsedSeconds answers: tests set it rather than wait.
    property int elapsed: 0

    signal captureChanged()
    signal captureStateChanged()
    signal captureLevelChanged()
    signal captureFound(string what, string process)
    signal captureLost()

    onCaptureEnabledChanged: captureChanged()
    onCaptureOnFindingChanged: captureChanged()
    onCaptureRemindChanged: captureChanged()
    onCaptureRunningChanged: captureStateChanged()
    onCaptureWhatChanged: captureStateChanged()
    onCaptureHeldOffChanged: captureStateChanged()

    onCapturePreRollChanged: { note("capturePreRoll", [capturePreRoll]); captureChanged() }
    function sketchesInARow() {
        return [SettingsViewModel.Nothing, SettingsViewModel.Levels, SettingsViewModel.Histogram,
                SettingsViewModel.Wave, SettingsViewModel.Spectrum, SettingsViewModel.Aurora]
    }
    function chooseCaptureSketch(sketch) { note("chooseCaptureSketch", [sketch]); captureSketch = sketch; captureChanged() }
    function chooseCaptureStripSketch(sketch) {
        note("chooseCaptureStripSketch", [sketch])
        captureStripSketch = sketch
        captureChanged()
    }
    function useCaptureDrawing(sketch) { note("useCaptureDrawing", [sketch]) }
    function capturePolicyFor(process) {
        return capturePolicies[process] !== undefined ? capturePolicies[process] : captureOnFinding
    }
    function setCapturePolicyFor(process, answer) {
        note("setCapturePolicyFor", [process, answer])
        const policies = Object.assign({}, capturePolicies)
        policies[process] = answer
        capturePolicies = policies
        if (captureExceptions.indexOf(process) < 0)
            captureExceptions = captureExceptions.concat([process])
        captureChanged()
    }
    function captureFollowsTheDefault(process) {
        note("captureFollowsTheDefault", [process])
        captureExceptions = captureExceptions.filter(name => name !== process)
        captureChanged()
    }
    function startRecordingHere(what) { note("startRecordingHere", [what]); return true }
    function stopRecordingHere() { note("stopRecordingHere", []) }
    function renameCapture(what) { note("renameCapture", [what]); return true }
    function captureElapsedSeconds() { note("captureElapsedSeconds", []); return elapsed }

    // Recording.
    property int recordingPolicy: 0
    property int recordingConsent: 0
    readonly property bool recordingSilently: recordingConsent === 3
    property string recordingAnnouncement: ""
    property int recordingToneInterval: 15
    readonly property int recordingToneMinimum: 5
    readonly property int recordingToneMaximum: 120
    property bool recordingKeepNotices: false
    property bool recordingKeepStems: true
    property int recordingMaxAgeDays: 0
    property int recordingMaxSize: 0
    property int recordingStemDays: 0
    property int recordingFreeSpaceFloor: 500
    property var recordedAccounts: []

    signal recordingChanged()

    onRecordingPolicyChanged: { note("recordingPolicy", [recordingPolicy]); recordingChanged() }
    onRecordingConsentChanged: { note("recordingConsent", [recordingConsent]); recordingChanged() }
    onRecordingToneIntervalChanged: { note("recordingToneInterval", [recordingToneInterval]); recordingChanged() }
    onRecordingMaxAgeDaysChanged: { note("recordingMaxAgeDays", [recordingMaxAgeDays]); recordingChanged() }
    onRecordingMaxSizeChanged: { note("recordingMaxSize", [recordingMaxSize]); recordingChanged() }
    onRecordingStemDaysChanged: { note("recordingStemDays", [recordingStemDays]); recordingChanged() }
    onRecordingFreeSpaceFloorChanged: { note("recordingFreeSpaceFloor", [recordingFreeSpaceFloor]); recordingChanged() }

    function recordsAccount(id) { return recordedAccounts.indexOf(id) >= 0 }
    function setRecordsAccount(id, records) {
        note("setRecordsAccount", [id, records])
        recordedAccounts = records ? recordedAccounts.concat([id]) : recordedAccounts.filter(one => one !== id)
        recordingChanged()
    }
    function chooseAnnouncementFile(url) {
        note("chooseAnnouncementFile", [url])
        recordingAnnouncement = String(url).replace(/^file:\/\//, "")
        recordingChanged()
    }
    function useTheShippedChime() { note("useTheShippedChime", []); recordingAnnouncement = ""; recordingChanged() }
    function setRecordingKeepNotices(keeping) {
        note("setRecordingKeepNotices", [keeping])
        recordingKeepNotices = keeping
        recordingChanged()
    }
    function setRecordingKeepStems(keeping) {
        note("setRecordingKeepStems", [keeping])
        recordingKeepStems = keeping
        recordingChanged()
    }
}
