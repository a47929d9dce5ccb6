import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../capture"

// The capture page in its drawings, the strip ready and recording, the bar's key, and the capture and recording
// settings sections with capture off and on, light and dark, photographed on a real X server into the folder
// named by KELVANE_PICTURES.
CaptureCase {
    id: picturesCase

    name: "CapturePictures"

    Component {
        id: windowMaker
        ApplicationWindow {
            property bool dark: false
            width: 420
            height: 560
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
        }
    }

    function inAWindow(dark, width, height) {
        phone.dark = dark
        const window = createTemporaryObject(windowMaker, null, {dark: dark, width: width, height: height})
        tryVerify(() => window.visible, 20000)
        return window
    }
    function picture(window, name) {
        waitForRendering(window.contentItem)
        wait(300)
        const grabbed = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        grabbed.save(folder + "/" + name + ".png")
        verify(colours(grabbed) > 4, name + " holds only a few colours")
    }
    function colours(grabbed) {
        const seen = {}
        let count = 0
        for (let y = 0; y < grabbed.height; y += 2) {
            for (let x = 0; x < grabbed.width; x += 2) {
                const key = String(grabbed.pixel(x, y))
                if (!(key in seen)) {
                    seen[key] = true
                    ++count
                }
            }
        }
        return count
    }
    // The page over the middle of the window and the strip at its foot, as a phone without the telephone draws
    // them (the strip steps back there; here it is shown beside the page to be seen at once).
    function phoneWindow(dark, drawing) {
        soundFake.draw(drawing)
        const window = inAWindow(dark, 420, 520)
        const page = makeItem("capture.page", {width: 420, height: 420}, window.contentItem)
        const strip = makeItem("capture.strip", {width: 420, y: 440}, window.contentItem)
        return {window: window, page: page, strip: strip}
    }

    function test_thePage_data() {
        return [{tag: "levels-light", drawing: SoundViewModel.Levels, dark: false},
                {tag: "uprights-light", drawing: SoundViewModel.Uprights, dark: false},
                {tag: "wave-dark", drawing: SoundViewModel.Wave, dark: true},
                {tag: "levels-dark-recording", drawing: SoundViewModel.Levels, dark: true, recording: true}]
    }
    function test_thePage(data) {
        settingsFake.captureEnabled = true
        if (data.recording) {
            settingsFake.elapsed = 754
            settingsFake.captureWhat = "Weekly planning with the design team"
            settingsFake.captureRunning = true
        }
        const made = phoneWindow(data.dark, data.drawing)
        picture(made.window, "capture-page-" + data.tag)
    }

    function test_theStrip_data() {
        return [{tag: "ready-light", dark: false, drawing: SoundViewModel.Levels},
                {tag: "recording-light", dark: false, recording: true, drawing: SoundViewModel.Wave},
                {tag: "recording-dark", dark: true, recording: true, drawing: SoundViewModel.Levels}]
    }
    function test_theStrip(data) {
        settingsFake.captureEnabled = true
        settingsFake.captureOnFinding = SettingsViewModel.Never
        if (data.recording) {
            settingsFake.elapsed = 4500
            settingsFake.captureWhat = "Quarterly review of every regional office with the whole board"
            settingsFake.captureRunning = true
        }
        soundFake.draw(data.drawing)
        const window = inAWindow(data.dark, 420, 80)
        makeItem("capture.strip", {width: 420}, window.contentItem)
        picture(window, "capture-strip-" + data.tag)
    }

    function test_theBar_data() {
        return [{tag: "ready", recording: false}, {tag: "recording", recording: true}]
    }
    function test_theBar(data) {
        settingsFake.captureEnabled = true
        if (data.recording) {
            settingsFake.elapsed = 75
            settingsFake.captureWhat = "Zoom"
            settingsFake.captureRunning = true
        }
        const window = inAWindow(true, 160, 54)
        const bar = makeItem("capture.bar", {height: 54, width: 150}, window.contentItem)
        verify(bar.visible)
        picture(window, "capture-bar-" + data.tag)
    }

    function test_theSettingsSections_data() {
        return [{tag: "off-light", on: false, dark: false}, {tag: "on-light", on: true, dark: false},
                {tag: "on-dark", on: true, dark: true}]
    }
    function test_theSettingsSections(data) {
        settingsFake.captureEnabled = data.on
        settingsFake.captureNearLevel = 0.62
        settingsFake.captureFarLevel = 0.25
        if (data.on) {
            settingsFake.setCapturePolicyFor("zoom", SettingsViewModel.Record)
            settingsFake.setCapturePolicyFor("com.microsoft.teams", SettingsViewModel.Never)
            settingsFake.recordingPolicy = 3
            settingsFake.recordingConsent = 3
            settingsFake.recordingMaxAgeDays = 45
            fake.accounts.accounts = [{id: "a", label: "Office"}, {id: "b", label: "Home"}]
            settingsFake.setRecordsAccount("a", true)
        } else {
            settingsFake.recordingAnnouncement = "/home/someone/Music/Announcements for the office line/"
                                                 + "this call is recorded for training purposes, long version.wav"
        }
        const captureWindow = inAWindow(data.dark, 560, 760)
        const capture = makeSection("capture", {x: 16, y: 16, width: 528}, captureWindow.contentItem)
        picture(captureWindow, "settings-capture-" + data.tag)
        const recordingWindow = inAWindow(data.dark, 560, 1020)
        makeSection("recording", {x: 16, y: 16, width: 528}, recordingWindow.contentItem)
        picture(recordingWindow, "settings-recording-" + data.tag)
        verify(capture !== null)
    }
}
