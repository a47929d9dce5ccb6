import QtQuick
import QtQuick.Controls
import Kelvane
import "later.js" as Later

// An editable picker of model names kept in step with a draft: it shows the draft's name, lights that name's
// row when the list has it, and writes only what the person did (a row chosen, Enter, a keystroke). The inner
// field's own text is what a keystroke stores: the box's edit text lags one keystroke behind it. A new list
// moves the box's text by itself, so the draft's name is put back a turn later, and never written.
LabelledPicker {
    id: box

    // The draft's name, and the list that announces its changes.
    property string value: ""
    property var draft: null
    // The style's inner text field, asked by name.
    readonly property var field: contentItem

    signal written(string name)

    editable: true

    function showTheDraft() {
        const names = model || []
        const at = names.indexOf(value)
        if (at >= 0) {
            if (currentIndex !== at)
                currentIndex = at
        } else if (!activeFocus && !(field && field.activeFocus) && currentIndex !== -1) {
            // Only while nobody types: on an editable box this rewrites the text and moves the cursor.
            currentIndex = -1
        }
        if (field && field.text !== value)
            field.text = value
    }

    onActivated: index => {
        const name = textAt(index)
        written(name)
        if (field)
            field.text = name
    }
    onAccepted: written(field ? field.text : editText)
    onModelChanged: Later.call(showTheDraft)
    onValueChanged: showTheDraft()
    Component.onCompleted: showTheDraft()

    // The style lets an editable box's words start at its very edge; they stand where a closed picker's do.
    Binding {
        target: box.contentItem
        property: "leftPadding"
        value: 12
        when: box.contentItem !== null
    }

    Connections {
        target: box.draft
        function onDraftChanged() { box.showTheDraft() }
    }
    Connections {
        target: box.field
        ignoreUnknownSignals: true
        function onTextEdited() { box.written(box.field.text) }
    }
}
