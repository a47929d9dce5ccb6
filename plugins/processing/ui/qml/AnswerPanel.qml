import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Kelvane

// What a language model wrote about the conversation open in the recordings window, as one of the window's
// readables: one picker entry per answer, the open one drawn in the shape its prompt declared, the prompts in
// the window's AI menu, and copy, save and delete. Every fact is `artifacts`'; the panel keeps only the parsed
// structured form of the open answer, read defensively: a field of the wrong type counts as missing.
Item {
    id: panel

    // ── What the host sets ───────────────────────────────────────────────────────────────────────────────
    property string glyphs: ""
    property bool chosen: false
    property real playhead: 0

    // ── What the host reads ──────────────────────────────────────────────────────────────────────────────
    readonly property var entries: {
        const rows = artifacts.tabs || []
        const made = []
        for (let i = 0; i < rows.length; ++i)
            made.push({id: String(rows[i].id), label: String(rows[i].label), working: rows[i].working === true,
                       failed: rows[i].failed === true, glyph: "sparkle"})
        return made
    }
    readonly property string openId: artifacts.openId
    readonly property bool working: artifacts.working
    readonly property string provenance: artifacts.madeBy
    readonly property Component whenEmpty: null
    // A run that could not be queued is said here, or a press in the AI menu would end in silence.
    readonly property var notices: [{text: artifacts.runNotice, kind: "notice"}]
    readonly property int jobRank: 20
    readonly property string jobsTitle: (Qt.uiLanguage, qsTr("Processing"))
    readonly property string jobsNote: {
        void Qt.uiLanguage
        if (!transcript.available)
            return ""
        if (artifacts.refusal !== "")
            return artifacts.refusal
        if (!transcript.done)
            return qsTr("This conversation is being transcribed now.")
        return ""
    }
    readonly property int actRank: 10
    readonly property Component acts: toolbarActs

    // ── Its own ──────────────────────────────────────────────────────────────────────────────────────────
    // The open answer's structured form, parsed once per change of it; null when there is none or it is no
    // JSON object.
    property var answer: null
    readonly property string shape: artifacts.shape
    readonly property bool plainShape: shape !== "score" && shape !== "rubric" && shape !== "list"
                                       && shape !== "labels" && shape !== "flags" && shape !== "qa"
                                       && shape !== "moments"
    readonly property bool saidNothing: {
        if (artifacts.openId === "" || artifacts.working || artifacts.failure !== "")
            return false
        if (plainShape)
            return artifacts.content.trim() === ""
        if (answer === null)
            return true
        switch (shape) {
        case "flags": return listOf("flags").length === 0
        case "list": return listOf("items").length === 0
        case "labels": return listOf("labels").length === 0
        case "moments": return listOf("moments").length === 0
        case "rubric": return listOf("criteria").length === 0 && numberOf(answer.overall) === undefined
        case "score": return headline() === undefined
        case "qa": return textOf(answer.answer).trim() === "" && quotes().length === 0
        }
        return true
    }
    readonly property int verdictRoom: measuredRoom
    property int measuredRoom: 48
    // Read so that a change of language measures the verdicts again.
    readonly property string language: Qt.uiLanguage
    onLanguageChanged: measureTheVerdicts()

    readonly property alias view: view
    readonly property alias removeAnswerDialog: removeAnswerDialog
    readonly property alias questionDialog: questionDialog
    readonly property alias savingAnswer: savingAnswer

    function open(id) {
        artifacts.open(id)
    }

    function jobsNow() {
        if (!transcript.available || artifacts.refusal !== "")
            return []
        const rows = artifacts.choices || []
        const jobs = []
        for (let i = 0; i < rows.length; ++i) {
            const id = String(rows[i].id)
            const label = String(rows[i].label)
            const asks = rows[i].asks === true
            jobs.push({label: asks ? qsTr("%1…", "a prompt that needs a question typed before it can run").arg(label)
                                   : label,
                       offered: transcript.done, picture: "",
                       act: asks ? () => questionDialog.ask(id, label, "") : () => artifacts.run(id, "")})
        }
        return jobs
    }

    // ── Reading the answer ───────────────────────────────────────────────────────────────────────────────
    function readTheAnswer() {
        let parsed = null
        if (artifacts.structured !== "") {
            try {
                parsed = JSON.parse(artifacts.structured)
            } catch (error) {
                parsed = null
            }
        }
        answer = parsed !== null && typeof parsed === "object" && !Array.isArray(parsed) ? parsed : null
        measureTheVerdicts()
    }
    Component.onCompleted: readTheAnswer()
    Connections {
        target: artifacts
        function onOpenChanged() { panel.readTheAnswer() }
    }

    // An array of the answer, or empty where the field is missing or of another type.
    function listOf(name) {
        return answer !== null && Array.isArray(answer[name]) ? answer[name] : []
    }
    // A text as written, or empty where missing.
    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }
    // A finite number, or undefined.
    function numberOf(value) {
        return typeof value === "number" && isFinite(value) ? value : undefined
    }
    function fieldOf(entry, name) {
        return entry !== null && typeof entry === "object" ? textOf(entry[name]) : textOf(entry)
    }
    function headline() {
        if (answer === null)
            return undefined
        const overall = numberOf(answer.overall)
        return overall !== undefined ? overall : numberOf(answer.score)
    }
    function quotes() {
        const cited = listOf("citations")
        return cited.length > 0 ? cited : listOf("evidence")
    }

    // One column for every verdict of the rubric, so every note starts at the same place.
    function measureTheVerdicts() {
        let widest = 0
        for (const criterion of (shape === "rubric" ? listOf("criteria") : [])) {
            verdictMetrics.text = artifacts.verdictText(fieldOf(criterion, "verdict"))
            widest = Math.max(widest, Math.ceil(verdictMetrics.advanceWidth))
        }
        measuredRoom = Math.max(48, widest + 2)
    }
    TextMetrics {
        id: verdictMetrics
        font.pixelSize: 12
        font.bold: true
    }

    // ── The menus' entries ───────────────────────────────────────────────────────────────────────────────
    function wholeActs() {
        void Qt.uiLanguage
        const acts = []
        const picture = settings.glyphSet + "/copy.svg"
        if (artifacts.failure === "")
            acts.push({label: qsTr("Copy this answer", "the whole answer, as the button at the top does"),
                       picture: picture, act: () => settings.copyToClipboard(artifacts.openAsText())})
        if (artifacts.exchangeKept)
            acts.push({label: qsTr("Copy the exchange with the model", "the request the phone sent and the answer it got back, as JSON; kept for an hour"),
                       picture: picture, act: () => {
                           const exchange = artifacts.exchangeAsText()
                           if (exchange !== "")
                               settings.copyToClipboard(exchange)
                       }})
        return acts
    }
    function rowActs(index) {
        return [{label: qsTr("Copy this line", "one entry of a model's answer, such as a red flag, an action or a quotation"),
                 picture: settings.glyphSet + "/copy.svg",
                 act: () => settings.copyToClipboard(artifacts.entryAsText(index))}].concat(wholeActs())
    }

    // Where a first save is proposed: the documents folder, or the home folder where there is none.
    function documentsFolder() {
        const found = Platform.StandardPaths.locate(Platform.StandardPaths.DocumentsLocation, ".",
                                                    Platform.StandardPaths.LocateDirectory)
        if (String(found) !== "")
            return Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
        return Platform.StandardPaths.writableLocation(Platform.StandardPaths.HomeLocation)
    }
    function offerToSaveTheAnswer() {
        // Qt's dialog starts in the program's working folder: the first offer puts the documents folder in, later
        // ones keep wherever the person went.
        if (!savingAnswer.placed) {
            savingAnswer.currentFolder = documentsFolder()
            savingAnswer.placed = true
        }
        // Encoded as one name: a recording's name may hold "#" or "%".
        savingAnswer.selectedFile = String(savingAnswer.currentFolder) + "/"
                                    + encodeURIComponent(artifacts.exportName())
        savingAnswer.open()
    }

    function inkOfVerdict(code) {
        return code === "fail" ? Ink.bad(Material.theme) : code === "weak" ? Ink.warn(Material.theme)
                                                                           : Ink.good(Material.theme)
    }

    // ── Pieces ───────────────────────────────────────────────────────────────────────────────────────────
    // A line that points into the recording: a press seeks there, a double press plays from there.
    // Made in its own scope: what it needs of the panel is handed to it (`acts`).
    component Pointing: ItemDelegate {
        id: pointing

        required property int index
        required property var modelData
        property var acts: []
        // Only a finite moment of 0 or more is sought.
        readonly property real at: {
            const value = modelData !== null && typeof modelData === "object" ? modelData.at_ms : undefined
            return typeof value === "number" && isFinite(value) && value >= 0 ? value : -1
        }
        default property alias content: holder.data

        Layout.fillWidth: true
        padding: 6
        enabled: at >= 0
        // Stated: the line menu is a second child, and the style measures its content only while there is one.
        implicitHeight: holder.implicitHeight + topPadding + bottomPadding
        contentItem: Item {}
        onClicked: recordings.seek(at)
        onDoubleClicked: {
            recordings.seek(at)
            recordings.startPlaying()
        }

        ColumnLayout {
            id: holder
            x: pointing.leftPadding
            y: pointing.topPadding
            width: pointing.availableWidth
            spacing: 2
        }
        RowMenu {
            objectName: "lineMenu"
            extra: pointing.acts
        }
    }
    component Quote: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.italic: true
        font.pixelSize: 12
        opacity: 0.7
    }
    component Moment: Label {
        property real at: -1
        visible: at >= 0
        text: Duration.text(at)
        textFormat: Text.PlainText
        font.pixelSize: 12
        opacity: 0.6
    }

    // ── The view ─────────────────────────────────────────────────────────────────────────────────────────
    Label {
        id: status
        objectName: "answerStatus"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 16
        visible: artifacts.failure !== "" || artifacts.working
        text: artifacts.failure !== "" ? artifacts.failure
                                       : qsTr("Working on it…", "shown while a model is still working on this conversation")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: artifacts.failure !== "" ? Ink.bad(Material.theme) : Material.foreground
        opacity: artifacts.failure !== "" ? 1 : 0.6

        RowMenu {
            objectName: "statusMenu"
            extra: panel.wholeActs()
        }
    }

    Flickable {
        id: view
        objectName: "answerView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: provenanceLine.visible ? provenanceLine.top : parent.bottom
        visible: artifacts.failure === "" && !artifacts.working
        contentWidth: width
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThinScrollBar { always: true }

        ColumnLayout {
            id: body
            width: view.width - 16
            height: Math.max(implicitHeight, view.height)
            spacing: 8

            Label {
                objectName: "nothingSaid"
                Layout.fillWidth: true
                visible: panel.saidNothing
                text: panel.shape === "flags" ? qsTr("The model raised no red flags in this conversation.")
                                              : qsTr("The model wrote nothing about this conversation.")
                wrapMode: Text.WordWrap
                font.pixelSize: 12
                opacity: 0.6

                RowMenu { extra: panel.wholeActs() }
            }

            RowLayout {
                objectName: "numberRow"
                Layout.fillWidth: true
                visible: panel.shape === "score" || panel.shape === "rubric"
                spacing: 8

                Label {
                    objectName: "number"
                    Layout.alignment: Qt.AlignTop
                    readonly property var value: panel.headline()
                    text: value === undefined ? "" : String(value)
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    font.bold: true
                }
                Label {
                    objectName: "rationale"
                    Layout.fillWidth: true
                    text: panel.answer !== null ? panel.textOf(panel.answer.rationale) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    opacity: 0.8

                    RowMenu { extra: panel.wholeActs() }
                }
            }

            // The rubric: a verdict column as wide as the widest verdict, the criterion and its note beside it.
            Repeater {
                model: panel.shape === "rubric" ? panel.listOf("criteria") : []

                delegate: Item {
                    id: criterion
                    required property int index
                    required property var modelData
                    readonly property string verdict: panel.fieldOf(modelData, "verdict")
                    readonly property string note: panel.fieldOf(modelData, "note")

                    objectName: "criterion"
                    Layout.fillWidth: true
                    implicitHeight: criterionRow.implicitHeight

                    RowLayout {
                        id: criterionRow
                        width: parent.width
                        spacing: 8

                        Label {
                            objectName: "verdict"
                            Layout.preferredWidth: panel.verdictRoom
                            Layout.alignment: Qt.AlignTop
                            text: (Qt.uiLanguage, artifacts.verdictText(criterion.verdict))
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.bold: true
                            color: panel.inkOfVerdict(criterion.verdict)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            Label {
                                objectName: "criterionName"
                                Layout.fillWidth: true
                                text: panel.fieldOf(criterion.modelData, "name")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "criterionNote"
                                Layout.fillWidth: true
                                visible: criterion.note !== ""
                                text: criterion.note
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: 12
                                opacity: 0.6
                            }
                        }
                    }
                    RowMenu {
                        objectName: "lineMenu"
                        extra: panel.rowActs(criterion.index)
                    }
                }
            }

            // The list of things to do.
            Repeater {
                model: panel.shape === "list" ? panel.listOf("items") : []

                delegate: Item {
                    id: item
                    required property int index
                    required property var modelData
                    readonly property string aside: [panel.fieldOf(modelData, "owner"), panel.fieldOf(modelData, "due")]
                                                    .filter(part => part !== "").join(" · ")

                    objectName: "listItem"
                    Layout.fillWidth: true
                    implicitHeight: itemRow.implicitHeight

                    RowLayout {
                        id: itemRow
                        width: parent.width
                        spacing: 8

                        Label {
                            Layout.alignment: Qt.AlignTop
                            text: "•"
                            opacity: 0.5
                        }
                        Label {
                            objectName: "itemText"
                            Layout.fillWidth: true
                            text: panel.fieldOf(item.modelData, "text")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                        }
                        Label {
                            objectName: "itemAside"
                            Layout.alignment: Qt.AlignTop
                            visible: item.aside !== ""
                            text: item.aside
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            opacity: 0.6
                        }
                    }
                    RowMenu {
                        objectName: "lineMenu"
                        extra: panel.rowActs(item.index)
                    }
                }
            }

            // The codes, drawn by their titles, so a title changed in the dictionaries changes here at once.
            Flow {
                objectName: "labels"
                Layout.fillWidth: true
                visible: panel.shape === "labels"
                spacing: 6

                Repeater {
                    model: panel.shape === "labels" ? panel.listOf("labels") : []

                    delegate: Label {
                        id: chip
                        required property int index
                        required property var modelData

                        objectName: "chip"
                        padding: 4
                        leftPadding: 8
                        rightPadding: 8
                        text: (taxonomy.count, taxonomy.titleOf(artifacts.openKind === "tags" ? "tag" : "category",
                                                                panel.fieldOf(modelData, "code")))
                        textFormat: Text.PlainText
                        background: Rectangle {
                            radius: 10
                            color: Material.color(Material.Grey, Material.Shade300)
                            opacity: 0.35
                        }
                        RowMenu { extra: panel.rowActs(chip.index) }
                    }
                }
            }

            // The red flags.
            Repeater {
                model: panel.shape === "flags" ? panel.listOf("flags") : []

                delegate: Pointing {
                    id: flag
                    acts: panel.rowActs(index)
                    readonly property string severity: panel.fieldOf(modelData, "severity")
                    readonly property string evidence: panel.fieldOf(modelData, "evidence")

                    objectName: "flag"

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Label {
                            objectName: "flagTitle"
                            Layout.fillWidth: true
                            text: (taxonomy.count, taxonomy.titleOf("red_flag", panel.fieldOf(flag.modelData, "code")))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: flag.severity === "high" ? Ink.bad(Material.theme) : Material.foreground
                        }
                        Label {
                            objectName: "severity"
                            readonly property string word: (Qt.uiLanguage, artifacts.severityText(flag.severity))
                            visible: word !== ""
                            text: word
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: flag.severity === "high" ? Ink.bad(Material.theme)
                                 : flag.severity === "medium" ? Ink.warn(Material.theme) : Material.foreground
                            opacity: flag.severity === "low" ? 0.6 : 1
                        }
                        Moment {
                            objectName: "flagMoment"
                            at: flag.at
                        }
                    }
                    Quote {
                        objectName: "flagEvidence"
                        visible: flag.evidence !== ""
                        text: "“" + flag.evidence + "”"
                    }
                }
            }

            Label {
                objectName: "qaAnswer"
                Layout.fillWidth: true
                visible: panel.shape === "qa" && panel.answer !== null
                text: panel.answer !== null ? panel.textOf(panel.answer.answer) : ""
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap

                RowMenu { extra: panel.wholeActs() }
            }

            // What a score or an answer rests on.
            Repeater {
                model: panel.shape === "qa" || panel.shape === "score" ? panel.quotes() : []

                delegate: Pointing {
                    id: cited
                    acts: panel.rowActs(index)
                    objectName: "quote"

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Quote {
                            objectName: "quoteText"
                            text: "“" + panel.fieldOf(cited.modelData, "quote") + "”"
                        }
                        Moment {
                            Layout.alignment: Qt.AlignTop
                            at: cited.at
                        }
                    }
                }
            }

            // A live prompter's suggestions, as timed lines.
            Repeater {
                model: panel.shape === "moments" ? panel.listOf("moments") : []

                delegate: Pointing {
                    id: moment
                    acts: panel.rowActs(index)
                    objectName: "moment"

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Moment {
                            Layout.alignment: Qt.AlignTop
                            at: Math.max(0, moment.at)
                        }
                        Label {
                            objectName: "momentText"
                            Layout.fillWidth: true
                            text: panel.fieldOf(moment.modelData, "text")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }

            Label {
                id: plainAnswer
                objectName: "plainAnswer"
                Layout.fillWidth: true
                visible: panel.plainShape && !panel.saidNothing
                text: artifacts.content
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap

                RowMenu { extra: panel.wholeActs() }
            }
            // A json answer in a monospace family; any other keeps the style's own.
            Binding {
                target: plainAnswer
                property: "font.family"
                value: "monospace"
                when: panel.shape === "json"
                restoreMode: Binding.RestoreBindingOrValue
            }

            // A right press under a short answer is answered too.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 24

                RowMenu {
                    objectName: "underMenu"
                    extra: panel.wholeActs()
                }
            }
        }
    }

    Label {
        id: provenanceLine
        objectName: "answerProvenance"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        visible: artifacts.provenance !== ""
        text: artifacts.provenance
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 12
        opacity: 0.6
    }

    // The three toolbar buttons, loaded by the host into its row.
    Component {
        id: toolbarActs

        Row {
            spacing: 0
            readonly property bool finished: panel.chosen && artifacts.failure === "" && !artifacts.working

            PanelAct {
                objectName: "copyAnswer"
                glyphs: panel.glyphs
                picture: "copy"
                shown: parent.finished
                text: qsTr("Copy", "puts what a model wrote on the clipboard")
                onClicked: settings.copyToClipboard(artifacts.openAsText())
            }
            PanelAct {
                objectName: "saveAnswer"
                glyphs: panel.glyphs
                picture: "save"
                shown: parent.finished
                text: qsTr("Save as…")
                onClicked: panel.offerToSaveTheAnswer()
            }
            PanelAct {
                objectName: "deleteAnswer"
                glyphs: panel.glyphs
                picture: "delete"
                shown: panel.chosen
                text: qsTr("Delete", "throws away what a model wrote about this conversation")
                onClicked: removeAnswerDialog.ask(artifacts.openName())
            }
        }
    }

    ConfirmDialog {
        id: removeAnswerDialog
        objectName: "removeAnswerDialog"

        // Set when asking: a binding over a method would name whatever was open when the dialog was built.
        property string label: ""

        function ask(name) {
            label = name
            open()
        }

        title: qsTr("Delete this?")
        actionText: qsTr("Delete")
        onAccepted: artifacts.forget()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.").arg(removeAnswerDialog.label)
        }
    }

    ConfirmDialog {
        id: questionDialog
        objectName: "questionDialog"

        property string templateId: ""
        property string promptName: ""
        readonly property string question: questionField.text.trim()
        readonly property alias field: questionField

        function ask(id, name, wording) {
            templateId = id
            promptName = name
            questionField.text = wording
            open()
            questionField.forceActiveFocus()
        }

        title: promptName
        destructive: false
        actionText: qsTr("Ask")
        actionEnabled: question !== ""
        onAccepted: {
            const asked = question
            if (asked !== "")
                artifacts.run(templateId, asked)
        }

        TextField {
            id: questionField
            objectName: "questionField"
            Layout.fillWidth: true
            placeholderText: qsTr("Your question")
            onAccepted: if (questionDialog.question !== "") questionDialog.accept()

            TextMenu {}
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("The model answers from this conversation.")
            wrapMode: Text.WordWrap
            font.pixelSize: 12
            opacity: 0.6
        }
    }

    FileDialog {
        id: savingAnswer
        objectName: "savingAnswer"

        property bool placed: false

        title: qsTr("Save the answer")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Text files (*.txt)"), qsTr("All files (*)")]
        onAccepted: artifacts.saveTo(selectedFile)
    }
}
