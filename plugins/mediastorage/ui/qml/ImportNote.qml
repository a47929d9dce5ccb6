import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// The line that reports the last import, or a list that could not be saved, for 8 s. In the warning ink when
// something went wrong, quiet otherwise. A file name is outside text: it is drawn as plain text.
Label {
    id: note

    objectName: "importNote"
    property int brought: 0
    property int refused: 0
    property bool warned: false

    visible: text.length > 0
    wrapMode: Text.Wrap
    textFormat: Text.PlainText
    font.pixelSize: 12
    color: warned ? Ink.warn(Material.theme) : Material.foreground
    opacity: warned ? 1 : 0.6

    function sayImported(broughtNow, refusedNow) {
        brought = broughtNow
        refused = refusedNow
        warned = refusedNow > 0
        //: How many conversations an import brought into the library.
        const took = qsTr("%n conversation(s) imported.", "", broughtNow)
        //: How many of the chosen files an import refused.
        const left = qsTr("%n file(s) could not be read as a recording.", "", refusedNow)
        if (refusedNow === 0)
            text = took
        else if (broughtNow === 0)
            text = left
        else
            text = qsTr("%1 %2").arg(took).arg(left)
        fades.restart()
    }
    function sayNotSaved() {
        warned = true
        text = qsTr("The list could not be saved.")
        fades.restart()
    }

    Timer {
        id: fades
        objectName: "importNoteFades"
        interval: 8000
        onTriggered: note.text = ""
    }

    Connections {
        target: recordings
        function onImported(broughtNow, refusedNow) { note.sayImported(broughtNow, refusedNow) }
    }
}
