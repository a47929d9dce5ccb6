import QtQuick
import QtTest
import QtQuick.Controls.Material
import Kelvane

// The recording settings section, made from the address the module contributed: over the fake `settings`, and
// once over the program's own view model, whose requests are run at once and written down.
CaptureCase {
    id: sectionCase

    name: "SettingsRecording"

    function makePage() {
        return makeSection("recording", {height: 1400})
    }
    function shownText(page, name) {
        return part(page, name).displayText
    }
    // Any file that exists: the dialog may refuse one that does not.
    readonly property url soundFile: Qt.resolvedUrl("fixtures/capture_de.ts")

    function choose(page, address) {
        const chooser = dialog(page, "announcementDialog")
        chooser.selectedFile = address
        // Qt 6.4's accept() takes the selection from the dialog's face, which no test has filled in: the signal
        // stands for it.
        chooser.accepted()
    }

    function test_aNewProfile() {
        const page = makePage()
        compare(shownText(page, "theWayIn"), "Manually")
        compare(shownText(page, "recordingConsentPicker"), "An announcement")
        compare(part(page, "announcementFile").text, "The shipped chime")
        compare(part(page, "announcementFile").opacity, 0.6)
        verify(!part(page, "restoreChime").visible)
        verify(!part(page, "keepNotices").checked)
        verify(part(page, "keepNotices").visible)
        verify(part(page, "keepStems").checked)
        compare(shownText(page, "keepForPicker"), "Always")
        compare(shownText(page, "librarySizePicker"), "No limit")
        compare(shownText(page, "stemAgePicker"), "Always")
        compare(shownText(page, "floorPicker"), "500 MB")
        for (const hidden of ["lines", "toneSentence", "toneSlider", "silentWarning"])
            verify(!part(page, hidden).visible, hidden)
        compare(dialog(page, "announcementDialog").title, "Choose the announcement")
        compare(dialog(page, "announcementDialog").nameFilters, ["Sound files (*.wav)", "All files (*)"])
    }

    function test_selectedLines() {
        const page = makePage()
        part(page, "theWayIn").activated(3)
        compare(settingsFake.recordingPolicy, 3)
        compare(shownText(page, "theWayIn"), "Selected lines")
        verify(part(page, "lines").visible)
        compare(part(page, "noLines").text, "There are no lines yet.")
        verify(part(page, "noLines").visible)

        fake.accounts.accounts = [{id: "a", label: "Office"}, {id: "b", label: "<i>y</i>"}]
        waitForRendering(page)
        verify(!part(page, "noLines").visible)
        const office = part(page, "line.a")
        compare(office.text, "Office")
        verify(!office.checked)
        mouseClick(office)
        compare(settingsFake.argumentsOf("setRecordsAccount"), ["a", true])
        verify(settingsFake.recordsAccount("a"))
        verify(office.checked)
        mouseClick(office)
        compare(settingsFake.argumentsOf("setRecordsAccount"), ["a", false])
        verify(!office.checked)
        compare(part(page, "line.b").text, "<i>y</i>")
        compare(part(page, "line.b").contentItem.textFormat, Text.PlainText)

        // Under any other policy the lines are gone.
        part(page, "theWayIn").activated(2)
        verify(!part(page, "lines").visible)
    }

    function test_nothingAtAll() {
        const page = makePage()
        const consent = part(page, "recordingConsentPicker")
        compare(consent.model, [0, 1, 3])
        consent.activated(2)
        compare(settingsFake.recordingConsent, 3)
        compare(consent.displayText, "Nothing at all")
        const warning = part(page, "silentWarning")
        verify(warning.visible)
        verify(sameColour(warning.color, Ink.warn(page.Material.theme)))
        for (const hidden of ["announcement", "toneSentence", "toneSlider", "keepNotices"])
            verify(!part(page, hidden).visible, hidden)
    }

    function test_aStoredTwoShowsTheAnnouncementWithTheTickOnly() {
        settingsFake.recordingConsent = 2
        const page = makePage()
        compare(shownText(page, "recordingConsentPicker"), "An announcement")
        compare(part(page, "recordingConsentPicker").currentIndex, 0)
        verify(!part(page, "announcement").visible)
        verify(!part(page, "toneSlider").visible)
        verify(!part(page, "silentWarning").visible)
        verify(part(page, "keepNotices").visible)
    }

    function test_aChosenFileIsShownAndRestored() {
        const page = makePage()
        choose(page, soundFile)
        compare(settingsFake.timesCalled("chooseAnnouncementFile"), 1)
        compare(String(settingsFake.argumentsOf("chooseAnnouncementFile")[0]), String(soundFile))
        const file = part(page, "announcementFile")
        compare(file.text, settingsFake.recordingAnnouncement)
        verify(file.text.endsWith("fixtures/capture_de.ts"))
        compare(file.opacity, 1)
        const restore = part(page, "restoreChime")
        verify(restore.visible)
        mouseClick(restore)
        compare(settingsFake.timesCalled("useTheShippedChime"), 1)
        compare(file.text, "The shipped chime")
        verify(!restore.visible)
    }

    function test_onlyALocalFileBecomesTheAnnouncement_data() {
        return [{tag: "http", address: "http://127.0.0.1:9/notice.wav"},
                {tag: "https", address: "https://example.org/notice.wav"},
                {tag: "data", address: "data:audio/wav;base64,UklGRg=="}]
    }
    function test_onlyALocalFileBecomesTheAnnouncement(data) {
        const page = makePage()
        const chooser = dialog(page, "announcementDialog")
        // The dialog itself may refuse to hold such an address; what it hands over is checked all the same.
        ignoreWarning(new RegExp("Cannot set .* as a selected file"))
        chooser.selectedFile = data.address
        chooser.accepted()
        page.takeTheAnnouncement(data.address)
        compare(settingsFake.timesCalled("chooseAnnouncementFile"), 0)
        compare(part(page, "announcementFile").text, "The shipped chime")
    }

    function test_theToneSliderWritesOnceWhenLetGo() {
        settingsFake.recordingConsent = 1
        const page = makePage()
        compare(part(page, "toneSentence").text, "Tone interval: 15 seconds")
        const slider = part(page, "toneSlider")
        const y = slider.height / 2
        const at = seconds => slider.leftPadding + slider.availableWidth * (seconds - 5) / 115
        mousePress(slider, at(15), y)
        mouseMove(slider, at(40), y)
        mouseMove(slider, at(19), y)
        compare(settingsFake.timesCalled("recordingToneInterval"), 0)
        mouseRelease(slider, at(19), y)
        compare(settingsFake.timesCalled("recordingToneInterval"), 1)
        compare(settingsFake.recordingToneInterval, 20)
        compare(part(page, "toneSentence").text, "Tone interval: 20 seconds")
        verify(!part(page, "announcement").visible)
    }

    function test_retentionShowsTheStoredValueItself() {
        settingsFake.recordingMaxAgeDays = 45
        settingsFake.recordingMaxSize = 1536
        const page = makePage()
        const keepFor = part(page, "keepForPicker")
        compare(keepFor.displayText, "45 days")
        compare(keepFor.currentIndex, -1)
        compare(shownText(page, "librarySizePicker"), "1.5 GB")
        compare(part(page, "librarySizePicker").currentIndex, -1)
        keepFor.activated(3)
        compare(settingsFake.recordingMaxAgeDays, 90)
        compare(keepFor.displayText, "3 months")
        compare(keepFor.currentIndex, 3)
        part(page, "floorPicker").activated(2)
        compare(settingsFake.recordingFreeSpaceFloor, 1024)
        compare(shownText(page, "floorPicker"), "1 GB")
    }

    function test_noFilePerPersonHidesTheirAge() {
        const page = makePage()
        verify(part(page, "stemAgePicker").visible)
        mouseClick(part(page, "keepStems"))
        compare(settingsFake.argumentsOf("setRecordingKeepStems"), [false])
        verify(!part(page, "stemAgePicker").visible)
        mouseClick(part(page, "keepNotices"))
        compare(settingsFake.argumentsOf("setRecordingKeepNotices"), [true])
        verify(part(page, "keepNotices").checked)
    }

    function test_aFileNameStaysText() {
        settingsFake.recordingAnnouncement = "/home/someone/<b>x</b>.wav"
        const page = makePage()
        compare(part(page, "announcementFile").text, "/home/someone/<b>x</b>.wav")
        compare(part(page, "announcementFile").textFormat, Text.PlainText)
    }

    // The program's own view model: what the page shows of a new profile and what each choice asks for.
    function test_overTheProgramsViewModel() {
        realSettings.reset()
        harness.publish("settings", realSettings)
        const before = requests.count
        const page = makePage()
        compare(shownText(page, "theWayIn"), "Manually")
        compare(shownText(page, "recordingConsentPicker"), "An announcement")
        compare(part(page, "announcementFile").text, "The shipped chime")
        compare(shownText(page, "keepForPicker"), "Always")
        compare(shownText(page, "librarySizePicker"), "No limit")
        compare(shownText(page, "floorPicker"), "500 MB")
        compare(requests.count, before)

        part(page, "theWayIn").activated(2)
        compare(requests.count, before + 1)
        compare(requests.last.policy, 2)
        compare(shownText(page, "theWayIn"), "Every call")

        choose(page, soundFile)
        compare(requests.count, before + 2)
        verify(requests.last.announcement.endsWith("fixtures/capture_de.ts"), requests.last.announcement)
        verify(!requests.last.announcement.startsWith("file:"))
        compare(part(page, "announcementFile").text, requests.last.announcement)

        page.takeTheAnnouncement("http://127.0.0.1:9/notice.wav")
        compare(requests.count, before + 2)

        part(page, "recordingConsentPicker").activated(2)
        compare(requests.last.consent, 3)
        verify(part(page, "silentWarning").visible)
        part(page, "keepForPicker").activated(1)
        compare(requests.last.maxAgeDays, 7)
        compare(shownText(page, "keepForPicker"), "7 days")
        harness.publish("settings", settingsFake)
    }
}
