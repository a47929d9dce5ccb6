import QtQuick
import QtQml
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane
import "later.js" as Later
import "placeholders.js" as Placeholders

// The one body of the settings: the sections down the left in their bands, the open section's page beside
// them in one scroller, and the line at the foot while a change is held back. It does not know what holds it
// (the side panel, or the workspace's tab): its container binds the plain properties of the first group and
// relays its four signals. Every section page gets this body as its `page`, with the words, questions and
// scrolling members of the groups below; the cards and the questions reach one another by their names here.
Item {
    id: body

    // ── The container's contract ─────────────────────────────────────────────────────────────────────────
    // Plain properties with defaults: a loader given a source cannot fill in required ones.
    implicitWidth: 620
    readonly property int leastWidth: 520
    readonly property string windowTitle: qsTr("Settings")
    property string glyphs: ""
    property bool onScreen: false
    property bool kept: false
    property bool settling: false
    property bool focused: false

    signal diagnosticsRequested()
    signal apiPageRequested(string address)
    signal windowRequested(string id, string control)
    signal phoneRequested()

    // ── The sections ─────────────────────────────────────────────────────────────────────────────────────
    // Which sections exist, in which bands and order, is the registry's answer alone.
    readonly property var sectionKeys: uiRegistry.settingsSections
    // Follows the first section until something assigns it; from then on only assignments move it, even
    // when the section it names has left.
    property string section: sectionKeys.length > 0 ? sectionKeys[0] : ""
    // The program's arguments, read once; a test hands its own.
    property var commandLine: Qt.application.arguments
    readonly property bool everyPage: commandLine.indexOf("--build-every-page") >= 0
    // How much of a row must show above the fold before the page is left where it is: one row.
    readonly property int showsAtLeast: 40

    // A new section starts at its own top.
    onSectionChanged: pageFlick.contentY = 0

    // One page host per section, kept while its section stays: a module switched off or on makes or
    // unmakes the hosts of its own sections only, so what was open or typed on the others survives.
    // Only the chosen page shows, so the hosts' order is of no matter.
    ListModel {
        id: pageKeys
    }
    function followTheSections() {
        const wanted = sectionKeys
        const held = {}
        for (let i = pageKeys.count - 1; i >= 0; --i) {
            const key = pageKeys.get(i).key
            if (wanted.indexOf(key) < 0)
                pageKeys.remove(i)
            else
                held[key] = true
        }
        for (const key of wanted) {
            if (!held[key])
                pageKeys.append({key: key})
        }
    }
    onSectionKeysChanged: followTheSections()

    // ── What the phone hands down ────────────────────────────────────────────────────────────────────────
    property bool trayAvailable: false
    property bool trayShown: false
    property string registrationProblem: ""
    property string registrationSummary: ""

    // ── State the pages and cards share ──────────────────────────────────────────────────────────────────
    // Kept here, so they outlive a closed card, another section and a hidden window.
    property bool advancedShown: false
    property bool providerExtrasShown: false
    readonly property color linkColour: Material.theme === Material.Dark
                                        ? Material.color(Material.Teal, Material.Shade200)
                                        : Material.color(Material.Teal, Material.Shade700)
    // Words of no language: the integration page shows it inside its own sentence.
    readonly property string templateExample: "http://crm.example.com/pop?number=[number]&who=[name]"

    property alias scroller: contentScroller
    // The scroller's flickable, which the pages' positions are measured in.
    readonly property var pageFlick: contentScroller.contentItem
    // The cards are documents of their own, which reach their questions through these.
    property alias removeAccountDialog: removeAccountDialog
    property alias removeKeyDialog: removeKeyDialog
    property alias clearLog: clearLogDialog
    property alias restoreDictionaries: restoringDictionaries
    property alias restoreEverything: restoringEverything
    property alias removeProviderDialog: removeProviderDialog
    property alias removeAutomationDialog: removeAutomationDialog
    property alias removeTemplateDialog: removeTemplateDialog

    // ── The editor cards ─────────────────────────────────────────────────────────────────────────────────
    // One component per kind of record; a card takes this body from the loader that holds it (its
    // `settingsPage`). Made from their own documents, not declared here: every object this document makes
    // (each row of a repeater, each control's background) costs work in proportion to all it declares, and
    // the six cards would be nine tenths of that.
    property Component providerCard: Qt.createComponent("ProviderCard.qml")
    property Component automationCard: Qt.createComponent("AutomationCard.qml")
    property Component templateCard: Qt.createComponent("TemplateCard.qml")
    property Component taxonomyCard: Qt.createComponent("DictionaryCard.qml")
    property Component accountCard: Qt.createComponent("AccountCard.qml")
    property Component keyCard: Qt.createComponent("KeyCard.qml")

    // ── Pointing and scrolling ───────────────────────────────────────────────────────────────────────────
    // Opens a section and rings one control on it, found by its objectName.
    function reveal(where, control) {
        section = where
        spotlight.reveal(control || "")
    }

    // The item in the middle of the page, or as near it as the page's ends allow.
    function scrollTo(what) {
        const flick = pageFlick
        if (!flick || !what || !what.parent)
            return
        const top = what.mapToItem(flick.contentItem, 0, 0).y
        const room = Math.max(0, flick.contentHeight - flick.height)
        flick.contentY = Math.max(0, Math.min(room, top - (flick.height - what.height) / 2))
    }

    // A card that has just opened: only its top counts, so a row already in sight never moves the page.
    // Deferred a turn, since a card just loaded has no height yet.
    function bringIntoView(item) {
        if (!item)
            return
        const flick = pageFlick
        const least = showsAtLeast
        Later.call(() => {
            // Either may have gone with its page, or the body, during the turn.
            if (!flick || !flick.contentItem || !item || !item.parent)
                return
            const top = item.mapToItem(flick.contentItem, 0, 0).y
            const limit = Math.max(0, flick.contentHeight - flick.height)
            if (top < flick.contentY)
                flick.contentY = Math.max(0, top - 12)
            else if (top > flick.contentY + flick.height - least)
                flick.contentY = Math.min(limit, top - 12)
        })
    }

    // ── Escape ───────────────────────────────────────────────────────────────────────────────────────────
    readonly property bool anEditorIsOpen: accounts.editing || buttons.editing || providers.editing
                                           || taxonomy.editing || models.editing || templates.editing
                                           || automations.editing

    // One card per press, the same order on every page.
    function closeOneEditor() {
        if (automations.editing)
            automations.cancel()
        else if (templates.editing)
            templates.cancel()
        else if (models.editing)
            models.cancel()
        else if (taxonomy.editing)
            taxonomy.cancel()
        else if (providers.editing)
            providers.cancel()
        else if (buttons.editing)
            buttons.cancel()
        else if (accounts.editing)
            accounts.cancelEdit()
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: body.onScreen && body.anEditorIsOpen
        onActivated: body.closeOneEditor()
    }

    // A headset plugged in while the settings were behind another window is in the lists on return.
    onFocusedChanged: {
        if (focused)
            settings.refreshDevices()
    }

    // ── Words for enumerations ───────────────────────────────────────────────────────────────────────────
    // Each reads the interface language first, so whatever shows its answer is drawn again after a switch of
    // language while the pickers' models (codes and values, never words) stay as they are.

    function actionLabel(action) {
        const language = Qt.uiLanguage
        switch (action) {
        case SettingsViewModel.Answer: return qsTr("Answer a call")
        case SettingsViewModel.HangUp: return qsTr("Hang up")
        case SettingsViewModel.HoldResume: return qsTr("Hold or resume")
        case SettingsViewModel.Mute: return qsTr("Mute the microphone")
        case SettingsViewModel.ShowWindow: return qsTr("Show or hide the phone")
        }
        return ""
    }

    function callNoticeLabel(notice) {
        const language = Qt.uiLanguage
        switch (notice) {
        case SettingsViewModel.Raise: return qsTr("Bring the phone to the front")
        case SettingsViewModel.Silent: return qsTr("Nothing")
        }
        return qsTr("A banner by the notification area")
    }

    function ringtoneLabel(entry) {
        const language = Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.own)
            return entry.name
        switch (entry.id) {
        case "classic": return qsTr("Classic")
        case "bell": return qsTr("Bell")
        case "soft": return qsTr("Soft")
        case "digital": return qsTr("Digital")
        case "insistent": return qsTr("Insistent")
        }
        return entry.id
    }

    function ringtoneTrouble(problem, name) {
        const language = Qt.uiLanguage
        switch (problem) {
        case SettingsViewModel.NoSuchFile:
            return qsTr("%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.").arg(name)
        case SettingsViewModel.NotAFile:
            return qsTr("%1 is a folder rather than a sound.").arg(name)
        case SettingsViewModel.Locked:
            return qsTr("%1 cannot be read — check who is allowed to open it.").arg(name)
        case SettingsViewModel.NotAWave:
            return qsTr("%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.").arg(name)
        case SettingsViewModel.WrongFormat:
            return qsTr("%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.").arg(name)
        case SettingsViewModel.NoAudio:
            return qsTr("%1 has no sound in it.").arg(name)
        }
        return ""
    }

    function grabText(grab) {
        const language = Qt.uiLanguage
        switch (grab) {
        case SettingsViewModel.Unsupported:
            return qsTr("This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.")
        case SettingsViewModel.Taken:
            return qsTr("Another application already holds this combination. Choose a different one.")
        case SettingsViewModel.NoSuchKey:
            return qsTr("This keyboard has no such key.")
        }
        return ""
    }

    function keyProblemText(problem) {
        const language = Qt.uiLanguage
        switch (problem) {
        case SettingsViewModel.Unreadable:
            return qsTr("That is not a combination this keyboard can produce.")
        case SettingsViewModel.NoModifier:
            return qsTr("Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.")
        }
        return ""
    }

    // Nought keeps for ever, and is said so rather than shown as a 0 beside a unit.
    function keepForLabel(days) {
        const language = Qt.uiLanguage
        if (days <= 0)
            return qsTr("Always")
        if (days % 365 === 0)
            return qsTr("%n year(s)", "", days / 365)
        if (days % 30 === 0)
            return qsTr("%n month(s)", "", days / 30)
        return qsTr("%n day(s)", "", days)
    }

    function callWaitingLabel(waiting) {
        const language = Qt.uiLanguage
        if (waiting === SettingsViewModel.Busy)
            return qsTr("Answer busy")
        return qsTr("Ring the second call")
    }

    // A point whatever the language: the figure is the same one the slider stores.
    function sizeLabel(megabytes) {
        const language = Qt.uiLanguage
        if (megabytes <= 0)
            return qsTr("No limit")
        if (megabytes >= 1024) {
            const gigabytes = megabytes / 1024
            return qsTr("%1 GB").arg(megabytes % 1024 === 0 ? gigabytes.toFixed(0) : gigabytes.toFixed(1))
        }
        return qsTr("%1 MB").arg(megabytes)
    }

    function recordingPolicyLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case 0: return qsTr("Manually")
        case 1: return qsTr("Ask each call")
        case 2: return qsTr("Every call")
        case 3: return qsTr("Selected lines")
        }
        return ""
    }

    function recordingConsentLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case 0: return qsTr("An announcement")
        case 1: return qsTr("A tone every few seconds")
        case 2: return qsTr("I have their consent")
        case 3: return qsTr("Nothing at all")
        }
        return ""
    }

    function severityLabel(code) {
        const language = Qt.uiLanguage
        switch (code) {
        case "low": return qsTr("Low")
        case "medium": return qsTr("Medium")
        case "high": return qsTr("High")
        }
        return code
    }

    function glyphsLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Solid: return qsTr("Solid")
        case SettingsViewModel.Outline: return qsTr("Outline")
        }
        return ""
    }

    // Named for what is seen on the call card.
    function sketchLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Nothing: return qsTr("Nothing")
        case SettingsViewModel.Levels: return qsTr("Two levels")
        case SettingsViewModel.Histogram: return qsTr("Sliding bars")
        case SettingsViewModel.Wave: return qsTr("Wave")
        case SettingsViewModel.Spectrum: return qsTr("Spectrum")
        case SettingsViewModel.Aurora: return qsTr("Aurora")
        case SettingsViewModel.Halo: return qsTr("Halo")
        case SettingsViewModel.Uprights: return qsTr("Uprights")
        }
        return ""
    }

    function iconScaleLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Normal: return qsTr("Normal")
        case SettingsViewModel.Large: return qsTr("Large")
        }
        return ""
    }

    function verbosityLabel(code) {
        const language = Qt.uiLanguage
        switch (code) {
        case SettingsViewModel.Error: return qsTr("Errors only")
        case SettingsViewModel.Warning: return qsTr("Errors and warnings")
        case SettingsViewModel.Info: return qsTr("The usual")
        case SettingsViewModel.Debug: return qsTr("Detailed")
        case SettingsViewModel.Trace: return qsTr("Everything, with SIP messages")
        }
        return ""
    }

    function themeLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case SettingsViewModel.Light: return qsTr("Light")
        case SettingsViewModel.Dark: return qsTr("Dark")
        }
        return qsTr("Same as this computer")
    }

    // One vocabulary for the six arrangements, here and in the first-start choice: `ShapeWords`'s, asked
    // once the module carries it, and no words of the body's own meanwhile.
    property var shapeWords: null
    Component.onCompleted: {
        followTheSections()
        const vocabulary = Qt.createComponent("ShapeWords.qml")
        if (vocabulary.status === Component.Ready)
            shapeWords = vocabulary.createObject(body)
    }
    function layoutLabel(value) {
        const language = Qt.uiLanguage
        return shapeWords ? shapeWords.labelFor(value) : ""
    }
    function layoutWord(value) {
        return shapeWords ? shapeWords.wordFor(value) : ""
    }

    // What the transports are called everywhere: not translated.
    function transportLabel(value) {
        switch (value) {
        case 1: return "TCP"
        case 2: return "TLS"
        }
        return "UDP"
    }

    function encryptionLabel(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case 0: return qsTr("Off", "call encryption")
        case 2: return qsTr("Required")
        }
        return qsTr("If the server supports it")
    }

    // Why the account form cannot be saved.
    function faultText(value) {
        const language = Qt.uiLanguage
        switch (value) {
        case 1: return qsTr("This account needs a username.")
        case 2: return qsTr("This account needs a server address.")
        case 3: return qsTr("A port is a number from 1 to 65535.")
        case 4: return qsTr("Re-registering happens between 30 seconds and 24 hours apart.")
        }
        return ""
    }

    // The long words for the open list, the short ones for the closed picker.
    function dtmfLabel(value) {
        const language = Qt.uiLanguage
        if (value === 1)
            return qsTr("As SIP INFO messages")
        return qsTr("In the audio stream (RFC 2833)")
    }
    function dtmfShort(value) {
        const language = Qt.uiLanguage
        if (value === 1)
            return qsTr("SIP INFO")
        return qsTr("Audio stream")
    }

    function pendingText(count, schedule) {
        const language = Qt.uiLanguage
        switch (schedule) {
        case SettingsViewModel.WhenCallsEnd: return qsTr("%n change(s) will apply when your calls end.", "", count)
        case SettingsViewModel.NextCall: return qsTr("%n change(s) will apply to your next call.", "", count)
        case SettingsViewModel.NextStart: return qsTr("%n change(s) will apply the next time the app starts.", "", count)
        }
        return ""
    }

    // ── Words looked up in a view model's list ───────────────────────────────────────────────────────────
    // The words live in the view models; a picker's model stays the list of ids.
    function labelIn(list, id) {
        const language = Qt.uiLanguage
        for (const entry of (list || [])) {
            if (entry.id === id)
                return entry.label ? entry.label : id
        }
        return id
    }
    function ruleActionLabel(id) { return labelIn(automations.actions, id) }
    function fieldLabel(id) { return labelIn(automations.fields, id) }
    function operatorLabel(id) { return labelIn(automations.operators, id) }
    function promptLabel(id) { return labelIn(automations.prompts, id) }
    function templateKindLabel(id) { return labelIn(templates.kinds, id) }
    function templateShapeLabel(id) { return labelIn(templates.shapes, id) }
    function templatePolicyLabel(id) { return labelIn(templates.policies, id) }

    // ── Rows and entries ─────────────────────────────────────────────────────────────────────────────────
    // Names of languages are written in their own language and never translated.
    function languageLabel(entry) {
        const language = Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.code === "")
            return qsTr("Same as this computer")
        return entry.name
    }
    // A stored language without a catalogue in this build means following the computer.
    function indexOfLanguage(entries, code) {
        for (let i = 0; i < (entries || []).length; ++i) {
            if (entries[i].code === code)
                return i
        }
        return 0
    }

    // Some placeholders of a pattern in one pass, so a value that holds "%2" is not filled in again.
    function filled(pattern, values) {
        return Placeholders.filled(pattern, values)
    }

    // The channels are said only where they tell two rows apart; the codec's name is never translated.
    function codecLabel(entry) {
        const language = Qt.uiLanguage
        if (!entry)
            return ""
        if (!(entry.clockRate > 0))
            return entry.name
        const rate = Math.round(entry.clockRate / 1000)
        if (entry.channels === 2)
            return filled(qsTr("%1 · %2 kHz · stereo"), [entry.name, rate])
        if (entry.channels > 2)
            return filled(qsTr("%1 · %2 kHz · %n channels", "", entry.channels), [entry.name, rate])
        return filled(qsTr("%1 · %2 kHz"), [entry.name, rate])
    }

    // A device's words come from the hardware; only the empty choice and the absence are ours.
    function deviceLabel(entry, emptyChoice) {
        const language = Qt.uiLanguage
        if (!entry)
            return ""
        if (!entry.name)
            return emptyChoice !== undefined ? emptyChoice : qsTr("System default")
        const shown = entry.description ? entry.description : entry.name
        return entry.present ? shown : qsTr("%1 (not connected)").arg(shown)
    }

    // In the interface language's number format; the computer's while the program follows it.
    function logSizeText(bytes) {
        const language = Qt.uiLanguage
        const locale = language ? Qt.locale(language) : Qt.locale()
        if (!(bytes > 0))
            return qsTr("empty")
        if (bytes < 1024)
            return qsTr("%1 bytes").arg(Number(bytes).toLocaleString(locale, "f", 0))
        if (bytes < 1024 * 1024)
            return qsTr("%1 kB").arg(Number(bytes / 1024).toLocaleString(locale, "f", 0))
        return qsTr("%1 MB").arg(Number(bytes / (1024 * 1024)).toLocaleString(locale, "f", 1))
    }

    function selectedLabel() {
        for (const row of (accounts.accounts || [])) {
            if (row.id === accounts.selectedId)
                return row.label
        }
        return ""
    }

    function stateIs(entry, state) {
        return !!entry && entry.state === state
    }

    function stateColor(entry) {
        if (!entry || !entry.enabled)
            return Mark.muted
        switch (entry.state) {
        case 2: return Mark.good
        case 3: return Mark.bad
        case 1: case 4: return Mark.warn(body.Material.theme)
        }
        return Mark.muted
    }

    // What is being waited for comes first; a name the user gave does not say which switch it is on.
    function rowNote(entry) {
        const language = Qt.uiLanguage
        if (!entry)
            return ""
        if (entry.leaving)
            return qsTr("Leaving when the call on it ends")
        if (!entry.enabled)
            return qsTr("Not used")
        if (entry.state === 3)
            return registrationProblem !== "" ? registrationProblem : qsTr("Not connected")
        return entry.uri !== entry.label ? entry.uri : ""
    }

    // The colours the key panel itself draws.
    function lampColour(state) {
        switch (state) {
        case 1: return Mark.good
        case 2: return Mark.warn(body.Material.theme)
        case 3: return Mark.bad
        }
        const ink = body.Material.foreground
        return Qt.rgba(ink.r, ink.g, ink.b, 0.22)
    }

    function keyDetail(entry) {
        if (!entry)
            return ""
        return entry.lineLabel ? filled("%1 · %2", [entry.number, entry.lineLabel]) : entry.number
    }

    // ── The sentence under a secret field ────────────────────────────────────────────────────────────────
    function secretNote() {
        const language = Qt.uiLanguage
        switch (accounts.keyring) {
        case 0: return qsTr("It is kept in this computer's keyring, never in a settings file.")
        case 1: return qsTr("This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.")
        case 2: return qsTr("Your system keyring is locked, so it cannot be saved. Unlock it and try again.")
        case 3: return qsTr("What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.")
        }
        return qsTr("There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.")
    }
    // The secret is being kept: Sealed's caveat is a fact, not a fault.
    function secretNoteIsPlain() {
        return accounts.keyring === 0 || accounts.keyring === 1
    }

    // ── The questions ────────────────────────────────────────────────────────────────────────────────────
    function confirmDisabling(id, name, going, doingLess) {
        disablePluginDialog.pluginId = id
        disablePluginDialog.pluginName = name
        disablePluginDialog.going = going || []
        disablePluginDialog.doingLess = doingLess || []
        disablePluginDialog.open()
    }

    function askAboutRemoving(id) {
        const row = taxonomy.rowFor(id) || {}
        removeEntryDialog.entryId = id
        removeEntryDialog.entryTitle = row.title || ""
        removeEntryDialog.used = !!row.used
        removeEntryDialog.open()
    }

    // A module turned off can be turned on again: the accent, not red.
    ConfirmDialog {
        id: disablePluginDialog
        objectName: "disablePluginDialog"
        property string pluginId: ""
        property string pluginName: ""
        property var going: []
        property var doingLess: []
        title: qsTr("Turn off %1?").arg(pluginName)
        actionText: qsTr("Turn off")
        destructive: false
        onAccepted: plugins.setEnabled(pluginId, false)

        Label {
            objectName: "going"
            Layout.fillWidth: true
            visible: disablePluginDialog.going.length > 0
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("These need it and go off with it: %1.").arg(disablePluginDialog.going.join(", "))
        }
        Label {
            objectName: "doingLess"
            Layout.fillWidth: true
            visible: disablePluginDialog.doingLess.length > 0
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("These go on running and do less without it: %1.").arg(disablePluginDialog.doingLess.join(", "))
        }
        Label {
            objectName: "staysStored"
            Layout.fillWidth: true
            opacity: 0.75
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("What they have already stored stays where it is. Turning them back on brings it back.")
        }
    }

    ConfirmDialog {
        id: removeKeyDialog
        objectName: "removeKeyDialog"
        title: qsTr("Delete this button?")
        actionText: qsTr("Delete")
        onAccepted: buttons.removeButton(buttons.selectedId)

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The button and what it watches will be deleted. Deleting cannot be undone.")
        }
    }

    ConfirmDialog {
        id: removeAutomationDialog
        objectName: "removeAutomationDialog"
        property string ruleId: ""
        property string ruleName: ""
        property bool builtIn: false
        title: qsTr("Delete this rule?")
        actionText: qsTr("Delete")
        onAccepted: automations.remove(ruleId)

        function ask(id) {
            const row = automations.rowFor(id) || {}
            ruleId = id
            ruleName = row.name || ""
            builtIn = row.builtIn === true
            open()
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: removeAutomationDialog.builtIn
                  ? qsTr("%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.").arg(removeAutomationDialog.ruleName)
                  : qsTr("%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.").arg(removeAutomationDialog.ruleName)
        }
    }

    ConfirmDialog {
        id: removeTemplateDialog
        objectName: "removeTemplateDialog"
        property string templateId: ""
        property string templateName: ""
        property bool builtIn: false
        title: qsTr("Delete this prompt?")
        actionText: qsTr("Delete")
        onAccepted: templates.remove(templateId)

        function ask(id) {
            const row = templates.rowFor(id) || {}
            templateId = id
            templateName = row.name || ""
            builtIn = row.builtIn === true
            open()
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: removeTemplateDialog.builtIn
                  ? qsTr("%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.").arg(removeTemplateDialog.templateName)
                  : qsTr("%1 will be deleted. What it has already written is kept. Deleting cannot be undone.").arg(removeTemplateDialog.templateName)
        }
    }

    // Shared by the cards of both provider lists; the name is the draft's at the moment of asking.
    ConfirmDialog {
        id: removeProviderDialog
        objectName: "removeProviderDialog"
        property var about: providers
        readonly property bool recogniser: !!about && about.listens === true
        title: recogniser ? qsTr("Delete this recogniser?") : qsTr("Delete this model?")
        actionText: qsTr("Delete")
        onAccepted: about.remove(about.editingId)

        function ask(which) {
            about = which
            open()
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: removeProviderDialog.recogniser
                  ? qsTr("%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.").arg(removeProviderDialog.about.name)
                  : qsTr("%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.").arg(removeProviderDialog.about ? removeProviderDialog.about.name : "")
        }
    }

    // An entry a conversation carries is hidden rather than thrown away, which can be undone.
    ConfirmDialog {
        id: removeEntryDialog
        objectName: "removeEntryDialog"
        property string entryId: ""
        property string entryTitle: ""
        property bool used: false
        title: qsTr("Delete this entry?")
        actionText: qsTr("Delete")
        destructive: !used
        onAccepted: {
            if (used) {
                taxonomy.setRetired(true)
                taxonomy.save()
            } else {
                taxonomy.remove(entryId)
            }
        }

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: removeEntryDialog.used
                  ? qsTr("Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.").arg(removeEntryDialog.entryTitle)
                  : qsTr("%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.").arg(removeEntryDialog.entryTitle)
        }
    }

    // The name is read while the question shows.
    ConfirmDialog {
        id: removeAccountDialog
        objectName: "removeAccountDialog"
        title: qsTr("Delete this account?")
        actionText: qsTr("Delete")
        onAccepted: accounts.removeAccount(accounts.selectedId)

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.").arg(body.selectedLabel())
        }
    }

    ConfirmDialog {
        id: clearLogDialog
        objectName: "clearLogDialog"
        title: qsTr("Clear the log?")
        actionText: qsTr("Clear")
        onAccepted: settings.clearLog()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.")
        }
    }

    ConfirmDialog {
        id: restoringDictionaries
        objectName: "restoringDictionaries"
        title: qsTr("Start again?")
        actionText: qsTr("Restore")
        onAccepted: taxonomy.restoreEverything()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.")
        }
    }

    ConfirmDialog {
        id: restoringEverything
        objectName: "restoringEverything"
        title: qsTr("Start again?")
        actionText: qsTr("Restore")
        onAccepted: templates.restoreEverything()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.")
        }
    }

    // ── The drawing ──────────────────────────────────────────────────────────────────────────────────────
    readonly property color ink: Material.foreground
    readonly property bool somethingWaits: settings.pendingCount > 0

    function inkAt(alpha) {
        return Qt.rgba(ink.r, ink.g, ink.b, alpha)
    }
    // Read again with the registry's revision, so a switch of language renames the rows.
    function titleFor(id, revision) {
        return uiRegistry.titleOf(id)
    }
    // The first row of a band that follows another band.
    function startsABand(index, keys) {
        return index >= 1 && index < keys.length && uiRegistry.groupOf(keys[index]) !== uiRegistry.groupOf(keys[index - 1])
    }

    ColumnLayout {
        id: outer
        anchors.fill: parent
        spacing: 0
        focus: true

        // Escape that reaches the body goes no further: the window is never closed by it.
        Keys.onEscapePressed: (event) => {
            if (accounts.editing)
                accounts.cancelEdit()
            event.accepted = true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Pane {
                id: sectionPane
                Layout.preferredWidth: 160
                Layout.minimumWidth: 160
                Layout.maximumWidth: 160
                Layout.fillHeight: true
                padding: 0
                background: Rectangle {
                    color: body.inkAt(0.04)
                }

                ScrollView {
                    id: sectionScroller
                    anchors.fill: parent
                    clip: true
                    contentWidth: availableWidth

                    ScrollBar.vertical: ThinScrollBar {
                        parent: sectionScroller
                        x: sectionScroller.mirrored ? 0 : sectionScroller.width - width
                        y: sectionScroller.topPadding
                        height: sectionScroller.availableHeight
                    }

                    Column {
                        id: sectionList
                        width: sectionScroller.availableWidth

                        Repeater {
                            model: body.sectionKeys

                            delegate: Column {
                                id: sectionEntry
                                required property string modelData
                                required property int index
                                width: sectionList.width

                                Item {
                                    objectName: "bandSeparator." + sectionEntry.modelData
                                    width: parent.width
                                    height: 17
                                    visible: body.startsABand(sectionEntry.index, body.sectionKeys)

                                    Rectangle {
                                        x: 16
                                        width: parent.width - 16 - 12
                                        height: 1
                                        anchors.verticalCenter: parent.verticalCenter
                                        color: body.inkAt(0.15)
                                    }
                                }

                                ItemDelegate {
                                    id: sectionRow
                                    objectName: "sectionRow." + sectionEntry.modelData
                                    readonly property bool current: body.section === sectionEntry.modelData
                                    width: parent.width
                                    leftPadding: 16
                                    rightPadding: 12
                                    topPadding: 12
                                    bottomPadding: 12
                                    hoverEnabled: true
                                    text: body.titleFor(sectionEntry.modelData, uiRegistry.revision)
                                    onClicked: body.section = sectionEntry.modelData

                                    contentItem: Label {
                                        text: sectionRow.text
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        verticalAlignment: Text.AlignVCenter
                                        color: sectionRow.current ? body.Material.accent : body.ink
                                        opacity: sectionRow.current ? 1 : 0.85
                                    }
                                    background: Rectangle {
                                        readonly property color accent: body.Material.accent
                                        color: sectionRow.current ? Qt.rgba(accent.r, accent.g, accent.b, 0.12)
                                                                  : sectionRow.hovered ? body.inkAt(0.08) : "transparent"

                                        // On the edge against the page.
                                        Rectangle {
                                            visible: sectionRow.current
                                            width: 3
                                            height: parent.height
                                            x: sectionRow.mirrored ? 0 : parent.width - width
                                            color: body.Material.accent
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                color: body.inkAt(0.15)
            }

            ScrollView {
                id: contentScroller
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: availableWidth

                ScrollBar.vertical: ThinScrollBar {
                    parent: contentScroller
                    x: contentScroller.mirrored ? 0 : contentScroller.width - width
                    y: contentScroller.topPadding
                    height: contentScroller.availableHeight
                }

                Column {
                    id: pageArea
                    width: contentScroller.availableWidth
                    spacing: 12

                    Repeater {
                        model: pageKeys

                        // The margin is the host's: a page's own layout margins attach to nothing in a loader.
                        delegate: Item {
                            id: pageHost
                            required property string key
                            readonly property alias loader: sectionLoader
                            width: pageArea.width
                            height: sectionLoader.height + 32
                            visible: sectionLoader.chosen

                            SlotLoader {
                                id: sectionLoader
                                objectName: "sectionPage." + pageHost.key
                                what: pageHost.key
                                page: body
                                noun: "the settings section"
                                aSection: true
                                readonly property bool chosen: body.section === what
                                // Built when first wanted, then kept.
                                property bool everWanted: body.everyPage || chosen
                                x: 16
                                y: 16
                                width: parent.width - 32
                                active: everWanted
                                visible: chosen

                                onChosenChanged: {
                                    if (chosen)
                                        everWanted = true
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            objectName: "pendingRule"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            visible: body.somethingWaits
            color: body.inkAt(0.15)
        }

        RowLayout {
            objectName: "pendingLine"
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12
            visible: body.somethingWaits

            Label {
                objectName: "pendingText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 13
                text: body.pendingText(settings.pendingCount, settings.pendingSchedule)
            }
            Button {
                objectName: "undoPending"
                flat: true
                text: qsTr("Undo it")
                onClicked: settings.withdrawPending()
            }
        }
    }

    // Above everything, looking under the page's flickable and following its scrolling.
    Spotlight {
        id: spotlight
        objectName: "spotlight"
        anchors.fill: parent
        z: 10
        inside: contentScroller.contentItem
        tracks: body.pageFlick.contentY
        onFound: (item) => body.scrollTo(item)
    }
}
