import QtQuick
import QtQuick.Controls
import Kelvane

// The field a number or address is typed or pasted into: what arrives is cleaned by whoever knows what can be
// dialled, and the caret stays after what survived of the edit. Owners listen to `dialEdited`.
TextField {
    id: field

    required property var cleaner

    signal dialEdited(string dialled)

    inputMethodHints: Qt.ImhDialableCharactersOnly

    onTextEdited: {
        const cleaned = cleaner.dialable(text)
        if (cleaned !== text) {
            const kept = cleaner.dialable(text.substring(0, cursorPosition)).length
            text = cleaned
            cursorPosition = kept
        }
        dialEdited(text)
    }

    TextMenu {}
}
