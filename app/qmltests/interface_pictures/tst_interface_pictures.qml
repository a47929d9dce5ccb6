import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "../interfaces"

// The interface modules' documents photographed on a real X server into the folder named by KELVANE_PICTURES: the
// diagnostics window with messages and with call cards, and the diagnostics and integration pages.
ModuleTestCase {
    id: testCase

    name: "InterfacePictures"
    when: windowShown
    width: 640
    height: 1500
    visible: true

    Component { id: pageFake; FakeSettingsPage {} }

    // A ground of the theme's own, as a window gives its content.
    Rectangle {
        id: ground

        width: 600
        height: 1480
        color: Material.background
    }

    function save(item, file) {
        waitForRendering(item)
        const picture = grabImage(item)
        verify(!flat(picture), file + " grabbed as one flat colour")
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + file + ".png")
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

    function test_theDiagnosticsWindowWithMessages() {
        const at = Date.UTC(2026, 0, 2, 9, 30, 5, 120)
        diagnosticsFake.texts = {2: "SIP/2.0 401 Unauthorized\r\nVia: SIP/2.0/UDP 192.0.2.1:5060;branch=z9hG4bK776\r\n"
                                    + "From: <sip:100@example.com>;tag=49583\r\nTo: <sip:100@example.com>\r\n"
                                    + "Call-ID: 843817637684230@192.0.2.1\r\nCSeq: 1 REGISTER\r\n"
                                    + "WWW-Authenticate: Digest realm=\"example.com\", nonce=\"ea9c8e88df84f1cec4341ae6cbe5a359\""}
        diagnosticsFake.rows = [
            {sequence: 1, atMs: at, incoming: false, summary: "REGISTER sip:example.com", transport: "UDP",
             remoteAddress: "192.0.2.10:5060"},
            {sequence: 2, atMs: at + 41, incoming: true, summary: "401 Unauthorized (REGISTER)", transport: "UDP",
             remoteAddress: "192.0.2.10:5060"},
            {sequence: 3, atMs: at + 45, incoming: false, summary: "REGISTER sip:example.com", transport: "UDP",
             remoteAddress: "192.0.2.10:5060"},
            {sequence: 4, atMs: at + 88, incoming: true, summary: "200 OK (REGISTER)", transport: "UDP",
             remoteAddress: "192.0.2.10:5060"},
            {sequence: 5, atMs: at + 2210, incoming: true, summary: "<b>INVITE</b> sip:100@example.com", transport: "TLS",
             remoteAddress: "203.0.113.5:5061"},
        ]
        diagnosticsFake.dropped = 12
        const body = makeFrom(uiRegistry.componentOfWindow("diagnostics"), ground,
                              {width: 560, height: 640, kept: true, openedMessage: 2})
        save(body, "diagnostics-messages")
    }

    function test_theDiagnosticsWindowWithCallCards() {
        diagnosticsFake.calls = [
            {name: "Ann Example", number: "100", state: 4, durationSeconds: 3725, atMs: Date.UTC(2026, 0, 2, 9, 0, 0),
             endedAtMs: 0, live: true, everHadMedia: true, codec: "opus", clockRate: 48000, encrypted: true,
             payloadsDiffer: true, sentPayload: 96, receivedPayload: 111, localAddress: "192.0.2.1:7078",
             remoteAddress: "203.0.113.5:40010", sentPackets: 1200, sentPacketsTotal: 186000, sentBytes: 2300000,
             sentLost: 3, receivedPackets: 1190, receivedPacketsTotal: 185800, receivedBytes: 2250000,
             receivedLost: 7, receivedDiscarded: 1, receivedJitterMs: 2.4, roundTripMs: 38.2},
            {name: "", number: "200", state: 5, durationSeconds: 42, atMs: Date.UTC(2026, 0, 2, 8, 0, 0),
             endedAtMs: Date.UTC(2026, 0, 2, 8, 0, 50), live: false, everHadMedia: true, codec: "PCMA", clockRate: 8000,
             encrypted: false, payloadsDiffer: false, sentPayload: 8, receivedPayload: 8, localAddress: "",
             remoteAddress: "", sentPackets: 2100, sentPacketsTotal: 2100, sentBytes: 361200, sentLost: 0,
             receivedPackets: 2098, receivedPacketsTotal: 2098, receivedBytes: 360856, receivedLost: 2,
             receivedDiscarded: 0, receivedJitterMs: 0.4, roundTripMs: 12},
        ]
        diagnosticsFake.counters = [{name: "calls_outgoing_total", help: "", value: 4},
                                    {name: "calls_picked_up_elsewhere_total",
                                     help: "Incoming calls answered on another telephone of the same group", value: 1}]
        const body = makeFrom(uiRegistry.componentOfWindow("diagnostics"), ground,
                              {width: 560, height: 900, kept: true, section: 1})
        save(body, "diagnostics-calls")
    }

    function test_theDiagnosticsPage() {
        settingsFake.systemLogAvailable = true
        settingsFake.systemLog = true
        settingsFake.logBytes = 181234
        const page = createTemporaryObject(pageFake, testCase)
        const section = makeFrom(uiRegistry.componentOf("diagnostics"), ground, {page: page, width: 560, x: 16})
        save(ground, "settings-diagnostics")
        verify(section.visible)
    }

    function test_theIntegrationPage() {
        settingsFake.webhooksEnabled = true
        settingsFake.webhookPost = false
        settingsFake.webhookUrl = "http://crm.example.com/calls"
        settingsFake.webhookTemplateProblems = ["who"]
        settingsFake.webhookTokenStored = true
        settingsFake.apiEnabled = true
        const page = createTemporaryObject(pageFake, testCase)
        const section = makeFrom(uiRegistry.componentOf("integration"), ground, {page: page, width: 560, x: 16})
        save(ground, "settings-integration")
        verify(section.visible)
    }
}
