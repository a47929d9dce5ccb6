import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The provider card's advanced settings: the region, one row per parameter the kind declares, the language,
// the extras and, by list, the wait and the prices. The rows are made again only when the set of parameters
// changes, so a field being typed into keeps the keyboard; each change goes straight to the draft.
ColumnLayout {
    id: extras

    // The list being edited, as whatever view model it is.
    property var page: null

    spacing: 12

    function title(name) {
        const language = Qt.uiLanguage
        switch (name) {
        case "temperature": return qsTranslate("SettingsBody", "Temperature")
        case "max_output": return qsTranslate("SettingsBody", "Answer limit")
        case "context_tokens": return qsTranslate("SettingsBody", "Context limit")
        case "max_concurrent": return qsTranslate("SettingsBody", "Requests at once")
        case "max_bytes": return qsTranslate("SettingsBody", "Upload limit")
        case "max_duration": return qsTranslate("SettingsBody", "Length limit")
        case "turn_gap_ms": return qsTranslate("SettingsBody", "Turn gap")
        case "operating_point": return qsTranslate("SettingsBody", "Operating point")
        case "json_mode": return qsTranslate("SettingsBody", "Ask for JSON as a parameter")
        case "word_timestamps": return qsTranslate("SettingsBody", "Ask when each word was said")
        case "multichannel": return qsTranslate("SettingsBody", "Send the two sides separately")
        case "diarisation": return qsTranslate("SettingsBody", "Ask who is speaking")
        case "format":
        case "text_normalization": return qsTranslate("SettingsBody", "Write numbers as figures")
        case "folder_id": return qsTranslate("SettingsBody", "Folder")
        case "operations_url": return qsTranslate("SettingsBody", "Operations address")
        case "turn_idle_ms": return qsTranslate("SettingsBody", "End a reply after")
        case "turn_join_ms": return qsTranslate("SettingsBody", "Join short replies within")
        case "turn_longest_words": return qsTranslate("SettingsBody", "Longest reply")
        }
        return name
    }

    function hint(name, clearable) {
        const language = Qt.uiLanguage
        switch (name) {
        case "temperature": return qsTranslate("SettingsBody", "How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.")
        case "max_output":
            return clearable ? qsTranslate("SettingsBody", "The most the model may write in one answer. Leave it empty for a model that should decide for itself.")
                             : qsTranslate("SettingsBody", "The most the model may write in one answer. This provider requires it, so it cannot be left empty.")
        case "context_tokens": return qsTranslate("SettingsBody", "How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.")
        case "max_concurrent": return qsTranslate("SettingsBody", "How many requests this phone will have in flight at the same time.")
        case "max_bytes": return qsTranslate("SettingsBody", "The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.")
        case "max_duration": return qsTranslate("SettingsBody", "The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.")
        case "turn_gap_ms": return qsTranslate("SettingsBody", "This one is the phone's own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.")
        case "operating_point": return qsTranslate("SettingsBody", "The provider's own word for how hard to work at it. Leave it empty to use whatever the account is set to.")
        case "word_timestamps": return qsTranslate("SettingsBody", "The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.")
        case "multichannel": return qsTranslate("SettingsBody", "A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.")
        case "diarisation": return qsTranslate("SettingsBody", "Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.")
        case "format":
        case "text_normalization": return qsTranslate("SettingsBody", "Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.")
        case "folder_id": return qsTranslate("SettingsBody", "Only for an IAM token of a personal account, which belongs to no folder. A service account's API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.")
        case "operations_url": return qsTranslate("SettingsBody", "Where a recognition that has been handed over is asked about until it is finished. Yandex's own address unless your deployment has another.")
        case "turn_idle_ms": return qsTranslate("SettingsBody", "After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter's own shorter default.")
        case "turn_join_ms": return qsTranslate("SettingsBody", "Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.")
        case "turn_longest_words": return qsTranslate("SettingsBody", "A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.")
        }
        return ""
    }

    // A decimal in the interface language's own writing; the draft keeps a point.
    function decimalText(value) {
        const language = Qt.uiLanguage
        const locale = language ? Qt.locale(language) : Qt.locale()
        return Number(value).toLocaleString(locale, "f", 1)
    }

    // The parameter's entry as the list answers now: whether the typed model takes it, and how high it goes.
    function knobNow(name) {
        for (const knob of (page ? page.knobs : []) || []) {
            if (knob.name === name)
                return knob
        }
        return null
    }

    LabelledField {
        objectName: "region"
        Layout.fillWidth: true
        placeholderText: qsTranslate("SettingsBody", "Region")
        text: extras.page ? extras.page.region : ""
        onTextEdited: extras.page.setRegion(text)
        TextMenu {}
    }

    Repeater {
        model: extras.page ? extras.page.knobs : []

        delegate: ColumnLayout {
            id: knobRow
            required property var modelData
            // What can change without a rebuild: whether the model takes it, and the temperature's top.
            property var now: modelData
            readonly property string name: modelData.name
            readonly property bool accepted: now.accepted !== false
            readonly property bool isTemperature: name === "temperature"
            readonly property string hintText: extras.hint(name, modelData.clearable === true)
            objectName: "knob." + name
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2

            Connections {
                target: extras.page
                function onDraftChanged() {
                    const fresh = extras.knobNow(knobRow.name)
                    if (fresh)
                        knobRow.now = fresh
                }
            }

            Label {
                objectName: "temperatureLabel"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: knobRow.isTemperature && knobRow.accepted
                font.pixelSize: 12
                opacity: 0.6
                textFormat: Text.PlainText
                text: (Qt.uiLanguage, qsTranslate("SettingsBody", "%1: %2").arg(extras.title(knobRow.name))
                                                                             .arg(extras.decimalText(slider.value)))
            }
            Slider {
                id: slider
                objectName: "temperature"
                Layout.fillWidth: true
                visible: knobRow.isTemperature && knobRow.accepted
                from: 0
                to: knobRow.now.ceiling > 0 ? knobRow.now.ceiling : 2.0
                stepSize: 0.1
                snapMode: Slider.SnapAlways
                value: Number(knobRow.modelData.value) || 0
                // One write when let go; the keyboard's steps write as they come.
                function write() {
                    extras.page.setKnob(knobRow.name, value.toFixed(1))
                }
                onPressedChanged: if (!pressed) write()
                onMoved: if (!pressed) write()
            }
            LabelledField {
                objectName: "field"
                Layout.fillWidth: true
                visible: !knobRow.isTemperature && knobRow.modelData.kind !== "flag"
                enabled: knobRow.accepted
                placeholderText: extras.title(knobRow.name)
                text: knobRow.modelData.value
                inputMethodHints: knobRow.modelData.kind === "number" ? Qt.ImhDigitsOnly : Qt.ImhNone
                onTextEdited: extras.page.setKnob(knobRow.name, text)
                TextMenu {}
            }
            CheckBox {
                id: flag
                objectName: "flag"
                Layout.fillWidth: true
                visible: knobRow.modelData.kind === "flag"
                padding: 0
                implicitHeight: Math.max(30, contentItem.implicitHeight)
                checked: knobRow.modelData.value === "true"
                text: extras.title(knobRow.name)
                onToggled: extras.page.setKnob(knobRow.name, checked ? "true" : "false")
                contentItem: Text {
                    leftPadding: flag.indicator && !flag.mirrored ? flag.indicator.width + flag.spacing : 0
                    rightPadding: flag.indicator && flag.mirrored ? flag.indicator.width + flag.spacing : 0
                    text: flag.text
                    textFormat: Text.PlainText
                    font: flag.font
                    color: flag.enabled ? flag.Material.foreground : flag.Material.hintTextColor
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignVCenter
                }
            }
            CardNote {
                objectName: "hint"
                visible: knobRow.accepted && knobRow.hintText !== ""
                text: knobRow.hintText
            }
            CardNote {
                objectName: "refused"
                visible: !knobRow.accepted
                text: qsTranslate("SettingsBody", "%1 does not take this one, so nothing is sent.").arg(extras.page ? extras.page.model : "")
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 4
        visible: extras.page !== null && extras.page.kind !== "llm"
        LabelledField {
            objectName: "language"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Language")
            text: extras.page ? extras.page.language : ""
            onTextEdited: extras.page.setLanguage(text)
            TextMenu {}
        }
        CardNote {
            text: qsTranslate("SettingsBody", "A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.")
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 4
        spacing: 2
        CardNote {
            text: qsTranslate("SettingsBody", "Extras")
        }
        MemoField {
            objectName: "params"
            shortest: 88
            wrapMode: TextEdit.NoWrap
            text: extras.page ? extras.page.params : ""
            onEdited: value => {
                if (extras.page)
                    extras.page.setParams(value)
            }
        }
        CardNote {
            Layout.topMargin: 2
            text: extras.page && extras.page.listens
                  ? qsTranslate("SettingsBody", "One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.")
                  : qsTranslate("SettingsBody", "One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.")
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        visible: extras.page !== null && extras.page.listens
        LabelledField {
            objectName: "wait"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Wait, minutes")
            inputMethodHints: Qt.ImhDigitsOnly
            text: extras.page ? extras.page.waitMinutes : ""
            onTextEdited: extras.page.setWaitMinutes(text)
            TextMenu {}
        }
        CardNote {
            text: qsTranslate("SettingsBody", "Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.")
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        visible: extras.page !== null && extras.page.canStream
        LabelledField {
            objectName: "livePrice"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Price a minute")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: extras.page ? extras.page.realtimePrice : ""
            onTextEdited: extras.page.setRealtimePrice(text)
            TextMenu {}
        }
        CardNote {
            text: qsTranslate("SettingsBody", "What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.")
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 12
        visible: extras.page !== null && extras.page.priced
        LabelledField {
            objectName: "inPrice"
            Layout.fillWidth: true
            placeholderText: qsTranslate("SettingsBody", "Price in, per million")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: extras.page ? extras.page.inPrice : ""
            onTextEdited: extras.page.setInPrice(text)
            TextMenu {}
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            LabelledField {
                objectName: "outPrice"
                Layout.fillWidth: true
                placeholderText: qsTranslate("SettingsBody", "Price out, per million")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: extras.page ? extras.page.outPrice : ""
                onTextEdited: extras.page.setOutPrice(text)
                TextMenu {}
            }
            CardNote {
                text: qsTranslate("SettingsBody", "Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider's own — copy them from its price list.")
            }
        }
    }
}
