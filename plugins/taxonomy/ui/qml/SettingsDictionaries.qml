import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane
import Kelvane.Taxonomy

// The dictionaries' settings section: the vocabulary everything after a transcript answers in, four lists of
// one kind, and the way back to the shipped dictionaries. Nothing is edited here: a row opens the settings
// window's dictionary card under it, over the draft `taxonomy` holds.
ColumnLayout {
    id: section

    required property var page

    spacing: 12

    component SmallPrint: Label {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        opacity: 0.6
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Dictionaries")
        font.pixelSize: 15
        font.bold: true
    }
    SmallPrint {
        text: qsTr("What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.")
    }
    ListCheckBox {
        objectName: "theWayIn"
        Layout.fillWidth: true
        text: qsTr("Show deleted", "a tick above the dictionaries, whether entries that are no longer offered are listed as well")
        checked: taxonomy.showRetired
        onToggled: {
            taxonomy.setShowRetired(checked)
            checked = Qt.binding(() => taxonomy.showRetired)
        }
    }
    DictionaryList {
        objectName: "categories"
        Layout.fillWidth: true
        settingsPage: section.page
        kind: "category"
        heading: qsTr("Categories")
        rows: taxonomy.categories
        hint: qsTr("What the conversation was about, one is chosen per conversation.")
    }
    DictionaryList {
        objectName: "tags"
        Layout.fillWidth: true
        settingsPage: section.page
        kind: "tag"
        heading: qsTr("Tags")
        rows: taxonomy.tags
        hint: qsTr("Labels that may all be true of the same conversation.")
    }
    DictionaryList {
        objectName: "redFlags"
        Layout.fillWidth: true
        settingsPage: section.page
        kind: "red_flag"
        heading: qsTr("Red flags")
        rows: taxonomy.redFlags
        hint: qsTr("Things worth somebody's attention. Each one found is kept with the words it was found in.")
    }
    DictionaryList {
        objectName: "instructions"
        Layout.fillWidth: true
        settingsPage: section.page
        kind: "instruction"
        heading: qsTr("Instructions")
        rows: taxonomy.instructions
        hint: qsTr("What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.")
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: 12
        text: qsTr("Defaults")
        font.pixelSize: 15
        font.bold: true
    }
    SmallPrint {
        text: qsTr("Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.")
    }
    Button {
        objectName: "restoreDefaults"
        Layout.fillWidth: true
        topInset: 0
        bottomInset: 0
        visible: !taxonomy.editing
        text: qsTr("Restore defaults")
        onClicked: section.page.restoreDictionaries.open()
    }
    Item {
        Layout.fillHeight: true
    }
}
