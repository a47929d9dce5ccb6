import QtQuick
import QtQuick.Layouts

// Opens a record's editing card in a settings page, brings it into view once it has a height (once per
// opening) and puts the cursor where the card says.
Loader {
    id: cardLoader

    required property var settingsPage
    property var about: providers
    required property Component card
    property bool placed: false
    property Item shows: cardLoader

    sourceComponent: card
    Layout.fillWidth: true
    // Stated: an emptied loader in a layout goes on reporting the height it last had.
    Layout.preferredHeight: card_ ? card_.implicitHeight : 0
    // The card as whatever it is: its members are asked by name.
    readonly property var card_: item

    function takeTheCursor() {
        if (card_ && card_.firstField)
            card_.firstField.forceActiveFocus()
    }

    // Once per opening, when the card first has a height: a card just loaded has none yet, and a page that
    // moved at every later change of it would move under the hand.
    function settle() {
        if (placed || height <= 0 || !item)
            return
        placed = true
        settingsPage.bringIntoView(shows)
        takeTheCursor()
    }

    onActiveChanged: if (!active) placed = false
    onLoaded: {
        placed = false
        settle()
    }
    onHeightChanged: settle()
}
