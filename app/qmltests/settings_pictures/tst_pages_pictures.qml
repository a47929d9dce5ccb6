import QtQuick
import QtTest
import Kelvane
import "../settings"

// The program's own settings pages in a settings window, light and dark, photographed on a real X server into
// the folder named by KELVANE_PICTURES.
PagesCase {
    name: "PagesPictures"
    when: windowShown

    function prepareAPage() {
        for (const m of [["accounts", "telephone", 10], ["capture", "processing", 10],
                         ["transcription", "processing", 20], ["processing", "processing", 30]])
            bench.addSection(m[0], m[1], m[2], "other", m[0], fixtures + "Short.qml")
        bench.addWindow("recordings", "recordings")
        modules.rows = [{id: "realtime", name: "Live prompter", summary: "Writes down a call as it is spoken.",
                         state: "off", problem: "", required: false, enabled: false, missing: false},
                        {id: "kelvane", name: "Telephone", summary: "Calls over SIP lines.", state: "running",
                         problem: "", required: true, enabled: true, missing: false},
                        {id: "capture", name: "Capture", summary: "", state: "failed",
                         problem: "The sound server did not answer.", required: false, enabled: true,
                         missing: false}]
        counted.count = 1
        done.note("calls.outgoing")
    }

    function tidyAPage() {
        bench.setLinks(false, false, "")
        bench.setFromAnImage(false)
        settings.resetHotkeys()
        bench.reportGrabs(SettingsViewModel.Working, false)
    }

    function test_pages_data() {
        const pages = []
        for (const section of ["dashboard", "appearance", "startup", "shortcuts", "plugins", "about"]) {
            pages.push({tag: section + "-light", section: section, dark: false})
            pages.push({tag: section + "-dark", section: section, dark: true})
        }
        return pages
    }
    function test_pages(data) {
        const body = makeBody({glyphs: "qrc:/glyphs/regular", onScreen: true}, data.dark)
        body.section = data.section
        const window = body.Window.window
        activate(body)
        tryVerify(() => pageOf(body, data.section).item !== null, 20000)
        const page = pageOf(body, data.section).item
        if (data.section === "dashboard") {
            page.toggle("calls.account")
            page.toggle("prompter.module")
        }
        if (data.section === "shortcuts") {
            // A clash, and a desktop that hands out no keys.
            settings.bindHotkey(SettingsViewModel.Mute, "Ctrl+Alt+H")
            bench.reportGrabs(SettingsViewModel.Unsupported, false)
        }
        if (data.section === "about") {
            updater.offered = "2.1"
            updater.lastChecked = "today at 09:00"
            updater.hasNotes = true
            updater.state = UpdateViewModel.Available
            reports.attachments = "kelvane.log (12 kB)"
            reports.outcome = "Thank you — your message has been sent."
            reports.delivered = true
        }
        if (data.section === "startup") {
            bench.setLinks(true, false, "Other Phone")
            bench.setFromAnImage(true)
            settings.refreshLinks()
        }
        waitForRendering(window.contentItem)
        wait(300)
        const picture = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/settings-" + data.tag + ".png")
        verify(!flat(picture), "the page grabbed as one flat colour")
        // The long pages' feet as well.
        if (data.section === "appearance" || data.section === "about") {
            const flick = body.pageFlick
            for (const [part, y] of [["middle", (flick.contentHeight - flick.height) / 2],
                                     ["end", flick.contentHeight - flick.height]]) {
                flick.contentY = Math.max(0, y)
                waitForRendering(window.contentItem)
                wait(300)
                grabImage(window.contentItem).save(folder + "/settings-" + data.tag + "-" + part + ".png")
            }
        }
    }

    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 11)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
