import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Qt.labs.platform as Platform
import Kelvane
import Kelvane.Realtime

// The live prompter's window body: which assistant runs, the acts that start, stop, end a reply, clear, export
// and rehearse, what went wrong, the rehearsal player, the newest line repeated large, and the two columns of
// what was said and what the model suggested. Everything it shows is `prompter`'s; the body keeps only the
// band's height and the line held in it. Every row spent on controls is a row of transcript nobody can see, so
// the controls are small round pictures in one row beside the picker.
Item {
    id: body

    objectName: "prompterBody"

    // What the frame binds after loading.
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false

    implicitWidth: 520
    property int leastWidth: 360
    readonly property string drawing: "sparkle"
    readonly property string windowTitle: (Qt.uiLanguage, qsTr("Prompter"))
    readonly property string sectionNow: ""

    // The band's height as a drag of the divider left it; 0 until somebody drags.
    property int bandHeight: 0
    readonly property int bandRoom: {
        const least = settings.prompterRepeatText + 28
        const most = Math.max(least, Math.round(height * 0.6))
        // An eighth of the window until somebody drags, so the opening size follows a window being resized.
        const wanted = bandHeight > 0 ? bandHeight : Math.round(height * 0.125)
        return Math.min(most, Math.max(least, wanted))
    }
    // The line held in the band; empty follows the newest.
    property string pinned: ""
    readonly property string repeating: {
        if (pinned.length > 0)
            return pinned
        const rows = prompter.suggesting ? prompter.answers : prompter.said
        const last = rows && rows.length > 0 ? rows[rows.length - 1] : null
        return last && last.text !== undefined ? String(last.text) : ""
    }
    readonly property var templateIds: (prompter.templates || []).map(row => String(row.id))
    readonly property int chosenIndex: templateIds.indexOf(prompter.chosen)

    readonly property alias saveDialog: saveDialog
    readonly property alias openDialog: openDialog
    readonly property alias chooser: chooser
    readonly property alias clearing: clearing
    readonly property alias player: player

    function labelOf(id) {
        for (const row of prompter.templates || [])
            if (String(row.id) === id)
                return String(row.label)
        return id
    }
    function hold(text, letGo) {
        pinned = letGo ? "" : text
    }
    // The body has no sections.
    function showSection(which) {}

    // A standard folder when it exists, else the home folder: XDG folders may be missing.
    function folderOr(location) {
        const found = String(Platform.StandardPaths.locate(location, "", Platform.StandardPaths.LocateDirectory))
        if (found.length > 0)
            return found.replace(/\/+$/, "")
        return String(Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation))
    }
    // The name comes from the caller's name, and the file-name rule replaces only \/:*?"<>|, so a "#" or "%"
    // is encoded to stay inside the name rather than end the address.
    function offerToSave() {
        if (!saveDialog.placed) {
            saveDialog.currentFolder = folderOr(Platform.StandardPaths.DocumentsLocation)
            saveDialog.placed = true
        }
        saveDialog.selectedFile = String(saveDialog.currentFolder) + "/" + encodeURIComponent(prompter.exportName())
        saveDialog.open()
    }
    function offerToOpen() {
        if (!openDialog.placed) {
            openDialog.currentFolder = folderOr(Platform.StandardPaths.MusicLocation)
            openDialog.placed = true
        }
        openDialog.open()
    }
    // The answer arrives later; the chooser's rows are bound to it, so the list fills itself when it lands.
    function askForTheLibrary() {
        prompter.listRehearsals()
    }
    function offerToRehearse(under) {
        askForTheLibrary()
        chooser.present(under)
    }

    // Asked once when the body is made, and again whenever it comes back: the shell hides a kept window rather
    // than closing it.
    property bool made: false
    onOnScreenChanged: if (made && onScreen) askForTheLibrary()
    Component.onCompleted: {
        made = true
        askForTheLibrary()
    }
    // A new line scrolls the band back to its top; a pinned line never moves.
    onRepeatingChanged: if (pinned.length === 0) bandArea.contentY = 0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            objectName: "prompterStatus"
            Layout.fillWidth: true
            text: prompter.running ? prompter.heading : prompter.waiting ? prompter.waitingLine : prompter.unavailable
            visible: text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }

        // No spacing: the picker takes the row's slack, so an act never moves another under the hand.
        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            LabelledPicker {
                id: picker
                objectName: "prompterPicker"
                Layout.fillWidth: true
                Layout.rightMargin: 8
                Layout.alignment: Qt.AlignVCenter
                placeholderText: qsTr("Assistant")
                model: body.templateIds
                currentIndex: body.chosenIndex
                displayText: body.chosenIndex >= 0 ? body.labelOf(prompter.chosen) : ""
                enabled: prompter.configured && !prompter.running
                onActivated: (index) => prompter.choose(body.templateIds[index])
                delegate: MenuItem {
                    id: entry
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    text: body.labelOf(String(modelData))
                    highlighted: picker.highlightedIndex === index
                    contentItem: Text {
                        text: entry.text
                        textFormat: Text.PlainText
                        font: entry.font
                        color: picker.currentIndex === entry.index ? entry.Material.accent : entry.Material.foreground
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
            PanelAct {
                objectName: "prompterStart"
                glyphs: body.glyphs
                picture: prompter.begun ? "record-stop" : "resume"
                text: prompter.begun ? qsTr("Stop") : qsTr("Start")
                hint: prompter.waiting ? qsTr("Do not start after all")
                                       : prompter.running ? qsTr("Stop listening. What was said stays on the screen.")
                                                          : qsTr("Start listening to this call")
                enabled: prompter.begun || (prompter.available && prompter.chosen.length > 0)
                onClicked: {
                    if (prompter.begun)
                        prompter.stop()
                    else
                        prompter.start()
                }
            }
            PanelAct {
                objectName: "prompterEndReply"
                glyphs: body.glyphs
                enabled: prompter.running
                picture: prompter.suggesting ? "sparkle" : "split"
                text: prompter.suggesting ? qsTr("Prompt me") : qsTr("End the reply")
                hint: prompter.suggesting ? qsTr("End the reply here and suggest what to say")
                                          : qsTr("End the reply here, so the next one starts clean")
                onClicked: prompter.askNow()
            }
            PanelAct {
                objectName: "prompterClear"
                glyphs: body.glyphs
                enabled: prompter.anything
                picture: "delete"
                text: qsTr("Clear")
                hint: qsTr("Forget what is on the screen")
                onClicked: clearing.open()
            }
            PanelAct {
                objectName: "prompterExport"
                glyphs: body.glyphs
                enabled: prompter.anything
                picture: "save"
                text: qsTr("Export…")
                hint: qsTr("Write both columns to a file, with their times")
                onClicked: body.offerToSave()
            }
            PanelAct {
                id: rehearseAct
                objectName: "prompterRehearse"
                glyphs: body.glyphs
                shown: !prompter.rehearsing
                enabled: !prompter.begun
                picture: "library"
                text: qsTr("Rehearse…")
                hint: qsTr("Try an assistant out on a recording instead of a call")
                onClicked: body.offerToRehearse(rehearseAct)
            }
        }

        Label {
            objectName: "prompterTrouble"
            Layout.fillWidth: true
            text: prompter.trouble
            visible: text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.warn(body.Material.theme)
        }
        // The far end's own words, unedited.
        Label {
            objectName: "prompterTroubleSaid"
            Layout.fillWidth: true
            text: prompter.troubleSaid
            visible: text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }

        RehearsalBar {
            id: player
            objectName: "rehearsalBar"
            Layout.fillWidth: true
            Layout.topMargin: nameRoom
            visible: prompter.rehearsing
            glyphs: body.glyphs
            onScreen: body.onScreen
        }
        Label {
            objectName: "rehearsalNote"
            Layout.fillWidth: true
            text: prompter.rehearsalNote
            visible: prompter.rehearsing && text.length > 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            opacity: 0.6
        }

        Frame {
            id: band
            objectName: "prompterBand"
            Layout.fillWidth: true
            Layout.preferredHeight: body.bandRoom
            Layout.minimumHeight: 0
            visible: settings.prompterRepeatsTheLast
            padding: 8

            // One content item: a frame measures its content only while it has one child.
            Item {
                anchors.fill: parent

                RowLayout {
                    anchors.fill: parent
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Flickable {
                            id: bandArea
                            objectName: "bandArea"
                            anchors.fill: parent
                            clip: true
                            contentWidth: width
                            contentHeight: Math.max(height, bandText.implicitHeight)
                            flickableDirection: Flickable.VerticalFlick
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ThinScrollBar {
                                always: bandArea.height > 0 && bandText.implicitHeight > bandArea.height
                            }

                            // Centred while it fits, from the top and scrollable when it does not.
                            Text {
                                id: bandText
                                objectName: "bandText"
                                x: 6
                                y: Math.max(0, (bandArea.height - height) / 2)
                                width: bandArea.width - 12
                                text: body.repeating
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                font.pixelSize: settings.prompterRepeatText
                                color: band.Material.foreground
                            }
                        }
                        RowMenu {
                            objectName: "bandMenu"
                            extra: [{label: qsTr("Copy this"), picture: settings.glyphSet + "/copy.svg",
                                     enabled: body.repeating.length > 0,
                                     act: () => settings.copyToClipboard(body.repeating)}]
                        }
                    }
                    PanelAct {
                        objectName: "prompterPin"
                        glyphs: body.glyphs
                        shown: body.pinned.length > 0
                        picture: "pin"
                        text: qsTr("Follow the newest")
                        hint: qsTr("Stop holding this one")
                        onClicked: body.pinned = ""
                    }
                }
                Text {
                    objectName: "bandEmpty"
                    anchors.centerIn: parent
                    width: band.width - 24
                    visible: body.repeating.length === 0
                    text: qsTr("The newest line appears here")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: band.Material.foreground
                    opacity: 0.6
                }
            }
        }
        SplitGrip {
            objectName: "bandGrip"
            Layout.fillWidth: true
            visible: settings.prompterRepeatsTheLast
            sizeNow: band.height
            hairline: Qt.rgba(body.Material.foreground.r, body.Material.foreground.g, body.Material.foreground.b, 0.2)
            onMoved: (size) => body.bandHeight = Math.round(size)
        }

        // Both columns prefer the same width, so they split it in equal halves whatever they hold.
        GridLayout {
            objectName: "prompterColumns"
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: body.width >= 640 && prompter.suggesting ? 2 : 1
            columnSpacing: 12
            rowSpacing: 8

            ColumnLayout {
                objectName: "transcriptColumn"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: 4

                Label {
                    text: qsTr("Transcript")
                    font.pixelSize: 12
                    font.bold: true
                    opacity: 0.6
                }
                Tail {
                    objectName: "transcript"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: prompter.said
                    textPixels: settings.prompterColumnText
                    pickable: settings.prompterRepeatsTheLast
                    empty: qsTr("Nothing yet")
                    onPicked: (text, theLastOne) => body.hold(text, theLastOne && !prompter.suggesting)
                }
            }
            ColumnLayout {
                objectName: "suggestionsColumn"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                visible: prompter.suggesting
                spacing: 4

                Label {
                    text: qsTr("Suggestions")
                    font.pixelSize: 12
                    font.bold: true
                    opacity: 0.6
                }
                Tail {
                    objectName: "suggestions"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: prompter.answers
                    answersColumn: true
                    textPixels: settings.prompterColumnText
                    pickable: settings.prompterRepeatsTheLast
                    empty: qsTr("No suggestions yet")
                    onPicked: (text, theLastOne) => body.hold(text, theLastOne && prompter.suggesting)
                }
            }
        }
    }

    ConfirmDialog {
        id: clearing
        objectName: "prompterClearing"
        title: qsTr("Clear the prompter?")
        actionText: qsTr("Clear")
        onAccepted: {
            prompter.clearEverything()
            body.pinned = ""
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.")
        }
    }

    // Qt Quick's own dialogs, whose fallback is drawn in Qt Quick: the platform module's need a platform theme or
    // Qt Widgets that a desktop may lack. Only the standard folders come from the platform module.
    FileDialog {
        id: saveDialog
        objectName: "prompterSaveDialog"
        property bool placed: false
        title: qsTr("Save the prompter")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "txt"
        nameFilters: [qsTr("Text files (*.txt)"), qsTr("Spreadsheets (*.csv)")]
        // Handed on as chosen: the view model writes only to a local file the person picked.
        onAccepted: {
            const where = String(selectedFile)
            if (where.length > 0)
                prompter.save(where)
        }
    }
    FileDialog {
        id: openDialog
        objectName: "prompterOpenDialog"
        property bool placed: false
        title: qsTr("Rehearse against a file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Sound files (*.mp3 *.wav)")]
        onAccepted: {
            const what = String(selectedFile)
            if (what.length > 0)
                prompter.rehearseFile(what)
        }
    }

    RehearsalChooser {
        id: chooser
        objectName: "rehearsalChooser"
        host: rehearseAct
        glyphs: body.glyphs
        rows: prompter.rehearsalChoices
        empty: qsTr("No conversations in the library yet")
        fileEntry: qsTr("A file on this computer…")
        onChose: (id) => prompter.rehearse(id)
        onWantsAFile: body.offerToOpen()
    }
}
