import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import "links.js" as Links

// What this program is and what it is made of, and what belongs to it as a whole: its country, its updates,
// its licence, what it reports, a message to its makers and the components it is built with. The feedback
// form is the page's own and is emptied only when a message has arrived.
ColumnLayout {
    id: aboutPage

    required property var page

    spacing: 12

    readonly property color ink: Material.foreground
    readonly property color dimmedInk: Qt.rgba(ink.r, ink.g, ink.b, 0.7)
    readonly property int updateState: updates.state
    readonly property bool offered: updateState === UpdateViewModel.Available
    readonly property bool ready: updateState === UpdateViewModel.Ready
    // An older or a fake `about` may have none.
    readonly property string licence: about.licence !== undefined && about.licence !== null ? String(about.licence) : ""

    component Heading: Label {
        Layout.fillWidth: true
        Layout.topMargin: 8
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
    component Line: Label {
        Layout.fillWidth: true
        opacity: 0.7
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    component Small: Line {
        font.pixelSize: 12
    }
    component Monospaced: Small {
        font.family: "monospace"
    }
    component WideButton: Button {
        Layout.fillWidth: true
    }
    component FormField: LabelledField {
        Layout.fillWidth: true
        enabled: !telemetry.sending
        TextMenu {}
    }
    // The prose is dimmed by its colour, not its opacity, which would fade the link with it.
    component LinkLine: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        color: aboutPage.dimmedInk
        linkColor: aboutPage.page.linkColour
        onLinkActivated: (link) => aboutPage.openLink(link)
        HoverHandler {
            cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    // ── Links ────────────────────────────────────────────────────────────────────────────────────────────
    // Only https addresses are handed to the desktop.
    function openLink(link) {
        Links.open(link)
    }
    function linkTo(target, shown) {
        return "<a href=\"" + Links.escaped(target) + "\">" + Links.escaped(Links.withoutScheme(shown)) + "</a>"
    }

    // ── The country ──────────────────────────────────────────────────────────────────────────────────────
    readonly property var countryEntries: [{code: "", name: ""}].concat(about.countries)
    function labelOf(entry) {
        const language = Qt.uiLanguage
        if (!entry || entry.code === "")
            return qsTr("Not specified")
        return entry.name
    }
    // Written, never bound: a picker resets its own index when its model changes, after the bindings that fed
    // the model, so the mark is written a turn later, after that reset.
    function markTheOpenOne() {
        const entries = countryEntries
        let index = 0
        for (let i = 0; i < entries.length; ++i) {
            if (entries[i].code === about.country) {
                index = i
                break
            }
        }
        countryPicker.currentIndex = index
    }
    // A timer of the page's own: it goes with the page, where a call handed to the engine would outlive it.
    function markLater() {
        marking.restart()
    }
    Timer {
        id: marking
        interval: 0
        onTriggered: aboutPage.markTheOpenOne()
    }
    onCountryEntriesChanged: markLater()
    Connections {
        target: about
        function onCountryChanged() { aboutPage.markLater() }
        function onCountriesChanged() { aboutPage.markLater() }
    }

    // ── Updates ──────────────────────────────────────────────────────────────────────────────────────────
    function updateSentence() {
        const language = Qt.uiLanguage
        switch (updateState) {
        case UpdateViewModel.Unconfigured:
            return qsTr("This build has no update address, so it never asks. The builds published on the website have one.")
        case UpdateViewModel.Checking:
            return qsTr("Looking…")
        case UpdateViewModel.UpToDate:
            return qsTr("You have the newest version.")
        case UpdateViewModel.Available:
            return updates.selfReplacing
                   ? qsTr("Version %1 is available. Nothing is downloaded until you ask.").arg(updates.offered)
                   : qsTr("Version %1 is available. This copy was installed by a package, so the new one is installed the same way.").arg(updates.offered)
        case UpdateViewModel.Downloading:
            return qsTr("Downloading version %1…").arg(updates.offered)
        case UpdateViewModel.Ready:
            return qsTr("Version %1 is ready. The phone will close and start again.").arg(updates.offered)
        case UpdateViewModel.Failed:
            return qsTr("No update server answered.")
        }
        return qsTr("Not checked yet.")
    }

    // ── The feedback form ────────────────────────────────────────────────────────────────────────────────
    readonly property bool canSend: !telemetry.sending && feedbackMessage.text.trim().length > 0
    // Nothing a person wrote is lost: the form empties only when the message has arrived.
    Connections {
        target: telemetry
        function onFeedbackChanged() {
            if (telemetry.delivered) {
                feedbackSubject.text = ""
                feedbackMessage.text = ""
            }
        }
    }

    // ── Identity ─────────────────────────────────────────────────────────────────────────────────────────
    Label {
        Layout.fillWidth: true
        text: "Kelvane"
        font.pixelSize: 20
        font.weight: Font.Medium
    }
    Line {
        objectName: "versionLine"
        text: qsTr("Version %1").arg(about.version)
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        LinkLine {
            objectName: "websiteLine"
            text: qsTr("Website: %1").arg(aboutPage.linkTo(about.website, about.website))
        }
        LinkLine {
            objectName: "documentationLine"
            text: qsTr("Documentation: %1").arg(aboutPage.linkTo(about.documentationPage, about.documentation))
        }
    }

    // ── Country ──────────────────────────────────────────────────────────────────────────────────────────
    // The text role is the name, so a typed letter moves to the next country that begins with it.
    LabelledPicker {
        id: countryPicker
        objectName: "countryPicker"
        Layout.fillWidth: true
        Layout.topMargin: 8
        placeholderText: qsTr("Country")
        model: aboutPage.countryEntries
        textRole: "name"
        displayText: (Qt.uiLanguage, aboutPage.labelOf(aboutPage.countryEntries[currentIndex]))
        delegate: PickerRow {
            picker: countryPicker
            words: (entry) => aboutPage.labelOf(entry)
        }
        onActivated: (index) => about.chooseCountry(aboutPage.countryEntries[index].code)
        Component.onCompleted: aboutPage.markTheOpenOne()
    }
    WideButton {
        objectName: "detectCountry"
        text: qsTr("Detect automatically")
        onClicked: about.detectCountry()
    }
    Caption {
        text: qsTr("This helps us pick the best update server, and opens the way to language and speech services hosted in your country.")
    }

    // ── Updates ──────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        text: qsTr("Updates")
    }
    Line {
        objectName: "updateState"
        text: aboutPage.updateSentence()
    }
    Caption {
        objectName: "updateAdvice"
        visible: aboutPage.updateState === UpdateViewModel.Failed && updates.networkReachable && about.country === ""
        text: qsTr("This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.")
    }
    Small {
        objectName: "lastChecked"
        visible: updates.lastChecked !== ""
        text: qsTr("Last checked %1").arg(updates.lastChecked)
    }
    ProgressBar {
        objectName: "downloadProgress"
        Layout.fillWidth: true
        visible: aboutPage.updateState === UpdateViewModel.Downloading
        // The server has not said how much there is.
        indeterminate: updates.progress < 0
        value: Math.max(0, updates.progress)
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        WideButton {
            objectName: "checkUpdates"
            text: qsTr("Check for updates")
            enabled: aboutPage.updateState !== UpdateViewModel.Unconfigured && aboutPage.updateState !== UpdateViewModel.Checking
                     && aboutPage.updateState !== UpdateViewModel.Downloading
            onClicked: updates.check()
        }
        WideButton {
            objectName: "fetchUpdate"
            visible: aboutPage.offered && updates.selfReplacing
            text: qsTr("Download")
            onClicked: updates.fetch()
        }
        WideButton {
            objectName: "getThePackage"
            visible: aboutPage.offered && !updates.selfReplacing && updates.hasDownload
            text: qsTr("Get the package")
            onClicked: updates.openDownload()
        }
        WideButton {
            objectName: "installUpdate"
            visible: aboutPage.ready
            highlighted: true
            text: qsTr("Install and restart")
            onClicked: updates.install()
        }
        Small {
            objectName: "heldBack"
            visible: aboutPage.ready && updates.heldBack
            text: qsTr("The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.")
        }
        WideButton {
            objectName: "releaseNotes"
            visible: updates.hasNotes && (aboutPage.offered || aboutPage.ready)
            flat: true
            text: qsTr("What changed")
            onClicked: updates.openNotes()
        }
    }
    // The service's own words, in English, under the product's sentence.
    Monospaced {
        objectName: "updateComplaint"
        visible: aboutPage.updateState === UpdateViewModel.Failed && updates.complaint !== ""
        opacity: 0.55
        text: updates.complaint
    }
    CheckBox {
        objectName: "updatesTick"
        Layout.fillWidth: true
        padding: 0
        implicitHeight: 34
        text: qsTr("Look for updates automatically")
        checked: settings.automaticUpdates
        enabled: aboutPage.updateState !== UpdateViewModel.Unconfigured
        onToggled: {
            settings.setAutomaticUpdates(checked)
            checked = Qt.binding(() => settings.automaticUpdates)
        }
    }
    Caption {
        text: qsTr("Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.")
    }

    // ── Licence ──────────────────────────────────────────────────────────────────────────────────────────
    // An object without a licence gets no empty heading.
    Heading {
        objectName: "licenceHeading"
        visible: aboutPage.licence !== ""
        text: qsTr("Licence")
    }
    Line {
        objectName: "licenceLine"
        visible: aboutPage.licence !== ""
        text: aboutPage.licence
    }

    // ── Telemetry ────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        text: qsTr("Telemetry")
    }
    // The same lists and choice the first-run notice showed: one text to keep, not two.
    TelemetryChoice {
        Layout.fillWidth: true
    }
    // A developer's instrument: only a build from the source tree has it.
    WideButton {
        objectName: "sendTelemetryNow"
        visible: telemetry.fromSource
        enabled: !telemetry.reporting
        text: telemetry.reporting ? qsTr("Sending a report…") : qsTr("Send telemetry now")
        onClicked: telemetry.sendNow()
    }
    Small {
        objectName: "noReportsOfItsOwn"
        visible: !telemetry.reportsOnItsOwn
        text: qsTr("This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.")
    }
    Monospaced {
        objectName: "reportOutcome"
        visible: telemetry.fromSource && telemetry.reportOutcome !== ""
        text: telemetry.reportOutcome
    }

    // ── Feedback ─────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        text: qsTr("Feedback")
    }
    FormField {
        id: feedbackSubject
        objectName: "feedbackBox"
        placeholderText: qsTr("Subject")
    }
    MemoField {
        id: feedbackMessage
        objectName: "feedbackMessage"
        shortest: 96
        enabled: !telemetry.sending
        placeholderText: qsTr("Message")
    }
    FormField {
        id: feedbackName
        objectName: "feedbackName"
        placeholderText: qsTr("Your name")
    }
    FormField {
        id: feedbackEmail
        objectName: "feedbackEmail"
        placeholderText: qsTr("Address for a reply")
    }
    Caption {
        text: qsTr("Both are optional. Without an address there is no way to answer.")
    }
    CheckBox {
        id: feedbackAttach
        objectName: "feedbackAttach"
        Layout.fillWidth: true
        padding: 0
        implicitHeight: 34
        visible: telemetry.attachments !== ""
        enabled: !telemetry.sending
        text: qsTr("Attach the log")
    }
    Caption {
        objectName: "attachments"
        visible: feedbackAttach.visible
        text: telemetry.attachments
    }
    WideButton {
        objectName: "sendFeedback"
        enabled: aboutPage.canSend
        text: telemetry.sending ? qsTr("Sending…") : qsTr("Send")
        onClicked: telemetry.sendFeedback(feedbackSubject.text, feedbackMessage.text, feedbackName.text,
                                          feedbackEmail.text, feedbackAttach.visible && feedbackAttach.checked)
    }
    Small {
        objectName: "feedbackOutcome"
        visible: telemetry.outcome !== ""
        opacity: 1
        color: telemetry.delivered ? Ink.good(Material.theme) : Ink.bad(Material.theme)
        text: telemetry.outcome
    }

    // ── Credits ──────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        text: qsTr("Built with")
    }
    Repeater {
        model: about.components
        delegate: RowLayout {
            id: credit
            required property var modelData
            objectName: "component." + modelData.name
            Layout.fillWidth: true
            spacing: 8
            Label {
                Layout.fillWidth: true
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: credit.modelData.name
            }
            Label {
                font.family: "monospace"
                font.pixelSize: 12
                opacity: 0.7
                textFormat: Text.PlainText
                text: credit.modelData.licence
            }
        }
    }
    Caption {
        text: qsTr("Each is used under the licence beside it. Where a component offers several, the one named is the one taken.")
    }

    Item {
        Layout.fillHeight: true
    }
}
