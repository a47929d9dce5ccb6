import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.Telephone

// The call history, a tab of the people window: the calls newest first, a page at a time, with a filter by kind
// and a search, which all live in the view model. A row is chosen rather than dialled, and the chosen row
// offers its controls. The tab also tells the view model whether the newest calls are in front of somebody,
// which is what puts out the missed-call mark.
Item {
    id: tab

    // ── The window's contract ────────────────────────────────────────────────────────────────────────────
    property string glyphs: "qrc:/glyphs/regular"
    property bool chosen: false
    // The window's way of dialling: it calls the act or says at its foot why not.
    property var dial: (act) => act()
    // Left undefined where there is no address book.
    property var addContact: undefined
    readonly property string title: qsTr("History")
    readonly property string drawing: "history"

    signal recordingsRequested(string callId)
    signal dialRefused(int reason)

    // ── Its own ──────────────────────────────────────────────────────────────────────────────────────────
    readonly property bool windowOnScreen: Window.window !== null && Window.window.visible
                                           && Window.visibility !== Window.Minimized
                                           && Window.visibility !== Window.Hidden
    readonly property bool newestInView: visible && windowOnScreen && callList.atYBeginning
    property string chosenCall: ""
    property string chosenSeance: ""
    readonly property int controlHeight: 40
    readonly property int filterHeight: 44
    // Words inside dates follow the interface language; order, separators and the clock follow the machine.
    readonly property var textLocale: Qt.uiLanguage ? Qt.locale(Qt.uiLanguage) : Qt.locale()
    readonly property var formatLocale: Qt.locale()
    readonly property var filters: [HistoryViewModel.All, HistoryViewModel.Missed, HistoryViewModel.Declined,
                                    HistoryViewModel.Incoming, HistoryViewModel.Outgoing]
    readonly property alias list: callList

    onNewestInViewChanged: history.watching(tab, newestInView)
    Component.onCompleted: history.watching(tab, newestInView)
    // A control still showing on return would be aimed at a row somebody has forgotten choosing.
    onChosenChanged: {
        if (!chosen) {
            chosenCall = ""
            chosenSeance = ""
        }
    }

    Connections {
        target: history
        function onDialRefused(reason) { tab.dialRefused(reason) }
    }

    // ── Words ────────────────────────────────────────────────────────────────────────────────────────────
    function glyph(name) {
        return glyphs === "" ? "" : glyphs + "/" + name + ".svg"
    }
    function capitalised(text) {
        return text ? text.charAt(0).toLocaleUpperCase() + text.slice(1) : text
    }
    function filterLabel(filter) {
        const language = Qt.uiLanguage
        switch (filter) {
        case HistoryViewModel.Missed: return qsTr("Missed", "filter, several calls")
        //: Incoming calls this telephone refused, by Reject or by do not disturb.
        case HistoryViewModel.Declined: return qsTr("Declined", "filter, several calls")
        case HistoryViewModel.Incoming: return qsTr("Incoming", "filter, several calls")
        case HistoryViewModel.Outgoing: return qsTr("Outgoing", "filter, several calls")
        }
        return qsTr("All calls")
    }
    function outcomeText(row) {
        const language = Qt.uiLanguage
        const incoming = row.incoming === true
        switch (row.outcome) {
        case HistoryViewModel.Answered:
            return incoming ? qsTr("Incoming", "one call") : qsTr("Outgoing", "one call")
        case HistoryViewModel.Missed:
            return incoming ? qsTr("Missed", "one call") : qsTr("No answer", "one call")
        case HistoryViewModel.Declined:
            return incoming ? qsTr("Declined") : qsTr("Busy or declined")
        case HistoryViewModel.PickedUpElsewhere:
            return qsTr("Answered elsewhere")
        }
        return qsTr("Did not go through")
    }
    function answeredText(row) {
        const language = Qt.uiLanguage
        switch (row.answeredBy) {
        case HistoryViewModel.Invitation:
        case HistoryViewModel.SwitchRequest:
            return qsTr("Answered by the switch")
        case HistoryViewModel.AccountSetting:
            return qsTr("Answered automatically")
        }
        return ""
    }
    function durationText(seconds) {
        const language = Qt.uiLanguage
        if (!(seconds > 0))
            return ""
        const minutes = Math.floor(seconds / 60)
        if (minutes >= 1)
            return qsTr("%1 min %2 s").arg(minutes).arg(seconds % 60)
        return qsTr("%1 s").arg(seconds)
    }
    function whenText(row) {
        const language = Qt.uiLanguage
        const at = new Date(row.startedAtMs)
        const clock = at.toLocaleTimeString(formatLocale, Locale.ShortFormat)
        switch (row.stamp) {
        case HistoryViewModel.Time:
            return clock
        case HistoryViewModel.Yesterday:
            return qsTr("Yesterday, %1").arg(clock)
        case HistoryViewModel.Weekday:
            return qsTr("%1, %2").arg(capitalised(textLocale.dayName(at.getDay(), Locale.LongFormat))).arg(clock)
        case HistoryViewModel.DayMonth:
            //: A date of this year: each language orders day and month its own way.
            return qsTr("%1, %2").arg(capitalised(at.toLocaleDateString(textLocale, qsTr("d MMMM")))).arg(clock)
        }
        return qsTr("%1, %2").arg(at.toLocaleDateString(formatLocale, Locale.ShortFormat)).arg(clock)
    }
    function rowDetail(row) {
        const language = Qt.uiLanguage
        const parts = [whenText(row), outcomeText(row)]
        const lasted = durationText(row.durationSeconds)
        if (lasted !== "")
            parts.push(lasted)
        const answered = answeredText(row)
        if (answered !== "")
            parts.push(answered)
        if (row.name && row.name !== row.number)
            parts.push(row.number)
        if (row.attempts > 1)
            parts.push(qsTr("%n attempt(s)", "", row.attempts))
        if (row.lineLabel && !row.lineMissing)
            parts.push(row.lineLabel)
        return parts.join(" · ")
    }
    function rowLine(row) {
        const language = Qt.uiLanguage
        return row.lineMissing ? qsTr("%1 — this line is gone; the call goes out on the current one").arg(row.lineLabel) : ""
    }
    // One function and one label: two of these can never show at once.
    function emptyText() {
        const language = Qt.uiLanguage
        if (!history.available)
            return qsTr("The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.")
        if (history.shown > 0)
            return ""
        if (history.search !== "")
            return qsTr("No calls match what you typed.")
        if (history.filtered)
            return qsTr("No calls of that kind yet.")
        return qsTr("No calls yet. Every call you make or take will be listed here.")
    }

    // ── Acts ─────────────────────────────────────────────────────────────────────────────────────────────
    function dialRow(id) {
        tab.dial.call(null, () => history.redial(id))
    }
    function choose(row) {
        if (chosenCall === row.id) {
            chosenCall = ""
            chosenSeance = ""
        } else {
            chosenCall = row.id
            chosenSeance = row.seanceId || ""
        }
    }
    function askToForget(row) {
        forgetting.callId = row.id
        forgetting.callName = row.name ? row.name : row.number
        forgetting.open()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            objectName: "toolbar"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            spacing: 8
            visible: history.available

            PickerBox {
                id: filterPicker
                objectName: "filterPicker"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: tab.filterHeight
                model: tab.filters
                currentIndex: tab.filters.indexOf(history.filter)
                displayText: tab.filterLabel(history.filter)
                delegate: PickerRow {
                    picker: filterPicker
                    words: (filter) => tab.filterLabel(filter)
                }
                onActivated: (index) => history.filter = tab.filters[index]

                // The view model's filter outlasts the tab: the picker shows it on every change.
                Connections {
                    target: history
                    function onFilterChanged() {
                        filterPicker.currentIndex = Qt.binding(() => tab.filters.indexOf(history.filter))
                    }
                }
            }
            TextField {
                id: searchField
                objectName: "searchField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: tab.filterHeight
                placeholderText: qsTr("Search")
                text: history.search
                rightPadding: clearSearch.visible ? clearSearch.width + 8 : 0
                onTextEdited: history.search = text

                TextMenu {}

                ToolButton {
                    id: clearSearch
                    objectName: "clearSearch"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: searchField.text !== ""
                    flat: true
                    focusPolicy: Qt.NoFocus
                    hoverEnabled: true
                    display: AbstractButton.IconOnly
                    icon.source: tab.glyph("dismiss")
                    icon.width: 14
                    icon.height: 14
                    text: qsTr("Clear the search")
                    Accessible.name: text
                    onClicked: history.search = ""

                    Hint {
                        owner: clearSearch
                        text: clearSearch.text
                        visible: clearSearch.hovered
                    }
                }
            }
        }

        Item {
            objectName: "body"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: callList
                objectName: "callList"
                anchors.fill: parent
                clip: true
                spacing: 0
                visible: history.available && history.shown > 0
                model: history.rows
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ThinScrollBar {}

                delegate: ItemDelegate {
                    id: callRow

                    required property var call
                    required property int index
                    readonly property var row: call
                    readonly property bool picked: tab.chosenCall !== "" && tab.chosenCall === row.id
                    readonly property bool showsControls: hovered || picked
                    // The buttons while they are built, for the row's menu.
                    property Item actsItem: null

                    objectName: "callRow." + row.id
                    width: ListView.view.width
                    height: Math.max(texts.implicitHeight, tab.controlHeight) + 16
                    padding: 0
                    hoverEnabled: true
                    highlighted: picked
                    onClicked: tab.choose(row)
                    onDoubleClicked: tab.dialRow(row.id)

                    // The other rows of the chosen call's conversation: a call transferred twice is three rows.
                    Rectangle {
                        objectName: "seanceTint"
                        anchors.fill: parent
                        z: -0.5
                        readonly property color accent: callRow.Material.accent
                        visible: !callRow.highlighted && tab.chosenSeance !== ""
                                 && tab.chosenSeance === callRow.row.seanceId
                        color: Qt.rgba(accent.r, accent.g, accent.b, 0.12)
                    }

                    // Drawn over the row rather than as its content item, whose parts cannot be named.
                    Row {
                        x: 16
                        width: parent.width - 32
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0

                        Glyph {
                            objectName: "pictogram"
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            source: tab.glyph(CallGlyph.forRow(callRow.row))
                            color: CallInk.forMark(callRow.row.mark)
                        }
                        Item {
                            width: 8
                            height: 1
                        }
                        Column {
                            id: texts
                            width: parent.width - 24
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            Label {
                                objectName: "callName"
                                width: parent.width
                                text: callRow.row.name ? callRow.row.name : callRow.row.number
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 15
                            }
                            Label {
                                objectName: "callDetail"
                                width: parent.width
                                text: tab.rowDetail(callRow.row)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 13
                                opacity: 0.7
                            }
                            Label {
                                objectName: "callLine"
                                width: parent.width
                                visible: text !== ""
                                text: tab.rowLine(callRow.row)
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                opacity: 0.7
                            }
                        }
                    }

                    // Built while the row shows its controls: a list scrolled past builds rows, not buttons.
                    Loader {
                        id: actsLoader
                        active: callRow.showsControls || rowMenu.open
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        z: 1
                        sourceComponent: RowActs {
                            id: acts
                            objectName: "rowActs"
                            Component.onCompleted: callRow.actsItem = acts
                            Component.onDestruction: if (callRow.actsItem === acts) callRow.actsItem = null
                            over: callRow.hovered
                            picked: callRow.picked

                            RowButton {
                                objectName: "addToContacts"
                                glyph: "person-add"
                                glyphs: tab.glyphs
                                text: qsTr("Add to contacts")
                                visible: callRow.row.known !== true && typeof tab.addContact === "function"
                                onClicked: {
                                    const seed = history.contactSeed(callRow.row.id)
                                    tab.addContact.call(null, seed.number, seed.name)
                                }
                            }
                            RowButton {
                                objectName: "listen"
                                glyph: "resume"
                                glyphs: tab.glyphs
                                text: qsTr("Listen to the recording")
                                visible: callRow.row.recordings > 0
                                onClicked: tab.recordingsRequested(callRow.row.callId)
                            }
                            RowButton {
                                objectName: "forget"
                                glyph: "delete"
                                glyphs: tab.glyphs
                                text: qsTr("Delete this call")
                                onClicked: tab.askToForget(callRow.row)
                            }
                            RowButton {
                                objectName: "callBack"
                                glyph: "call"
                                glyphs: tab.glyphs
                                text: qsTr("Call")
                                onClicked: tab.dialRow(callRow.row.id)
                            }
                        }
                    }
                    RowMenu {
                        id: rowMenu
                        objectName: "rowMenu"
                        acts: callRow.actsItem
                        number: callRow.row.number
                    }
                }

                // Seen only by somebody who has read to the bottom; a page arrives as an insertion, so the rows
                // above stay where they are.
                footer: Item {
                    width: ListView.view ? ListView.view.width : 0
                    height: history.more ? 40 : 0

                    Button {
                        objectName: "showMore"
                        visible: history.more
                        flat: true
                        x: 16
                        y: 4
                        width: parent.width - 32
                        height: 36
                        topInset: 0
                        bottomInset: 0
                        text: qsTr("Show earlier calls")
                        onClicked: history.showMore()
                    }
                }
            }

            Label {
                objectName: "emptyText"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: text !== ""
                text: tab.emptyText()
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                opacity: 0.7
            }
        }
    }

    ConfirmDialog {
        id: forgetting
        objectName: "forgetDialog"
        property string callId: ""
        property string callName: ""
        title: qsTr("Delete this call?")
        actionText: qsTr("Delete")
        onAccepted: history.forget(callId)

        Label {
            objectName: "forgetText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.").arg(forgetting.callName)
        }
    }
}
