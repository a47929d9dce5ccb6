import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Kelvane

// The transcripts of the conversation open in the recordings window, as one of the window's readables: one
// picker entry per reading, the open one drawn line by line with the word being spoken lit, and the acts around
// readings (the first Transcribe, transcribing again from the window's menu, primary, copy, save, delete). Every
// fact is `transcript`'s; the panel keeps only whether its list follows the sound.
Item {
    id: panel

    // ── What the host sets ───────────────────────────────────────────────────────────────────────────────
    property string glyphs: ""
    property bool chosen: false
    property real playhead: 0

    // ── What the host reads ──────────────────────────────────────────────────────────────────────────────
    readonly property var entries: {
        const rows = transcript.choices || []
        const made = []
        for (let i = 0; i < rows.length; ++i)
            made.push({id: String(rows[i].id), label: String(rows[i].label), working: false,
                       failed: rows[i].failed === true, glyph: rows[i].primary === true ? "star" : "mic"})
        return made
    }
    readonly property string openId: transcript.openId
    readonly property bool working: transcript.working
    readonly property string provenance: chosen ? provenanceText() : ""
    readonly property var notices: [{text: transcript.failure, kind: "failure"},
                                    {text: transcript.notice, kind: "notice"}]
    readonly property Component whenEmpty: firstTranscribe
    readonly property int jobRank: 10
    readonly property string jobsTitle: (Qt.uiLanguage, qsTr("Transcription"))
    readonly property string jobsNote: {
        void Qt.uiLanguage
        if (recordings.openUnfinished)
            return qsTr("This conversation is still being recorded")
        if (!recordings.openHasAudio)
            return qsTr("The sound of this conversation is no longer here")
        if ((providers.usable || []).length === 0)
            return qsTr("No recogniser is set up yet. Add one in Settings, under Transcription.")
        return ""
    }
    readonly property int actRank: 20
    readonly property Component acts: toolbarActs

    // ── Its own ──────────────────────────────────────────────────────────────────────────────────────────
    // Whether the list moves along with the playhead; the person's own scrolling stops it, a press resumes it.
    property bool following: true
    // The lit word's colour as styled text takes it, written from the theme and never from data.
    readonly property string litColour: {
        const c = Material.accent
        const two = part => {
            const text = Math.round(part * 255).toString(16)
            return text.length < 2 ? "0" + text : text
        }
        return "#" + two(c.r) + two(c.g) + two(c.b)
    }
    readonly property alias lines: turns
    readonly property alias nothingYet: nothingYet
    readonly property alias cameBackEmpty: cameBackEmpty
    readonly property alias whichProvider: whichProvider
    readonly property alias transcriptFormats: transcriptFormats
    readonly property alias removeReadingDialog: removeReadingDialog
    readonly property alias savingTranscript: savingTranscript

    implicitHeight: nothingYet.visible ? nothingYet.implicitHeight
                  : cameBackEmpty.visible ? cameBackEmpty.implicitHeight : 0

    onPlayheadChanged: transcript.setPosition(Math.round(playhead))

    function open(id) {
        if (id !== "")
            transcript.choose(id)
    }

    function jobsNow() {
        if (!recordings.openHasAudio || recordings.openUnfinished)
            return []
        const usable = providers.usable || []
        const jobs = []
        for (let i = 0; i < usable.length; ++i) {
            const row = usable[i]
            const id = String(row.id)
            jobs.push({label: recogniserLabel(row), offered: !transcript.working, picture: "",
                       act: () => transcript.transcribeWith(id)})
        }
        return jobs
    }

    function recogniserLabel(row) {
        return row.isDefault === true ? qsTr("%1 (default)").arg(String(row.name)) : String(row.name)
    }

    function provenanceText() {
        void Qt.uiLanguage
        return transcript.language === "" ? transcript.provenance
                                           : qsTr("%1 · %2").arg(transcript.provenance).arg(transcript.language)
    }

    // Markup in the text is escaped, so a transcript's own "<b>" reads as written.
    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    // An array, or the view model's list as the engine hands it over; never a text.
    function listLike(value) {
        return Array.isArray(value) || (value !== null && typeof value === "object" && typeof value.length === "number")
    }
    // The line's own text with the word being spoken coloured: a span of the text, never the words joined again,
    // and lit by colour rather than weight, so the line never re-wraps while it plays.
    function spoken(line, litWord, lit) {
        const text = line && line.text !== undefined && line.text !== null ? String(line.text) : ""
        const starts = line ? line.wordAt : undefined
        const ends = line ? line.wordTo : undefined
        if (!(litWord >= 0) || !listLike(starts) || !listLike(ends) || litWord >= starts.length
                || litWord >= ends.length)
            return escaped(text)
        const from = Number(starts[litWord])
        const to = Number(ends[litWord])
        if (!isFinite(from) || !isFinite(to) || from < 0 || to <= from)
            return escaped(text)
        return escaped(text.slice(0, from)) + "<font color=\"" + lit + "\">" + escaped(text.slice(from, to))
             + "</font>" + escaped(text.slice(to))
    }

    function askForAReading(under) {
        if ((providers.usable || []).length > 1)
            whichProvider.present(under)
        else
            transcript.transcribe()
    }

    // Where a first save is proposed: the documents folder, or the home folder where there is none.
    function documentsFolder() {
        const found = Platform.StandardPaths.locate(Platform.StandardPaths.DocumentsLocation, ".",
                                                    Platform.StandardPaths.LocateDirectory)
        if (String(found) !== "")
            return Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        return Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
    }

    function offerToSave(format) {
        // Qt's dialog starts in the program's working folder: the first offer puts the documents folder in, later
        // ones keep wherever the person went.
        if (!savingTranscript.placed) {
            savingTranscript.currentFolder = documentsFolder()
            savingTranscript.placed = true
        }
        savingTranscript.chosenFormat = format
        // Encoded as one name: a recording's name may hold "#" or "%".
        savingTranscript.selectedFile = String(savingTranscript.currentFolder) + "/"
                                        + encodeURIComponent(transcript.exportName(format))
        savingTranscript.open()
    }

    // Keeps the current line wholly in view, moving as little as possible.
    Connections {
        target: transcript
        function onPlayheadChanged() {
            if (panel.following && transcript.currentLine >= 0 && transcript.currentLine < turns.count)
                turns.positionViewAtIndex(transcript.currentLine, ListView.Contain)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Label {
            id: nothingYet
            objectName: "nothingYet"
            Layout.fillWidth: true
            visible: !transcript.available && transcript.failure === ""
            text: transcript.working ? qsTr("Listening to it…")
                                     : qsTr("This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
        }
        Label {
            id: cameBackEmpty
            objectName: "cameBackEmpty"
            Layout.fillWidth: true
            visible: transcript.available && transcript.done && transcript.count === 0
            text: qsTr("The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
        }
        Item {
            Layout.fillHeight: true
            visible: !turns.visible
        }

        ListView {
            id: turns
            objectName: "turns"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: transcript.available && transcript.count > 0
            clip: true
            spacing: 2
            model: transcript.lines
            boundsBehavior: Flickable.StopAtBounds

            // The person moving the list stops it following; the program positioning it does not count.
            onMovementStarted: panel.following = false

            ScrollBar.vertical: ThinScrollBar {
                objectName: "turnsBar"
                always: true
                onPressedChanged: if (pressed) panel.following = false
            }

            delegate: ItemDelegate {
                id: turn

                required property int index
                required property var modelData
                readonly property bool current: index === transcript.currentLine

                width: ListView.view.width
                highlighted: current
                topPadding: 3
                bottomPadding: 3
                // Said outright: the style's least row height would leave slack under a short reply.
                implicitHeight: turnContent.implicitHeight + topPadding + bottomPadding
                contentItem: Item {}
                onClicked: {
                    panel.following = true
                    recordings.seek(transcript.startOf(index))
                }
                onDoubleClicked: {
                    panel.following = true
                    recordings.seek(transcript.startOf(index))
                    recordings.startPlaying()
                }

                RowLayout {
                    id: turnContent
                    x: turn.leftPadding
                    y: turn.topPadding
                    width: turn.availableWidth
                    spacing: 8

                    Label {
                        objectName: "stamp"
                        Layout.preferredWidth: 46
                        Layout.alignment: Qt.AlignTop
                        text: Duration.text(turn.modelData.atMs)
                        font.pixelSize: 11
                        opacity: 0.5
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 1

                        Label {
                            objectName: "who"
                            Layout.fillWidth: true
                            readonly property string speaker: String(turn.modelData.speaker || "")
                            text: speaker !== "" ? qsTr("%1 · %2").arg(String(turn.modelData.who || "")).arg(speaker)
                                                 : String(turn.modelData.who || "")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            font.bold: true
                            opacity: turn.modelData.near === true ? 0.85 : 0.6
                        }
                        Label {
                            objectName: "words"
                            Layout.fillWidth: true
                            text: panel.spoken(turn.modelData, turn.current ? transcript.currentWord : -1,
                                               panel.litColour)
                            textFormat: Text.StyledText
                            wrapMode: Text.WordWrap
                            font.pixelSize: 13
                        }
                    }
                }

                RowMenu {
                    objectName: "lineMenu"
                    extra: [{label: qsTr("Copy this line"), picture: settings.glyphSet + "/copy.svg",
                             act: () => settings.copyToClipboard(String(turn.modelData.text || ""))},
                            {label: qsTr("Copy the whole transcript"), picture: settings.glyphSet + "/copy.svg",
                             act: () => settings.copyToClipboard(transcript.openAsText())}]
                }
            }
        }
    }

    // The first Transcribe, which the host stands in the picker's place while there is nothing to pick. Held in an
    // item of its own, whose pointer watch still sees the pointer while the button is disabled and says why.
    Component {
        id: firstTranscribe

        Item {
            id: standIn
            objectName: "firstTranscribe"

            readonly property alias button: transcribe
            readonly property alias hint: transcribeHint
            readonly property string why: transcript.working ? qsTr("This conversation is being transcribed now")
                                        : recordings.openUnfinished ? qsTr("This conversation is still being recorded")
                                        : recordings.openHasAudio ? qsTr("Send this conversation to the recogniser")
                                        : qsTr("The sound of this conversation is no longer here")

            implicitWidth: transcribe.implicitWidth
            implicitHeight: transcribe.implicitHeight
            visible: !transcript.available

            HoverHandler {
                id: overTranscribe
            }
            Button {
                id: transcribe
                anchors.fill: parent
                highlighted: true
                topInset: 0
                bottomInset: 0
                text: qsTr("Transcribe")
                enabled: !transcript.working && recordings.openHasAudio && !recordings.openUnfinished
                onClicked: panel.askForAReading(transcribe)
            }
            Hint {
                id: transcribeHint
                objectName: "transcribeHint"
                owner: transcribe
                text: standIn.why
                visible: overTranscribe.hovered
            }
        }
    }

    // The four toolbar buttons, loaded by the host into its row.
    Component {
        id: toolbarActs

        Row {
            spacing: 0

            PanelAct {
                objectName: "makePrimary"
                glyphs: panel.glyphs
                picture: "star"
                shown: panel.chosen && transcript.done && !transcript.primary
                text: qsTr("Use this transcription")
                hint: qsTr("Make this the transcription that searching and the summaries use")
                onClicked: transcript.makePrimary()
            }
            PanelAct {
                objectName: "copyTranscript"
                glyphs: panel.glyphs
                picture: "copy"
                shown: panel.chosen && transcript.done && transcript.count > 0
                text: qsTr("Copy")
                onClicked: settings.copyToClipboard(transcript.openAsText())
            }
            PanelAct {
                id: saveAct
                objectName: "saveTranscript"
                glyphs: panel.glyphs
                picture: "save"
                shown: panel.chosen && transcript.done
                text: qsTr("Save as…")
                onClicked: transcriptFormats.present(saveAct)
            }
            PanelAct {
                objectName: "deleteTranscript"
                glyphs: panel.glyphs
                picture: "delete"
                shown: panel.chosen && transcript.available
                text: qsTr("Delete this transcription")
                onClicked: removeReadingDialog.open()
            }
        }
    }

    // Which recogniser, when more than one could: at most ten rows in sight, the rest scrolled to.
    RightMenu {
        id: whichProvider
        objectName: "whichProvider"
        host: panel
        implicitHeight: Math.min(contentHeight, 400) + topPadding + bottomPadding
        // The entries report their widths only once made, so the width is worked out from the made ones.
        onAboutToShow: contentWidth = Math.max(180, contentWidth)

        contentItem: ListView {
            implicitHeight: Math.min(contentHeight, 400)
            model: whichProvider.contentModel
            interactive: contentHeight > height
            clip: true
            currentIndex: whichProvider.currentIndex
            ScrollBar.vertical: ThinScrollBar {}
        }

        Instantiator {
            model: providers.usable
            // Its word drawn as plain text: a recogniser's name is the person's own writing.
            delegate: TextMenuItem {
                required property var modelData
                implicitHeight: 40
                text: panel.recogniserLabel(modelData)
                onTriggered: transcript.transcribeWith(String(modelData.id))
            }
            onObjectAdded: (index, object) => whichProvider.insertItem(index, object)
            // Taken out, not destroyed: the instantiator destroys what it made.
            onObjectRemoved: (index, object) => {
                for (let i = 0; i < whichProvider.count; ++i) {
                    if (whichProvider.itemAt(i) === object) {
                        whichProvider.takeItem(i)
                        return
                    }
                }
            }
        }
    }

    RightMenu {
        id: transcriptFormats
        objectName: "transcriptFormats"
        host: panel

        TextMenuItem {
            objectName: "asText"
            text: qsTr("As text")
            onTriggered: panel.offerToSave(0)
        }
        TextMenuItem {
            objectName: "asSrt"
            text: qsTr("As subtitles (SRT)")
            onTriggered: panel.offerToSave(1)
        }
        TextMenuItem {
            objectName: "asVtt"
            text: qsTr("As subtitles (VTT)")
            onTriggered: panel.offerToSave(2)
        }
        // Hidden entries of a menu keep their room unless their height says otherwise.
        MenuSeparator {
            objectName: "beforeSource"
            visible: transcript.rawKept
            height: visible ? implicitHeight : 0
        }
        TextMenuItem {
            objectName: "asSource"
            visible: transcript.rawKept
            text: qsTr("Source (JSON)")
            onTriggered: panel.offerToSave(3)
        }
    }

    ConfirmDialog {
        id: removeReadingDialog
        objectName: "removeReadingDialog"
        title: qsTr("Delete this transcription?")
        actionText: qsTr("Delete")
        onAccepted: transcript.forget()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.")
        }
    }

    FileDialog {
        id: savingTranscript
        objectName: "savingTranscript"

        property int chosenFormat: 0
        property bool placed: false

        title: qsTr("Save the transcript")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Text files (*.txt)"), qsTr("Subtitles (*.srt *.vtt)"), qsTr("Data files (*.json)"),
                      qsTr("All files (*)")]
        onAccepted: transcript.exportTo(selectedFile, chosenFormat)
    }
}
