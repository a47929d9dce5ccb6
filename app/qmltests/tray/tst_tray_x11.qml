import QtQuick
import QtQuick.Window
import QtTest
import Qt.labs.platform as Platform
import Kelvane
import "../shared"

// The phone on a real X server: with a small tray there, closing hides into the icon and the icon brings the
// phone back; without one, closing minimises. The banner placed before it is mapped, and pictures of the
// notices and the splash.
KelvaneTestCase {
    name: "TrayX11"
    when: windowShown

    function prepare() {
        harness.setStartup(true, "")
    }

    property Component awayPanel: Component {
        QtObject {
            property bool visible: true
            property bool awayWithThePhone: false
            property int width: 100
            property string stuckTo: "right"
            property int shown: 0
            function restick() {}
            function hide() { visible = false }
            function showInPlace() { shown += 1; visible = true }
        }
    }
    property Component spyMaker: Component { SignalSpy { signalName: "noticePosted" } }

    function test_theIconIsThereWhereTheDesktopHasATray() {
        const main = makeMain("windows")
        compare(main.trayShown, bench.trayRunning)
    }

    function test_closingIntoTheIconAndBack() {
        const main = makeMain("windows")
        tryCompare(main, "onScreen", true)
        const panel = createTemporaryObject(awayPanel, this)
        panel.visibleChanged.connect(() => { if (!panel.visible) main.panelClosed(panel) })
        main.panelOpened(panel)
        const posted = createTemporaryObject(spyMaker, this, {target: main})

        main.close()
        verify(!main.quitting)
        compare(main.panelsHiddenWithWindow, [panel])
        verify(panel.awayWithThePhone)
        if (bench.trayRunning) {
            tryCompare(main, "visibility", Window.Hidden)
            tryCompare(main, "onScreen", false)
            compare(posted.count, 1)
            compare(posted.signalArguments[0][0], "The phone is still running")
            verify(windows.noticeGiven("close-to-tray"))
            // The icon's click brings back the window and its panel.
            main.trayActivated(Platform.SystemTrayIcon.Trigger)
        } else {
            tryCompare(main, "visibility", Window.Minimized)
            compare(posted.count, 0, "no icon, no notice")
            main.showTheWindow()
        }
        tryCompare(main, "onScreen", true)
        tryCompare(panel, "shown", 1)
        verify(!panel.awayWithThePhone)

        // Told once per machine.
        main.close()
        tryCompare(main, "onScreen", false)
        compare(posted.count, bench.trayRunning ? 1 : 0)
    }

    function test_theBannerIsPlacedBeforeItIsMapped() {
        fake.desktop.noticeCorner = Qt.rect(900, 600, 1, 1)
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        const banner = findChild(main, "callBanner")
        let mappedAt = null
        banner.visibleChanged.connect(() => { if (banner.visible && mappedAt === null) mappedAt = [banner.x, banner.y] })
        fake.calls.offeredLabel = "Ann"
        fake.calls.ringingStarted()
        tryVerify(() => mappedAt !== null)
        compare(mappedAt, [900, 600])
        waitForRendering(banner.contentItem)
        compare([banner.x, banner.y], [900, 600])
    }

    function test_pictures_data() {
        const rows = []
        for (const dark of [false, true]) {
            const theme = dark ? "-dark" : "-light"
            rows.push({tag: "call-banner" + theme, dark: dark, notice: "callBanner", lines: 1})
            rows.push({tag: "call-banner-two-lines" + theme, dark: dark, notice: "callBanner", lines: 2})
            rows.push({tag: "capture-notice" + theme, dark: dark, notice: "captureNotice"})
        }
        return rows
    }
    function test_pictures(data) {
        fake.settings.darkWanted = data.dark
        fake.accounts.accounts = [{id: "office", label: "Office"}, {id: "home", label: "Home"}].slice(0, data.lines)
        fake.calls.accountId = "office"
        const main = makeMain("windows")
        main.showMinimized()
        tryCompare(main, "visibility", Window.Minimized)
        if (data.notice === "callBanner") {
            fake.calls.offeredLabel = "Annabel Lee-Morrison"
            fake.calls.offeredDetail = "+49 30 1234 5678"
            fake.calls.ringingStarted()
        } else {
            fake.settings.captureFound("A meeting in Firefox", "firefox")
        }
        const notice = findChild(main, data.notice)
        tryCompare(notice, "visible", true)
        // The last answer stands inside the frame, 12 pixels of air under it.
        const last = findChild(notice.contentItem, data.notice === "callBanner" ? "answerKey" : "alwaysKey")
        waitForRendering(notice.contentItem)
        const bottom = last.mapToItem(notice.contentItem, 0, last.height).y
        verify(bottom <= notice.height - 12, bottom + " below " + notice.height)
        save(notice.contentItem, data.tag)
    }

    Component {
        id: splashMaker
        Splash {}
    }
    function test_theSplash_data() {
        return [{tag: "splash-light", dark: false}, {tag: "splash-dark", dark: true}]
    }
    function test_theSplash(data) {
        fake.settings.darkWanted = data.dark
        const splash = createTemporaryObject(splashMaker, null)
        tryCompare(splash, "visible", true)
        save(splash.contentItem, data.tag)
    }

    function save(item, name) {
        waitForRendering(item)
        const picture = grabImage(item)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + name + ".png")
        verify(!flat(picture), name + " grabbed as one flat colour")
    }
    // Every 7th pixel in both directions equal to the first.
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 7)
            for (let x = 0; x < picture.width; x += 7)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
