import QtQuick
import QtTest
import Kelvane

// The devices page over the fake settings' device lists, in a host standing for the settings body.
PagesCase {
    id: testCase

    name: "DevicesPage"
    when: windowShown
    width: 600
    height: 900
    visible: true

    function pickRow(picker, index) {
        mouseClick(picker)
        const list = picker.listRows
        tryVerify(() => picker.popup.opened && list.count > index, 20000)
        const row = list.itemAtIndex(index)
        verify(row !== null)
        mouseClick(row)
        tryVerify(() => !picker.popup.visible, 20000)
    }

    function test_theLabelsOfTheDefaultsAndOfAMissingDevice() {
        const host = makePage("audio", 560, 900)
        compare(named(host, "microphonePicker").displayText, "System default")
        compare(named(host, "ringerPicker").displayText, "Same as the speakers")
        compare(named(host, "speakersPicker").displayText, "Car kit (not connected)")
        verify(named(host, "speakersMissing").visible)
        verify(!named(host, "microphoneMissing").visible)
        const ringer = named(host, "ringerPicker")
        mouseClick(ringer)
        tryVerify(() => ringer.popup.opened && ringer.listRows.count === 2, 20000)
        compare(ringer.listRows.itemAtIndex(0).text, "Same as the speakers")
        compare(ringer.listRows.itemAtIndex(1).text, "Monitor")
        keyClick(Qt.Key_Escape)
    }

    function test_theMicrophoneIsWatchedOnlyWhileThePageIsSeen() {
        const host = makePage("audio")
        compare(settingsFake.timesCalled("watchMicrophone"), 1)
        compare(settingsFake.argumentsOf("watchMicrophone"), [true])
        host.section = "calls"
        compare(settingsFake.argumentsOf("watchMicrophone"), [false])
        host.section = "audio"
        compare(settingsFake.argumentsOf("watchMicrophone"), [true])
        host.visible = false
        compare(settingsFake.argumentsOf("watchMicrophone"), [false])
        host.visible = true
        compare(settingsFake.argumentsOf("watchMicrophone"), [true])
        const before = settingsFake.timesCalled("watchMicrophone")
        host.shown.destroy()
        tryVerify(() => settingsFake.timesCalled("watchMicrophone") === before + 1)
        compare(settingsFake.argumentsOf("watchMicrophone"), [false])
        // Built while another section is shown: nothing opened.
        const count = settingsFake.timesCalled("watchMicrophone")
        const second = createTemporaryObject(hostMakerAgain, testCase, {section: "calls"})
        second.show(uiRegistry.componentOf("audio"))
        compare(settingsFake.timesCalled("watchMicrophone"), count)
    }
    Component { id: hostMakerAgain; PageHost {} }

    function test_devicePickersRefreshTheListsButTheRingtonesDoesNot() {
        const host = makePage("audio", 560, 900)
        for (const name of ["microphonePicker", "speakersPicker", "ringerPicker"]) {
            const before = settingsFake.timesCalled("refreshDevices")
            mouseClick(named(host, name))
            compare(settingsFake.timesCalled("refreshDevices"), before + 1, name)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !named(host, name).popup.visible, 20000)
        }
        const before = settingsFake.timesCalled("refreshDevices")
        mouseClick(named(host, "ringtonePicker"))
        compare(settingsFake.timesCalled("refreshDevices"), before)
        keyClick(Qt.Key_Escape)
    }

    function test_aChoiceShowsAtOnceAndReturnsToWhatIsInEffect() {
        const host = makePage("audio", 560, 900)
        const picker = named(host, "microphonePicker")
        pickRow(picker, 1)
        compare(settingsFake.argumentsOf("chooseMicrophone"), [1])
        compare(picker.displayText, "Desk headset")
        // The device did not open: the view model still holds the default.
        settingsFake.audioChanged()
        compare(picker.currentIndex, 0)
        compare(picker.displayText, "System default")
        // It follows the view model from then on.
        settingsFake.microphoneIndex = 1
        compare(picker.displayText, "Desk headset")

        const tones = named(host, "ringtonePicker")
        pickRow(tones, 1)
        compare(settingsFake.argumentsOf("chooseRingtone"), [1])
        pickRow(named(host, "speakersPicker"), 1)
        compare(settingsFake.argumentsOf("chooseSpeakers"), [1])
        pickRow(named(host, "ringerPicker"), 1)
        compare(settingsFake.argumentsOf("chooseRinger"), [1])
    }

    function test_testsWaitForTheCallToEndButAPlayingRingCanStop() {
        const host = makePage("audio", 560, 900)
        const speakers = named(host, "testSpeakers")
        const ringer = named(host, "testRinger")
        mouseClick(ringer)
        compare(settingsFake.timesCalled("testRinger"), 1)
        compare(ringer.text, "Stop")
        settingsFake.canTest = false
        verify(!speakers.button.enabled)
        verify(ringer.button.enabled)
        mouseClick(ringer)
        compare(settingsFake.timesCalled("stopTest"), 1)
        compare(ringer.text, "Test")
        verify(!ringer.button.enabled)
        mouseMove(speakers, speakers.width / 2, speakers.height / 2)
        tryVerify(() => speakers.hint.visible, 20000)
        compare(speakers.hint.text, "Not while a call is up")
        mouseMove(ringer, ringer.width / 2, ringer.height / 2)
        tryVerify(() => ringer.hint.visible, 20000)
        compare(ringer.hint.text, "Not while a call is up")
        settingsFake.canTest = true
        tryVerify(() => !ringer.hint.visible, 20000)
        mouseClick(speakers)
        compare(settingsFake.timesCalled("testSpeakers"), 1)
    }

    function test_restoreDefaultsOnlyAwayFromThem() {
        const host = makePage("audio", 560, 900)
        const restore = named(host, "restoreDefaults")
        verify(restore.button.enabled)
        mouseClick(restore)
        compare(settingsFake.timesCalled("resetAudio"), 1)
        settingsFake.audioIsDefault = true
        verify(!restore.button.enabled)
    }

    function test_theRingtoneDialogAndTheChosenFile() {
        const host = makePage("audio", 560, 900)
        const found = dialogIn(host.shown)
        compare(found.title, "Choose a ringtone")
        compare(found.nameFilters, ["Sound files (*.wav)", "All files (*)"])
        // Any file that exists: the dialog refuses one that does not.
        const file = Qt.resolvedUrl("fixtures/telephone_ru.ts")
        found.selectedFile = file
        found.accepted()
        compare(settingsFake.argumentsOf("chooseRingtoneFile")[0].toString(), file.toString())
    }
    // The dialog is no item: found among the page's resources.
    function dialogIn(page) {
        for (let i = 0; i < page.resources.length; ++i)
            if (page.resources[i].objectName === "ringtoneDialog")
                return page.resources[i]
        fail("no ringtone dialog")
    }

    function test_theMeterAndTheVolumes() {
        const host = makePage("audio", 560, 900)
        tryCompare(named(host, "level"), "value", 0.4)
        settingsFake.microphoneLevel = 0.9
        tryCompare(named(host, "level"), "value", 0.9)
        const slider = named(named(host, "ringVolume"), "slider")
        mouseClick(slider, slider.width * 0.25, slider.height / 2)
        verify(settingsFake.ringVolume < 40, settingsFake.ringVolume)
    }

    function test_aDeviceNameStaysPlain() {
        const evil = "<b>x</b><img src=\"http://127.0.0.1:" + listener.port + "/y\">"
        settingsFake.microphones = [{name: "", driver: "", description: "", present: true},
                                    {name: "bluez", driver: "pulse", description: evil, present: true}]
        settingsFake.microphoneIndex = 1
        settingsFake.ringtoneProblem = SettingsViewModel.NotAWave
        settingsFake.ringtoneProblemFile = evil
        const host = makePage("audio", 560, 900)
        const picker = named(host, "microphonePicker")
        compare(picker.displayText, evil)
        compare(named(host, "ringtoneTrouble").textFormat, Text.PlainText)
        verify(named(host, "ringtoneTrouble").text.indexOf(evil) === 0)
        mouseClick(picker)
        tryVerify(() => picker.popup.opened && picker.listRows.count === 2, 20000)
        const row = picker.listRows.itemAtIndex(1)
        compare(row.text, evil)
        compare(row.contentItem.textFormat, Text.PlainText)
        keyClick(Qt.Key_Escape)
        wait(300)
        compare(listener.connections, 0)
    }
}
