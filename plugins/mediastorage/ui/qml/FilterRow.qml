import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.MediaStorage

// The row that narrows the library: the kind, the days, a category, a tag or red flag, a search, and the
// corner button of the library's menu. The pickers hold values and show what `recordings` holds, so a change
// made elsewhere (a call opened from the call log) shows here; the words are made by the body's functions each
// time they are drawn.
RowLayout {
    id: row

    required property var body

    readonly property alias kindPicker: kindPicker
    readonly property alias datePicker: datePicker
    readonly property alias categoryPicker: categoryPicker
    readonly property alias labelPicker: labelPicker
    readonly property alias searchField: searchField
    readonly property alias searchTimer: searchTimer
    readonly property alias clearCross: clearCross
    readonly property alias menuButton: libraryActs
    readonly property alias calendar: calendar

    // A picker keeps room for its own words, down to this: a range of days beside both facets would otherwise
    // push the search box and the menu's button out of a window of the usual width.
    readonly property int leastPicker: 100
    // Stands for one call opened from the call log; no value of the kinds.
    readonly property int fromTheHistory: -1

    spacing: 6

    PickerBox {
        id: kindPicker
        objectName: "kindPicker"

        readonly property var values: recordings.callFilter !== ""
                                      ? [row.fromTheHistory, RecordingsViewModel.All, RecordingsViewModel.Incoming,
                                         RecordingsViewModel.Outgoing, RecordingsViewModel.Captured,
                                         RecordingsViewModel.Imported, RecordingsViewModel.Pinned,
                                         RecordingsViewModel.Conference]
                                      : [RecordingsViewModel.All, RecordingsViewModel.Incoming,
                                         RecordingsViewModel.Outgoing, RecordingsViewModel.Captured,
                                         RecordingsViewModel.Imported, RecordingsViewModel.Pinned,
                                         RecordingsViewModel.Conference]
        readonly property int current: recordings.callFilter !== "" ? row.fromTheHistory : recordings.filter

        Layout.fillWidth: true
        Layout.preferredWidth: row.body.filterWidth
        Layout.minimumWidth: Math.min(implicitWidth, row.leastPicker)
        implicitHeight: row.body.filterHeight
        model: values
        displayText: row.body.filterClosed(current)
        delegate: ValueEntry {
            box: kindPicker
            words: row.body.filterLabel(modelData)
            enabled: modelData !== row.fromTheHistory
        }
        onActivated: index => {
            const value = values[index]
            if (value === row.fromTheHistory)
                return
            recordings.showEverything()
            recordings.filter = value
        }
        Binding {
            target: kindPicker
            property: "currentIndex"
            value: kindPicker.values.indexOf(kindPicker.current)
            restoreMode: Binding.RestoreNone
        }
    }

    PickerBox {
        id: datePicker
        objectName: "datePicker"

        readonly property var values: [RecordingsViewModel.Any, RecordingsViewModel.Today,
                                       RecordingsViewModel.Yesterday, RecordingsViewModel.Week,
                                       RecordingsViewModel.Range]

        Layout.fillWidth: true
        Layout.preferredWidth: row.body.filterWidth
        Layout.minimumWidth: Math.min(implicitWidth, row.leastPicker)
        implicitHeight: row.body.filterHeight
        model: values
        displayText: row.body.periodLabel(recordings.period)
        delegate: ValueEntry {
            box: datePicker
            words: row.body.periodEntry(modelData)
        }
        onActivated: index => {
            const value = values[index]
            if (value === RecordingsViewModel.Range) {
                // The index follows the library: nothing is chosen until the calendar sends a range.
                currentIndex = values.indexOf(recordings.period)
                calendar.open()
                return
            }
            recordings.showPeriod(value)
        }
        Binding {
            target: datePicker
            property: "currentIndex"
            value: datePicker.values.indexOf(recordings.period)
            restoreMode: Binding.RestoreNone
        }

        RangeCalendar {
            id: calendar
            body: row.body
        }
    }

    PickerBox {
        id: categoryPicker
        objectName: "categoryPicker"

        readonly property var values: [""].concat(recordings.categories)

        visible: recordings.categories.length > 0
        Layout.fillWidth: true
        Layout.preferredWidth: row.body.filterWidth
        Layout.minimumWidth: Math.min(implicitWidth, row.leastPicker)
        implicitHeight: row.body.filterHeight
        model: values
        displayText: row.body.categoryClosed(recordings.category)
        delegate: ValueEntry {
            box: categoryPicker
            words: row.body.categoryLabel(modelData)
        }
        onActivated: index => recordings.showCategory(values[index])
        Binding {
            target: categoryPicker
            property: "currentIndex"
            value: Math.max(0, categoryPicker.values.indexOf(recordings.category))
            restoreMode: Binding.RestoreNone
        }
    }

    PickerBox {
        id: labelPicker
        objectName: "labelPicker"

        readonly property var values: {
            const all = [{kind: "", code: ""}]
            for (const tag of recordings.tags)
                all.push({kind: "tag", code: tag})
            for (const flag of recordings.redFlags)
                all.push({kind: "red_flag", code: flag})
            return all
        }
        readonly property int current: {
            for (let i = 0; i < values.length; ++i) {
                const value = values[i]
                if (value.kind === "red_flag" && value.code === recordings.redFlag)
                    return i
                if (value.kind === "tag" && value.code === recordings.tag)
                    return i
            }
            return 0
        }

        visible: recordings.tags.length > 0 || recordings.redFlags.length > 0
        Layout.fillWidth: true
        Layout.preferredWidth: row.body.filterWidth
        Layout.minimumWidth: Math.min(implicitWidth, row.leastPicker)
        implicitHeight: row.body.filterHeight
        model: values
        displayText: row.body.labelClosed(values[current])
        delegate: ValueEntry {
            box: labelPicker
            words: row.body.labelText(modelData)
            // Red flags in the bad-news ink: what tells a flag from a tag without headings.
            ink: modelData.kind === "red_flag" ? Ink.bad(labelPicker.Material.theme) : "transparent"
        }
        onActivated: index => {
            const value = values[index]
            recordings.showTag(value.kind === "tag" ? value.code : "")
            recordings.showRedFlag(value.kind === "red_flag" ? value.code : "")
        }
        Binding {
            target: labelPicker
            property: "currentIndex"
            value: labelPicker.current
            restoreMode: Binding.RestoreNone
        }
    }

    TextField {
        id: searchField
        objectName: "searchField"

        Layout.fillWidth: true
        Layout.preferredWidth: row.body.filterWidth
        Layout.minimumWidth: 120
        implicitHeight: row.body.filterHeight
        placeholderText: qsTr("Search")
        text: recordings.search
        selectByMouse: true
        rightPadding: clearCross.visible ? clearCross.width + 12 : leftPadding

        function send() {
            searchTimer.stop()
            recordings.search = text
        }

        onTextEdited: searchTimer.restart()
        onAccepted: send()

        TextMenu {}

        Item {
            id: clearCross
            objectName: "clearCross"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: searchField.text.length > 0
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear the search")

            Glyph {
                anchors.fill: parent
                source: row.body.glyph("dismiss")
                opacity: crossHover.hovered ? 0.9 : 0.45
            }
            HoverHandler {
                id: crossHover
                cursorShape: Qt.ArrowCursor
            }
            TapHandler {
                onTapped: row.clearTheSearch()
            }
        }
    }

    RoundGlyphButton {
        id: libraryActs
        objectName: "libraryActs"
        glyphs: row.body.glyphs
        picture: "more-vertical"
        //: The tip on the button in the corner of the recordings window, which opens that window's own menu of
        //: acts.
        hint: qsTr("Actions", "the acts this window offers, in the menu its corner opens")
        onClicked: row.body.showTheLibraryMenu()
    }

    function clearTheSearch() {
        searchTimer.stop()
        searchField.clear()
        recordings.search = ""
        searchField.forceActiveFocus()
    }

    Timer {
        id: searchTimer
        objectName: "searchTimer"
        interval: 200
        onTriggered: recordings.search = searchField.text
    }

    // While somebody is still typing the box wins.
    Connections {
        target: recordings
        function onFilterChanged() {
            if (!searchTimer.running && searchField.text !== recordings.search)
                searchField.text = recordings.search
        }
    }
}
