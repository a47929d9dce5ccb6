import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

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

        Hint {
            owner: cardButton
            text: cardButton.hintText
            visible: cardButton.hovered && cardButton.hintText.length > 0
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

                GridLayout {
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
