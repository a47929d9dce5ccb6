import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane
import "../shared"

// `page`, the settings body, as the processing sections read it: its scroller holding the section, stand-in
// cards that say which record they were opened for, and the two restoring questions, which only count.
Item {
    id: host

    property alias scroller: scroll
    property Item shown: null
    property int broughtIntoView: 0
    readonly property alias restoreEverything: everything
    readonly property alias restoreDictionaries: dictionaries

    component StandIn: Rectangle {
        objectName: "standInCard"
        property Item firstField: null
        implicitHeight: 120
        radius: 4
        color: Qt.rgba(0.5, 0.5, 0.5, 0.15)

        Label {
            anchors.centerIn: parent
            text: "Card"
            opacity: 0.6
        }
    }
    property Component providerCard: Component { StandIn {} }
    property Component templateCard: Component { StandIn {} }
    property Component automationCard: Component { StandIn {} }
    property Component taxonomyCard: Component { StandIn {} }

    Fake {
        id: everything
        function open() { note("open", []) }
    }
    Fake {
        id: dictionaries
        function open() { note("open", []) }
    }

    function bringIntoView(item) { ++broughtIntoView }

    // A ground of the theme's own, as a window gives its content.
    Rectangle {
        anchors.fill: parent
        color: host.Material.background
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

    // The section made from `address` inside the scroller, 16 pixels in, as the body's section host places it.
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
