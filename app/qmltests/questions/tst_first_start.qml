import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane
import "../shared"

// The questions the main window asks of its own accord: the three of a first start one at a time, the database
// that cannot be read, and a newer version.
KelvaneTestCase {
    name: "FirstStart"
    when: windowShown

    SignalSpy { id: openings; signalName: "opened" }

    function loaderOf(main, name) {
        const loader = findChild(main, name)
        verify(loader !== null, "no " + name)
        return loader
    }
    function questionsBuilt(main) {
        return ["telemetryNoticeLoader", "shapeChoiceLoader", "menuEntryLoader"]
            .filter(name => loaderOf(main, name).item !== null)
    }
    function shownBy(main, name) {
        const loader = loaderOf(main, name)
        tryVerify(() => loader.item !== null && loader.item.visible, 20000)
        return loader.item
    }

    function test_theThreeQuestionsComeOneAfterAnother() {
        asAFirstStart = true
        fake.telemetry.noticeWanted = true
        fake.settings.menuEntryUnanswered = true
        const main = makeMain("windows")
        const notice = shownBy(main, "telemetryNoticeLoader")
        compare(questionsBuilt(main), ["telemetryNoticeLoader"])

        notice.accept()
        const choice = shownBy(main, "shapeChoiceLoader")
        compare(questionsBuilt(main), ["shapeChoiceLoader"])

        choice.settle()
        const offer = shownBy(main, "menuEntryLoader")
        compare(questionsBuilt(main), ["menuEntryLoader"])
        compare(fake.settings.timesCalled("applyTheLayout"), 0)

        mouseClick(findChild(offer.contentItem, "addButton"))
        compare(fake.settings.timesCalled("setMenuEntry"), 1)
        compare(fake.settings.argumentsOf("setMenuEntry"), [true])
        tryCompare(loaderOf(main, "menuEntryLoader"), "item", null, 20000)
        compare(questionsBuilt(main), [])
    }

    function test_aNoticeStillWantedIsBroughtBackWhenReportingChanges() {
        asAFirstStart = true
        fake.telemetry.noticeWanted = true
        const main = makeMain("windows")
        const notice = shownBy(main, "telemetryNoticeLoader")
        notice.close()
        tryVerify(() => !notice.visible, 20000)
        fake.telemetry.chooseMode("off")
        tryVerify(() => notice.visible, 20000)
        compare(fake.telemetry.timesCalled("acceptNotice"), 0)
    }

    function test_nothingIsBuiltOnALaterStart() {
        fake.settings.menuEntryUnanswered = false
        const main = makeMain("windows")
        wait(50)
        compare(questionsBuilt(main), [])
    }

    function test_theLayoutChoiceClosedByItsCornerBuildsNoOffer() {
        asAFirstStart = true
        fake.settings.menuEntryUnanswered = true
        const main = makeMain("windows")
        const choice = shownBy(main, "shapeChoiceLoader")
        choice.close()
        tryVerify(() => !choice.visible, 20000)
        wait(50)
        compare(questionsBuilt(main), ["shapeChoiceLoader"])
        verify(!windows.noticeGiven("layout-1"))
    }

    function test_theDatabaseIsAskedAboutOnceARun() {
        const main = makeMain("windows")
        const dialog = findChild(main, "databaseDialog")
        openings.clear()
        openings.target = dialog
        fake.storage.problem = StorageViewModel.Unusable
        wait(50)
        verify(!dialog.visible)
        fake.storage.problem = StorageViewModel.Unreadable
        tryVerify(() => dialog.opened, 20000)
        compare(dialog.affirmative.text, "Start again")
        verify(dialog.destructive)
        fake.storage.working = true
        verify(!dialog.affirmative.enabled)
        fake.storage.working = false
        dialog.reject()
        tryVerify(() => !dialog.visible, 20000)
        fake.storage.problemChanged()
        wait(50)
        verify(!dialog.visible)
        compare(openings.count, 1)
        compare(fake.storage.timesCalled("startAgain"), 0)
    }

    function test_startingAgainIsTheAffirmative() {
        const main = makeMain("windows")
        const dialog = findChild(main, "databaseDialog")
        fake.storage.problem = StorageViewModel.Unreadable
        tryVerify(() => dialog.opened, 20000)
        mouseClick(dialog.affirmative)
        compare(fake.storage.timesCalled("startAgain"), 1)
    }

    function test_theNewVersion_data() {
        return [
            {tag: "self-replacing, accepted", selfReplacing: true, accept: true, action: "Update now",
             calls: ["downloadAndInstall"], notNow: 0, settings: true},
            {tag: "self-replacing, cancelled", selfReplacing: true, accept: false, action: "Update now",
             calls: [], notNow: 1, settings: false},
            {tag: "a package, accepted", selfReplacing: false, accept: true, action: "Get the package",
             calls: ["openDownload"], notNow: 1, settings: false},
            {tag: "a package, cancelled", selfReplacing: false, accept: false, action: "Get the package",
             calls: [], notNow: 1, settings: false},
        ]
    }
    function test_theNewVersion(data) {
        const main = makeMain("windows")
        const dialog = findChild(main, "newVersionDialog")
        openings.clear()
        openings.target = dialog
        fake.updates.selfReplacing = data.selfReplacing
        fake.updates.offered = "2.<b>4</b>"
        fake.updates.announcing = true
        fake.updates.changed()
        tryVerify(() => dialog.opened, 20000)
        // Announced again while it stands: one dialog.
        fake.updates.changed()
        compare(openings.count, 1)
        compare(dialog.affirmative.text, data.action)
        verify(!dialog.destructive)
        const ready = findChild(dialog.contentItem, "readyToInstall") || findChild(main, "readyToInstall")
        const package_ = findChild(main, "fromAPackage")
        compare(ready.visible, data.selfReplacing)
        compare(package_.visible, !data.selfReplacing)
        compare((data.selfReplacing ? ready : package_).text.indexOf("Version 2.<b>4</b> "), 0)
        compare(package_.textFormat, Text.PlainText)
        if (data.accept)
            mouseClick(dialog.affirmative)
        else
            dialog.reject()
        tryVerify(() => !dialog.visible, 20000)
        for (const call of ["downloadAndInstall", "openDownload"])
            compare(fake.updates.timesCalled(call), data.calls.indexOf(call) >= 0 ? 1 : 0, call)
        compare(fake.updates.timesCalled("notNow"), data.notNow)
        compare(findChild(main, "settingsFrame").everWanted, data.settings)
    }

    function test_inTheNoWindowLayoutTheQuestionsAreWindowsOfTheirOwn_data() {
        return [{tag: "database", dialog: "databaseDialog"}, {tag: "new version", dialog: "newVersionDialog"}]
    }
    function test_inTheNoWindowLayoutTheQuestionsAreWindowsOfTheirOwn(data) {
        ignoreWarning(new RegExp("^this desktop has no notification area"))
        const main = makeMain("no-window")
        const dialog = findChild(main, data.dialog)
        if (data.tag === "database") {
            fake.storage.problem = StorageViewModel.Unreadable
        } else {
            fake.updates.announcing = true
            fake.updates.changed()
        }
        tryVerify(() => dialog.visible, 20000)
        verify(dialog.windowed)
        tryVerify(() => dialog.questionWindow.visible, 20000)
        const on = main.screenForOurWindows()
        const own = dialog.questionWindow
        tryVerify(() => own.width > 200 && own.height > 100, 20000)
        tryVerify(() => own.x === Math.round(on.virtualX + (on.width - own.width) / 2), 20000)
        dialog.reject()
        tryVerify(() => !dialog.questionWindow.visible, 20000)
    }
}
