import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The recognisers' settings section: when a conversation is transcribed and what it costs, the recognisers
// with marks for what each can do and whether it is the default for that, and the settings window's card under
// the row it edits (or at the end for a new one). The list, the draft and every change are `providers`'.
ColumnLayout {
    id: section

    required property var page

    readonly property string byDefault: (Qt.uiLanguage, qsTr("by default", "marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do"))
    readonly property alias list: recognisers

    spacing: 12

    // A mark of what a recogniser can do, which is also the switch of its being the default for that.
    component DefaultMark: Glyph {
        id: mark

        required property bool preferred
        required property string sentence
        required property string byDefault
        signal tapped()

        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        Layout.alignment: Qt.AlignVCenter
        width: 16
        height: 16
        color: preferred ? Mark.warn(Material.theme) : Material.foreground
        opacity: preferred ? 1.0 : 0.7
        readonly property string tip: (preferred ? qsTr("%1 · %2").arg(sentence).arg(byDefault) : sentence)
                                      + " · " + qsTr("Press to change")

        HoverHandler {
            id: over
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: mark.tapped()
        }
        Hint {
            owner: mark
            text: mark.tip
            visible: over.hovered
        }
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Transcription")
        font.pixelSize: 15
        font.bold: true
    }
    Label {
        Layout.fillWidth: true
        text: qsTr("A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.")
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        opacity: 0.6
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: qsTr("Recognisers")
            font.pixelSize: 15
            font.bold: true
        }
        Button {
            objectName: "theWayIn"
            visible: !providers.editing
            text: qsTr("Add")
            onClicked: providers.add()
        }
    }
    Label {
        objectName: "noRecognisers"
        Layout.fillWidth: true
        visible: providers.count === 0 && !providers.editing
        text: qsTr("Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.")
        wrapMode: Text.WordWrap
        font.pixelSize: 12
        opacity: 0.6
    }

    ColumnLayout {
        id: recognisers
        objectName: "recognisers"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: providers.rows

            delegate: ColumnLayout {
                id: entry

                required property var modelData
                readonly property string rowId: String(modelData.id)

                objectName: "recogniser." + rowId
                Layout.fillWidth: true
                spacing: 0

                ItemDelegate {
                    id: row
                    objectName: "recogniserRow"
                    Layout.fillWidth: true
                    padding: 6
                    highlighted: providers.editingId === entry.rowId
                    implicitHeight: rowContent.implicitHeight + topPadding + bottomPadding
                    contentItem: Item {}
                    onClicked: {
                        if (providers.editing && providers.editingId === entry.rowId)
                            providers.cancel()
                        else
                            providers.edit(entry.rowId)
                    }

                    RowLayout {
                        id: rowContent
                        x: row.leftPadding
                        y: row.topPadding
                        width: row.availableWidth
                        spacing: 8

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            spacing: 2

                            Label {
                                objectName: "name"
                                Layout.fillWidth: true
                                text: String(entry.modelData.name)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "where"
                                Layout.fillWidth: true
                                readonly property string model: String(entry.modelData.model || "")
                                text: model !== "" ? model + " · " + String(entry.modelData.endpoint || "")
                                                   : String(entry.modelData.endpoint || "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.6
                            }
                        }
                        DefaultMark {
                            objectName: "recordedMark"
                            visible: entry.modelData.transcribes === true
                            source: settings.glyphSet + "/clock.svg"
                            preferred: entry.modelData.isDefault === true
                            sentence: (Qt.uiLanguage, qsTr("Transcribes recorded conversations"))
                            byDefault: section.byDefault
                            onTapped: providers.makeDefault(entry.rowId, false, !preferred)
                        }
                        DefaultMark {
                            objectName: "liveMark"
                            visible: entry.modelData.listens === true
                            source: settings.glyphSet + "/flash.svg"
                            preferred: entry.modelData.isRealtimeDefault === true
                            sentence: (Qt.uiLanguage, qsTr("Listens while a conversation is happening"))
                            byDefault: section.byDefault
                            onTapped: providers.makeDefault(entry.rowId, true, !preferred)
                        }
                        Label {
                            objectName: "off"
                            visible: entry.modelData.enabled === false
                            text: qsTr("off", "a recogniser")
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                }
                CardLoader {
                    objectName: "card"
                    settingsPage: section.page
                    shows: entry
                    about: providers
                    card: section.page.providerCard
                    active: providers.editing && providers.editingId === entry.rowId
                }
            }
        }
    }

    Button {
        objectName: "addAtTheFoot"
        Layout.fillWidth: true
        visible: !providers.editing && recognisers.implicitHeight > section.page.scroller.height - 140
        text: qsTr("Add")
        onClicked: providers.add()
    }
    CardLoader {
        objectName: "newCard"
        settingsPage: section.page
        about: providers
        card: section.page.providerCard
        active: providers.editing && providers.editingId === ""
    }
    Item {
        Layout.fillHeight: true
    }
}
