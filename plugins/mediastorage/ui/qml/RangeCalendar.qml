import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import Kelvane.MediaStorage

// The month under the days picker where a range of days is chosen: a first press, then a last, in either
// order; the same day twice is that day alone. Closing without a second press sends nothing. A cell's day is
// made from its year, month and day as local midnight, never from the grid's date, which is midnight in
// universal time and names the day before west of Greenwich.
Popup {
    id: calendar

    required property var body

    objectName: "calendar"
    property int shownYear: 2000
    property int shownMonth: 0
    property real firstMs: 0
    // 0 while only the first press has happened.
    property real lastMs: 0
    readonly property real lowMs: lastMs === 0 ? firstMs : Math.min(firstMs, lastMs)
    readonly property real highMs: lastMs === 0 ? firstMs : Math.max(firstMs, lastMs)
    readonly property alias grid: grid

    y: parent ? parent.height + 4 : 0
    width: 276
    modal: true
    dim: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0

    function midnight(year, month, day) {
        return new Date(year, month, day).getTime()
    }
    function step(months) {
        const first = new Date(shownYear, shownMonth + months, 1)
        shownYear = first.getFullYear()
        shownMonth = first.getMonth()
    }
    function pick(day) {
        if (firstMs === 0 || lastMs !== 0) {
            firstMs = day
            lastMs = 0
            return
        }
        lastMs = day
        recordings.showDates(firstMs, lastMs)
        body.coveredUntil = body.timeNow() + 400
        // After the press has finished being delivered.
        closing.restart()
    }
    function cover() {
        body.coveredUntil = body.timeNow() + 400
    }

    onAboutToShow: {
        let page = new Date(body.timeNow())
        if (recordings.period === RecordingsViewModel.Range && recordings.fromMs > 0) {
            firstMs = recordings.fromMs
            lastMs = recordings.toMs
            page = new Date(recordings.fromMs)
        } else {
            firstMs = 0
            lastMs = 0
        }
        shownYear = page.getFullYear()
        shownMonth = page.getMonth()
    }
    onAboutToHide: cover()
    onClosed: cover()

    Timer {
        id: closing
        interval: 0
        onTriggered: calendar.close()
    }

    contentItem: sheetFace
    // Held outside the deferred content item, so its parts can be named.
    readonly property Item sheetFace: Item {
        implicitWidth: sheet.implicitWidth + 24
        implicitHeight: sheet.implicitHeight + 24

        // Every press the controls above did not take stops here, never reaching the table under the popup.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            id: sheet
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                RoundGlyphButton {
                    objectName: "monthBefore"
                    glyphs: calendar.body.glyphs
                    picture: "chevron-left"
                    hint: qsTr("The month before")
                    onClicked: calendar.step(-1)
                }
                Label {
                    objectName: "monthName"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    font.weight: Font.Medium
                    text: calendar.body.monthName(calendar.shownYear, calendar.shownMonth)
                }
                RoundGlyphButton {
                    objectName: "monthAfter"
                    glyphs: calendar.body.glyphs
                    picture: "chevron-right"
                    hint: qsTr("The month after")
                    onClicked: calendar.step(1)
                }
            }

            DayOfWeekRow {
                id: weekDays
                Layout.fillWidth: true
                spacing: 0
                padding: 0
                font.pixelSize: 11
                delegate: Label {
                    required property string shortName
                    width: 36
                    text: shortName
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    horizontalAlignment: Text.AlignHCenter
                    opacity: 0.6
                }
            }

            MonthGrid {
                id: grid
                objectName: "monthGrid"
                Layout.fillWidth: true
                year: calendar.shownYear
                month: calendar.shownMonth
                spacing: 0
                padding: 0

                delegate: Item {
                    id: cell
                    required property int year
                    required property int month
                    required property int day
                    required property bool today
                    readonly property real dayMs: calendar.midnight(year, month, day)
                    readonly property bool inMonth: month === grid.month
                    readonly property bool anEnd: calendar.firstMs > 0
                                                  && (dayMs === calendar.lowMs || dayMs === calendar.highMs)
                    readonly property bool within: calendar.firstMs > 0 && dayMs > calendar.lowMs
                                                   && dayMs < calendar.highMs
                    objectName: inMonth ? "day" + day : ""
                    implicitWidth: 36
                    implicitHeight: 32

                    Rectangle {
                        visible: cell.inMonth && cell.within
                        anchors.fill: parent
                        anchors.topMargin: 1
                        anchors.bottomMargin: 1
                        color: Qt.rgba(calendar.Material.accent.r, calendar.Material.accent.g,
                                       calendar.Material.accent.b, 0.20)
                    }
                    Rectangle {
                        visible: cell.inMonth && (cell.anEnd || cell.today)
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) - 2
                        height: width
                        radius: width / 2
                        color: cell.anEnd ? calendar.Material.accent : "transparent"
                        border.width: cell.anEnd ? 0 : 1
                        border.color: Qt.rgba(calendar.Material.foreground.r, calendar.Material.foreground.g,
                                              calendar.Material.foreground.b, 0.35)
                    }
                    Text {
                        anchors.centerIn: parent
                        text: cell.day
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: cell.inMonth && cell.anEnd ? calendar.Material.background
                                                          : calendar.Material.foreground
                        opacity: cell.inMonth ? 1 : 0.25
                    }
                    HoverHandler {
                        enabled: cell.inMonth
                        cursorShape: Qt.PointingHandCursor
                    }
                    TapHandler {
                        enabled: cell.inMonth
                        onTapped: calendar.pick(cell.dayMs)
                    }
                }
            }

            // Qt 6.4's type information leaves `locale` out of both controls.
            Binding {
                target: weekDays
                property: "locale"
                value: calendar.body.textLocale
            }
            Binding {
                target: grid
                property: "locale"
                value: calendar.body.textLocale
            }

            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 11
                opacity: 0.6
                text: calendar.firstMs > 0 && calendar.lastMs === 0
                      ? qsTr("Now the last day. The same one again is a single day.")
                      : qsTr("Press the first day, then the last.")
            }
        }
    }
}
