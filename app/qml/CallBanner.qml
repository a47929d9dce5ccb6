import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import "placeholders.js" as Placeholders

// Somebody is calling: who, on which line, and the two keys of the call card, drawn the same way because
// colour and picture are what is read out of the corner of an eye.
NoticeBanner {
    id: banner

    property string who: ""
    property string number: ""
    // Set only on a phone with more than one line.
    property string line: ""
    property string glyphs: "qrc:/glyphs/filled"
    property int glyphSize: 24

    signal answered()
    signal rejected()
    signal shown()

    // Filled in one pass: a caller's name may itself read like a placeholder.
    heading: line.length > 0 ? Placeholders.filled(qsTr("Incoming call · %1"), [line]) : qsTr("Incoming call")
    //: %1 is who is calling, %2 the number the exchange sent beside the name.
    name: number.length > 0 && number !== who ? Placeholders.filled(qsTr("%1 (%2)"), [who, number]) : who

    onPressed: shown()

    // Not stretched: a nested layout given the full width would claim the spare room too.
    Row {
        anchors.right: parent ? parent.right : undefined
        spacing: 8
        BannerKey {
            objectName: "rejectKey"
            text: qsTr("Reject")
            glyph: "call-end"
            ground: Mark.bad
            onClicked: banner.rejected()
        }
        BannerKey {
            objectName: "answerKey"
            text: qsTr("Answer")
            glyph: "call"
            ground: Mark.good
            onClicked: banner.answered()
        }
    }

    component BannerKey: Button {
        id: key
        required property string glyph
        required property color ground
        highlighted: true
        display: AbstractButton.IconOnly
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        icon.source: banner.glyphs + "/" + glyph + ".svg"
        icon.width: banner.glyphSize
        icon.height: banner.glyphSize
        icon.color: "white"
        Material.background: ground
        Accessible.name: text

        Hint {
            owner: key
            text: key.text
            visible: key.hovered
        }
    }
}
