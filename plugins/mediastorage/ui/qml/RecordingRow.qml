import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.MediaStorage

// One conversation of the library: who it was with, when, what a person called it, what it was filed under,
// whether its audio is gone or it is still being recorded, and how long it is. One press opens it, two play it.
// Its acts are drawn over its right end while the pointer is on it, so nothing in the row moves; they are built
// only then, and their width is arithmetic over what the row allows.
ItemDelegate {
    id: row

    required property var body
    // The row record by its role's name: a role read as `modelData` keeps the record the row was made with when
    // the model later reports the row changed, so a recording that ended would go on saying it is being made.
    required property var recording
    required property int index
    readonly property var entry: recording

    readonly property bool canExcuse: entry.external === true && String(entry.number).length > 0
                                      && settings.captureEnabled === true
    readonly property bool canDelete: entry.unfinished !== true
    readonly property int fade: 28
    readonly property real actsWidth: fade + 40 * (2 + (canExcuse ? 1 : 0) + (canDelete ? 1 : 0))
    readonly property bool inTheOpenConversation: !highlighted && recordings.openSeance !== ""
                                                  && recordings.openSeance === entry.seanceId
    readonly property color coat: {
        const ground = Material.background
        let colour = Qt.rgba(ground.r, ground.g, ground.b, 1)
        if (highlighted)
            colour = body.laidOver(Material.listHighlightColor, colour)
        if (hovered)
            colour = body.laidOver(Material.rippleColor, colour)
        return colour
    }
    readonly property string nameText: {
        const who = String(entry.name).length > 0 ? entry.name : entry.number
        return String(entry.title).length > 0 ? body.fill(qsTr("%1 · %2"), [who, entry.title]) : who
    }
    readonly property string timeText: {
        const when = body.stamp(entry.startedAtMs)
        return String(entry.summary).length > 0 ? when + "  ·  " + entry.summary : when
    }
    readonly property alias actsLoader: actsLoader
    // The acts while they are drawn, for the row's menu.
    property Item actsItem: null
    // The row's menu once made, as whatever it is.
    readonly property var menuItem: menuLoader.item

    objectName: "recordingRow"
    width: ListView.view ? ListView.view.width : implicitWidth
    leftPadding: 16
    rightPadding: 16
    hoverEnabled: true
    highlighted: entry.id === recordings.openId
    implicitHeight: Math.max(content.implicitHeight, 40) + topPadding + bottomPadding
    Accessible.name: nameText

    onClicked: if (body.pressIsForTheTable()) recordings.open(entry.id)
    onDoubleClicked: if (body.pressIsForTheTable()) recordings.play(entry.id)

    // Handed to another record: its menu was this one's.
    ListView.onPooled: menuLoader.active = false

    Component.onCompleted: {
        if (body.buildEverything && recordings.openId === "")
            recordings.open(entry.id)
    }

    Rectangle {
        visible: row.inTheOpenConversation
        parent: row.background
        anchors.fill: parent
        color: row.Material.accent
        opacity: 0.12
    }

    contentItem: content
    // Held outside the deferred content item, so its parts can be named.
    readonly property Item content: RowLayout {
        spacing: 10

        Glyph {
            objectName: "kindPicture"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            Layout.alignment: Qt.AlignVCenter
            source: row.body.glyph(RecordingGlyph.forRecording(row.entry))
            color: row.entry.pinned === true ? Mark.warn(row.Material.theme) : row.Material.foreground
            opacity: row.entry.pinned === true ? 1 : 0.6
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    objectName: "name"
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    Layout.fillWidth: true
                    text: row.nameText
                    textFormat: Text.PlainText
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "people"
                    visible: row.entry.parties > 1
                    text: qsTr("%1 people").arg(row.entry.parties + 1)
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    opacity: 0.6
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "time"
                Layout.fillWidth: true
                text: row.timeText
                textFormat: Text.PlainText
                font.pixelSize: 12
                opacity: 0.6
                elide: Text.ElideRight
            }
        }

        Label {
            objectName: "filedAs"
            Layout.preferredWidth: 170
            Layout.maximumWidth: 170
            Layout.alignment: Qt.AlignVCenter
            visible: text.length > 0
            text: row.body.filedAs(row.entry, Ink.bad(row.Material.theme))
            // The one styled label: every dictionary word in it was escaped before the markup was built.
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 12
            opacity: 0.85
        }

        Label {
            objectName: "audioDeleted"
            visible: row.entry.hasAudio === false
            text: qsTr("audio deleted")
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.6
        }

        // Still being recorded: its length is 0 until it stops.
        RowLayout {
            objectName: "recordingNow"
            visible: row.entry.unfinished === true
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            spacing: 5

            Rectangle {
                width: 7
                height: 7
                radius: 3.5
                color: row.Material.accent
            }
            Label {
                text: qsTr("recording")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: row.Material.accent
            }
        }

        Label {
            objectName: "length"
            visible: row.entry.unfinished !== true
            text: Duration.text(row.entry.durationMs)
            textFormat: Text.PlainText
            font.pixelSize: 12
            opacity: 0.7
        }
    }

    Loader {
        id: actsLoader
        // Kept while the row's menu is open: its entries are these buttons, and the pointer leaves the row
        // for the menu.
        active: row.hovered || (row.menuItem !== null && row.menuItem.open)
        z: 2
        anchors.right: parent.right
        anchors.rightMargin: row.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        width: row.actsWidth
        height: 40

        sourceComponent: Item {
            id: overlay
            objectName: "acts"

            Component.onCompleted: row.actsItem = overlay
            Component.onDestruction: if (row.actsItem === overlay) row.actsItem = null


            function offered() {
                const found = []
                for (const button of [pin, rename, excuse, remove])
                    if (button.visible && button.text !== "")
                        found.push(button)
                return found
            }

            Rectangle {
                x: row.fade
                width: parent.width - row.fade
                height: parent.height
                color: row.coat
            }
            // The text behind fades under the acts instead of being cut: the coat's own colour at alpha 0,
            // never transparent black.
            Rectangle {
                width: row.fade
                height: parent.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(row.coat.r, row.coat.g, row.coat.b, 0) }
                    GradientStop { position: 1; color: row.coat }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 0

                RoundGlyphButton {
                    id: pin
                    objectName: "pinAct"
                    glyphs: row.body.glyphs
                    picture: "pin"
                    hint: row.entry.pinned === true ? qsTr("Stop keeping it") : qsTr("Keep this one")
                    tint: row.entry.pinned === true ? Mark.warn(row.Material.theme) : row.Material.foreground
                    tintOpacity: row.entry.pinned === true ? 1 : 0.5
                    onClicked: recordings.togglePin(row.entry.id)
                }
                RoundGlyphButton {
                    id: rename
                    objectName: "renameAct"
                    glyphs: row.body.glyphs
                    picture: "edit"
                    hint: qsTr("Rename")
                    onClicked: row.body.dialogs.askForAName(row.entry)
                }
                RoundGlyphButton {
                    id: excuse
                    objectName: "excuseAct"
                    visible: row.canExcuse
                    glyphs: row.body.glyphs
                    picture: "call-prohibited"
                    hint: qsTr("Not a conversation")
                    // The application it was heard in, not the row's name, which a person may have changed.
                    onClicked: row.body.dialogs.askNotAConversation(row.entry.id, row.entry.number)
                }
                RoundGlyphButton {
                    id: remove
                    objectName: "deleteAct"
                    visible: row.canDelete
                    glyphs: row.body.glyphs
                    picture: "delete"
                    hint: qsTr("Delete this recording")
                    onClicked: row.body.dialogs.askToDelete(row.entry.id)
                }
            }
        }
    }

    // The row's menu is made at the first right press on it: a long table carries no menus of its own.
    function menuNow() {
        menuLoader.active = true
        return menuLoader.item
    }
    TapHandler {
        enabled: !menuLoader.active
        acceptedButtons: Qt.RightButton
        onPressedChanged: if (pressed && OneMenu.opensOnPress) row.menuNow().offerFrom(point.position)
        onTapped: if (!OneMenu.opensOnPress) row.menuNow().offerFrom(point.position)
    }
    Loader {
        id: menuLoader
        active: false
        anchors.fill: parent
        z: 1
        sourceComponent: RowMenu {
            number: String(row.entry.number)
            acts: row.actsItem
        }
    }
}
