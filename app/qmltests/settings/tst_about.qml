import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The about page over the real `about` and fakes of the update and telemetry view models: the update rows for
// every state, the country picker, the feedback form that loses nothing, the telemetry rows, the licence, the
// credits, and links that open only as https.
PagesCase {
    name: "About"

    readonly property var localeVariables: ["LC_ALL", "LC_MESSAGES", "LANG"]
    property var savedLocale: ({})

    function prepareAPage() {
        const saved = {}
        for (const name of localeVariables)
            saved[name] = harness.environment(name)
        savedLocale = saved
    }
    function tidyAPage() {
        for (const name of localeVariables)
            bench.setEnvironment(name, savedLocale[name])
        about.chooseCountry("")
        about.speak("en")
    }

    function aboutPage() {
        const body = makeBody()
        body.section = "about"
        tryVerify(() => pageOf(body, "about").item !== null, 20000)
        activate(body)
        waitForRendering(body)
        return body
    }
    function click(body, name) {
        const control = find(body, name)
        verify(control !== null, "no " + name)
        // Laid out first: a row just shown has no place yet.
        waitForRendering(body)
        body.scrollTo(control)
        waitForRendering(body)
        mouseClick(control)
    }
    function shown(body, name) {
        const item = find(body, name)
        verify(item !== null, "no " + name)
        return item.visible
    }

    function test_updateRows_data() {
        return [
            {tag: "unconfigured", state: UpdateViewModel.Unconfigured, sentence: "This build has no update address, so it never asks. The builds published on the website have one.",
             check: false, tick: false, shows: []},
            {tag: "idle", state: UpdateViewModel.Idle, sentence: "Not checked yet.", check: true, tick: true, shows: []},
            {tag: "checking", state: UpdateViewModel.Checking, sentence: "Looking…", check: false, tick: true, shows: []},
            {tag: "up to date", state: UpdateViewModel.UpToDate, sentence: "You have the newest version.", check: true,
             tick: true, shows: [], lastChecked: "today at 09:00"},
            {tag: "available, replacing itself", state: UpdateViewModel.Available, selfReplacing: true, hasNotes: true,
             sentence: "Version 2.1 is available. Nothing is downloaded until you ask.", check: true, tick: true,
             shows: ["fetchUpdate", "releaseNotes"]},
            {tag: "available from a package", state: UpdateViewModel.Available, selfReplacing: false, hasDownload: true,
             sentence: "Version 2.1 is available. This copy was installed by a package, so the new one is installed the same way.",
             check: true, tick: true, shows: ["getThePackage"]},
            {tag: "downloading, size unknown", state: UpdateViewModel.Downloading, progress: -1,
             sentence: "Downloading version 2.1…", check: false, tick: true, shows: ["downloadProgress"]},
            {tag: "downloading", state: UpdateViewModel.Downloading, progress: 0.5,
             sentence: "Downloading version 2.1…", check: false, tick: true, shows: ["downloadProgress"]},
            {tag: "ready, held back", state: UpdateViewModel.Ready, heldBack: true, hasNotes: true,
             sentence: "Version 2.1 is ready. The phone will close and start again.", check: true, tick: true,
             shows: ["installUpdate", "heldBack", "releaseNotes"]},
            {tag: "ready", state: UpdateViewModel.Ready, sentence: "Version 2.1 is ready. The phone will close and start again.",
             check: true, tick: true, shows: ["installUpdate"]},
            {tag: "failed online", state: UpdateViewModel.Failed, complaint: "<b>503</b> from updates.example",
             sentence: "No update server answered.", check: true, tick: true, shows: ["updateAdvice", "updateComplaint"]},
            {tag: "failed offline", state: UpdateViewModel.Failed, reachable: false, complaint: "no route",
             sentence: "No update server answered.", check: true, tick: true, shows: ["updateComplaint"]},
            {tag: "failed with a country", state: UpdateViewModel.Failed, country: "AT", sentence: "No update server answered.",
             check: true, tick: true, shows: []},
        ]
    }
    function test_updateRows(data) {
        updater.offered = "2.1"
        updater.selfReplacing = data.selfReplacing !== false
        updater.hasDownload = !!data.hasDownload
        updater.hasNotes = !!data.hasNotes
        updater.heldBack = !!data.heldBack
        updater.progress = data.progress !== undefined ? data.progress : -1
        updater.complaint = data.complaint || ""
        updater.networkReachable = data.reachable !== false
        updater.lastChecked = data.lastChecked || ""
        updater.state = data.state
        if (data.country)
            about.chooseCountry(data.country)
        const body = aboutPage()
        compare(find(body, "updateState").text, data.sentence)
        compare(find(body, "checkUpdates").enabled, data.check)
        compare(find(body, "updatesTick").enabled, data.tick)
        for (const name of ["updateAdvice", "downloadProgress", "fetchUpdate", "getThePackage", "installUpdate",
                            "heldBack", "releaseNotes", "updateComplaint"])
            compare(shown(body, name), data.shows.indexOf(name) >= 0, name)
        compare(shown(body, "lastChecked"), !!data.lastChecked)
        if (data.lastChecked)
            compare(find(body, "lastChecked").text, "Last checked " + data.lastChecked)
        if (data.state === UpdateViewModel.Downloading)
            compare(find(body, "downloadProgress").indeterminate, data.progress < 0)
        // The service's words as they come, never read as markup.
        if (data.complaint) {
            compare(find(body, "updateComplaint").text, data.complaint)
            compare(find(body, "updateComplaint").textFormat, Text.PlainText)
        }
        // Each button only asks the view model.
        const asks = {checkUpdates: "check", fetchUpdate: "fetch", getThePackage: "openDownload",
                      installUpdate: "install", releaseNotes: "openNotes"}
        for (const name in asks) {
            const button = find(body, name)
            if (!button.visible || !button.enabled)
                continue
            click(body, name)
            compare(updater.timesCalled(asks[name]), 1, name)
        }
    }

    function test_theAutomaticTick() {
        const body = aboutPage()
        verify(!find(body, "updatesTick").checked)
        click(body, "updatesTick")
        verify(settings.automaticUpdates)
        verify(find(body, "updatesTick").checked)
    }

    function typeInto(body, name, text) {
        const field = find(body, name)
        waitForRendering(body)
        body.scrollTo(field)
        waitForRendering(body)
        // A box of several lines is typed into through its area.
        mouseClick(field.area ? field.area : field)
        for (const letter of text)
            keyClick(letter)
    }

    function test_feedbackIsNeverLost() {
        const body = aboutPage()
        const send = find(body, "sendFeedback")
        verify(!send.enabled)
        typeInto(body, "feedbackMessage", "   ")
        verify(!send.enabled)
        typeInto(body, "feedbackMessage", "It rings twice")
        verify(send.enabled)
        typeInto(body, "feedbackBox", "Ringing")
        typeInto(body, "feedbackName", "Ann")
        typeInto(body, "feedbackEmail", "ann@example.org")
        verify(!shown(body, "feedbackAttach"))
        reports.attachments = "kelvane.log (12 kB)"
        verify(shown(body, "feedbackAttach"))
        compare(find(body, "attachments").text, "kelvane.log (12 kB)")
        click(body, "feedbackAttach")
        verify(find(body, "feedbackAttach").checked)
        click(body, "sendFeedback")
        compare(reports.argumentsOf("sendFeedback"), ["Ringing", "   It rings twice", "Ann", "ann@example.org", true])
        // On its way: the form cannot be changed.
        compare(send.text, "Sending…")
        verify(!send.enabled)
        verify(!find(body, "feedbackBox").enabled)
        verify(!find(body, "feedbackAttach").enabled)
        // Not arrived: everything stays, and the complaint is text.
        reports.answer(false, "<b>The message could not be sent just now.</b>")
        compare(find(body, "feedbackMessage").text, "   It rings twice")
        compare(find(body, "feedbackBox").text, "Ringing")
        const outcome = find(body, "feedbackOutcome")
        verify(outcome.visible)
        compare(outcome.text, "<b>The message could not be sent just now.</b>")
        compare(outcome.textFormat, Text.PlainText)
        compare(outcome.color, Ink.bad(outcome.Material.theme))
        // Arrived: the subject and the message go, the name and the address stay for the next one.
        click(body, "sendFeedback")
        reports.answer(true, "Thank you — your message has been sent.")
        compare(find(body, "feedbackMessage").text, "")
        compare(find(body, "feedbackBox").text, "")
        compare(find(body, "feedbackName").text, "Ann")
        compare(find(body, "feedbackEmail").text, "ann@example.org")
        compare(outcome.color, Ink.good(outcome.Material.theme))
        verify(!send.enabled)
    }

    function firstCountryAt(letter) {
        for (const entry of about.countries) {
            if (entry.name.startsWith(letter))
                return entry.code
        }
        return ""
    }

    function test_theCountry() {
        const body = aboutPage()
        const picker = find(body, "countryPicker")
        compare(picker.currentIndex, 0)
        compare(picker.displayText, "Not specified")
        // A typed letter moves to the first country whose name begins with it, and chooses it.
        body.scrollTo(picker)
        picker.forceActiveFocus()
        keyClick("N")
        const chosen = firstCountryAt("N")
        verify(chosen !== "")
        compare(about.country, chosen)
        const name = picker.displayText
        verify(name.startsWith("N"))
        // Another language renames the countries; the mark stays on the same one.
        about.speak("de")
        tryVerify(() => picker.currentIndex > 0 && picker.model[picker.currentIndex].code === chosen, 20000)
        // "Not specified" is an answer of its own.
        picker.forceActiveFocus()
        keyClick(Qt.Key_Home)
        compare(about.country, "")
        tryCompare(picker, "currentIndex", 0, 20000)
        // Taken from the machine, and the links with it.
        about.speak("en")
        const website = about.website
        bench.setEnvironment("LC_ALL", "")
        bench.setEnvironment("LC_MESSAGES", "")
        bench.setEnvironment("LANG", "de_AT.UTF-8")
        click(body, "detectCountry")
        compare(about.country, "AT")
        tryVerify(() => picker.model[picker.currentIndex].code === "AT", 20000)
        verify(find(body, "websiteLine").text.indexOf(about.website.replace("https://", "")) >= 0)
        verify(website.length > 0)
    }

    function test_telemetryAndTheLicence() {
        const body = aboutPage()
        verify(!shown(body, "sendTelemetryNow"))
        verify(!shown(body, "noReportsOfItsOwn"))
        reports.reportOutcome = "<b>sent</b>"
        verify(!shown(body, "reportOutcome"))
        reports.fromSource = true
        reports.reportsOnItsOwn = false
        verify(shown(body, "sendTelemetryNow"))
        verify(shown(body, "noReportsOfItsOwn"))
        verify(shown(body, "reportOutcome"))
        compare(find(body, "reportOutcome").text, "<b>sent</b>")
        compare(find(body, "reportOutcome").textFormat, Text.PlainText)
        click(body, "sendTelemetryNow")
        compare(reports.timesCalled("sendNow"), 1)
        reports.reporting = true
        verify(!find(body, "sendTelemetryNow").enabled)
        compare(find(body, "sendTelemetryNow").text, "Sending a report…")

        // The first start's choice, the same control.
        verify(find(body, "reportingChoice") !== null)
        click(body, "extendedMode")
        compare(reports.mode, "extended")

        verify(shown(body, "licenceHeading"))
        compare(find(body, "licenceLine").text, "GPL-3.0-or-later")
        // An object without a licence: no empty heading.
        const real = about
        harness.publish("about", licenceless.createObject(this))
        verify(!shown(body, "licenceHeading"))
        verify(!shown(body, "licenceLine"))
        harness.publish("about", real)
        verify(shown(body, "licenceHeading"))
    }
    Component {
        id: licenceless
        QtObject {
            property string version: "1.0"
            property string website: "https://example.org"
            property string documentation: "https://docs.example.org"
            property string documentationPage: "https://docs.example.org/en"
            property var countries: []
            property string country: ""
            property var components: []
            function chooseCountry(code) {}
            function detectCountry() {}
        }
    }

    function test_credits() {
        const body = aboutPage()
        const components = about.components
        verify(components.length > 0)
        for (const entry of components) {
            const row = find(body, "component." + entry.name)
            verify(row !== null, entry.name)
            compare(row.children[0].text, entry.name)
            compare(row.children[1].text, entry.licence)
        }
    }

    // Where on a line its link is, found by asking the line.
    function linkSpot(line) {
        for (let y = 2; y < line.height; y += 4)
            for (let x = 2; x < line.width; x += 4)
                if (line.linkAt(x, y) !== "")
                    return Qt.point(x, y)
        return null
    }

    function test_linksOpenOnlyAsHttps() {
        const body = aboutPage()
        const page = pageOf(body, "about").item
        for (const [name, address] of [["websiteLine", about.website], ["documentationLine", about.documentationPage]]) {
            bench.forgetOpened()
            const line = find(body, name)
            compare(line.linkColor, body.linkColour)
            const spot = linkSpot(line)
            verify(spot !== null, "no link on " + name)
            mouseClick(line, spot.x, spot.y)
            compare(bench.opened, [address])
        }
        // The documentation's address as a person says it, without its scheme.
        verify(find(body, "documentationLine").text.indexOf(">" + about.documentation.replace("https://", "") + "<") >= 0)
        bench.forgetOpened()
        for (const address of ["http://example.org", "file:///etc/passwd", "javascript:alert(1)"])
            page.openLink(address)
        compare(bench.opened, [])
    }
}
