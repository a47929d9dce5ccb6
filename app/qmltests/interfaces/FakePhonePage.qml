import QtQuick
import QtQuick.Controls.Material
import Kelvane
import "../shared"

// The phone window as the dialler reads it (`page`): the full-size shape's measures, its views, its sentences
// and the flags of its layout, every act counted.
Fake {
    property int pageAir: 8
    property int pageEdge: 16
    property int pageRowGap: 16
    property int fieldHeight: 56
    property int dialKeySize: 72
    property int dialDigitSize: 22
    property bool keyLetters: true
    property real keyGlyphShare: 0.46
    property int cardButtonPad: 10
    property int cardButtonHeight: 40
    property int cardGlyphSize: 30
    property string glyphs: "qrc:/glyphs/regular"
    readonly property var dialKeys: [
        {digit: "1", letters: ""}, {digit: "2", letters: "ABC"}, {digit: "3", letters: "DEF"},
        {digit: "4", letters: "GHI"}, {digit: "5", letters: "JKL"}, {digit: "6", letters: "MNO"},
        {digit: "7", letters: "PQRS"}, {digit: "8", letters: "TUV"}, {digit: "9", letters: "WXYZ"},
        {digit: "*", letters: ""}, {digit: "0", letters: "", whenHeld: "+"}, {digit: "#", letters: ""}
    ]
    readonly property string viewKeys: "dialpad"
    readonly property string viewCalls: "history"
    readonly property string viewNothing: "nothing"
    property string mainView: viewKeys
    property string nextView: viewCalls
    readonly property bool dialpadShown: mainView === viewKeys
    property string dialRefusal: ""
    property string sentence: ""
    property string lineInTheCard: ""
    property bool oneChipRow: false
    property bool chipsCentred: true
    property bool waysInAsMenu: false
    property bool waysInMarked: false

    function glyph(name) { return glyphs + "/" + name + ".svg" }
    function viewGlyph(view) {
        return glyph(view === viewCalls ? "history" : view === viewNothing ? "chevron-up" : "dialpad")
    }
    function showNextView() { note("showNextView", []) }
    function dropFocus() { note("dropFocus", []) }
    function showTheWaysIn(under) { note("showTheWaysIn", [under]) }
    function spotlightSentence() { return sentence }
    function filled(pattern, values) { return pattern.replace("%1", values[0]) }
    function statusText(state) {
        return state === AccountsViewModel.Registered ? "Connected"
             : state === AccountsViewModel.Registering ? "Connecting…" : "Offline"
    }
    function statusColor(state) {
        return state === AccountsViewModel.Registered ? Mark.good
             : state === AccountsViewModel.Registering ? Mark.warn(Material.Light)
             : state === AccountsViewModel.Failed ? Mark.bad : Mark.muted
    }
    function lineColor(entry) { return !entry || !entry.enabled ? Mark.muted : statusColor(entry.state) }
}
