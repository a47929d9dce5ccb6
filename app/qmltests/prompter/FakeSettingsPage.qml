import QtQuick
import "../shared"

// `page`, the settings window, as the prompter's section reads it: its scroll view's height, the template card,
// the restoring question and bringing a card into view, each counted.
Fake {
    id: page

    property var scroller: QtObject {
        property real height: 600
    }
    property var restoreEverything: QtObject {
        function open() { page.note("restoreEverything.open", []) }
    }
    property Component templateCard: Component {
        Rectangle {
            objectName: "templateCard"
            property Item firstField: field
            implicitHeight: 120
            color: "transparent"
            TextInput {
                id: field
                width: 100
                height: 20
            }
        }
    }

    function bringIntoView(item) { note("bringIntoView", [item]) }
}
