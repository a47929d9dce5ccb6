import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The diagnostics window's body: every SIP message while it is open, a card per call with its audio figures, and
// the process's counters. It watches only while it is kept and chosen; the view model forgets everything when the
// watch ends, so the window starts empty each time. Every figure is `diagnostics`'; this file makes only text.
Item {
    id: body

    objectName: "diagnosticsBody"
    implicitWidth: 560
    // Below this the two columns of a call card stop fitting side by side.
    property int leastWidth: 460
    readonly property string drawing: "pulse"

    // What the host binds after loading (a loader given a source cannot set required properties).
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool chosen: true
    property bool settling: false
    property bool focused: false

    // 0 the SIP messages, 1 the calls.
    property int section: 0
    // The sequence number of the message opened out, 0 for none: rows move as the oldest are dropped.
    property var openedMessage: 0
    readonly property var textLocale: Qt.uiLanguage !== "" ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property bool watching: kept && chosen

    onWatchingChanged: diagnostics.watch(watching)
    Component.onCompleted: diagnostics.watch(watching)

    // ---- Colours of the theme.
    readonly property bool dark: Material.theme === Material.Dark
    readonly property color foreground: Material.foreground
    readonly property color infoInk: Material.color(Material.Blue, dark ? Material.Shade300 : Material.Shade800)
    readonly property color goodInk: Material.color(Material.Green, dark ? Material.Shade200 : Material.Shade800)

    // ---- Texts. Each reads the interface language first, so it is made again when the language changes.

    // The text with every %1 … %9 replaced in one pass, so a value that itself holds "%2" stays as it is.
    function fill(text, values) {
        return text.replace(/%(\d)/g, (marker, digit) => {
            const at = Number(digit) - 1
            return at < values.length ? String(values[at]) : marker
        })
    }
    function timeText(milliseconds) {
        Qt.uiLanguage
        return new Date(milliseconds).toLocaleString(textLocale, "HH:mm:ss.zzz")
    }
    function clockText(milliseconds) {
        return new Date(milliseconds).toLocaleString(textLocale, "HH:mm:ss")
    }
    function callTimes(call) {
        Qt.uiLanguage
        const start = clockText(call.atMs)
        if (!(call.endedAtMs > 0))
            return start
        return fill(qsTr("%1 – %2"), [start, clockText(call.endedAtMs)])
    }
    function byteText(bytes) {
        Qt.uiLanguage
        if (bytes < 1024)
            return fill(qsTr("%1 B"), [Number(bytes).toLocaleString(textLocale, "f", 0)])
        if (bytes < 1048576)
            return fill(qsTr("%1 kB"), [Number(bytes / 1024).toLocaleString(textLocale, "f", 0)])
        return fill(qsTr("%1 MB"), [Number(bytes / 1048576).toLocaleString(textLocale, "f", 1)])
    }
    function delayText(milliseconds) {
        Qt.uiLanguage
        return fill(qsTr("%1 ms"), [Number(milliseconds).toLocaleString(textLocale, "f", 1)])
    }
    function callStateText(state) {
        Qt.uiLanguage
        switch (state) {
        case 0: return qsTr("idle")
        case 1: return qsTr("dialling")
        case 2: return qsTr("ringing out")
        case 3: return qsTr("ringing in")
        case 4: return qsTr("connected")
        case 5: return qsTr("ended")
        }
        return ""
    }
    // Minutes are not carried into hours: an hour, two minutes and five seconds is 62:05.
    function durationText(seconds) {
        const whole = Math.max(0, Math.floor(seconds))
        const rest = whole % 60
        return fill(qsTr("%1:%2"), [Math.floor(whole / 60), (rest < 10 ? "0" : "") + rest])
    }
    function callHeading(call) {
        Qt.uiLanguage
        let who = qsTr("unknown")
        if (call.name && call.name !== call.number)
            who = call.number ? fill(qsTr("%1 (%2)"), [call.name, call.number]) : call.name
        else if (call.number)
            who = call.number
        if (call.durationSeconds > 0)
            return fill(qsTr("%1 · %2 · %3"), [who, callStateText(call.state), durationText(call.durationSeconds)])
        return fill(qsTr("%1 · %2"), [who, callStateText(call.state)])
    }
    function codecText(call) {
        Qt.uiLanguage
        if (!call.codec)
            return qsTr("No codec negotiated yet")
        let text = fill(qsTr("%1 · %2 kHz"), [call.codec, Math.round(call.clockRate / 1000)])
        if (call.encrypted)
            text = fill(qsTr("%1 · encrypted"), [text])
        if (call.payloadsDiffer)
            text = fill(qsTr("%1 · sending payload %2, receiving %3"), [text, call.sentPayload, call.receivedPayload])
        return text
    }
    // The current stream's count, and the call's total when a hold and a resume made a new stream.
    function countText(current, total) {
        Qt.uiLanguage
        if (total > current)
            return fill(qsTr("%1 (%2 in all)"), [current, total])
        return String(current)
    }
    // The words for a counter by its name; a counter without words here keeps its own description.
    function counterLabel(counter) {
        Qt.uiLanguage
        switch (counter.name) {
        case "registrations_succeeded_total": return qsTr("Registrations accepted")
        case "registrations_failed_total": return qsTr("Registrations refused")
        case "calls_incoming_total": return qsTr("Calls arrived")
        case "calls_outgoing_total": return qsTr("Calls placed")
        case "calls_answered_total": return qsTr("Calls answered")
        case "calls_missed_total": return qsTr("Calls missed")
        case "calls_declined_total": return qsTr("Calls refused")
        case "calls_failed_total": return qsTr("Calls failed")
        case "api_requests_total": return qsTr("Requests to this phone")
        case "api_requests_refused_total": return qsTr("Requests turned away")
        case "webhooks_delivered_total": return qsTr("Webhooks delivered")
        case "webhooks_failed_total": return qsTr("Webhooks failed")
        case "webhooks_dropped_total": return qsTr("Webhooks dropped")
        }
        return counter.help
    }
    function emptyText() {
        Qt.uiLanguage
        if (section === 1)
            return qsTr("No calls at the moment.")
        if (diagnostics.total > 0)
            return qsTr("Nothing here matches what you typed.")
        return qsTr("Nothing yet. This window starts empty every time it is opened.")
    }
    function copyMessage(sequence) {
        settings.copyToClipboard(diagnostics.textOf(sequence))
    }

    // The right-button menu of a text field: its copy and select-all entries, then at most one entry of its own.
    // Made at the press: a list of several hundred rows holds no menus.
    component FieldMenu: MouseArea {
        id: fieldMenu

        property var field: parent
        property var extra: []

        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: (mouse) => menuMaker.createObject(fieldMenu).popup(mouse.x, mouse.y)

        Component {
            id: menuMaker

            Menu {
                onClosed: destroy()

                MenuItem {
                    text: qsTr("Copy")
                    enabled: fieldMenu.field.selectedText !== ""
                    onTriggered: fieldMenu.field.copy()
                }
                MenuItem {
                    text: qsTr("Select all")
                    enabled: fieldMenu.field.length > 0
                    onTriggered: fieldMenu.field.selectAll()
                }
                MenuSeparator {
                    visible: fieldMenu.extra.length > 0
                    height: visible ? implicitHeight : 0
                }
                MenuItem {
                    visible: fieldMenu.extra.length > 0
                    height: visible ? implicitHeight : 0
                    text: visible ? fieldMenu.extra[0].label : ""
                    icon.source: visible && fieldMenu.extra[0].picture ? fieldMenu.extra[0].picture : ""
                    onTriggered: fieldMenu.extra[0].act()
                }
            }
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 12
        focus: true

        Keys.onEscapePressed: (event) => {
            body.openedMessage = 0
            column.forceActiveFocus()
            event.accepted = true
        }

        TabBar {
            id: tabs

            objectName: "diagnosticsTabs"
            Layout.fillWidth: true
            currentIndex: body.section
            onCurrentIndexChanged: body.section = currentIndex
            background: Rectangle {
                color: Qt.rgba(body.foreground.r, body.foreground.g, body.foreground.b, 0.04)
            }

            TabButton { text: qsTr("SIP") }
            TabButton { text: qsTr("Calls") }
        }

        // The SIP header: the search and the clearing of the trace.
        RowLayout {
            visible: body.section === 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            spacing: 8

            TextField {
                id: search

                objectName: "diagnosticsSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search")
                text: diagnostics.filter
                // The text never runs under the clearing button.
                rightPadding: (clearSearch.visible ? clearSearch.width + 8 : 0) + 6
                onTextEdited: diagnostics.filter = text

                ToolButton {
                    id: clearSearch

                    objectName: "diagnosticsSearchClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: search.text !== ""
                    text: "✕"
                    font.pixelSize: 12
                    onClicked: {
                        diagnostics.filter = ""
                        search.text = ""
                    }
                }
                FieldMenu { field: search }
            }
            Button {
                objectName: "diagnosticsClearMessages"
                text: qsTr("Clear")
                enabled: diagnostics.total > 0
                onClicked: {
                    body.openedMessage = 0
                    diagnostics.clear()
                }
            }
        }

        // The calls header: calls are cleared at other moments than messages, and there is nothing to filter.
        RowLayout {
            visible: body.section === 1
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 4
            spacing: 8

            Label {
                Layout.fillWidth: true
                text: qsTr("Calls are kept until this window is closed.")
                font.pixelSize: 12
                opacity: 0.6
                wrapMode: Text.Wrap
            }
            Button {
                objectName: "diagnosticsClearCalls"
                text: qsTr("Clear")
                enabled: diagnostics.calls.length > 0
                onClicked: diagnostics.clearCalls()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "diagnosticsEmpty"
                anchors.fill: parent
                anchors.margins: 32
                visible: body.section === 0 && diagnostics.shown === 0
                text: body.emptyText()
                font.pixelSize: 13
                opacity: 0.6
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            ListView {
                id: messages

                objectName: "diagnosticsMessages"
                anchors.fill: parent
                visible: body.section === 0
                clip: true
                spacing: 2
                model: diagnostics.rows
                // A new message is a row added at the bottom; the view stays where it was left.
                ScrollBar.vertical: ScrollBar {}

                delegate: ItemDelegate {
                    id: row

                    // The view model's rows carry the map as their one role, "message".
                    readonly property var message: model.message !== undefined ? model.message : modelData
                    readonly property bool open: body.openedMessage !== 0 && body.openedMessage === message.sequence

                    // As tall as its content and 12 px more.
                    width: ListView.view.width
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 6
                    bottomPadding: 6
                    onClicked: body.openedMessage = open ? 0 : message.sequence

                    contentItem: ColumnLayout {
                        spacing: 2

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            Label {
                                text: row.message.incoming ? "←" : "→"
                                color: row.message.incoming ? body.infoInk : body.goodInk
                                font.pixelSize: 15
                            }
                            Label {
                                text: body.timeText(row.message.atMs)
                                font.pixelSize: 11
                                font.family: "monospace"
                                opacity: 0.6
                            }
                            Label {
                                objectName: "messageSummary"
                                Layout.fillWidth: true
                                text: row.message.summary
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                            }
                        }
                        Label {
                            Layout.fillWidth: true
                            Layout.leftMargin: 23
                            text: body.fill(row.message.incoming ? qsTr("from %1 over %2") : qsTr("to %1 over %2"),
                                            [row.message.remoteAddress, row.message.transport])
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            opacity: 0.6
                        }
                        Loader {
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            active: row.open
                            visible: active

                            sourceComponent: TextArea {
                                objectName: "openedMessage"
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.WrapAnywhere
                                textFormat: TextEdit.PlainText
                                font.pixelSize: 11
                                font.family: "monospace"
                                color: Qt.rgba(body.foreground.r, body.foreground.g, body.foreground.b, 0.85)
                                text: diagnostics.textOf(row.message.sequence)

                                FieldMenu {
                                    extra: [{ label: qsTr("Copy the message"), picture: settings.glyphSet + "/copy.svg",
                                              act: () => body.copyMessage(row.message.sequence) }]
                                }
                            }
                        }
                    }

                    // The whole message can be copied without opening the row.
                    MouseArea {
                        anchors.fill: parent
                        enabled: !row.open
                        acceptedButtons: Qt.RightButton
                        onPressed: (mouse) => rowMenu.createObject(row).popup(mouse.x, mouse.y)
                    }
                    Component {
                        id: rowMenu

                        Menu {
                            onClosed: destroy()

                            MenuItem {
                                text: qsTr("Copy the message")
                                icon.source: settings.glyphSet + "/copy.svg"
                                onTriggered: body.copyMessage(row.message.sequence)
                            }
                        }
                    }
                }

                // Under the list rather than in it: a trace that begins in the middle of a dialog says so.
                footer: Label {
                    objectName: "diagnosticsDropped"
                    width: ListView.view.width
                    leftPadding: 16
                    rightPadding: 16
                    height: diagnostics.dropped > 0 ? implicitHeight + 8 : 0
                    visible: diagnostics.dropped > 0
                    text: qsTr("%n older message(s) dropped to keep this window small.", "", diagnostics.dropped)
                    font.pixelSize: 11
                    opacity: 0.5
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignBottom
                }
            }

            ListView {
                id: calls

                objectName: "diagnosticsCalls"
                anchors.fill: parent
                anchors.topMargin: 8
                visible: body.section === 1
                clip: true
                spacing: 12
                model: diagnostics.calls
                ScrollBar.vertical: ScrollBar {}

                header: Label {
                    objectName: "diagnosticsDroppedCalls"
                    width: ListView.view.width
                    leftPadding: 16
                    rightPadding: 16
                    height: diagnostics.droppedCalls > 0 ? implicitHeight + 8 : 0
                    visible: diagnostics.droppedCalls > 0
                    text: qsTr("%n older call(s) dropped to keep this window small.", "", diagnostics.droppedCalls)
                    font.pixelSize: 11
                    opacity: 0.5
                    wrapMode: Text.Wrap
                }

                delegate: Item {
                    id: card

                    required property var modelData
                    readonly property var call: modelData

                    width: ListView.view.width
                    implicitHeight: figures.implicitHeight
                    height: implicitHeight

                    ColumnLayout {
                        id: figures

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        spacing: 3

                        Label {
                            objectName: "callHeading"
                            Layout.fillWidth: true
                            text: body.callHeading(card.call)
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.bold: true
                            wrapMode: Text.Wrap
                        }
                        Label {
                            text: body.callTimes(card.call)
                            font.pixelSize: 11
                            font.family: "monospace"
                            opacity: 0.6
                        }
                        Label {
                            visible: !card.call.everHadMedia
                            text: qsTr("No audio yet")
                            font.pixelSize: 13
                            opacity: 0.7
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: card.call.everHadMedia && !card.call.live
                            text: qsTr("The audio has stopped; these are its last figures.")
                            font.pixelSize: 13
                            opacity: 0.7
                            wrapMode: Text.Wrap
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            visible: card.call.everHadMedia
                            spacing: 3

                            Label {
                                objectName: "callCodec"
                                Layout.fillWidth: true
                                text: body.codecText(card.call)
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                opacity: 0.85
                                wrapMode: Text.Wrap
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: !!card.call.localAddress
                                text: body.fill(qsTr("RTP %1 → %2"), [card.call.localAddress, card.call.remoteAddress])
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.family: "monospace"
                                opacity: 0.85
                                wrapMode: Text.WrapAnywhere
                            }
                            Label {
                                objectName: "callSent"
                                Layout.fillWidth: true
                                text: body.fill(qsTr("Sent: %1 packets, %2, %3 lost"),
                                                [body.countText(card.call.sentPackets, card.call.sentPacketsTotal),
                                                 body.byteText(card.call.sentBytes), card.call.sentLost])
                                font.pixelSize: 13
                                opacity: 0.85
                                wrapMode: Text.Wrap
                            }
                            Label {
                                objectName: "callReceived"
                                Layout.fillWidth: true
                                text: body.fill(qsTr("Received: %1 packets, %2, %3 lost, %4 discarded"),
                                                [body.countText(card.call.receivedPackets, card.call.receivedPacketsTotal),
                                                 body.byteText(card.call.receivedBytes), card.call.receivedLost,
                                                 card.call.receivedDiscarded])
                                font.pixelSize: 13
                                opacity: 0.85
                                wrapMode: Text.Wrap
                            }
                            Label {
                                Layout.fillWidth: true
                                text: body.fill(qsTr("Jitter %1 · round trip %2"),
                                                [body.delayText(card.call.receivedJitterMs),
                                                 body.delayText(card.call.roundTripMs)])
                                font.pixelSize: 13
                                opacity: 0.85
                                wrapMode: Text.Wrap
                            }
                            // What the far end reported about what was sent stays apart from what was measured here.
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("The loss figure for what was sent is the far end's report, not ours.")
                                font.pixelSize: 12
                                opacity: 0.55
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

                footer: ColumnLayout {
                    width: ListView.view.width
                    spacing: 3
                    visible: diagnostics.counters.length > 0

                    Label {
                        objectName: "diagnosticsTotals"
                        Layout.fillWidth: true
                        Layout.leftMargin: 16
                        Layout.rightMargin: 16
                        Layout.topMargin: 16
                        text: qsTr("Totals since start")
                        font.pixelSize: 15
                        font.bold: true
                    }
                    Repeater {
                        model: diagnostics.counters

                        Label {
                            required property var modelData

                            objectName: "counterLine"
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            // The counter's name stays the machine's; the words beside it are translated.
                            text: body.counterLabel(modelData) + ": " + Math.round(modelData.value)
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            opacity: 0.85
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
    }
}
