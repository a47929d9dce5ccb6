import QtQuick
import QtTest
import Kelvane

// The capture settings section, made from the address the module contributed, over the fake `settings`.
CaptureCase {
    id: sectionCase

    name: "SettingsCapture"

    function tidy() {
        Qt.uiLanguage = "en"
        language.useCatalogue("en")
        harness.publish("uiRegistry", realRegistry)
    }

    function makePage() {
        return makeSection("capture")
    }

    function test_aNewProfileThenTheFirstTick() {
        const page = makePage()
        const allow = part(page, "theWayIn")
        const remind = part(page, "remind")
        verify(!allow.checked)
        verify(allow.enabled)
        verify(remind.checked)
        verify(!remind.enabled)
        for (const hidden of ["findingPicker", "findingNote", "preRollSentence", "preRollSlider", "pagePicker",
                              "stripPicker", "levelTest", "exceptionsHeading", "cannotNotice", "unavailable"])
            verify(!part(page, hidden).visible, hidden)

        mouseClick(allow)
        compare(settingsFake.captureEnabled, true)
        verify(remind.enabled)
        compare(part(page, "findingPicker").displayText, "Ask me")
        verify(part(page, "findingNote").visible)
        compare(part(page, "preRollSentence").text, "Before the start: 15 seconds")
        compare(part(page, "preRollSlider").value, 15)
        compare(part(page, "pagePicker").displayText, "Wave")
        compare(part(page, "stripPicker").displayText, "Two levels")
        verify(part(page, "levelTest").visible)
    }

    function test_whatIsMissingIsSaidInsteadOfTheControl_data() {
        return [{tag: "cannot notice", available: true, watch: false, sentence: "cannotNotice"},
                {tag: "cannot record", available: false, watch: false, sentence: "unavailable"}]
    }
    function test_whatIsMissingIsSaidInsteadOfTheControl(data) {
        settingsFake.captureEnabled = true
        settingsFake.captureAvailable = data.available
        settingsFake.captureWatchAvailable = data.watch
        const page = makePage()
        verify(!part(page, "findingPicker").visible)
        verify(part(page, data.sentence).visible)
        compare(part(page, "theWayIn").enabled, data.available)
        compare(part(page, "pagePicker").visible, data.available)
        compare(part(page, "levelTest").visible, data.available)
    }

    function test_thePreRollIsWrittenOnceWhenLetGo() {
        settingsFake.captureEnabled = true
        const page = makePage()
        const slider = part(page, "preRollSlider")
        const y = slider.height / 2
        const at = seconds => slider.leftPadding + slider.availableWidth * seconds / 300
        mousePress(slider, at(15), y)
        mouseMove(slider, at(60), y)
        mouseMove(slider, at(37), y)
        compare(settingsFake.timesCalled("capturePreRoll"), 0)
        mouseRelease(slider, at(37), y)
        compare(settingsFake.timesCalled("capturePreRoll"), 1)
        compare(settingsFake.capturePreRoll, 35)
        compare(part(page, "preRollSentence").text, "Before the start: 35 seconds")
        compare(slider.value, 35)
    }

    function test_thePicturePickers() {
        settingsFake.captureEnabled = true
        const page = makePage()
        const strip = part(page, "stripPicker")
        compare(strip.model, settingsFake.sketchesInARow())
        verify(strip.model.indexOf(SettingsViewModel.Halo) < 0 && strip.model.indexOf(SettingsViewModel.Uprights) < 0)
        const inTheWindow = part(page, "pagePicker")
        compare(inTheWindow.model.length, 8)
        inTheWindow.activated(inTheWindow.model.indexOf(SettingsViewModel.Halo))
        compare(settingsFake.argumentsOf("chooseCaptureSketch"), [SettingsViewModel.Halo])
        compare(inTheWindow.displayText, "Halo")
        strip.activated(strip.model.indexOf(SettingsViewModel.Aurora))
        compare(settingsFake.argumentsOf("chooseCaptureStripSketch"), [SettingsViewModel.Aurora])
        compare(strip.displayText, "Aurora")
        part(page, "findingPicker").activated(2)
        compare(settingsFake.captureOnFinding, SettingsViewModel.Record)
        compare(part(page, "findingPicker").displayText, "Always")
    }

    function test_theTestOfBothDirections() {
        settingsFake.captureEnabled = true
        settingsFake.captureNearLevel = 0.5
        settingsFake.captureFarLevel = 3
        const page = makePage()
        const near = part(page, "level.near")
        const far = part(page, "level.far")
        verify(near.y < far.y)
        const track = part(near, "track")
        compare(part(near, "fill").width, track.width / 2)
        compare(part(far, "fill").width, part(far, "track").width)
    }

    function answersIn(page) {
        return allNamed(page, "answer")
    }

    function test_longAnswersWidenEveryPickerTogether() {
        settingsFake.captureEnabled = true
        settingsFake.setCapturePolicyFor("zoom", SettingsViewModel.Record)
        settingsFake.setCapturePolicyFor("teams", SettingsViewModel.Never)
        const page = makePage()
        const english = page.answerRoom
        verify(english >= 96, english)
        let pickers = answersIn(page)
        compare(pickers.length, 2)
        compare(pickers[0].displayText, "Always")
        compare(pickers[1].displayText, "Never")
        for (const picker of pickers)
            compare(picker.width, english)

        verify(language.useCatalogue("de"))
        Qt.uiLanguage = "de"
        compare(pickers[0].displayText, "Immer sofort und ohne Rückfrage aufnehmen")
        verify(page.answerRoom > english, page.answerRoom + " <= " + english)
        const widest = Math.ceil(part(page, "findingPicker").widthOfText("Immer sofort und ohne Rückfrage aufnehmen"))
        compare(page.answerRoom, widest)
        pickers = answersIn(page)
        waitForRendering(page)
        for (const picker of pickers)
            compare(picker.width, page.answerRoom)
    }

    function test_aChangedAnswerAndAForgottenApplication() {
        settingsFake.captureEnabled = true
        settingsFake.setCapturePolicyFor("zoom", SettingsViewModel.Record)
        const page = makePage()
        verify(part(page, "exceptionsHeading").visible)
        const picker = part(page, "answer")
        picker.activated(0)
        compare(settingsFake.argumentsOf("setCapturePolicyFor"), ["zoom", SettingsViewModel.Never])
        compare(picker.displayText, "Never")
        compare(picker.currentIndex, 0)

        const forget = dialog(page, "forgetAnswer")
        mouseClick(part(page, "forget"))
        tryVerify(() => forget.opened, 20000)
        compare(forget.title, "Delete the answer for zoom?")
        compare(part(forget.contentItem, "forgetBody").text, "zoom will follow the default again.")
        mouseClick(forget.affirmative)
        compare(settingsFake.argumentsOf("captureFollowsTheDefault"), ["zoom"])
        tryCompare(settingsFake, "captureExceptions", [], 20000)
        tryVerify(() => named(page, "exception.zoom") === null, 20000)
        verify(!part(page, "exceptionsHeading").visible)
    }

    function test_outsideNamesStayText() {
        settingsFake.captureEnabled = true
        const process = "<i>y</i>"
        settingsFake.setCapturePolicyFor(process, SettingsViewModel.Ask)
        const page = makePage()
        const label = part(part(page, "exception." + process), "process")
        compare(label.text, process)
        compare(label.textFormat, Text.PlainText)
        const forget = dialog(page, "forgetAnswer")
        mouseClick(part(page, "forget"))
        tryVerify(() => forget.opened, 20000)
        compare(forget.title, "Delete the answer for <i>y</i>?")
        compare(forget.header.textFormat, Text.PlainText)
        const body = part(forget.contentItem, "forgetBody")
        compare(body.text, "<i>y</i> will follow the default again.")
        compare(body.textFormat, Text.PlainText)
        forget.close()
    }
}
