import QtQuick
import QtTest
import Kelvane

// The start-up page over the real settings view model and a recording link handler: the autostart pair, the
// closing caption, the call links asked again on every showing, and the groups present or absent as a whole.
PagesCase {
    name: "Startup"

    function tidyAPage() {
        bench.setLinks(false, false, "")
        bench.setFromAnImage(false)
        settings.setAutostart(false)
        settings.setStartMinimised(false)
        settings.setCallLinkDialsAtOnce(false)
        bench.drain()
    }

    function startupPage(properties) {
        const body = makeBody(properties)
        body.section = "startup"
        tryVerify(() => pageOf(body, "startup").item !== null, 20000)
        waitForRendering(body)
        return body
    }
    function click(body, name) {
        const control = find(body, name)
        verify(control !== null, "no " + name)
        body.scrollTo(control)
        waitForRendering(body)
        mouseClick(control)
    }

    function test_theAutostartPair() {
        settings.setStartMinimised(true)
        const body = startupPage()
        const first = find(body, "theWayIn")
        const second = find(body, "startMinimised")
        verify(!first.checked)
        // Greyed, but keeping its tick.
        verify(!second.enabled)
        verify(second.checked)
        click(body, "theWayIn")
        verify(settings.autostart)
        verify(first.checked)
        verify(second.enabled)
        verify(second.checked)
        click(body, "startMinimised")
        verify(!settings.startMinimised)
        verify(!second.checked)
        // Changed elsewhere, the ticks follow.
        settings.setAutostart(false)
        verify(!first.checked)
        verify(!second.enabled)
    }

    function test_theClosingCaption() {
        const body = startupPage({trayShown: true})
        const caption = find(body, "closeCaption")
        verify(caption.text.indexOf("the icon in the notification area brings the window back") >= 0)
        body.trayShown = false
        verify(caption.text.indexOf("waits minimised in the task bar") >= 0)
        const tick = find(body, "closeToTray")
        const before = settings.closeToTray
        click(body, "closeToTray")
        compare(settings.closeToTray, !before)
        compare(tick.checked, !before)
        click(body, "closeToTray")
        compare(settings.closeToTray, before)
    }

    function test_callLinks() {
        bench.setLinks(true, false, "")
        const reads = bench.linkReads
        const body = startupPage()
        // Asked once on building.
        compare(bench.linkReads, reads + 1)
        const caption = find(body, "linksCaption")
        verify(find(body, "callLinks").visible)
        compare(caption.text, "Nothing on this computer opens telephone numbers on web pages.")
        // Chosen elsewhere while the window was hidden: asked again on showing.
        bench.setLinks(true, false, "<b>Other Phone</b>")
        body.visible = false
        body.visible = true
        compare(bench.linkReads, reads + 2)
        compare(caption.text, "Telephone numbers on web pages open with <b>Other Phone</b>.")
        compare(caption.textFormat, Text.PlainText)
        verify(find(body, "claimLinks").enabled)
        click(body, "claimLinks")
        compare(bench.linkClaims, 1)
        compare(caption.text, "This phone opens tel:, callto: and sip: links.")
        verify(!find(body, "claimLinks").enabled)
        // Dialling at once only from the tick.
        verify(!settings.callLinkDialsAtOnce)
        verify(!find(body, "dialAtOnce").checked)
        click(body, "dialAtOnce")
        verify(settings.callLinkDialsAtOnce)
    }

    function test_groupsPresentOrAbsentAsAWhole() {
        const body = startupPage()
        verify(!find(body, "callLinks").visible)
        verify(!find(body, "menuEntry").visible)
        bench.setFromAnImage(true)
        verify(find(body, "menuEntry").visible)
        click(body, "menuEntryTick")
        verify(settings.menuEntryWanted)
        verify(find(body, "menuEntryTick").checked)
        click(body, "menuEntryTick")
        verify(!settings.menuEntryWanted)
    }
}
