import QtQuick
import QtTest
import Kelvane

// The overview page: which steps stand in which groups as modules come and go, the lamps of settings and of
// deeds, the way to each step, and the link to the documentation.
PagesCase {
    name: "Dashboard"

    readonly property var everyModule: [["accounts", "telephone", 10], ["recording", "telephone", 20],
                                        ["capture", "processing", 10], ["transcription", "processing", 20],
                                        ["processing", "processing", 30], ["realtime", "processing", 40]]

    function withEveryModule() {
        for (const m of everyModule)
            bench.addSection(m[0], m[1], m[2], "other", m[0], fixtures + "Short.qml")
        bench.addWindow("recordings", "recordings")
        bench.addWindow("prompter", "prompter")
    }
    function dashboardOf(body) {
        tryVerify(() => find(body, "checklist") !== null, 20000)
        const checklist = find(body, "checklist")
        verify(checklist !== null, "the overview was not built")
        return checklist.parent
    }
    function stepOf(body, code) {
        return find(body, "step." + code)
    }
    function groupSizes(dashboard) {
        const sizes = []
        for (const row of dashboard.rows) {
            if (row.heading)
                sizes.push(0)
            else
                sizes[sizes.length - 1] += 1
        }
        return sizes
    }
    function headings(dashboard) {
        return dashboard.rows.filter(r => r.heading).map(r => r.code)
    }
    function goThereOf(body, code) {
        const line = stepOf(body, code)
        return line ? find(line, "goThere") : null
    }
    function unfold(body, code) {
        const line = stepOf(body, code)
        verify(line !== null, "no line " + code)
        body.scrollTo(line)
        waitForRendering(body)
        mouseClick(find(line, "stepLine"))
        tryVerify(() => find(line, "unfolded").visible)
        body.scrollTo(line)
        waitForRendering(body)
    }

    function test_everyModulePresent() {
        withEveryModule()
        const body = makeBody()
        const dashboard = dashboardOf(body)
        compare(headings(dashboard), ["calls", "capture", "transcription", "processing", "prompter", "library",
                                      "application", "feedback"])
        compare(groupSizes(dashboard), [4, 3, 2, 2, 2, 3, 2, 2])
        compare(dashboard.stepCount, 20)
        compare(dashboard.greenCount + dashboard.redCount, 20)
        compare(dashboard.rows.filter(r => dashboard.counts(r) && dashboard.lit(r.code)).map(r => r.code), [])
        compare(find(body, "doneCount").text, "0 done")
        compare(find(body, "toGoCount").text, "20 to go")
        compare(find(body, "progressHint").text, "Press a line to read what it is for and to open where it is set.")
        // The prompter's heading is its module's own name.
        modules.rows = [{id: "realtime", name: "Live prompter", state: "on"}]
        compare(dashboard.groupTitle("prompter"), "Live prompter")
    }

    function test_theTelephoneSwitchedOff() {
        modules.rows = [{id: "kelvane", name: "Telephone", state: "off"}]
        bench.addSection("plugins", "other", 10, "application", "Modules", fixtures + "Short.qml")
        const body = makeBody()
        const dashboard = dashboardOf(body)
        compare(headings(dashboard)[0], "calls")
        compare(dashboard.rows[1].code, "calls.module")
        compare(dashboard.rows[1].module, "kelvane")
        compare(dashboard.stepCount, 4)
        const line = stepOf(body, "calls.module")
        compare(find(line, "title").text, "Turn on Telephone")
        compare(find(line, "lamp").color, Qt.rgba(0, 0, 0, 0))
        unfold(body, "calls.module")
        compare(find(line, "why").text.indexOf("Telephone is switched off"), 0)
        mouseClick(goThereOf(body, "calls.module"))
        compare(body.section, "plugins")
    }

    function test_noRecordingsWindow() {
        for (const m of everyModule)
            bench.addSection(m[0], m[1], m[2], "other", m[0], fixtures + "Short.qml")
        modules.rows = [{id: "mediastorage", name: "Recordings", state: "on"}]
        const body = makeBody()
        const dashboard = dashboardOf(body)
        const codes = dashboard.rows.map(r => r.code)
        for (const gone of ["capture.named", "transcription.first", "processing.first", "library"])
            verify(codes.indexOf(gone) < 0, gone)
        compare(dashboard.stepCount, 14)
        // Switched off, its group is an offer.
        modules.rows = [{id: "mediastorage", name: "Recordings", state: "off"}]
        verify(dashboard.rows.map(r => r.code).indexOf("library.module") >= 0)
        compare(dashboard.stepCount, 14)
    }

    function test_thePrompterAllowedOrNot() {
        bench.addSection("realtime", "processing", 40, "other", "realtime", fixtures + "Short.qml")
        const body = makeBody()
        const dashboard = dashboardOf(body)
        const first = () => dashboard.rows.find(r => r.code === "prompter.first")
        compare(first().section, "realtime")
        compare(first().control, "theWayIn")
        bench.addWindow("prompter", "prompter")
        compare(first().window, "prompter")
        compare(first().control, "prompterStart")
        compare(first().section, "")
        const asked = createTemporaryObject(spy, this, {target: body, signalName: "windowRequested"})
        waitForRendering(body)
        unfold(body, "prompter.first")
        mouseClick(goThereOf(body, "prompter.first"))
        compare(asked.count, 1)
        compare(Array.from(asked.signalArguments[0]), ["prompter", "prompterStart"])
        // On the phone itself.
        const phone = createTemporaryObject(spy, this, {target: body, signalName: "phoneRequested"})
        bench.addSection("accounts", "telephone", 10, "other", "accounts", fixtures + "Short.qml")
        waitForRendering(body)
        unfold(body, "calls.outgoing")
        mouseClick(goThereOf(body, "calls.outgoing"))
        compare(phone.count, 1)
    }

    function test_lampsOfSettingsAndOfDeeds() {
        withEveryModule()
        const body = makeBody()
        const dashboard = dashboardOf(body)
        const lamp = code => find(stepOf(body, code), "lamp")
        verify(!dashboard.lit("application.updates"))
        settings.setAutomaticUpdates(true)
        verify(dashboard.lit("application.updates"))
        compare(lamp("application.updates").color, Mark.good)
        compare(dashboard.greenCount, 1)
        settings.setAutomaticUpdates(false)
        compare(lamp("application.updates").color, Mark.bad)
        compare(dashboard.greenCount, 0)
        // Each setting's own reading.
        counted.count = 1
        compare(dashboard.greenCount, 3)
        counted.count = 0
        done.note("calls.outgoing")
        compare(lamp("calls.outgoing").color, Mark.good)
        compare(find(body, "doneCount").text, "1 done")
        compare(find(body, "toGoCount").text, "19 to go")
        // A deed stays done, whatever else happens.
        settings.setAutomaticUpdates(true)
        settings.setAutomaticUpdates(false)
        verify(dashboard.lit("calls.outgoing"))
    }

    function test_everyStepDone() {
        withEveryModule()
        const body = makeBody()
        const dashboard = dashboardOf(body)
        done.everything = true
        counted.count = 1
        settings.setAutomaticUpdates(true)
        settings.captureEnabled = true
        settings.prompterOffered = true
        settings.setAutostart(true)
        bench.drain()
        compare(dashboard.redCount, 1)
        reports.mode = "extended"
        tryCompare(dashboard, "redCount", 0)
        compare(find(body, "progressHint").text, "Everything is set up. Nothing here is waiting on you.")
        const track = find(body, "progressTrack")
        tryCompare(find(body, "progressFill"), "width", track.width, 20000)
        settings.captureEnabled = false
        settings.prompterOffered = false
        settings.setAutostart(false)
        bench.drain()
    }

    function test_openLinesSurviveAModuleOffAndOn() {
        withEveryModule()
        modules.rows = [{id: "mediastorage", name: "Media", state: "on"}]
        const body = makeBody()
        const dashboard = dashboardOf(body)
        unfold(body, "calls.account")
        unfold(body, "library.search")
        unfold(body, "application.updates")
        // The module off: its window goes, and its group is an offer.
        bench.forget("recordings")
        modules.rows = [{id: "mediastorage", name: "Media", state: "off"}]
        verify(stepOf(body, "library.module") !== null)
        verify(stepOf(body, "library.search") === null)
        compare(dashboard.stepCount, 14)
        bench.addWindow("recordings", "recordings")
        modules.rows = [{id: "mediastorage", name: "Media", state: "on"}]
        compare(dashboard.stepCount, 20)
        for (const code of ["calls.account", "library.search", "application.updates"])
            verify(find(stepOf(body, code), "unfolded").visible, code)
        verify(!find(stepOf(body, "capture.on"), "unfolded").visible)
    }

    // A module that brings sections of its own: the overview page is not built again, and keeps what was open.
    function test_openLinesSurviveTheSectionsOfAModuleOffAndOn() {
        withEveryModule()
        const body = makeBody()
        const dashboard = dashboardOf(body)
        unfold(body, "calls.account")
        unfold(body, "application.updates")
        bench.forget("other")
        verify(dashboardOf(body) === dashboard)
        verify(find(stepOf(body, "application.updates"), "unfolded").visible)
        withEveryModule()
        verify(dashboardOf(body) === dashboard)
        for (const code of ["calls.account", "application.updates"])
            tryVerify(() => find(stepOf(body, code), "unfolded").visible, 20000, code)
    }

    function test_noGoThereWithoutADestination() {
        bench.addSection("accounts", "telephone", 10, "other", "accounts", fixtures + "Short.qml")
        bench.forget("application")
        bench.addSection("dashboard", "overview", 10, "application", "Overview", programPages + "SettingsDashboard.qml")
        const body = makeBody()
        dashboardOf(body)
        unfold(body, "calls.incoming")
        unfold(body, "application.autostart")
        verify(!goThereOf(body, "calls.incoming").visible)
        verify(!goThereOf(body, "application.autostart").visible)
        unfold(body, "calls.account")
        verify(goThereOf(body, "calls.account").visible)
    }

    function test_theDocumentationLinkAndPlainNames() {
        modules.rows = [{id: "kelvane", name: "<b>x</b>", state: "off"}]
        const body = makeBody()
        const dashboard = dashboardOf(body)
        const line = find(body, "siteLine")
        verify(line.text.indexOf(about.documentation.replace(/^https:\/\//, "")) >= 0)
        line.linkActivated(about.documentationPage)
        tryCompare(bench, "opened", [about.documentationPage])
        line.linkActivated("http://example.invalid/")
        line.linkActivated("file:///etc/passwd")
        compare(bench.opened, [about.documentationPage])
        const title = find(stepOf(body, "calls.module"), "title")
        compare(title.text, "Turn on <b>x</b>")
        compare(title.textFormat, Text.PlainText)
        verify(dashboard.siteLink().indexOf("<a href=\"https://") === 0)
    }

    function test_wordsFollowTheLanguage() {
        bench.addSection("accounts", "telephone", 10, "other", "accounts", fixtures + "Short.qml")
        const body = makeBody()
        dashboardOf(body)
        unfold(body, "calls.account")
        const line = stepOf(body, "calls.account")
        verify(bench.speak("de"))
        compare(find(line, "title").text, "Ein Konto anlegen")
        // The same line, still unfolded.
        compare(stepOf(body, "calls.account"), line)
        verify(find(line, "unfolded").visible)
    }

    Component { id: spy; SignalSpy {} }
}
