import QtQuick
import QtQuick.Window
import QtTest
import Kelvane

// How a ringing call is announced, the call banner and the capture notice in their corner.
LayoutsCase {
    name: "Banners"

    function minimised(main) {
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        return main
    }
    function ring(label, detail) {
        fake.calls.offeredLabel = label
        fake.calls.offeredDetail = detail
        fake.calls.ringingStarted()
    }

    function test_silentChangesNothing() {
        fake.settings.callNotice = SettingsViewModel.Silent
        const main = minimised(makeMain("windows"))
        ring("Ann", "201")
        wait(50)
        compare(main.visibility, Window.Minimized)
        verify(!findChild(main, "callBanner").visible)
        compare(fake.desktop.timesCalled("bringToFront"), 0)
    }

    function test_raiseBringsThePhoneForwardEvenWhenInFront() {
        fake.settings.callNotice = SettingsViewModel.Raise
        const main = minimised(makeMain("windows"))
        ring("Ann", "201")
        tryCompare(main, "visibility", Window.Windowed)
        compare(fake.desktop.timesCalled("bringToFront"), 1)
        ring("Ann", "201")
        compare(fake.desktop.timesCalled("bringToFront"), 2, "in front already, and raised all the same")
        verify(!findChild(main, "callBanner").visible)
    }

    function test_noBannerForAPhoneInFront() {
        const main = makeMain("windows")
        main.requestActivate()
        tryCompare(main, "active", true)
        compare(main.bannerSkipped(),
                "no banner for a call that is ringing: the phone says it is in front — active=true onScreen=true")
        ring("Ann", "201")
        verify(!findChild(main, "callBanner").visible)
    }

    function test_theBannerForAMinimisedPhoneStandsInItsCorner() {
        const main = minimised(makeMain("windows"))
        ring("Ann", "201")
        const banner = findChild(main, "callBanner")
        tryCompare(banner, "visible", true)
        compare([banner.x, banner.y], [1500, 900])
        compare(fake.desktop.argumentsOf("noticePlace"), [340, banner.height])
        compare(banner.transientParent, null, "showing a notice never brings the phone with it")
        compare(main.visibility, Window.Minimized)
        fake.calls.ringingStopped()
        tryCompare(banner, "visible", false)
    }

    function test_noPlaceKnownLeavesTheBannerWhereTheDesktopPutsIt() {
        fake.desktop.noticeCorner = Qt.rect(0, 0, 0, 0)
        const main = minimised(makeMain("windows"))
        const banner = findChild(main, "callBanner")
        const before = [banner.x, banner.y]
        ring("Ann", "201")
        tryCompare(banner, "visible", true)
        compare([banner.x, banner.y], before)
    }

    function test_theBannersWords_data() {
        return [
            {tag: "a name and a number", label: "Ann & Bob", detail: "+49 30 1", lines: 1,
             heading: "Incoming call", name: "Ann & Bob (+49 30 1)"},
            {tag: "the number is the name", label: "201", detail: "201", lines: 1, heading: "Incoming call",
             name: "201"},
            {tag: "no number", label: "<b>Ann</b> %2", detail: "", lines: 1, heading: "Incoming call",
             name: "<b>Ann</b> %2"},
            {tag: "no offered label", label: "", detail: "", lines: 1, heading: "Incoming call", name: "From the tray"},
            {tag: "two lines", label: "Ann", detail: "", lines: 2, heading: "Incoming call · Office", name: "Ann"}
        ]
    }
    function test_theBannersWords(data) {
        const offices = [{id: "office", label: "Office"}, {id: "home", label: "Home"}]
        fake.accounts.accounts = offices.slice(0, data.lines)
        fake.calls.accountId = "office"
        fake.trayModel.callLabel = "From the tray"
        const main = minimised(makeMain("windows"))
        ring(data.label, data.detail)
        const banner = findChild(main, "callBanner")
        tryCompare(banner, "visible", true)
        compare(banner.heading, data.heading)
        compare(banner.name, data.name)
        const name = findChild(banner.contentItem, "noticeName")
        compare(name.text, data.name)
        compare(name.textFormat, Text.PlainText)
        compare(findChild(banner.contentItem, "noticeHeading").textFormat, Text.PlainText)
        // The window is as tall as its words: content, 24 of air and 2 of border.
        compare(banner.height, findChild(banner.contentItem, "noticeFrame").implicitHeight + 2)
    }

    function test_theBannersAnswers_data() {
        return [
            {tag: "answered", key: "answerKey", acted: "answer", shown: true},
            {tag: "rejected", key: "rejectKey", acted: "reject", shown: false}
        ]
    }
    function test_theBannersAnswers(data) {
        const main = minimised(makeMain("windows"))
        ring("Ann", "")
        const banner = findChild(main, "callBanner")
        tryCompare(banner, "visible", true)
        const key = findChild(banner.contentItem, data.key)
        mouseClick(key)
        compare(fake.calls.timesCalled(data.acted), 1)
        tryCompare(banner, "visible", false)
        if (data.shown)
            tryCompare(main, "visibility", Window.Windowed)
        else
            compare(main.visibility, Window.Minimized)
    }

    function test_pressingTheBannersWordsShowsThePhone() {
        const main = minimised(makeMain("windows"))
        ring("Ann", "")
        const banner = findChild(main, "callBanner")
        tryCompare(banner, "visible", true)
        mouseClick(findChild(banner.contentItem, "noticeName"))
        tryCompare(banner, "visible", false)
        tryCompare(main, "visibility", Window.Windowed)
        compare(fake.calls.timesCalled("answer"), 0)
    }

    function foundACapture(main, what) {
        fake.settings.captureFound(what, "zoom")
        const notice = findChild(main, "captureNotice")
        tryCompare(notice, "visible", true)
        // The answers stand in their places once the column has been laid out.
        if (what.length > 0)
            tryVerify(() => findChild(notice.contentItem, "alwaysKey").y > 0)
        return notice
    }

    function test_theCaptureNoticesAnswers_data() {
        return [
            {tag: "Record", key: "recordKey", steps: ["start A <i>meeting</i> zoom"]},
            {tag: "Not now", key: "notNowKey", steps: []},
            {tag: "the notice's words", key: "noticeName", steps: []},
            {tag: "Always", key: "alwaysKey",
             steps: ["policy zoom " + SettingsViewModel.OnFinding.Record, "start A <i>meeting</i> zoom"]}
        ]
    }
    function test_theCaptureNoticesAnswers(data) {
        const main = makeMain("windows")
        const notice = foundACapture(main, "A <i>meeting</i>")
        compare([notice.x, notice.y], [1500, 900])
        compare(findChild(notice.contentItem, "noticeHeading").text, "A conversation was heard")
        compare(findChild(notice.contentItem, "noticeName").textFormat, Text.PlainText)
        mouseClick(findChild(notice.contentItem, data.key))
        tryCompare(notice, "visible", false)
        compare(fake.settings.captureSteps, data.steps)
    }

    function test_theCaptureNoticeGoesWhenItsQuestionIsMoot() {
        const main = makeMain("windows")
        let notice = foundACapture(main, "Meeting")
        fake.settings.captureLost()
        tryCompare(notice, "visible", false)
        notice = foundACapture(main, "Meeting")
        fake.settings.captureStateChanged()
        compare(notice.visible, true, "nothing started yet")
        fake.settings.captureRunning = true
        fake.settings.captureStateChanged()
        tryCompare(notice, "visible", false)
    }

    function test_aNoticeWithNothingToNameOffersTwoAnswers() {
        const main = makeMain("windows")
        const notice = foundACapture(main, "")
        verify(!findChild(notice.contentItem, "alwaysKey").visible)
        verify(!findChild(notice.contentItem, "noticeName").visible)
        verify(findChild(notice.contentItem, "recordKey").visible)
    }

    // Offscreen there is no icon: the reminder waits for one and is not counted as given.
    function test_noReminderWithoutAnIcon() {
        fake.settings.captureWhat = "Meeting"
        const main = makeMain("windows")
        const posted = createTemporaryObject(spyMaker, this, {target: main})
        fake.settings.captureRunning = true
        fake.settings.captureStateChanged()
        compare(posted.count, 0)
        verify(!main.remindedAboutCapture)
    }
    property Component spyMaker: Component { SignalSpy { signalName: "noticePosted" } }
}
