import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
// The module's own singletons: a document reached by its address does not see them otherwise.
import Kelvane.Telephone

// The phone itself, in the window's "primary" slot: the number field with its call key, the keypad, and at the
// foot the lines that say why the phone cannot call and the strip of lines to call from. No button here takes
// the keyboard focus: it stays in the number field, so a digit pressed with the pointer and one typed reach
// the same place.
ColumnLayout {
    id: phone

    required property var page
    readonly property int pageAir: page.pageAir
    readonly property int pageEdge: page.pageEdge
    readonly property int rowGap: page.pageRowGap
    readonly property int fieldHeight: page.fieldHeight
    // Every account counts, switched on or off: switching a line off changes one chip, not the strip's kind.
    readonly property bool severalChips: accounts.count > 1
    // The ways into the other windows stand at the end of the line strip.
    readonly property bool holdsTheWaysIn: true
    readonly property int rowAir: 8
    // Further rows of line chips raise the window's least height rather than taking room from the dialler.
    readonly property int extraHeight: Math.max(0, lineStrip.needed - 28)

    spacing: 16
    // Before the telephone stack has started everything stands in place, greyed.
    enabled: startup.ready

    Keys.onEscapePressed: page.dropFocus()

    // ── The page's own controls ──────────────────────────────────────────────────────────────────────────
    // The green round key that places a call, or with an empty field offers the last number dialled: redial
    // takes two presses, so a single press never dials out of an empty field.
    component CallKey: RoundButton {
        id: callKey

        required property var page
        required property int keySize
        readonly property int glyphSize: Math.round(keySize * page.keyGlyphShare)
        readonly property color ink: Material.foreground

        implicitWidth: keySize
        implicitHeight: keySize
        Layout.preferredWidth: keySize
        Layout.preferredHeight: keySize
        padding: 0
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
                calls.offerLastDialled()
        }

        background: Rectangle {
            radius: width / 2
            color: !callKey.enabled ? Qt.rgba(callKey.ink.r, callKey.ink.g, callKey.ink.b, 0.10)
                 : callKey.pressed ? Qt.darker(Mark.good, 1.35)
                 : callKey.hovered ? Qt.lighter(Mark.good, 1.25) : Mark.good
        }
        // Drawn at the key's own size: the button's icon sizing would not grow the picture.
        contentItem: Item {
            Glyph {
                anchors.centerIn: parent
                width: callKey.glyphSize
                height: callKey.glyphSize
                source: callKey.page.glyph("call")
                color: callKey.enabled ? "white" : Qt.rgba(callKey.ink.r, callKey.ink.g, callKey.ink.b, 0.35)
            }
        }
        Hint {
            owner: callKey
            text: callKey.text
            visible: callKey.hovered
        }
    }

    // A picture button of the call card; a focused one would let the space bar answer or hang up.
    component CardButton: Button {
        id: cardButton

        required property var page
        required property string glyph
        property string hintText: text
        // The colour it is filled with while highlighted.
        property color litColour: Material.accentColor

        Layout.fillWidth: true
        Layout.preferredHeight: page.cardButtonHeight
        topInset: 0
        bottomInset: 0
        topPadding: page.cardButtonPad
        bottomPadding: page.cardButtonPad
        focusPolicy: Qt.NoFocus
        display: AbstractButton.IconOnly
        icon.source: page.glyph(glyph)
        icon.width: page.cardGlyphSize
        icon.height: page.cardGlyphSize
        Accessible.name: text

        background: CardGround {
            button: cardButton
            fill: cardButton.highlighted ? cardButton.litColour : cardButton.Material.buttonColor
        }

        Hint {
            owner: cardButton
            text: cardButton.hintText
            visible: cardButton.hovered && cardButton.hintText.length > 0
        }
    }

    // The ground of the card's buttons: filled flat, so a lit button reads the same in every renderer.
    component CardGround: Rectangle {
        required property var button
        property color fill

        implicitHeight: 40
        radius: 4
        color: button.enabled ? fill : button.Material.buttonDisabledColor

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: parent.button.Material.foreground
            opacity: parent.button.pressed ? 0.16 : parent.button.hovered ? 0.08 : 0
        }
    }

    // A button in a row of the call list, its tint at full strength.
    component CallRowButton: RowButton {
        required property var page

        glyphs: page.glyphs
        box: 40
        target: 36
        circle: 32
        tintOpacity: 1.0
        focusPolicy: Qt.NoFocus
    }

    // A recording runs: filled while it is kept, hollow while it is held, paused or waits for its announcement.
    component RecordingMark: Rectangle {
        id: recordingMark

        readonly property bool pulsing: calls.recordingShown && calls.recordingKeeping

        implicitWidth: 10
        implicitHeight: 10
        width: 10
        height: 10
        radius: 5
        color: calls.recordingKeeping ? Mark.bad : "transparent"
        border.width: calls.recordingKeeping ? 0 : 2
        border.color: Mark.bad

        SequentialAnimation on opacity {
            running: recordingMark.pulsing
            loops: Animation.Infinite
            NumberAnimation { to: 0.35; duration: 900 }
            NumberAnimation { to: 1.0; duration: 900 }
            // A mark that stops never stays pale.
            onRunningChanged: if (!running) recordingMark.opacity = 1
        }
    }

    // A dialling key: a press types its digit, a hold types what it carries ("+" on the nought) and nothing
    // else, since the release that ends a hold is not a press.
    component DialKey: Button {
        id: dialKey

        required property var page
        required property var entry
        readonly property color ink: Material.foreground
        readonly property string under: entry.letters ? entry.letters : (entry.whenHeld ? entry.whenHeld : "")

        implicitWidth: page.dialKeySize
        implicitHeight: page.dialKeySize
        flat: true
        padding: 0
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        focusPolicy: Qt.NoFocus
        text: entry.digit
        Accessible.name: entry.digit

        onClicked: calls.dialText = calls.dialText + entry.digit
        onPressAndHold: {
            if (entry.whenHeld)
                calls.dialText = calls.dialText + entry.whenHeld
        }

        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(dialKey.ink.r, dialKey.ink.g, dialKey.ink.b,
                           dialKey.pressed ? 0.24 : dialKey.hovered ? 0.14 : 0.07)
        }
        contentItem: Item {
            Column {
                anchors.centerIn: parent

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: dialKey.entry.digit
                    color: dialKey.ink
                    font.pixelSize: dialKey.page.dialDigitSize
                    font.weight: Font.DemiBold
                }
                // Kept on keys without letters, so that every digit stands at the same height.
                Text {
                    objectName: "keyLetters"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: dialKey.width
                    height: 13
                    visible: dialKey.page.keyLetters
                    text: dialKey.under
                    color: dialKey.ink
                    opacity: 0.6
                    font.pixelSize: dialKey.entry.letters ? 9 : 16
                    font.letterSpacing: 1.5
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // A drawing of the call's sound in the window's colours for the two ends. Only the real sound model feeds
    // it; anything else standing in for it feeds nothing.
    component CallDrawing: SignalDrawing {
        required property var page

        feed: sound instanceof SoundViewModel ? sound : null
        localColour: page.nearColour
        remoteColour: page.farColour
        faint: page.faintColour
    }

    // The dot between two facts of the card's state line.
    component Separator: Label {
        required property var page
        property bool shown: false

        visible: shown
        text: page.separatorGlyph
        opacity: 0.4
    }
    // The word beside a recording mark while the recording is held.
    component PausedWord: Label {
        objectName: "pausedWord"
        text: qsTr("Paused")
        color: Ink.bad(Material.theme)
        opacity: 0.85
    }
    // A line of small print on the card, centred.
    component SmallPrint: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        opacity: 0.7
    }
    // A tone key: sends its digit down the line. A focused one would send another tone at the next space bar.
    component ToneKey: Button {
        id: toneKey

        required property string digit
        readonly property color ink: Material.foreground

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topInset: 0
        bottomInset: 0
        topPadding: 0
        bottomPadding: 0
        focusPolicy: Qt.NoFocus
        text: digit
        enabled: calls.canSendDtmf
        onClicked: calls.sendDtmf(digit)

        background: Rectangle {
            radius: 4
            color: Qt.rgba(toneKey.ink.r, toneKey.ink.g, toneKey.ink.b,
                           toneKey.pressed ? 0.24 : toneKey.hovered ? 0.14 : 0.07)
        }
    }

    // The controls of the current call: taking, silencing, parking and ending it in the first row; handing it
    // on, joining, splitting and the tone keys in the second. Rows whose controls are all hidden take no room.
    component CallControls: ColumnLayout {
        id: controls

        required property var page
        readonly property bool inCall: !calls.ended
        // Lit for what is on the screen: grey on a held call, lit again once it is resumed.
        readonly property bool keypadLit: page.keypadShown && page.keysReachable

        objectName: "callControls"
        spacing: 6
        visible: inCall || calls.canRedial || calls.redialling

        RowLayout {
            objectName: "firstRow"
            Layout.fillWidth: true
            visible: controls.inCall
            spacing: 6

            CardButton {
                objectName: "recordButton"
                page: controls.page
                visible: calls.talking && calls.canRecord
                enabled: calls.canStartRecording
                glyph: calls.recording && !calls.recordingPaused ? "record-pause" : "record"
                text: !calls.recording ? qsTr("Record")
                    : calls.recordingPaused ? qsTr("Resume recording") : qsTr("Pause recording")
                onClicked: calls.toggleRecording()
            }
            CardButton {
                objectName: "answerButton"
                page: controls.page
                visible: calls.incoming
                highlighted: true
                litColour: controls.page.onDark(Material.Green)
                glyph: "call"
                text: qsTr("Answer")
                onClicked: calls.answer()
            }
            CardButton {
                objectName: "rejectButton"
                page: controls.page
                visible: calls.incoming
                highlighted: true
                litColour: controls.page.onDark(Material.Red)
                glyph: "call-end"
                text: qsTr("Reject")
                onClicked: calls.reject()
            }
            // Kept, disabled, on a held call, so the buttons beside it do not move.
            CardButton {
                objectName: "muteButton"
                page: controls.page
                visible: calls.talking
                enabled: !calls.held
                glyph: calls.muted ? "mic-off" : "mic"
                text: calls.muted ? qsTr("Unmute") : qsTr("Mute")
                onClicked: calls.toggleMute()
            }
            // A conference is left whole or split, never parked.
            CardButton {
                objectName: "holdButton"
                page: controls.page
                visible: calls.talking && !calls.inConference
                glyph: calls.held ? "resume" : "hold"
                text: calls.held ? qsTr("Resume") : qsTr("Hold")
                onClicked: calls.toggleHold()
            }
            CardButton {
                objectName: "hangUpButton"
                page: controls.page
                visible: !calls.incoming && !calls.ended
                highlighted: true
                litColour: controls.page.onDark(Material.Red)
                glyph: "call-end"
                text: calls.inConference ? qsTr("Hang up all") : qsTr("Hang up")
                onClicked: {
                    if (calls.inConference)
                        calls.hangUpConference()
                    else
                        calls.hangUp()
                }
            }
        }

        RowLayout {
            objectName: "secondRow"
            Layout.fillWidth: true
            visible: controls.inCall && (calls.canTransfer || calls.canMerge || calls.inConference
                                         || controls.page.keysOffered)
            spacing: 6

            // Always asks where: the window's transfer surface parks the call as it opens.
            CardButton {
                objectName: "transferButton"
                page: controls.page
                visible: calls.canTransfer
                glyph: "transfer"
                text: qsTr("Transfer…")
                onClicked: controls.page.askWhereToTransfer()
            }
            CardButton {
                objectName: "mergeButton"
                page: controls.page
                visible: calls.canMerge
                glyph: "merge"
                text: calls.mergePartner.length > 0 ? controls.page.filled(qsTr("Merge with %1"), [calls.mergePartner])
                                                    : qsTr("Merge all")
                onClicked: calls.merge()
            }
            CardButton {
                objectName: "splitButton"
                page: controls.page
                visible: calls.inConference
                glyph: "split"
                text: qsTr("Split")
                onClicked: calls.split()
            }
            CardButton {
                objectName: "keypadButton"
                page: controls.page
                visible: controls.page.keysOffered
                enabled: controls.page.keysReachable
                highlighted: controls.keypadLit
                litColour: controls.page.onDark(Material.Teal)
                glyph: "dialpad"
                text: controls.page.keypadShown ? qsTr("Hide keypad") : qsTr("Keypad")
                hintText: controls.page.keysReachable ? text : qsTr("Not while the call is on hold.")
                onClicked: controls.page.keypadShown = !controls.page.keypadShown
            }
        }

        ColumnLayout {
            objectName: "redialBlock"
            Layout.fillWidth: true
            visible: calls.canRedial || calls.redialling
            spacing: 6

            Label {
                objectName: "redialProgress"
                Layout.fillWidth: true
                visible: calls.redialling
                text: controls.page.redialProgress()
                font.pixelSize: 13
                opacity: 0.8
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                CardButton {
                    objectName: "keepTrying"
                    page: controls.page
                    visible: !calls.redialling
                    glyph: "redial"
                    text: qsTr("Keep trying")
                    onClicked: calls.startRedial()
                }
                CardButton {
                    objectName: "stopTrying"
                    page: controls.page
                    visible: calls.redialling
                    glyph: "call-dismiss"
                    text: qsTr("Stop trying")
                    onClicked: calls.cancelRedial()
                }
            }
        }

        // They send tones to whoever is on the call; the dialling keys above write a number.
        GridLayout {
            objectName: "toneKeys"
            Layout.fillWidth: true
            visible: controls.page.keysReachable && controls.page.keypadShown
            columns: 3
            rowSpacing: 6
            columnSpacing: 6

            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]

                ToneKey {
                    required property string modelData

                    objectName: "tone" + modelData
                    Layout.preferredHeight: controls.page.cardButtonHeight
                    digit: modelData
                }
            }
        }
        Label {
            objectName: "heldKeysNote"
            Layout.fillWidth: true
            visible: controls.page.keysReachable && controls.page.keypadShown && !calls.canSendDtmf
            text: qsTr("Keys go nowhere while they hold you.")
            font.pixelSize: 12
            opacity: 0.7
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    // ── What scrolls ─────────────────────────────────────────────────────────────────────────────────────
    ScrollView {
        id: scroller

        objectName: "diallerScroller"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        leftPadding: phone.pageEdge
        rightPadding: phone.pageEdge
        contentWidth: availableWidth

        ScrollBar.vertical: ThinScrollBar {
            parent: scroller
            x: scroller.mirrored ? 0 : scroller.width - width
            y: scroller.topPadding
            height: scroller.availableHeight
        }

        ColumnLayout {
            id: column

            width: scroller.availableWidth
            height: Math.max(implicitHeight, scroller.availableHeight)
            spacing: phone.rowGap

            TapHandler {
                onTapped: phone.page.dropFocus()
            }

            // Inside what scrolls, so the field's rising placeholder is never clipped.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: phone.pageAir
            }

            RowLayout {
                id: dialRow

                objectName: "dialRow"
                Layout.fillWidth: true
                Layout.leftMargin: phone.pageAir
                Layout.rightMargin: phone.pageAir
                spacing: 12
                // Greyed, not hidden, while no line is registered; usable during a call for a second one.
                enabled: accounts.connected

                DialField {
                    id: numberField

                    objectName: "numberField"
                    Layout.fillWidth: true
                    implicitHeight: phone.fieldHeight
                    cleaner: calls
                    placeholderText: qsTr("Number")
                    rightPadding: fieldButton.width + 4

                    onDialEdited: dialled => calls.dialText = dialled
                    onAccepted: calls.dial()

                    // The field rewrites its own text when it cleans an edit; this keeps later changes of the
                    // dial text (keys, the clear button, a placed call) reaching the screen all the same.
                    Binding {
                        target: numberField
                        property: "text"
                        value: calls.dialText
                        restoreMode: Binding.RestoreNone
                    }

                    ToolButton {
                        id: fieldButton

                        objectName: "fieldButton"
                        readonly property bool clears: calls.dialText.length > 0

                        anchors.right: parent.right
                        // Level with the typed text, which the style sets above its underline.
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: (numberField.topPadding - numberField.bottomPadding) / 2
                        implicitWidth: 36
                        implicitHeight: 36
                        padding: 0
                        topInset: 0
                        bottomInset: 0
                        focusPolicy: Qt.NoFocus
                        text: {
                            void Qt.uiLanguage
                            if (clears)
                                return qsTr("Clear the number")
                            if (phone.page.nextView === phone.page.viewCalls)
                                return qsTr("Show the last calls")
                            if (phone.page.nextView === phone.page.viewNothing)
                                return phone.page.mainView === phone.page.viewCalls ? qsTr("Hide the last calls")
                                                                                    : qsTr("Hide the dialling keys")
                            return qsTr("Show the dialling keys")
                        }
                        readonly property string glyphFile: clears ? phone.page.glyph("dismiss")
                                                                   : phone.page.viewGlyph(phone.page.nextView)
                        Accessible.name: text

                        onClicked: {
                            if (clears)
                                calls.dialText = ""
                            else
                                phone.page.showNextView()
                        }

                        contentItem: Item {
                            Glyph {
                                anchors.centerIn: parent
                                width: 16
                                height: 16
                                source: fieldButton.glyphFile
                            }
                        }
                        Hint {
                            owner: fieldButton
                            text: fieldButton.text
                            visible: fieldButton.hovered
                        }
                    }
                }

                // Beside the field only while the keypad is away: one call key shows, never two.
                CallKey {
                    objectName: "fieldCallKey"
                    page: phone.page
                    keySize: numberField.implicitHeight
                    visible: !phone.page.dialpadShown
                }
            }

            ColumnLayout {
                id: keypad

                objectName: "keypad"
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                visible: phone.page.dialpadShown

                // A positioner, not a grid layout: built a few objects at a time with the phone, a grid layout
                // put every key into one cell.
                Grid {
                    objectName: "keyGrid"
                    columns: 3
                    columnSpacing: 28
                    rowSpacing: 8
                    enabled: accounts.connected

                    Repeater {
                        model: phone.page.dialKeys

                        DialKey {
                            required property var modelData

                            objectName: "key" + modelData.digit
                            page: phone.page
                            entry: modelData
                        }
                    }
                }

                CallKey {
                    objectName: "keypadCallKey"
                    Layout.alignment: Qt.AlignHCenter
                    page: phone.page
                    keySize: phone.page.dialKeySize
                }
            }

            // ── The call card: the current call, what concerns it, its sound and its controls ────────────
            Frame {
                id: callCard

                objectName: "callCard"
                // The transfer-failure notice is let go after a while; a new sentence brings it back.
                property bool showing: true
                readonly property color ink: Material.foreground
                readonly property bool sounding: sound.showing

                Layout.fillWidth: true
                Layout.leftMargin: phone.pageAir
                Layout.rightMargin: phone.pageAir
                // An offered second caller takes the card's place until it is answered or goes.
                visible: calls.hasCall && !calls.offeringWhileBusy
                // The menu is a second child: the frame alone would measure only its padding.
                implicitHeight: cardBody.implicitHeight + topPadding + bottomPadding
                implicitWidth: cardBody.implicitWidth + leftPadding + rightPadding

                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    border.color: callCard.Material.frameColor
                    clip: true

                    CallDrawing {
                        objectName: "aurora"
                        page: phone.page
                        anchors.fill: parent
                        visible: callCard.sounding && sound.behind
                        shape: SignalDrawing.Aurora
                    }
                }

                ColumnLayout {
                    id: cardBody

                    anchors.fill: parent
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10

                        // The far end on the left, this end on the right, down to the controls.
                        CallDrawing {
                            objectName: "uprightRemote"
                            page: phone.page
                            Layout.preferredWidth: 7
                            Layout.fillHeight: true
                            visible: callCard.sounding && sound.flanking
                            shape: SignalDrawing.Upright
                            side: SignalDrawing.Remote
                        }

                        ColumnLayout {
                            id: words

                            Layout.fillWidth: true
                            spacing: 8

                            RowLayout {
                                objectName: "stateLine"
                                Layout.fillWidth: true
                                visible: !calls.inConference
                                spacing: 8

                                // Centred by two springs; on a narrow card the state word gives way first.
                                Item { Layout.fillWidth: true }
                                Label {
                                    objectName: "callState"
                                    Layout.minimumWidth: 0
                                    text: phone.page.callStateText(calls.state, calls.held, calls.heldByThem,
                                                                   calls.ending)
                                    color: calls.heldByThem ? Ink.warn(callCard.Material.theme) : callCard.ink
                                    opacity: 0.7
                                    elide: Text.ElideRight
                                }
                                Separator { page: phone.page; shown: cardClock.visible }
                                Label {
                                    id: cardClock

                                    objectName: "cardClock"
                                    visible: calls.connectedAtMs > 0 || phone.page.ringingOut
                                    // Once connected, from the answer to the end; before that, from the placing.
                                    text: calls.connectedAtMs > 0 ? phone.page.duration(calls.connectedAtMs, calls.endedAtMs)
                                                                  : phone.page.duration(calls.startedAtMs, 0)
                                    opacity: 0.7
                                }
                                Separator { page: phone.page; shown: calls.recordingShown }
                                RecordingMark {
                                    objectName: "stateRecordingMark"
                                    Layout.alignment: Qt.AlignVCenter
                                    visible: calls.recordingShown
                                }
                                PausedWord { visible: calls.recordingShown && calls.recordingPaused }
                                Separator { page: phone.page; shown: prompter.running }
                                Label {
                                    objectName: "listening"
                                    visible: prompter.running
                                    text: qsTr("Listening")
                                    color: Ink.warn(callCard.Material.theme)
                                    opacity: 0.85
                                }
                                Item { Layout.fillWidth: true }
                            }

                            Label {
                                objectName: "cardName"
                                Layout.fillWidth: true
                                visible: !calls.inConference
                                text: calls.remoteLabel
                                textFormat: Text.PlainText
                                font.pixelSize: phone.page.cardNameSize
                                font.weight: Font.Medium
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                            }

                            RowLayout {
                                objectName: "conferenceHeading"
                                Layout.alignment: Qt.AlignHCenter
                                visible: calls.inConference
                                spacing: 8

                                Label {
                                    text: qsTr("Conference")
                                    font.pixelSize: phone.page.cardNameSize
                                    font.weight: Font.Medium
                                }
                                RecordingMark {
                                    objectName: "conferenceRecordingMark"
                                    Layout.alignment: Qt.AlignVCenter
                                    visible: calls.recordingShown
                                }
                                PausedWord { visible: calls.recordingShown && calls.recordingPaused }
                            }

                            SmallPrint {
                                objectName: "lineNote"
                                readonly property string note: phone.page.lineNote(calls.accountId)
                                visible: accounts.severalLines && note.length > 0
                                text: note
                                elide: Text.ElideRight
                            }

                            // The question stands on the card, never in a dialog: the controls stay reachable.
                            ColumnLayout {
                                objectName: "recordingQuestion"
                                Layout.fillWidth: true
                                Layout.topMargin: 4
                                Layout.bottomMargin: 4
                                visible: calls.askingToRecord
                                spacing: 6

                                Label {
                                    Layout.fillWidth: true
                                    text: qsTr("Record this call?")
                                    font.weight: Font.Medium
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    spacing: 8

                                    Button {
                                        id: recordYes

                                        objectName: "recordYes"
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 1
                                        focusPolicy: Qt.NoFocus
                                        highlighted: true
                                        text: qsTr("Record")
                                        onClicked: calls.answerRecording(true)

                                        background: CardGround {
                                            button: recordYes
                                            fill: phone.page.onDark(Material.Red)
                                        }
                                    }
                                    Button {
                                        objectName: "recordNo"
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 1
                                        focusPolicy: Qt.NoFocus
                                        flat: true
                                        text: qsTr("Not this one")
                                        onClicked: calls.answerRecording(false)
                                    }
                                }
                            }

                            SmallPrint {
                                objectName: "recordingRefusal"
                                visible: phone.page.recordingRefusal.length > 0 && !calls.ended
                                text: phone.page.recordingRefusal
                                color: Ink.bad(callCard.Material.theme)
                                opacity: 1
                                wrapMode: Text.Wrap
                            }
                            SmallPrint {
                                objectName: "referredBy"
                                visible: calls.referredBy.length > 0
                                text: phone.page.filled(qsTr("Transferred by %1"), [calls.referredBy])
                                elide: Text.ElideRight
                            }
                            SmallPrint {
                                objectName: "transferProgress"
                                visible: !calls.ended && (calls.transfer === CallViewModel.TransferRequested
                                                          || calls.transfer === CallViewModel.TransferRinging)
                                text: phone.page.filled(calls.transfer === CallViewModel.TransferRinging
                                                        ? qsTr("Ringing %1…") : qsTr("Transferring to %1…"),
                                                        [calls.transferTarget])
                                wrapMode: Text.Wrap
                            }
                            SmallPrint {
                                id: transferFailure

                                objectName: "transferFailure"
                                // Red for the one failure that is the server's fault, amber for the others.
                                visible: calls.transfer === CallViewModel.TransferFailed && callCard.showing
                                text: phone.page.transferFailureText(calls.transferStatus, calls.transferTarget)
                                color: calls.transferUnanswered ? Ink.bad(callCard.Material.theme)
                                                                : Ink.warn(callCard.Material.theme)
                                opacity: 0.9
                                wrapMode: Text.Wrap

                                onTextChanged: {
                                    callCard.showing = true
                                    if (failureFades.running)
                                        failureFades.restart()
                                }

                                Timer {
                                    id: failureFades
                                    interval: 8000
                                    running: transferFailure.visible
                                    onTriggered: callCard.showing = false
                                }
                            }

                            Label {
                                objectName: "cardDetail"
                                Layout.fillWidth: true
                                visible: calls.remoteDetail.length > 0 && !calls.inConference
                                text: calls.remoteDetail
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                opacity: 0.7
                            }

                            ColumnLayout {
                                objectName: "levels"
                                Layout.fillWidth: true
                                Layout.topMargin: 2
                                visible: callCard.sounding && sound.drawing === SoundViewModel.Levels
                                spacing: 8

                                Repeater {
                                    model: [{glyph: "speaker", side: SignalDrawing.Remote},
                                            {glyph: calls.muted ? "mic-off" : "mic", side: SignalDrawing.Local}]

                                    RowLayout {
                                        id: levelRow

                                        required property var modelData

                                        Layout.fillWidth: true
                                        spacing: 8

                                        Glyph {
                                            objectName: "levelGlyph"
                                            Layout.preferredWidth: 16
                                            Layout.preferredHeight: 16
                                            opacity: 0.6
                                            source: phone.page.glyph(levelRow.modelData.glyph)
                                        }
                                        CallDrawing {
                                            page: phone.page
                                            Layout.fillWidth: true
                                            Layout.preferredHeight: 10
                                            shape: SignalDrawing.Bar
                                            side: levelRow.modelData.side
                                        }
                                    }
                                }
                            }

                            Item {
                                objectName: "soundPicture"
                                Layout.fillWidth: true
                                Layout.preferredHeight: sound.height
                                visible: callCard.sounding && sound.height > 0
                                         && sound.drawing !== SoundViewModel.Levels

                                CallDrawing {
                                    objectName: "soundDrawing"
                                    page: phone.page
                                    anchors.fill: parent
                                    shape: phone.page.shapeOf(sound.drawing)
                                    initials: phone.page.haloMark()
                                }
                            }

                            ColumnLayout {
                                objectName: "participants"
                                Layout.fillWidth: true
                                visible: calls.inConference
                                spacing: 2

                                Repeater {
                                    model: calls.inConference ? calls.conferenceList : []

                                    RowLayout {
                                        id: participant

                                        required property var modelData

                                        objectName: "participant"
                                        Layout.fillWidth: true
                                        spacing: 8

                                        Label {
                                            objectName: "participantName"
                                            Layout.fillWidth: true
                                            text: participant.modelData.number
                                                  ? phone.page.filled(qsTr("%1 (%2)"), [participant.modelData.who,
                                                                                        participant.modelData.number])
                                                  : participant.modelData.who
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                        }
                                        Label {
                                            objectName: "participantHolds"
                                            visible: participant.modelData.heldByThem === true
                                            text: qsTr("has you on hold")
                                            color: Ink.warn(callCard.Material.theme)
                                            opacity: 0.9
                                            font.pixelSize: 12
                                        }
                                        Label {
                                            objectName: "participantClock"
                                            visible: participant.modelData.connectedAtMs > 0
                                            text: phone.page.duration(participant.modelData.connectedAtMs, 0)
                                            opacity: 0.7
                                            font.pixelSize: 12
                                        }
                                        Button {
                                            objectName: "participantHangUp"
                                            Layout.preferredHeight: 28
                                            flat: true
                                            topInset: 0
                                            bottomInset: 0
                                            topPadding: 0
                                            bottomPadding: 0
                                            font.pixelSize: 12
                                            focusPolicy: Qt.NoFocus
                                            text: qsTr("Hang up")
                                            onClicked: calls.hangUpCall(participant.modelData.callId)
                                        }
                                    }
                                }
                            }
                        }

                        CallDrawing {
                            objectName: "uprightLocal"
                            page: phone.page
                            Layout.preferredWidth: 7
                            Layout.fillHeight: true
                            visible: callCard.sounding && sound.flanking
                            shape: SignalDrawing.Upright
                            side: SignalDrawing.Local
                        }
                    }

                    CallControls {
                        Layout.fillWidth: true
                        page: phone.page
                    }

                    SmallPrint {
                        objectName: "micNotice"
                        visible: calls.muted
                        text: qsTr("Your microphone is off.")
                        color: Ink.warn(callCard.Material.theme)
                        opacity: 1
                    }
                }

                // The number under the name, or the name where the name is the number.
                RowMenu {
                    objectName: "cardMenu"
                    number: calls.remoteDetail.length > 0 ? calls.remoteDetail : calls.remoteLabel
                }
            }

            // ── A second caller while a conversation is up: take it, swap to it, or turn it away ─────────────
            Frame {
                id: busyOffer

                objectName: "busyOffer"
                Layout.fillWidth: true
                Layout.leftMargin: phone.pageAir
                Layout.rightMargin: phone.pageAir
                visible: calls.offeringWhileBusy

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 12

                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Incoming call")
                        opacity: 0.7
                        horizontalAlignment: Text.AlignHCenter
                    }
                    Label {
                        objectName: "offeredLabel"
                        Layout.fillWidth: true
                        text: calls.offeredLabel
                        textFormat: Text.PlainText
                        font.pixelSize: phone.page.cardNameSize
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "offeredDetail"
                        Layout.fillWidth: true
                        visible: calls.offeredDetail.length > 0
                        text: calls.offeredDetail
                        textFormat: Text.PlainText
                        opacity: 0.7
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        CardButton {
                            objectName: "holdAndAnswer"
                            page: phone.page
                            highlighted: true
                            litColour: phone.page.onDark(Material.Green)
                            glyph: "call-pause"
                            text: qsTr("Hold and answer")
                            onClicked: calls.answer()
                        }
                        CardButton {
                            objectName: "endAndAnswer"
                            page: phone.page
                            highlighted: true
                            litColour: phone.page.onDark(Material.Amber)
                            glyph: "call-swap"
                            text: qsTr("End and answer")
                            onClicked: calls.answerEndingOthers()
                        }
                        CardButton {
                            objectName: "declineOffer"
                            page: phone.page
                            highlighted: true
                            litColour: phone.page.onDark(Material.Red)
                            glyph: "call-dismiss"
                            text: qsTr("Decline")
                            onClicked: calls.reject()
                        }
                    }
                    Label {
                        objectName: "onACallWith"
                        Layout.fillWidth: true
                        text: phone.page.filled(qsTr("On a call with %1"), [calls.remoteLabel])
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        opacity: 0.7
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                    }
                }
            }

            // ── Every call the phone has, once there is more than the card shows ─────────────────────────
            ListView {
                id: callList

                objectName: "callList"
                readonly property int rowHeight: 52

                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(count, 3) * rowHeight
                visible: calls.moreThanTheCard
                clip: true
                // Scrolls within itself from the fourth row on; it never grows the window.
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: calls.callList

                delegate: ItemDelegate {
                    id: callRow

                    required property var modelData
                    readonly property bool over: modelData.state === CallViewModel.Ended
                    readonly property bool live: modelData.live === true
                    readonly property bool parked: modelData.held === true
                    // The controls belong to the pointer: there is no chosen state to hang them on.
                    readonly property bool showsControls: rowHover.hovered && !over

                    objectName: "callRow"
                    width: ListView.view.width
                    height: callList.rowHeight
                    leftPadding: phone.rowAir
                    rightPadding: phone.rowAir
                    topPadding: 0
                    bottomPadding: 0
                    focusPolicy: Qt.NoFocus
                    highlighted: modelData.current === true
                    // Points the card at this call; no audio moves.
                    onClicked: calls.select(modelData.callId)

                    HoverHandler { id: rowHover }

                    contentItem: RowLayout {
                        spacing: 8
                        opacity: callRow.over ? 0.5 : 1.0

                        // Always a cell, so the names line up.
                        Item {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16

                            Glyph {
                                objectName: "audioMark"
                                anchors.fill: parent
                                visible: callRow.live || callRow.parked
                                source: phone.page.glyph(callRow.live ? "speaker" : "hold")
                                opacity: callRow.live ? 1.0 : 0.7
                            }
                        }
                        // Nothing is recorded while the call is held: hollow then.
                        Rectangle {
                            objectName: "recordingDot"
                            Layout.preferredWidth: 8
                            Layout.preferredHeight: 8
                            visible: callRow.modelData.recording === true
                            radius: 4
                            color: callRow.live ? Mark.bad : "transparent"
                            border.width: callRow.live ? 0 : 2
                            border.color: Mark.bad
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            Label {
                                objectName: "rowName"
                                Layout.fillWidth: true
                                text: callRow.modelData.number
                                      ? phone.page.filled(qsTr("%1 (%2)"), [callRow.modelData.who, callRow.modelData.number])
                                      : callRow.modelData.who
                                textFormat: Text.PlainText
                                font.weight: callRow.highlighted ? Font.Medium : Font.Normal
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "rowState"
                                Layout.fillWidth: true
                                text: phone.page.rowStateText(callRow.modelData)
                                textFormat: Text.PlainText
                                color: callRow.modelData.heldByThem ? Ink.warn(callRow.Material.theme)
                                                                    : callRow.Material.foreground
                                opacity: 0.7
                                font.pixelSize: 11
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            objectName: "rowDuration"
                            Layout.leftMargin: 8
                            visible: callRow.modelData.connectedAtMs > 0 && !callRow.showsControls
                            text: phone.page.duration(callRow.modelData.connectedAtMs, callRow.modelData.endedAtMs)
                            opacity: 0.7
                            font.pixelSize: 12
                        }
                        RowLayout {
                            objectName: "rowControls"
                            Layout.preferredHeight: 36
                            visible: callRow.showsControls
                            spacing: 0

                            // A conference leg is not parked from its row: the conference is split first.
                            CallRowButton {
                                objectName: "rowHold"
                                page: phone.page
                                visible: callRow.modelData.state === CallViewModel.Active
                                         && !callRow.modelData.inConference
                                glyph: callRow.parked ? "resume" : "hold"
                                text: callRow.parked ? qsTr("Resume") : qsTr("Hold")
                                onClicked: calls.toggleHoldCall(callRow.modelData.callId)
                            }
                            // Turning a ringing call away is told to the far end; ending another hangs it up.
                            CallRowButton {
                                objectName: "rowEnd"
                                readonly property bool ringing: callRow.modelData.state === CallViewModel.RingingIn

                                page: phone.page
                                glyph: "call-end"
                                text: ringing ? qsTr("Reject") : qsTr("Hang up")
                                onClicked: {
                                    if (ringing)
                                        calls.rejectCall(callRow.modelData.callId)
                                    else
                                        calls.hangUpCall(callRow.modelData.callId)
                                }
                            }
                        }
                    }
                }
            }

            // A rule broken by a word, only between the two lists.
            RowLayout {
                objectName: "historyRule"
                Layout.fillWidth: true
                Layout.leftMargin: phone.pageAir
                Layout.rightMargin: phone.pageAir
                Layout.topMargin: 4
                visible: phone.page.mainView === phone.page.viewCalls && calls.moreThanTheCard
                spacing: 8

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: phone.Material.foreground
                    opacity: 0.15
                }
                Label {
                    text: qsTr("History")
                    font.pixelSize: 11
                    opacity: 0.6
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: phone.Material.foreground
                    opacity: 0.15
                }
            }

            // ── The newest calls of the log, to look at and ring back ────────────────────────────────────
            ListView {
                id: recentCalls

                objectName: "recentCalls"
                readonly property int rowHeight: 44
                // The first row is in front of somebody now: on a shown window, neither scrolled away above
                // nor pushed below the fold.
                readonly property bool newestInView: {
                    void scroller.contentItem.contentY
                    void scroller.availableHeight
                    void column.height
                    void y
                    if (!visible || !phone.page.onScreen || count === 0)
                        return false
                    const at = mapToItem(scroller, 0, 0).y
                    return at + rowHeight > 0 && at < scroller.height
                }

                Layout.fillWidth: true
                Layout.preferredHeight: count * rowHeight
                visible: phone.page.mainView === phone.page.viewCalls
                clip: true
                // The page scrolls it; it never scrolls within itself.
                interactive: false
                // A fresh list of newest calls does not rebuild the rows: each fetches its own entry.
                model: history.newestCount

                onNewestInViewChanged: history.watching(recentCalls, newestInView)
                Component.onCompleted: history.watching(recentCalls, newestInView)

                delegate: ItemDelegate {
                    id: recentRow

                    required property int index
                    property var modelData: history.newestAt(index)
                    readonly property string name: modelData.name ? modelData.name : ""
                    readonly property string number: modelData.number ? modelData.number : ""
                    readonly property string shownName: name.length > 0 ? name : number

                    objectName: "recentRow"
                    width: ListView.view.width
                    height: recentCalls.rowHeight
                    leftPadding: phone.rowAir
                    rightPadding: phone.rowAir
                    topPadding: 0
                    bottomPadding: 0
                    focusPolicy: Qt.NoFocus
                    // A single press does nothing; two ring the number back.
                    onDoubleClicked: history.redial(modelData.id)

                    Connections {
                        target: history
                        function onNewestChanged() { recentRow.modelData = history.newestAt(recentRow.index) }
                    }

                    contentItem: RowLayout {
                        spacing: 8

                        Glyph {
                            objectName: "recentGlyph"
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            Layout.alignment: Qt.AlignVCenter
                            source: phone.page.glyph(CallGlyph.forRow(recentRow.modelData))
                            color: CallInk.forMark(recentRow.modelData.mark)
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0

                            Label {
                                objectName: "recentName"
                                Layout.fillWidth: true
                                text: recentRow.modelData.times > 1
                                      ? phone.page.filled(qsTr("%1 (%2)"), [recentRow.shownName, recentRow.modelData.times])
                                      : recentRow.shownName
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "recentNumber"
                                Layout.fillWidth: true
                                visible: recentRow.name.length > 0 && recentRow.name !== recentRow.number
                                text: recentRow.number
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                opacity: 0.6
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            objectName: "recentTime"
                            Layout.alignment: Qt.AlignVCenter
                            text: recentRow.modelData.startedAtMs ? phone.page.callStamp(recentRow.modelData.startedAtMs) : ""
                            font.pixelSize: 11
                            opacity: 0.6
                        }
                    }

                    RowMenu {
                        objectName: "recentMenu"
                        number: recentRow.number
                        extra: [{label: qsTr("Call"), picture: settings.glyphSet + "/call.svg",
                                 act: () => history.redial(recentRow.modelData.id)}]
                    }
                }
            }

            // Keeps everything above at the top.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    // ── The footer: why the phone cannot call, then the line strip ───────────────────────────────────────
    ColumnLayout {
        id: footer

        objectName: "footer"
        Layout.fillWidth: true
        Layout.leftMargin: phone.pageEdge + phone.pageAir
        Layout.rightMargin: phone.pageEdge + phone.pageAir
        spacing: 6

        Text {
            objectName: "refusal"
            Layout.fillWidth: true
            visible: text.length > 0
            text: phone.page.dialRefusal
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.bad(phone.Material.theme)
        }
        Text {
            objectName: "accountProblem"
            Layout.fillWidth: true
            visible: text.length > 0
            // The sentence names an account by the label its owner typed: plain text.
            text: phone.page.spotlightSentence()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Ink.bad(phone.Material.theme)
        }
        Text {
            objectName: "retrying"
            Layout.fillWidth: true
            visible: accounts.spotlightRetrying
            text: qsTr("Trying again shortly.")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: phone.Material.foreground
            opacity: 0.7
        }
        Text {
            objectName: "notSetUp"
            Layout.fillWidth: true
            visible: settings.firstRun && !accounts.connected
            text: qsTr("This phone is not set up yet. Open Settings to add your account.")
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: phone.Material.foreground
            opacity: 0.7
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: phone.Material.foreground
            opacity: 0.15
        }

        RowLayout {
            id: lineStrip

            objectName: "lineStrip"
            readonly property int needed: Math.max(28, chipArea.wanted)

            Layout.fillWidth: true
            Layout.preferredHeight: needed
            Layout.minimumHeight: needed
            Layout.maximumHeight: needed
            spacing: 10

            // Gives back at the head what the controls at the end take, so the middle is the window's middle.
            Item {
                Layout.preferredWidth: phone.page.chipsCentred
                                       ? dndChip.width + (waysInChip.visible ? waysInChip.width + lineStrip.spacing : 0)
                                       : 0
                Layout.preferredHeight: 1
            }

            Item {
                Layout.fillWidth: true
                visible: !phone.severalChips
            }
            Rectangle {
                id: statusDot

                objectName: "statusDot"
                visible: !phone.severalChips
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: phone.page.statusColor(accounts.spotlightState)

                SequentialAnimation on opacity {
                    running: accounts.busy
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.3; duration: 600 }
                    NumberAnimation { to: 1.0; duration: 600 }
                    // A dot never stays pale.
                    onRunningChanged: if (!running) statusDot.opacity = 1
                }
            }
            Text {
                objectName: "statusWord"
                visible: !phone.severalChips
                Layout.alignment: Qt.AlignVCenter
                text: phone.page.statusText(accounts.spotlightState)
                font.pixelSize: 13
                color: phone.Material.foreground
                opacity: 0.8
            }
            Item {
                Layout.fillWidth: true
                visible: !phone.severalChips
            }

            Item {
                id: chipArea

                objectName: "chipArea"
                readonly property int furniture: 8 + 6 + 12 + 12
                readonly property int rowHeight: 24
                readonly property int rowSpacing: 4
                readonly property int chipSpacing: 6
                property var places: []
                property int rows: 0
                readonly property int wanted: rows > 0 ? rows * rowHeight + (rows - 1) * rowSpacing : 0

                // Where each chip goes, from the measured names alone: never from a chip's own drawn width, so
                // the measuring never chases its own result.
                function measure() {
                    if (width <= 0) {
                        places = []
                        rows = 0
                        return
                    }
                    const widths = []
                    for (let i = 0; i < chips.count; ++i) {
                        const chip = chips.itemAt(i)
                        widths.push(chip && chip.drawn ? chip.naturalNameWidth + furniture : 0)
                    }
                    if (phone.page.oneChipRow && widths.length > 0) {
                        const drawn = widths.filter(wide => wide > 0).length
                        const room = width - chipSpacing * Math.max(0, drawn - 1)
                        const share = drawn === 0 ? 0 : Math.max(0, Math.floor(room / drawn))
                        const shared = []
                        let x = 0
                        for (const wide of widths) {
                            if (wide > 0) {
                                shared.push({x: x, y: 0, width: share})
                                x += share + chipSpacing
                            } else {
                                shared.push({x: 0, y: 0, width: 0})
                            }
                        }
                        places = shared
                        rows = 1
                        return
                    }
                    const laid = accounts.chipPlaces(widths, width, chipSpacing, rowHeight, rowSpacing)
                    places = laid.places.map((place, i) => ({x: place.x, y: place.y, width: widths[i]}))
                    rows = laid.rows
                }
                // Coalesced to one measuring per pass of the event loop.
                function measureLater() {
                    measuring.restart()
                }

                visible: phone.severalChips
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                onWidthChanged: measureLater()
                Component.onCompleted: measureLater()

                Timer {
                    id: measuring
                    interval: 0
                    onTriggered: chipArea.measure()
                }
                Connections {
                    target: accounts
                    function onAccountsChanged() { chipArea.measureLater() }
                }
                Connections {
                    target: phone.page
                    function onOneChipRowChanged() { chipArea.measureLater() }
                }

                // Bound to the count: the list of accounts is new on every registration change, and the chips
                // are rebuilt only when a line arrives or leaves.
                Repeater {
                    id: chips

                    model: phone.severalChips ? accounts.count : 0
                    onCountChanged: chipArea.measureLater()

                    ToolButton {
                        id: chip

                        required property int index
                        property var modelData: accounts.accountAt(index)
                        readonly property string label: modelData.shortLabel ? modelData.shortLabel : ""
                        // Only a line switched on is one the phone is on.
                        readonly property bool drawn: modelData.enabled === true
                        // Measured bold in every state, so choosing a line never moves where the rows break.
                        readonly property int naturalNameWidth:
                            Math.ceil(Math.max(nameMetrics.tightBoundingRect.width, nameMetrics.advanceWidth)) + 1
                        readonly property var place: chipArea.places.length > index ? chipArea.places[index] : null
                        readonly property bool current: phone.page.lineInTheCard.length > 0
                                                        ? modelData.id === phone.page.lineInTheCard
                                                        : modelData.dialsFrom === true
                        readonly property bool dialsFrom: modelData.dialsFrom === true
                        readonly property real room: phone.page.oneChipRow && place ? place.width : chipArea.width
                        readonly property color ink: Material.foreground
                        readonly property color accent: Material.accentColor

                        objectName: "lineChip"
                        visible: drawn
                        x: place ? place.x : 0
                        y: (place ? place.y : 0) + Math.max(0, (chipArea.height - chipArea.wanted) / 2)
                        implicitHeight: 24
                        implicitWidth: implicitContentWidth + 24
                        leftPadding: 12
                        rightPadding: 12
                        topPadding: 0
                        bottomPadding: 0
                        topInset: 0
                        bottomInset: 0
                        leftInset: 0
                        rightInset: 0
                        focusPolicy: Qt.NoFocus
                        hoverEnabled: true
                        text: phone.page.filled(qsTr("Call from %1"), [label])
                        Accessible.name: text

                        onClicked: accounts.chooseDialAccount(modelData.id)
                        onNaturalNameWidthChanged: chipArea.measureLater()
                        onDrawnChanged: chipArea.measureLater()

                        Connections {
                            target: accounts
                            function onAccountsChanged() { chip.modelData = accounts.accountAt(chip.index) }
                        }
                        TextMetrics {
                            id: nameMetrics
                            font.family: chip.font.family
                            font.pixelSize: 12
                            font.bold: true
                            text: chip.label
                        }

                        background: Rectangle {
                            radius: 12
                            color: chip.current ? Qt.rgba(chip.accent.r, chip.accent.g, chip.accent.b, 0.22)
                                 : chip.hovered ? Qt.rgba(chip.ink.r, chip.ink.g, chip.ink.b, 0.10) : "transparent"
                            border.width: chip.dialsFrom ? 1 : 0
                            border.color: Qt.rgba(chip.accent.r, chip.accent.g, chip.accent.b, 0.55)
                        }
                        contentItem: Row {
                            spacing: 6

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 8
                                height: 8
                                radius: 4
                                color: phone.page.lineColor(chip.modelData)
                            }
                            Text {
                                objectName: "chipName"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(chip.naturalNameWidth, Math.max(0, chip.room - chipArea.furniture))
                                text: chip.label
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                font.bold: chip.current
                                color: chip.ink
                                opacity: 0.9
                            }
                        }
                        Hint {
                            owner: chip
                            text: chip.label
                            visible: chip.hovered && chip.label.length > 0
                        }
                    }
                }
            }

            // The same width in every language and in both states: pressing it never moves the chips.
            ToolButton {
                id: dndChip

                objectName: "dndChip"
                readonly property bool refusing: calls.doNotDisturb

                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                implicitWidth: 24
                implicitHeight: 24
                padding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                text: qsTr("Do not disturb")
                Accessible.name: text

                onClicked: calls.toggleDoNotDisturb()

                background: Rectangle {
                    radius: width / 2
                    color: dndChip.refusing ? Mark.bad
                         : dndChip.hovered ? Qt.rgba(Mark.bad.r, Mark.bad.g, Mark.bad.b, 0.12) : "transparent"
                    border.width: dndChip.refusing ? 0 : 1
                    border.color: Qt.rgba(Mark.bad.r, Mark.bad.g, Mark.bad.b, 0.5)
                }
                // An even size in the 24-pixel chip, so the drawing sits on whole pixels.
                contentItem: Item {
                    Glyph {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        source: settings.glyphSet + "/call-prohibited.svg"
                        color: dndChip.refusing ? "white" : Mark.bad
                    }
                }
                Hint {
                    owner: dndChip
                    text: dndChip.refusing
                          ? qsTr("Do not disturb is on — every incoming call is refused. Click to turn it off.")
                          : qsTr("Do not disturb: refuse every incoming call")
                    visible: dndChip.hovered
                }
            }

            // The compact window's ways into the other windows, as one menu.
            ToolButton {
                id: waysInChip

                objectName: "waysInChip"
                readonly property color ink: Material.foreground

                visible: phone.page.waysInAsMenu
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                implicitWidth: 24
                implicitHeight: 24
                padding: 0
                topInset: 0
                bottomInset: 0
                leftInset: 0
                rightInset: 0
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                text: qsTr("More")
                Accessible.name: text

                onClicked: phone.page.showTheWaysIn(waysInChip)

                background: Rectangle {
                    radius: width / 2
                    color: Qt.rgba(waysInChip.ink.r, waysInChip.ink.g, waysInChip.ink.b,
                                   waysInChip.pressed ? 0.16 : waysInChip.hovered ? 0.08 : 0)
                }
                contentItem: Item {
                    Glyph {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        source: settings.glyphSet + "/more-vertical.svg"
                    }
                }
                WaitingDot {
                    shown: phone.page.waysInMarked
                }
            }
        }
    }
}
