import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// `page`, the settings body, as the telephone's pages read it: its scroller holding the page, the section
// shown, the row and device words, and a stand-in account card. Outside words are passed through untouched,
// as the body's own functions pass them.
Item {
    id: host

    property string section: "accounts"
    property string glyphs: "qrc:/glyphs/regular"
    property string registrationSummary: ""
    property string registrationProblem: ""
    property alias scroller: scroll
    // The page the host shows, once made.
    property Item shown: null
    property int broughtIntoView: 0

    property Component accountCard: Component {
        Rectangle {
            objectName: "standInCard"
            property Item firstField: null
            implicitHeight: 160
            radius: 4
            color: Qt.rgba(0.5, 0.5, 0.5, 0.15)
        }
    }

    function bringIntoView(item) { ++broughtIntoView }

    function stateIs(entry, state) { return !!entry && entry.state === state }
    function stateColor(entry) {
        if (!entry || !entry.enabled)
            return Mark.muted
        return entry.state === AccountsViewModel.Registered ? Mark.good
             : entry.state === AccountsViewModel.Failed ? Mark.bad : Mark.warn(Material.theme)
    }
    function rowNote(entry) {
        if (!entry.enabled)
            return "Not used"
        if (entry.state === AccountsViewModel.Failed)
            return registrationProblem
        return entry.uri !== entry.label ? entry.uri : ""
    }
    function deviceLabel(entry, emptyChoice) {
        if (!entry)
            return ""
        if (!entry.name)
            return emptyChoice !== undefined ? emptyChoice : "System default"
        const shown = entry.description ? entry.description : entry.name
        return entry.present ? shown : shown + " (not connected)"
    }
    function ringtoneLabel(entry) { return entry ? (entry.own ? entry.name : entry.id) : "" }
    function ringtoneTrouble(problem, name) { return name + " is not a WAV file." }
    function codecLabel(entry) { return entry ? entry.name + " · " + Math.round(entry.clockRate / 1000) + " kHz" : "" }
    function callWaitingLabel(waiting) { return waiting === SettingsViewModel.Busy ? "Answer busy" : "Ring the second call" }
    function keepForLabel(days) {
        if (days <= 0)
            return "Always"
        if (days % 365 === 0)
            return days === 365 ? "1 year" : days / 365 + " years"
        if (days % 30 === 0)
            return days === 30 ? "1 month" : days / 30 + " months"
        return days === 1 ? "1 day" : days + " days"
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        Item {
            id: area
            width: scroll.availableWidth
            implicitHeight: host.shown ? host.shown.height + 32 : 0
        }
    }

    // The page made from `address` inside the scroller, 16 pixels in, as the body's section host places it.
    function show(address) {
        const component = Qt.createComponent(address)
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        shown = component.createObject(area, {page: host, x: 16, y: 16})
        shown.width = Qt.binding(() => area.width - 32)
        return shown
    }
}
