import QtQuick
import QtQuick.Controls.Material
import Kelvane

// `page`, the main window, as the key panel and the contacts act read it: the keys' shape (a strip by default),
// the lamp colours and the key's tip, the glyphs, and the people window's way in, written down.
Item {
    id: phone

    property int keyColumns: 0
    property int keyStripWidth: 150
    readonly property int keyBandRows: 4
    property bool keysNeedARule: true
    property string glyphs: "qrc:/glyphs/regular"
    property var windowsShown: []
    property bool peopleHere: true
    // The people window's body, when the test stands one up: a way in opens its tab there.
    property var container: null

    function glyph(name) { return glyphs + "/" + name + ".svg" }
    function lampColour(state) {
        switch (state) {
        case ButtonsViewModel.Idle: return Mark.good
        case ButtonsViewModel.Ringing: return Mark.warn(Material.theme)
        case ButtonsViewModel.Busy: return Mark.bad
        }
        return Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.22)
    }
    // Outside words passed through untouched, as the window's own function passes them.
    function keyHint(entry) {
        if (!entry)
            return ""
        const parts = [String(entry.number)]
        if (entry.lineLabel)
            parts.push(String(entry.lineLabel))
        return parts.join(" · ")
    }
    function hasWindow(id) { return id === "people" && peopleHere }
    function panelHasTab(id, tab) { return peopleHere && uiRegistry.itemsIn(id + ".tabs").indexOf(tab) >= 0 }
    function showPanelSection(id, which) {
        windowsShown = windowsShown.concat([id + "/" + which])
        if (container && id === container.windowId)
            container.showSection(which)
    }
}
