import QtQml
import Kelvane
import "../shared"

// `settings` with the sound and calls members the telephone's pages read; every act counted, choices taken
// as the view model takes them, announcements fired by the test.
FakeSettings {
    glyphSet: "qrc:/glyphs/regular"

    property var microphones: [{name: "", driver: "", description: "", present: true},
                               {name: "alsa_input.usb", driver: "pulse", description: "Desk headset", present: true}]
    property var speakers: [{name: "", driver: "", description: "", present: true},
                            {name: "alsa_output.usb", driver: "pulse", description: "Desk headset", present: true},
                            {name: "bluez_sink.gone", driver: "pulse", description: "Car kit", present: false}]
    property var ringers: [{name: "", driver: "", description: "", present: true},
                           {name: "alsa_output.hdmi", driver: "pulse", description: "Monitor", present: true}]
    property var ringtones: [{id: "classic", own: false, name: ""}, {id: "bell", own: false, name: ""}]
    property int microphoneIndex: 0
    property int speakerIndex: 2
    property int ringerIndex: 0
    property int ringtoneIndex: 0
    property bool microphoneMissing: false
    property bool speakersMissing: true
    property bool ringerMissing: false
    property real microphoneLevel: 0.4
    property int microphoneVolume: 80
    property int speakerVolume: 70
    property int ringVolume: 90
    property int noticeVolume: 50
    property int ringtoneProblem: SettingsViewModel.Playable
    property string ringtoneProblemFile: ""
    property bool canTest: true
    property bool ringPlaying: false
    property bool audioIsDefault: false
    signal audioChanged()

    property var codecs: [{name: "opus", clockRate: 48000, channels: 2, enabled: true, wideband: true},
                          {name: "G722", clockRate: 8000, channels: 1, enabled: true, wideband: true},
                          {name: "PCMA", clockRate: 8000, channels: 1, enabled: false, wideband: false}]
    readonly property int offeredCodecCount: codecs.filter(entry => entry.enabled).length
    property int callWaiting: SettingsViewModel.Allowed
    property int redialIntervalSeconds: 30
    property int redialGiveUpMinutes: 10
    property int historyDays: 365
    readonly property int historyDaysLimit: 3650
    readonly property int minRedialIntervalSeconds: 5
    readonly property int maxRedialIntervalSeconds: 120
    readonly property int minRedialGiveUpMinutes: 1
    readonly property int maxRedialGiveUpMinutes: 120
    signal redialSettingsChanged()

    function watchMicrophone(watching) { note("watchMicrophone", [watching]) }
    function refreshDevices() { note("refreshDevices", []) }
    // Announced by the test: a device takes tens of milliseconds to open.
    function chooseMicrophone(index) { note("chooseMicrophone", [index]) }
    function chooseSpeakers(index) { note("chooseSpeakers", [index]) }
    function chooseRinger(index) { note("chooseRinger", [index]) }
    function chooseRingtone(index) { note("chooseRingtone", [index]) }
    function chooseRingtoneFile(url) { note("chooseRingtoneFile", [url]) }
    function testSpeakers() { note("testSpeakers", []) }
    function testRinger() { note("testRinger", []); ringPlaying = true }
    function stopTest() { note("stopTest", []); ringPlaying = false }
    function resetAudio() { note("resetAudio", []) }
    function offerCodec(index, offered) { note("offerCodec", [index, offered]) }
    function moveCodec(index, by) { note("moveCodec", [index, by]) }
    function chooseCallWaiting(waiting) { note("chooseCallWaiting", [waiting]) }
    function chooseRedialInterval(seconds) { note("chooseRedialInterval", [seconds]) }
    function chooseRedialGiveUp(minutes) { note("chooseRedialGiveUp", [minutes]) }
    function chooseHistoryDays(days) {
        note("chooseHistoryDays", [days])
        historyDays = Math.max(0, Math.min(historyDaysLimit, days))
        redialSettingsChanged()
    }
}
