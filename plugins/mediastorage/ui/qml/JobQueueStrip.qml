import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// What the background queue is doing, at the foot of the recordings window: one line with a summary and how
// long the work has run, and on request the jobs with a way to stop, dismiss, open their conversation and copy
// a failure's words. The line is latched and held for two seconds after the queue empties, so the strip does
// not flicker between the steps of a chain.
Frame {
    id: queueStrip
    objectName: "queueStrip"

    // The recordings window's body: its clock and its date format.
    required property var body

    property bool opened: false
    property int shownCount: 0
    property int shownWorking: 0
    property int shownFailed: 0
    property string shownSummary: ""
    property real shownSince: 0
    // The one clock every elapsed time on the strip is measured against, so all the numbers step together.
    property real now: 0
    readonly property alias linger: linger
    readonly property alias ticking: ticking
    readonly property alias queueList: queueList

    function readTheQueue() {
        if (jobs.count > 0) {
            linger.stop()
            shownWorking = jobs.working
            shownFailed = jobs.failed
            shownSummary = jobs.summary
            shownSince = jobs.workingSinceMs
            now = body.clock()
            shownCount = jobs.count
        } else if (shownCount > 0 && !linger.running) {
            linger.restart()
        }
    }
    function jobStateLabel(row) {
        Qt.uiLanguage
        if (row.failed && row.attempts > 1)
            //: A transcription that gave up; %n is how many times it was tried.
            return qsTranslate("RecordingsBody", "gave up after %n attempt(s)", "", row.attempts)
        if (row.failed)
            return qsTranslate("RecordingsBody", "gave up")
        if (row.running)
            return qsTranslate("RecordingsBody", "listening")
        return qsTranslate("RecordingsBody", "waiting")
    }
    function lineText() {
        if (shownWorking === 0 || shownSince <= 0)
            return shownSummary
        //: What is happening and how long it has been happening, as in "2 under way · 6:12".
        return body.fill(qsTranslate("RecordingsBody", "%1 · %2"), [shownSummary, Duration.text(now - shownSince)])
    }
    function conversationOf(row) {
        const when = body.stamp(row.startedAtMs)
        // Filled in one pass: a name that holds "%2" stays as it is.
        return row.party ? body.fill(qsTranslate("RecordingsBody", "%1 · %2"), [row.party, when]) : when
    }

    visible: shownCount > 0
    padding: 8
    Layout.fillWidth: true
    Layout.leftMargin: 16
    Layout.rightMargin: 16

    Component.onCompleted: readTheQueue()
    Connections {
        target: jobs
        function onRowsChanged() { queueStrip.readTheQueue() }
    }
    Timer {
        id: ticking
        interval: 1000
        repeat: true
        triggeredOnStart: true
        running: queueStrip.visible && queueStrip.shownWorking > 0
        onTriggered: queueStrip.now = queueStrip.body.clock()
    }
    Timer {
        id: linger
        interval: 2000
        onTriggered: {
            queueStrip.shownCount = 0
            queueStrip.shownWorking = 0
            queueStrip.shownFailed = 0
            queueStrip.shownSummary = ""
            queueStrip.shownSince = 0
        }
    }

    // Anchors and a column rather than layouts: a layout laid out while the strip was hidden is not laid out
    // again when only the strip shows, and the strip comes and goes with the queue.
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6

        Item {
            objectName: "queueLine"
            width: parent.width
            implicitHeight: Math.max(30, showOrHide.implicitHeight)

            BusyIndicator {
                id: busy
                objectName: "queueBusy"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                // At the style's padding the ring would be a smudge.
                implicitWidth: 30
                implicitHeight: 30
                padding: 0
                visible: queueStrip.shownWorking > 0
                running: visible
            }
            Label {
                objectName: "queueSummary"
                anchors.left: busy.visible ? busy.right : parent.left
                anchors.leftMargin: busy.visible ? 8 : 0
                anchors.right: showOrHide.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: queueStrip.lineText()
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12
                color: queueStrip.shownWorking === 0 && queueStrip.shownFailed > 0 ? Ink.bad(Material.theme)
                                                                                    : Material.foreground
            }
            Button {
                id: showOrHide
                objectName: "queueOpen"
                anchors.right: clearFailures.visible ? clearFailures.left : parent.right
                anchors.rightMargin: clearFailures.visible ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                topInset: 0
                bottomInset: 0
                text: queueStrip.opened ? qsTranslate("RecordingsBody", "Hide") : qsTranslate("RecordingsBody", "Show")
                onClicked: queueStrip.opened = !queueStrip.opened
            }
            Button {
                id: clearFailures
                objectName: "clearFailures"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                topInset: 0
                bottomInset: 0
                visible: queueStrip.shownFailed > 0
                text: qsTranslate("RecordingsBody", "Clear failures")
                onClicked: jobs.dismissAll()
            }
        }

        ListView {
            id: queueList
            objectName: "queueList"
            width: parent.width
            height: Math.min(contentHeight, 160)
            visible: queueStrip.opened
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            // The live list, not the latched reading.
            model: jobs.rows
            ScrollBar.vertical: ThinScrollBar {}

            delegate: ItemDelegate {
                id: jobRow
                objectName: "jobRow"
                required property var modelData
                readonly property bool failed: modelData.failed === true
                readonly property string error: modelData.error ? String(modelData.error) : ""
                width: ListView.view.width
                onClicked: recordings.open(modelData.recordingId)

                RowMenu {
                    //: On a failed job, puts the provider's own words on the clipboard.
                    extra: jobRow.error !== "" ? [{label: qsTranslate("RecordingsBody", "Copy the error"),
                                                   picture: settings.glyphSet + "/copy.svg",
                                                   act: () => settings.copyToClipboard(jobRow.error)}] : []
                }

                contentItem: RowLayout {
                    spacing: 8

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 1
                        Label {
                            objectName: "jobConversation"
                            Layout.fillWidth: true
                            text: queueStrip.conversationOf(jobRow.modelData)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 12
                        }
                        Label {
                            objectName: "jobKind"
                            Layout.fillWidth: true
                            text: String(jobRow.modelData.kindLabel)
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            opacity: 0.6
                        }
                        Label {
                            objectName: "jobError"
                            Layout.fillWidth: true
                            visible: jobRow.error !== ""
                            text: jobRow.error
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 11
                            opacity: 0.7
                            color: Ink.bad(Material.theme)
                        }
                    }
                    Label {
                        objectName: "jobState"
                        text: queueStrip.jobStateLabel(jobRow.modelData)
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        opacity: 0.7
                    }
                    Label {
                        objectName: "jobElapsed"
                        // A failed row shows its reason, not its age.
                        visible: !jobRow.failed && jobRow.modelData.sinceMs > 0
                        text: Duration.text(queueStrip.now - jobRow.modelData.sinceMs)
                        font.pixelSize: 11
                        opacity: 0.7
                    }
                    Button {
                        objectName: "jobAct"
                        flat: true
                        topInset: 0
                        bottomInset: 0
                        text: jobRow.failed ? qsTranslate("RecordingsBody", "Dismiss") : qsTranslate("RecordingsBody", "Stop")
                        onClicked: {
                            if (jobRow.failed)
                                jobs.dismiss(jobRow.modelData.id)
                            else
                                jobs.cancel(jobRow.modelData.id)
                        }
                    }
                }
            }
        }
    }
}
