import QtQml
import QtQuick.Window
import "../shared"

// The phone as the zones ask it: the placement, the names and pictures, and where requests go.
Fake {
    property string layout: "compact"
    property bool visible: true
    property int visibility: Window.Windowed
    readonly property bool zonesInside: layout === "workspace"
    readonly property bool isTheBar: layout === "bar"
    readonly property bool hasNoWindow: layout === "no-window"
    property string settingsName: "Settings"
    property string settingsProblem: "no answer"
    property string settingsSummary: "The line gives no answer."
    property bool trayAvailable: true
    property bool trayShown: true
    property string glyphs: "qrc:/glyphs/regular"
    property bool waysInMarked: false

    function zoneFor(id) { return layout === "windows" ? "" : "main" }
    function glyph(name) { return glyphs + "/" + name + ".svg" }
    function showPanelNamed(id, control) { note("showPanelNamed", [id, control]) }
    function showTheWindow() { note("showTheWindow", []) }
    function openWebAddress(address) { note("openWebAddress", [address]); return true }
}
