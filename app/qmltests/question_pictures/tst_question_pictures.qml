import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane
import "../questions"

// The question windows, the dial window and the transfer window photographed on a real X server as short as a
// small laptop's screen, light and dark, into the folder named by KELVANE_PICTURES.
QuestionsCase {
    name: "QuestionPictures"
    when: windowShown

    Component { id: dialWindow; DialWindow {} }
    Component { id: transferWindow; TransferWindow {} }
    Component { id: telemetryNotice; TelemetryNotice {} }
    Component { id: shapeChoice; ShapeChoice { trayAvailable: true } }
    Component { id: menuEntryOffer; MenuEntryOffer {} }

    function prepare() {
        phone = createTemporaryObject(fakePhone, this, {ourScreen: {virtualX: 0, virtualY: 0, width: 1280, height: 700}})
        fake.accounts.connected = 1
        fake.calls.hasCall = true
        fake.calls.canTransfer = true
        fake.calls.remoteLabel = "Front desk"
        fake.calls.dialText = "+44 20 7946 0321"
        fake.calls.transferTargets = [{callId: "a", who: "Ann Fletcher", number: "201"},
                                      {callId: "b", who: "Support line", number: ""},
                                      {callId: "c", who: "Bob Marsh", number: "+44 20 7946 0999"}]
    }
    Component { id: fakePhone; FakePhone {} }

    function rows() {
        const all = []
        for (const window of ["dial", "transfer", "notice", "layouts", "menu-entry"])
            for (const dark of [false, true])
                all.push({tag: window + (dark ? "-dark" : "-light"), window: window, dark: dark})
        return all
    }
    function componentFor(name) {
        switch (name) {
        case "dial": return dialWindow
        case "transfer": return transferWindow
        case "notice": return telemetryNotice
        case "layouts": return shapeChoice
        }
        return menuEntryOffer
    }

    function test_eachWindowLightAndDark_data() {
        return rows()
    }
    function test_eachWindowLightAndDark(data) {
        fake.settings.darkWanted = data.dark
        fake.settings.layout = SettingsViewModel.WorkspaceAndPhone
        const window = shown(made(componentFor(data.window)))
        if (data.window === "transfer") {
            mouseClick(part(window, "fieldButton"))
            tryVerify(() => window.height === window.body.implicitHeight + 24, 20000)
        }
        if (data.window === "notice")
            verify(window.height <= 604, String(window.height))
        // Nothing under the pointer: a hovered control is not how the window first looks.
        mouseMove(window.contentItem, 2, 2)
        wait(400)
        waitForRendering(window.contentItem)
        const picture = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/question-" + data.tag + ".png")
        verify(!flat(picture), "the window grabbed as one flat colour")
        const ground = data.dark ? "#1c1b1f" : "#fffbfe"
        verify(Qt.colorEqual(picture.pixel(1, picture.height - 2), ground), String(picture.pixel(1, picture.height - 2)))
        window.hide()
    }

    // Every 11th pixel in both directions equal to the first.
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 11)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
