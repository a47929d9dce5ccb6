import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A row of a picker's open list that shows what `words` answers for its entry: the pickers' models hold
// values and ids, never words. Plain text, since an entry's words may have come from outside.
MenuItem {
    id: row

    required property var model
    required property int index
    // The picker whose list this row is in.
    property var picker: null
    property var words: (entry) => String(entry)

    width: ListView.view ? ListView.view.width : implicitWidth
    text: words(model.modelData)
    Material.foreground: picker && picker.currentIndex === index && ListView.view
                         ? ListView.view.contentItem.Material.accent
                         : ListView.view ? ListView.view.contentItem.Material.foreground : Material.foreground
    highlighted: !!picker && picker.highlightedIndex === index
    hoverEnabled: !!picker && picker.hoverEnabled
    contentItem: Text {
        text: row.text
        textFormat: Text.PlainText
        font: row.font
        color: row.enabled ? row.Material.foreground : row.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
