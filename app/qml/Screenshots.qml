import QtQuick
import Kelvane

// The screenshot mode's driver: puts the interface into one named scene after another, lets each settle, has
// `shots` photograph it, and leaves after the last. Built only while scenes are wanted; draws nothing. Every
// problem is one warning and the walk goes on: the missing file is what whoever started the run checks.
Item {
    id: driver

    // The main window: photographed for the telephone scenes, and the owner of the functions used here.
    required property var phone
    // The settings window, or null where the settings are a zone of a window or not built yet.
    required property var settingsPanel

    readonly property string conversation: "shot-conversation"
    readonly property string reading: "shot-reading"
    readonly property string answer: "shot-answer"
    // A minute into the conversation: where the transcript is shown.
    readonly property int into: 62000
    // Extensions both seeded offices have, so the names shown are the address book's own.
    readonly property var callers: ["205", "206", "211"]
    // Seconds into the made-up meeting, so it reads as under way.
    readonly property int meetingIn: 754
    // Half-dialled, so the green key is lit.
    readonly property string dialled: "206"
    readonly property string line: "line-office"

    property int at: -1
    property bool walking: false
    property bool steady: false
    property int tries: 0
    // Plain properties so a test can quicken the walk; the program never changes them.
    property int settleMs: 600
    property int patience: 60
    property double arrangedAt: 0
    // An ended call stays on the card a few seconds; a new call under its name would be dropped with it.
    property int invented: 0
    // The controller stamps a call when it connects: the only way to show one under way is to wait.
    readonly property int talkedFor: 20000

    // The scenes by name. Each has `window`, `arrange` and optionally `ready`.
    readonly property var scenes: ({
        "digest": {
            window: () => driver.theWindow("recordings"),
            arrange: () => driver.arrangeRecording("answer"),
            ready: () => driver.recordingReady("answer")
        },
        "transcript": {
            window: () => driver.theWindow("recordings"),
            arrange: () => driver.arrangeRecording("reading"),
            ready: () => driver.recordingReady("reading")
        },
        "recordings": {
            window: () => driver.theWindow("recordings"),
            arrange: () => driver.arrangeRecording(""),
            ready: () => driver.recordingReady("")
        },
        "prompter-translation": {
            window: () => driver.theWindow("prompter"),
            arrange: () => driver.arrangePrompter("interpreting"),
            ready: () => driver.prompterReady()
        },
        "prompter-sales": {
            window: () => driver.theWindow("prompter"),
            arrange: () => driver.arrangePrompter("selling"),
            ready: () => driver.prompterReady()
        },
        "capture": {
            window: () => driver.phone,
            arrange: () => driver.arrangeCapture(),
            ready: () => driver.captureReady()
        },
        "call": {
            window: () => driver.phone,
            arrange: () => driver.arrangeCalls(1, "talking"),
            ready: () => calls.hasCall && calls.state === CallViewModel.Active && driver.longEnough()
        },
        "dialer": {
            window: () => driver.phone,
            arrange: () => driver.arrangeDialler(),
            // An ended call from an earlier scene has to leave the card first.
            ready: () => calls.canDial && !calls.hasCall
        },
        "calls": {
            window: () => driver.phone,
            arrange: () => driver.arrangeCalls(3, "one talking, one parked, one ringing"),
            ready: () => calls.callList.length === 3 && calls.moreThanTheCard && driver.longEnough()
        },
        "conference": {
            window: () => driver.phone,
            arrange: () => driver.arrangeCalls(3, "conference"),
            ready: () => driver.conferenceReady()
        },
        "directory": {
            window: () => driver.theWindow("people"),
            arrange: () => driver.arrangePanel("people")
        },
        "processing": {
            window: () => driver.theSettings(),
            arrange: () => driver.arrangeSection("processing")
        },
        "transcription": {
            window: () => driver.theSettings(),
            arrange: () => driver.arrangeSection("transcription")
        },
        "dictionaries": {
            window: () => driver.theSettings(),
            arrange: () => driver.arrangeSection("dictionaries")
        },
        "accounts": {
            window: () => driver.theSettings(),
            arrange: () => driver.arrangeAccounts(),
            ready: () => accounts.editing && accounts.selectedId === driver.line
        },
        "devices": {
            window: () => driver.theSettings(),
            arrange: () => driver.arrangeSection("audio")
        },
        "diagnostics": {
            window: () => driver.theWindow("diagnostics"),
            arrange: () => driver.arrangeDiagnostics(),
            ready: () => driver.diagnosticsReady()
        }
    })

    // The one clock of the walk; a test moves it.
    function now() {
        return Date.now()
    }
    // One log line, its pieces joined by single blanks.
    function warn(pieces) {
        console.warn(pieces.join(" "))
    }
    function sceneCalled(name) {
        // Own names only: "constructor" is no scene.
        return Object.keys(scenes).indexOf(name) >= 0 ? scenes[name] : null
    }

    // ── The walk ─────────────────────────────────────────────────────────────────────────────────────────
    Component.onCompleted: beginWhenBothAreReady()
    Connections {
        target: startup
        function onChanged() { driver.beginWhenBothAreReady() }
    }
    Connections {
        target: shots
        function onPhoneBuiltChanged() { driver.beginWhenBothAreReady() }
    }
    // Opening a window while the phone is still being built abandons the build, so both must be done.
    function beginWhenBothAreReady() {
        if (!startup.ready || !shots.phoneBuilt || walking)
            return
        putThePhoneOnTheScreen()
        begin.restart()
    }
    // Lets the desktop place the windows after the splash goes.
    Timer {
        id: begin
        interval: 1200
        onTriggered: {
            driver.walking = true
            driver.at = -1
            driver.step()
        }
    }
    function step() {
        at += 1
        tries = 0
        steady = false
        arrangedAt = now()
        if (at >= shots.wanted.length) {
            phone.leave()
            return
        }
        const name = shots.wanted[at]
        const scene = sceneCalled(name)
        if (scene === null) {
            warn(["screenshots: there is no scene called", name])
            Qt.callLater(step)
            return
        }
        demo.quiet()
        demoCapture.quiet()
        calls.dialText = ""
        putEverythingAway()
        if (!scene.arrange()) {
            warn(["screenshots: could not arrange", name])
            Qt.callLater(step)
            return
        }
        settle.restart()
    }
    Timer {
        id: settle
        interval: driver.settleMs
        onTriggered: driver.settled()
    }
    // A scene is taken at its second consecutive ready tick: being arranged and being drawn are two moments.
    function settled() {
        const name = shots.wanted[at]
        const scene = sceneCalled(name)
        const ready = linesReady() && uiRegistry.settled && (scene.ready === undefined || scene.ready())
        if (ready && !steady) {
            steady = true
            settle.restart()
            return
        }
        // A refused grab (not painted yet, covered, not written) means: wait longer.
        if (ready && shots.take(name, scene.window())) {
            Qt.callLater(step)
            return
        }
        steady = false
        tries += 1
        if (tries < patience) {
            settle.restart()
            return
        }
        warn(["screenshots: gave up on", name, "after", tries, "tries"])
        Qt.callLater(step)
    }

    // ── Where things are ─────────────────────────────────────────────────────────────────────────────────
    // A window of its own, or the middle of the workspace, where the settings are a tab.
    function theSettings() {
        if (settingsPanel)
            return settingsPanel
        const apart = phone.workspaceWindow()
        return apart ? apart : phone
    }
    function theWindow(id) {
        const panel = phone.panelNamed(id)
        if (panel)
            return panel
        const apart = phone.workspaceWindow()
        return apart ? apart : phone
    }
    function longEnough() {
        return now() - arrangedAt >= talkedFor
    }
    // The dialler stands first in the slot whenever the telephone is switched on.
    function telephoneHere() {
        return uiRegistry.itemsIn("primary").indexOf("kelvane.dialler") >= 0
    }
    function bodyCalled(id, name, complaint) {
        const window = theWindow(id)
        const found = window && window.contentItem ? ItemsCalled.under(window.contentItem, name) : null
        if (found === null)
            warn([complaint])
        return found
    }
    function theRecordingsBody() {
        return bodyCalled("recordings", "recordingsBody",
                          "screenshots: the recordings panel would not answer to its name")
    }
    function theDiagnosticsBody() {
        return bodyCalled("diagnostics", "diagnosticsBody",
                          "screenshots: the diagnostics panel would not answer to its name")
    }
    // Settings through the phone: in some layouts they are a zone of a window and have no window to hide.
    function putEverythingAway() {
        phone.hideSettings()
        for (const id of uiRegistry.windows) {
            const panel = phone.panelNamed(id)
            if (panel)
                panel.hide()
        }
    }
    // A panel whose parent window was never mapped is never mapped either: the phone goes up first.
    function putThePhoneOnTheScreen() {
        phone.show()
        phone.raise()
    }

    // ── Arranging ────────────────────────────────────────────────────────────────────────────────────────
    function arrangePanel(id) {
        if (!phone.hasWindow(id)) {
            warn(["screenshots: no plugin contributes the window", id])
            return false
        }
        phone.showPanelNamed(id)
        return true
    }
    function arrangeSection(which) {
        if (phone.settingsSections().indexOf(which) < 0) {
            warn(["screenshots: this phone has no settings section called", which])
            return false
        }
        phone.showSettings(which)
        return true
    }
    // The row opens its card below itself: the pattern every editable list follows.
    function arrangeAccounts() {
        if (!arrangeSection("accounts"))
            return false
        accounts.select(line)
        return true
    }
    function arrangeDialler() {
        calls.dialText = dialled
        phone.wantedIdle = phone.viewKeys
        return true
    }
    function inventCallId() {
        const made = "shot-call-" + invented
        invented += 1
        return made
    }
    // Nothing parks a call here: each answered call parks the one before by the controller's own rule.
    function arrangeCalls(many, what) {
        demo.quiet()
        for (let i = 0; i < many; ++i) {
            const callId = inventCallId()
            demo.arrives(callId, callers[i])
            if (!(what === "one talking, one parked, one ringing" && i === many - 1))
                demo.connected(callId)
        }
        return true
    }
    // The window's own merge; the controller decides which calls join.
    function conferenceReady() {
        if (calls.canMerge && !calls.inConference)
            calls.merge()
        return calls.inConference && calls.conferenceList.length === 3 && longEnough()
    }
    // In a phone with the telephone the picture would be of the dialler.
    function arrangeCapture() {
        if (telephoneHere()) {
            warn(["screenshots: the capture scene needs a phone assembled", "without the telephone module"])
            return false
        }
        if (shots.capturing.length === 0) {
            warn(["screenshots: nothing was named to capture; see --screenshot-capturing"])
            return false
        }
        demoCapture.capturing(shots.capturing, meetingIn)
        return true
    }
    // The drawing holds seven seconds and grows in from the right; both ends must have spoken in them.
    function captureReady() {
        return settings.captureRunning && captureSound.showing && now() - arrangedAt >= 8000
            && demoCapture.bothVoicesInTheTrail(7)
    }
    function arrangePrompter(which) {
        const office = shots.content ? shots.content.prompter : undefined
        const script = office && typeof office === "object" ? office[which] : undefined
        if (!script || typeof script !== "object") {
            warn(["screenshots: the office carries no prompter scene called", which, "— see --screenshot-content"])
            return false
        }
        if (!phone.hasWindow("prompter")) {
            warn(["screenshots: no plugin contributes the prompter window; the module",
                  "may be off, or Allow the prompter to be used may be unticked"])
            return false
        }
        demo.quiet()
        // A prompter keeps its columns across a stop.
        demoPrompter.forget()
        // A prompter cannot run without a call.
        const callId = inventCallId()
        demo.arrives(callId, String(script.number || ""))
        demo.connected(callId)
        phone.showPanelNamed("prompter")
        const window = theWindow("prompter")
        // Two columns side by side, and the width the recordings window opens at.
        if (window)
            window.width = 760
        const label = String(script.assistant || "")
        const assistant = assistantCalled(label)
        if (assistant.length === 0) {
            warn(["screenshots: this phone offers no live assistant called", label])
            return false
        }
        prompter.choose(assistant)
        demoPrompter.begins()
        saySoFar(Array.isArray(script.turns) ? script.turns : [])
        return true
    }
    // Nine seconds in and eleven apart; each answer right after the line it is about.
    function saySoFar(turns) {
        for (let i = 0; i < turns.length; ++i) {
            const turn = turns[i] || {}
            const atMs = 9000 + 11000 * i
            demoPrompter.said(turn.voice === "near", String(turn.text || ""), atMs)
            const given = turn.answer === undefined || turn.answer === null ? "" : String(turn.answer)
            if (given.length > 0)
                demoPrompter.answered(given, 1, atMs)
        }
    }
    function assistantCalled(name) {
        const offered = prompter.templates || []
        for (let i = 0; i < offered.length; ++i) {
            if (offered[i].label === name)
                return offered[i].id
        }
        return ""
    }
    // The scroll bars the columns moved fade two and a half seconds later.
    function prompterReady() {
        return prompter.running && prompter.said.length > 0 && prompter.answers.length > 0
            && now() - arrangedAt >= 3500
    }
    // With either panel up, opening a row only moves the row: both are shut first.
    function arrangeRecording(what) {
        if (!arrangePanel("recordings"))
            return false
        recordings.closeReading()
        recordings.closePlayer()
        const body = theRecordingsBody()
        if (body)
            body.shareTheWindow()
        recordings.open(conversation)
        if (recordings.openId !== conversation) {
            warn(["screenshots: the seeded conversation", conversation, "is not in this library"])
            return false
        }
        if (what === "")
            recordings.closeReading()
        return true
    }
    // Asked at every tick: what arrives from other threads puts the panel back to what the row says, so the
    // request is repeated until it sticks.
    function recordingReady(what) {
        if (what === "answer") {
            if (artifacts.openId !== answer)
                artifacts.open(answer)
            return artifacts.openId === answer && !artifacts.working
                && (!isEmpty(artifacts.structured) || !isEmpty(artifacts.content))
        }
        if (artifacts.openId.length > 0)
            artifacts.open("")
        if (what === "reading") {
            if (transcript.openId !== reading)
                transcript.choose(reading)
            if (transcript.openId !== reading || transcript.count === 0)
                return false
            recordings.seek(into)
            return true
        }
        return !isEmpty(recordings.bothWavesNow())
    }
    function isEmpty(value) {
        if (value === undefined || value === null)
            return true
        if (typeof value === "string" || Array.isArray(value))
            return value.length === 0
        if (typeof value === "object")
            return Object.keys(value).length === 0 && !(value.length > 0)
        return false
    }
    // The window records only while open: taking the line down once it watches puts real registration
    // requests and answers into the trace, as the readiness check brings the line back up.
    function arrangeDiagnostics() {
        if (!arrangePanel("diagnostics"))
            return false
        shakeTheLine.restart()
        return true
    }
    Timer {
        id: shakeTheLine
        interval: 500
        onTriggered: accounts.disconnectAccount(driver.line)
    }
    // The request carries the headers a reader wants: the newest outgoing REGISTER is opened.
    function diagnosticsReady() {
        const body = theDiagnosticsBody()
        if (!body)
            return false
        const messages = diagnostics.messages()
        if (messages.length < 4)
            return false
        if (body.openedMessage === 0) {
            for (let i = messages.length - 1; i >= 0; --i) {
                const message = messages[i]
                if (!message.incoming && String(message.summary).indexOf("REGISTER") >= 0) {
                    body.openedMessage = message.sequence
                    break
                }
            }
        }
        // A missing property must not pass for ready.
        return typeof body.openedMessage === "number" && body.openedMessage > 0
    }
    // Asked again at every tick: a failed line is worth asking twice, one on its way ignores it. This is the
    // accounts page's own Connect, which needs no password from the keyring.
    function linesReady() {
        if (!telephoneHere())
            return true
        let ready = true
        for (const account of accounts.accounts) {
            if (!account.enabled || account.state === AccountsViewModel.Registered)
                continue
            ready = false
            if (account.state !== AccountsViewModel.Registering)
                accounts.connectAccount(account.id)
        }
        return ready
    }
}
