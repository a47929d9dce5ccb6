import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// One entry of a filter picker's list: the picker holds a value, the entry draws the words the window makes of
// it, as wide as the picker and highlighted while it is the picker's highlighted entry.
MenuItem {
    id: entry

    required property var modelData
    required property int index
    required property ComboBox box
    property string words: ""
    // A colour of its own for the words; transparent for the foreground.
    property color ink: "transparent"

    width: ListView.view ? ListView.view.width : implicitWidth
    text: words
    highlighted: box.highlightedIndex === index
    hoverEnabled: box.hoverEnabled
    Material.foreground: box.currentIndex === index ? box.Material.accent : box.Material.foreground

    contentItem: Text {
        text: entry.text
        textFormat: Text.PlainText
        font: entry.font
        color: !entry.enabled ? entry.Material.hintTextColor
             : entry.ink.a > 0 ? entry.ink : entry.Material.foreground
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
