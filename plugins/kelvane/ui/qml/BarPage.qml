import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// The whole telephone on a strip along a screen edge: dialling at the left, one widget per call in the middle,
// the lines and do-not-disturb at the right. The three groups never move, so a hand going for a control never
// lands on another that has shifted; the calls scroll sideways instead of squeezing. The page draws no ground.
Item {
    id: bar

    required property var page
    readonly property int keyHeight: 34
    readonly property color ink: Material.foreground
    readonly property color accent: Material.accentColor

    implicitHeight: 54

    // The window's strip key under the page's own name.
    component BarKey: StripKey {}

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 6
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 8

        // ── Dialling ─────────────────────────────────────────────────────────────────────────────────────
        DialField {
            id: numberField

            objectName: "barField"
            Layout.preferredWidth: 200
            Layout.preferredHeight: bar.keyHeight
            Layout.alignment: Qt.AlignVCenter
            cleaner: calls
            placeholderText: qsTr("Number")
            // The strip's height leaves no room for the style's floating placeholder.
            topPadding: 4
            bottomPadding: 8

            onDialEdited: dialled => calls.dialText = dialled
            onAccepted: calls.dial()

            // The field rewrites its own text when it cleans an edit; later changes of the dial text must
            // still reach the screen.
            Binding {
                target: numberField
                property: "text"
                value: calls.dialText
                restoreMode: Binding.RestoreNone
            }
        }

        // A first press with an empty field offers the last number; the second calls it.
        RoundButton {
            id: dialKey

            objectName: "dialKey"
            Layout.preferredWidth: bar.keyHeight
            Layout.preferredHeight: bar.keyHeight
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: bar.keyHeight
            implicitHeight: bar.keyHeight
            padding: 0
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            focusPolicy: Qt.NoFocus
            text: qsTr("Call")
            Accessible.name: text
            enabled: (calls.canDial || calls.lastDialled.length > 0) && accounts.connected

            onClicked: {
                if (calls.canDial)
                    calls.dial()
                else
                    calls.dialText = calls.lastDialled
            }

            background: Rectangle {
                radius: width / 2
                color: !dialKey.enabled ? Qt.rgba(bar.ink.r, bar.ink.g, bar.ink.b, 0.12)
                     : dialKey.pressed ? Qt.darker(Mark.good, 1.35) : Mark.good
            }
            contentItem: Item {
                Glyph {
                    anchors.centerIn: parent
                    width: Math.round(bar.keyHeight * 0.58)
                    height: width
                    source: settings.glyphSet + "/call.svg"
                    color: dialKey.enabled ? "white" : Qt.rgba(bar.ink.r, bar.ink.g, bar.ink.b, 0.4)
                }
            }
        }

        ToolSeparator {
            Layout.fillHeight: true
            padding: 2
        }

        // ── The calls: one widget each, scrolling sideways when they do not fit ───────────────────────────
        Flickable {
            id: callArea

            objectName: "callArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: callRow.implicitWidth
            contentHeight: height

            Row {
                id: callRow

                height: callArea.height
                spacing: 6

                Repeater {
                    model: calls.callList

                    Rectangle {
                        id: callChip

                        required property var modelData
                        readonly property string callId: modelData.callId
                        readonly property bool ringing: modelData.state === CallViewModel.RingingIn
                        readonly property bool over: modelData.state === CallViewModel.Ended
                        readonly property bool current: modelData.current === true
                        // The call model answers the first call ringing in: only that one's widget offers it.
                        readonly property bool firstRinging: {
                            if (!ringing)
                                return false
                            const first = calls.callList.find(entry => entry.state === CallViewModel.RingingIn)
                            return first !== undefined && first.callId === callId
                        }

                        objectName: "callChip"
                        anchors.verticalCenter: parent.verticalCenter
                        height: bar.keyHeight
                        width: chipContent.implicitWidth + 16
                        radius: 6
                        color: current ? Qt.rgba(bar.accent.r, bar.accent.g, bar.accent.b, 0.12)
                                       : Qt.rgba(bar.ink.r, bar.ink.g, bar.ink.b, 0.06)

                        // The body only selects: the keys of the selected call come here, no audio moves.
                        TapHandler {
                            onTapped: calls.select(callChip.callId)
                        }

                        RowLayout {
                            id: chipContent

                            objectName: "chipContent"
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            spacing: 6

                            Rectangle {
                                objectName: "callDot"
                                Layout.alignment: Qt.AlignVCenter
                                implicitWidth: 8
                                implicitHeight: 8
                                radius: 4
                                color: bar.page.callColor(callChip.modelData)
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignVCenter
                                Layout.maximumWidth: 180
                                spacing: 0

                                Label {
                                    objectName: "chipWho"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 180
                                    text: callChip.modelData.who
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    font.bold: true
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "chipState"
                                    Layout.fillWidth: true
                                    Layout.maximumWidth: 180
                                    text: bar.page.rowStateText(callChip.modelData)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    opacity: 0.7
                                    elide: Text.ElideRight
                                }
                            }

                            BarKey {
                                objectName: "answerKey"
                                offered: callChip.firstRinging
                                tint: Mark.good
                                drawing: "call"
                                hint: qsTr("Answer")
                                onPressedHere: {
                                    calls.select(callChip.callId)
                                    calls.answer()
                                }
                            }
                            BarKey {
                                objectName: "holdKey"
                                readonly property bool parked: callChip.modelData.held === true

                                offered: !callChip.ringing && !callChip.over
                                drawing: parked ? "resume" : "hold"
                                hint: parked ? qsTr("Resume") : qsTr("Hold")
                                onPressedHere: calls.toggleHoldCall(callChip.callId)
                            }
                            BarKey {
                                objectName: "muteKey"
                                offered: callChip.modelData.live === true && !callChip.over
                                drawing: calls.muted ? "mic-off" : "mic"
                                hint: calls.muted ? qsTr("Unmute") : qsTr("Mute")
                                onPressedHere: calls.toggleMute()
                            }
                            // Never tinted: the drawing turning into a pause is what says a recording runs.
                            BarKey {
                                objectName: "recordKey"
                                offered: callChip.current && calls.talking && calls.canRecord
                                enabled: calls.canStartRecording
                                drawing: calls.recording && !calls.recordingPaused ? "record-pause" : "record"
                                hint: !calls.recording ? qsTr("Record")
                                    : calls.recordingPaused ? qsTr("Resume recording") : qsTr("Pause recording")
                                onPressedHere: calls.toggleRecording()
                            }
                            BarKey {
                                objectName: "transferKey"
                                offered: callChip.current && calls.canTransfer
                                drawing: "transfer"
                                hint: qsTr("Transfer…")
                                onPressedHere: bar.page.askWhereToTransfer()
                            }
                            BarKey {
                                objectName: "mergeKey"
                                offered: callChip.current && calls.canMerge
                                drawing: "merge"
                                hint: calls.mergePartner.length > 0
                                      ? bar.page.filled(qsTr("Merge with %1"), [calls.mergePartner]) : qsTr("Merge all")
                                onPressedHere: calls.merge()
                            }
                            BarKey {
                                objectName: "splitKey"
                                offered: callChip.current && calls.inConference
                                drawing: "split"
                                hint: qsTr("Split")
                                onPressedHere: calls.split()
                            }
                            // Declining and hanging up are two things on the wire.
                            BarKey {
                                objectName: "endKey"
                                offered: !callChip.over
                                tint: Mark.bad
                                drawing: callChip.ringing ? "call-dismiss" : "call-end"
                                hint: callChip.ringing ? qsTr("Decline") : qsTr("Hang up")
                                onPressedHere: {
                                    if (callChip.ringing)
                                        calls.rejectCall(callChip.callId)
                                    else
                                        calls.hangUpCall(callChip.callId)
                                }
                            }
                        }
                    }
                }
            }
        }

        ToolSeparator {
            Layout.fillHeight: true
            padding: 2
        }

        // ── The lines ────────────────────────────────────────────────────────────────────────────────────
        // Bound to the count: the list of accounts is new on every registration change.
        Repeater {
            model: accounts.count

            ToolButton {
                id: lineChip

                required property int index
                property var line: accounts.accountAt(index)
                readonly property string label: line.shortLabel ? line.shortLabel : ""

                objectName: "lineChip"
                // Only a line switched on is one the phone is on.
                visible: line.enabled === true
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: Math.min(150, implicitContentWidth + 16)
                implicitHeight: 26
                topInset: 0
                bottomInset: 0
                topPadding: 0
                bottomPadding: 0
                leftPadding: 8
                rightPadding: 8
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                text: bar.page.filled(qsTr("Call from %1"), [label])
                Accessible.name: text

                onClicked: accounts.chooseDialAccount(line.id)

                Connections {
                    target: accounts
                    function onAccountsChanged() { lineChip.line = accounts.accountAt(lineChip.index) }
                }

                // Outlined where the next call goes; never filled, the strip has no card to agree with.
                background: Rectangle {
                    radius: 13
                    color: lineChip.hovered ? Qt.rgba(bar.ink.r, bar.ink.g, bar.ink.b, 0.10) : "transparent"
                    border.width: lineChip.line.dialsFrom === true ? 1 : 0
                    border.color: Qt.rgba(bar.accent.r, bar.accent.g, bar.accent.b, 0.55)
                }
                contentItem: Row {
                    spacing: 6

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: bar.page.lineColor(lineChip.line)
                    }
                    Label {
                        objectName: "chipLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 110)
                        text: lineChip.label
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        opacity: 0.85
                    }
                }
            }
        }

        BarKey {
            objectName: "dndKey"
            marked: calls.doNotDisturb
            tint: Mark.bad
            drawing: "call-prohibited"
            hint: calls.doNotDisturb
                  ? qsTr("Do not disturb is on — every incoming call is refused. Click to turn it off.")
                  : qsTr("Do not disturb: refuse every incoming call")
            onPressedHere: calls.toggleDoNotDisturb()
        }
    }
}
