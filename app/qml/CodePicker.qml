import QtQuick
import QtQuick.Controls
import Kelvane

// A picker over a list of {id, label} that holds codes and draws each with `words`: it shows the entry whose id
// is `chosen`, or the first while the list has no such id (the draft keeps its code until somebody chooses),
// and says which id was picked. Its open list is `popupWidth` wide.
LabelledPicker {
    id: picker

    property var choices: []
    property string chosen: ""
    property var words: id => id

    signal picked(string id)

    function indexOfChosen() {
        const list = choices || []
        for (let i = 0; i < list.length; ++i) {
            if (list[i].id === chosen)
                return i
        }
        return -1
    }

    model: (choices || []).map(entry => entry.id)
    currentIndex: Math.max(0, indexOfChosen())
    displayText: currentIndex >= 0 && currentIndex < (choices || []).length ? words(choices[currentIndex].id) : ""
    onActivated: index => picked(choices[index].id)

    delegate: MenuItem {
        id: row
        required property var modelData
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        highlighted: picker.highlightedIndex === index
        text: picker.words(modelData)
        contentItem: Text {
            text: row.text
            textFormat: Text.PlainText
            font: row.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: picker.currentIndex === row.index ? picker.Material.accent : picker.Material.foreground
        }
    }
}
