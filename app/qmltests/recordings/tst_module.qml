import QtQuick
import QtTest
import "../shared"

// The module as the program's loader brings it in from the plugins directory, and takes it out again.
KelvaneTestCase {
    name: "RecordingsModule"

    function test_theModuleContributesItsWindowAndActAndGoesWithItsPlugin() {
        compare(uiRegistry.windows.indexOf("recordings") >= 0, true)
        compare(String(uiRegistry.componentOfWindow("recordings")),
                "qrc:/qt/qml/Kelvane/MediaStorage/qml/RecordingsBody.qml")
        compare(uiRegistry.windowTitle("recordings"), "Recordings")
        compare(uiRegistry.windowGlyph("recordings"), "library")
        compare(uiRegistry.itemsIn("toolbar"), ["mediastorage.recordings"])
        compare(String(uiRegistry.componentOfItem("mediastorage.recordings")),
                "qrc:/qt/qml/Kelvane/MediaStorage/qml/RecordingsAct.qml")
        compare(uiRegistry.itemTitle("mediastorage.recordings"), "")
        compare(uiRegistry.itemGlyph("mediastorage.recordings"), "")

        modules.withdraw()
        compare(uiRegistry.windows.indexOf("recordings"), -1)
        compare(uiRegistry.itemsIn("toolbar"), [])
        compare(modules.bringIn(), 0)
        compare(uiRegistry.windows.indexOf("recordings") >= 0, true)
        compare(uiRegistry.itemsIn("toolbar"), ["mediastorage.recordings"])
    }
}
