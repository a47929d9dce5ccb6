import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// `page`, the settings body, as the buttons page reads it: its scroller holding the page, the lamp colours, a
// key's detail, and the program's own key card over a stand-in for the body's removal question.
Item {
    id: host

    property alias scroller: scroll
    property Item shown: null
    property int broughtIntoView: 0
    property Component keyCard: Component { KeyCard { body: host } }
    readonly property QtObject removeKeyDialog: QtObject {
        property int opened: 0
        function open() { ++opened }
    }

    function bringIntoView(item) { ++broughtIntoView }
    function lampColour(state) {
        switch (state) {
        case 1: return Mark.good
        case 2: return Mark.warn(host.Material.theme)
        case 3: return Mark.bad
        }
        const ink = host.Material.foreground
        return Qt.rgba(ink.r, ink.g, ink.b, 0.22)
    }
    // Outside words passed through untouched, as the body's own function passes them.
    function keyDetail(entry) {
        if (!entry)
            return ""
        return entry.lineLabel ? entry.number + " · " + entry.lineLabel : entry.number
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
