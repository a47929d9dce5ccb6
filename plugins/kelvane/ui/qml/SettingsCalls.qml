import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane

// What the phone offers to speak and in which order, what a second caller meets, how long autodial keeps
// trying, and how long the call history is kept, with the one way to clear it. Every choice goes to the view
// model at once; the page keeps nothing of its own.
ColumnLayout {
    id: callsPage

    required property var page
    // In days; nought keeps the history without limit.
    readonly property var periods: [0, 30, 90, 180, 365, 730]
    readonly property var waitings: [SettingsViewModel.Allowed, SettingsViewModel.Busy]

    spacing: 12

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
    }
    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    component Arrow: Button {
        flat: true
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        topInset: 0
        bottomInset: 0
        Layout.preferredWidth: 30
        Layout.preferredHeight: 30
        Layout.alignment: Qt.AlignVCenter
    }
    // Writes once, when let go: every request writes the whole configuration.
    // Back on the setting afterwards, which the view model may have held within its bounds.
    component ReleasedSlider: Slider {
        id: releasedSlider
        property int current: 0
        signal released(int value)
        Layout.fillWidth: true
        snapMode: Slider.SnapAlways
        value: current
        onPressedChanged: {
            if (pressed)
                return
            released(Math.round(value))
            value = Qt.binding(() => releasedSlider.current)
        }
    }

    Heading {
        text: qsTr("Audio formats")
    }
    Caption {
        text: qsTr("Offered in this order. The other end picks from what you offer.")
    }
    ColumnLayout {
        objectName: "codecList"
        Layout.fillWidth: true
        spacing: 0

        Repeater {
            model: settings.codecs

            delegate: RowLayout {
                id: codecRow

                required property var modelData
                required property int index
                readonly property bool offered: modelData.enabled === true

                objectName: "codecRow." + index
                Layout.fillWidth: true
                spacing: 4

                ListCheckBox {
                    objectName: "offer"
                    checked: codecRow.offered
                    // The last offered format stays: a phone that offers nothing can call nobody.
                    enabled: !(codecRow.offered && settings.offeredCodecCount <= 1)
                    Accessible.name: callsPage.page.codecLabel(codecRow.modelData)
                    onToggled: {
                        settings.offerCodec(codecRow.index, checked)
                        checked = Qt.binding(() => codecRow.offered)
                    }
                }
                Label {
                    objectName: "codecName"
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    text: callsPage.page.codecLabel(codecRow.modelData)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    opacity: codecRow.offered ? 1 : 0.5
                }
                Label {
                    visible: codecRow.modelData.wideband === true
                    text: qsTr("wideband")
                    font.pixelSize: 11
                    opacity: 0.6
                }
                Arrow {
                    objectName: "moveUp"
                    text: "▲"
                    Accessible.name: qsTr("Move up")
                    enabled: codecRow.index > 0
                    onClicked: settings.moveCodec(codecRow.index, -1)
                }
                Arrow {
                    objectName: "moveDown"
                    text: "▼"
                    Accessible.name: qsTr("Move down")
                    enabled: codecRow.index < settings.codecs.length - 1
                    onClicked: settings.moveCodec(codecRow.index, 1)
                }
            }
        }
    }
    Caption {
        text: qsTr("These are agreed when a call starts, so a change applies from your next call.")
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Call waiting")
    }
    Caption {
        text: qsTr("What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.")
    }
    PickerBox {
        id: waitingPicker
        objectName: "callWaitingPicker"
        Layout.fillWidth: true
        model: callsPage.waitings
        currentIndex: callsPage.waitings.indexOf(settings.callWaiting)
        displayText: callsPage.page.callWaitingLabel(settings.callWaiting)
        delegate: PickerRow {
            picker: waitingPicker
            words: (waiting) => callsPage.page.callWaitingLabel(waiting)
        }
        onActivated: (index) => settings.chooseCallWaiting(callsPage.waitings[index])

        Connections {
            target: settings
            function onRedialSettingsChanged() {
                waitingPicker.currentIndex = Qt.binding(() => callsPage.waitings.indexOf(settings.callWaiting))
            }
        }
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("Autodial")
    }
    Caption {
        text: qsTr("When a call cannot get through, the card offers to keep dialling until it does.")
    }
    Label {
        objectName: "intervalSentence"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Wait between attempts: %n second(s)", "", settings.redialIntervalSeconds)
    }
    ReleasedSlider {
        objectName: "intervalSlider"
        from: settings.minRedialIntervalSeconds
        to: settings.maxRedialIntervalSeconds
        stepSize: 5
        current: settings.redialIntervalSeconds
        onReleased: (value) => settings.chooseRedialInterval(value)
    }
    Label {
        objectName: "giveUpSentence"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: qsTr("Give up after: %n minute(s)", "", settings.redialGiveUpMinutes)
    }
    ReleasedSlider {
        objectName: "giveUpSlider"
        from: settings.minRedialGiveUpMinutes
        to: settings.maxRedialGiveUpMinutes
        stepSize: 1
        current: settings.redialGiveUpMinutes
        onReleased: (value) => settings.chooseRedialGiveUp(value)
    }

    Heading {
        Layout.topMargin: 8
        text: qsTr("History")
    }
    Caption {
        text: qsTr("A call log is evidence, so nothing is removed from it unless you say so here.")
    }
    LabelledPicker {
        id: periodPicker
        objectName: "periodPicker"
        Layout.fillWidth: true
        placeholderText: qsTr("Storage period")
        model: callsPage.periods
        // The setting's own words, so a period written into the configuration by hand shows as what it is.
        currentIndex: callsPage.periods.indexOf(settings.historyDays)
        displayText: callsPage.page.keepForLabel(settings.historyDays)
        delegate: PickerRow {
            picker: periodPicker
            words: (days) => callsPage.page.keepForLabel(days)
        }
        onActivated: (index) => settings.chooseHistoryDays(callsPage.periods[index])

        Connections {
            target: settings
            function onRedialSettingsChanged() {
                periodPicker.currentIndex = Qt.binding(() => callsPage.periods.indexOf(settings.historyDays))
            }
        }
    }
    Button {
        objectName: "clearHistory"
        Layout.fillWidth: true
        enabled: history.available && history.shown > 0
        text: qsTr("Clear the call history")
        onClicked: clearing.open()
    }
    Caption {
        text: qsTr("Deletes every call at once, whatever the period above says.")
    }

    ConfirmDialog {
        id: clearing
        objectName: "clearHistoryDialog"
        title: qsTr("Clear the call history?")
        actionText: qsTr("Clear")
        onAccepted: history.clear()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Every call is deleted. Nothing else is affected.")
        }
    }

    Item {
        Layout.fillHeight: true
    }
}
