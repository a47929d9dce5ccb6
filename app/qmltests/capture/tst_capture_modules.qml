import QtQuick
import QtTest

// The two modules as the real loader brings them in from the build's plugins directory: their rows in the
// registry, and the capture's withdrawn and brought back while the recording's stays.
CaptureCase {
    name: "CaptureModules"

    readonly property string captureBase: "qrc:/qt/qml/Kelvane/Capture/qml/"

    function test_bothModulesContributeTheirRows() {
        compare(modules.failures, [])
        compare(modules.broughtIn, ["kelvane", "capture", "recording"])
        compare(uiRegistry.itemsIn("footer"), ["capture.strip"])
        compare(uiRegistry.itemsIn("primary"), ["kelvane.dialler", "capture.page"])
        compare(uiRegistry.itemsIn("bar-extras"), ["capture.bar"])
        for (const [id, file] of [["capture.strip", "CaptureStrip.qml"], ["capture.page", "CapturePage.qml"],
                                  ["capture.bar", "CaptureBar.qml"]]) {
            compare(String(uiRegistry.componentOfItem(id)), captureBase + file)
            compare(uiRegistry.itemTitle(id), "")
            compare(uiRegistry.itemGlyph(id), "")
        }
        compare(uiRegistry.groupOf("capture"), "telephone")
        compare(uiRegistry.ownerOf("capture"), "capture")
        compare(uiRegistry.titleOf("capture"), "Capture")
        compare(String(uiRegistry.componentOf("capture")), captureBase + "SettingsCapture.qml")
        compare(uiRegistry.groupOf("recording"), "telephone")
        compare(uiRegistry.ownerOf("recording"), "recording")
        compare(uiRegistry.titleOf("recording"), "Recording")
        compare(String(uiRegistry.componentOf("recording")),
                "qrc:/qt/qml/Kelvane/Recording/qml/SettingsRecording.qml")
        // Orders 50 and 60, after the telephone's own sections.
        compare(uiRegistry.settingsSections, ["accounts", "audio", "calls", "recording", "capture"])
    }

    function test_withdrawingCaptureTakesItsItemsAndLeavesRecording() {
        modules.withdraw("capture")
        compare(uiRegistry.itemsIn("footer"), [])
        compare(uiRegistry.itemsIn("bar-extras"), [])
        compare(uiRegistry.itemsIn("primary"), ["kelvane.dialler"])
        compare(uiRegistry.settingsSections, ["accounts", "audio", "calls", "recording"])

        verify(modules.bringBack("capture"))
        compare(uiRegistry.itemsIn("footer"), ["capture.strip"])
        compare(uiRegistry.itemsIn("primary"), ["kelvane.dialler", "capture.page"])
        compare(uiRegistry.itemsIn("bar-extras"), ["capture.bar"])
        compare(uiRegistry.settingsSections, ["accounts", "audio", "calls", "recording", "capture"])
    }

    function test_everyDocumentIsMadeFromItsAddress() {
        settingsFake.captureEnabled = true
        for (const id of ["capture.strip", "capture.page", "capture.bar"])
            verify(makeItem(id) !== null)
        for (const id of ["capture", "recording"])
            verify(makeSection(id) !== null)
    }
}
