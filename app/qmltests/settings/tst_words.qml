import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The words every page borrows, as tables in an English interface and again after the language is switched
// while the body runs; the pickers keep their choices across the switch.
BodyCase {
    name: "Words"

    function prepareMore() {
        Qt.uiLanguage = "en"
    }

    // [function, arguments, English] rows.
    function englishTable() {
        const own = {id: "bell", name: "<b>my ring</b>.wav", own: true}
        return [
            ["actionLabel", [SettingsViewModel.Answer], "Answer a call"],
            ["actionLabel", [SettingsViewModel.HangUp], "Hang up"],
            ["actionLabel", [SettingsViewModel.HoldResume], "Hold or resume"],
            ["actionLabel", [SettingsViewModel.Mute], "Mute the microphone"],
            ["actionLabel", [SettingsViewModel.ShowWindow], "Show or hide the phone"],
            ["actionLabel", [9], ""],
            ["callNoticeLabel", [SettingsViewModel.Banner], "A banner by the notification area"],
            ["callNoticeLabel", [SettingsViewModel.Raise], "Bring the phone to the front"],
            ["callNoticeLabel", [SettingsViewModel.Silent], "Nothing"],
            ["callNoticeLabel", [7], "A banner by the notification area"],
            ["ringtoneLabel", [null], ""],
            ["ringtoneLabel", [own], "<b>my ring</b>.wav"],
            ["ringtoneLabel", [{id: "classic", name: "", own: false}], "Classic"],
            ["ringtoneLabel", [{id: "insistent", name: "", own: false}], "Insistent"],
            ["ringtoneLabel", [{id: "chimes", name: "", own: false}], "chimes"],
            ["ringtoneTrouble", [SettingsViewModel.Playable, "a.wav"], ""],
            ["ringtoneTrouble", [SettingsViewModel.NoSuchFile, "a.wav"], "a.wav is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five."],
            ["ringtoneTrouble", [SettingsViewModel.NotAFile, "a.wav"], "a.wav is a folder rather than a sound."],
            ["ringtoneTrouble", [SettingsViewModel.Locked, "a.wav"], "a.wav cannot be read — check who is allowed to open it."],
            ["ringtoneTrouble", [SettingsViewModel.NotAWave, "a.mp3"], "a.mp3 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first."],
            ["ringtoneTrouble", [SettingsViewModel.WrongFormat, "a.wav"], "a.wav is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate."],
            ["ringtoneTrouble", [SettingsViewModel.NoAudio, "a.wav"], "a.wav has no sound in it."],
            ["ringtoneTrouble", [12, "a.wav"], ""],
            ["grabText", [SettingsViewModel.Working], ""],
            ["grabText", [SettingsViewModel.Unsupported], "This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus."],
            ["grabText", [SettingsViewModel.Taken], "Another application already holds this combination. Choose a different one."],
            ["grabText", [SettingsViewModel.NoSuchKey], "This keyboard has no such key."],
            ["keyProblemText", [SettingsViewModel.None], ""],
            ["keyProblemText", [SettingsViewModel.Unreadable], "That is not a combination this keyboard can produce."],
            ["keyProblemText", [SettingsViewModel.NoModifier], "Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type."],
            ["keepForLabel", [0], "Always"],
            ["keepForLabel", [-5], "Always"],
            ["keepForLabel", [365], "1 year"],
            ["keepForLabel", [30], "1 month"],
            ["keepForLabel", [45], "45 days"],
            ["keepForLabel", [1], "1 day"],
            ["keepForLabel", [360], "12 months"],
            ["keepForLabel", [730], "2 years"],
            ["keepForLabel", [3650], "10 years"],
            ["callWaitingLabel", [SettingsViewModel.Allowed], "Ring the second call"],
            ["callWaitingLabel", [SettingsViewModel.Busy], "Answer busy"],
            ["callWaitingLabel", [5], "Ring the second call"],
            ["sizeLabel", [0], "No limit"],
            ["sizeLabel", [-1], "No limit"],
            ["sizeLabel", [512], "512 MB"],
            ["sizeLabel", [1024], "1 GB"],
            ["sizeLabel", [1536], "1.5 GB"],
            ["sizeLabel", [2048], "2 GB"],
            ["recordingPolicyLabel", [0], "Manually"],
            ["recordingPolicyLabel", [1], "Ask each call"],
            ["recordingPolicyLabel", [2], "Every call"],
            ["recordingPolicyLabel", [3], "Selected lines"],
            ["recordingPolicyLabel", [4], ""],
            ["recordingConsentLabel", [0], "An announcement"],
            ["recordingConsentLabel", [1], "A tone every few seconds"],
            ["recordingConsentLabel", [2], "I have their consent"],
            ["recordingConsentLabel", [3], "Nothing at all"],
            ["recordingConsentLabel", [4], ""],
            ["severityLabel", ["low"], "Low"],
            ["severityLabel", ["medium"], "Medium"],
            ["severityLabel", ["high"], "High"],
            ["severityLabel", ["<b>dire</b>"], "<b>dire</b>"],
            ["glyphsLabel", [SettingsViewModel.Solid], "Solid"],
            ["glyphsLabel", [SettingsViewModel.Outline], "Outline"],
            ["glyphsLabel", [2], ""],
            ["sketchLabel", [SettingsViewModel.Nothing], "Nothing"],
            ["sketchLabel", [SettingsViewModel.Levels], "Two levels"],
            ["sketchLabel", [SettingsViewModel.Histogram], "Sliding bars"],
            ["sketchLabel", [SettingsViewModel.Wave], "Wave"],
            ["sketchLabel", [SettingsViewModel.Spectrum], "Spectrum"],
            ["sketchLabel", [SettingsViewModel.Aurora], "Aurora"],
            ["sketchLabel", [SettingsViewModel.Halo], "Halo"],
            ["sketchLabel", [SettingsViewModel.Uprights], "Uprights"],
            ["sketchLabel", [8], ""],
            ["iconScaleLabel", [SettingsViewModel.Normal], "Normal"],
            ["iconScaleLabel", [SettingsViewModel.Large], "Large"],
            ["iconScaleLabel", [2], ""],
            ["verbosityLabel", [SettingsViewModel.Error], "Errors only"],
            ["verbosityLabel", [SettingsViewModel.Warning], "Errors and warnings"],
            ["verbosityLabel", [SettingsViewModel.Info], "The usual"],
            ["verbosityLabel", [SettingsViewModel.Debug], "Detailed"],
            ["verbosityLabel", [SettingsViewModel.Trace], "Everything, with SIP messages"],
            ["verbosityLabel", [5], ""],
            ["themeLabel", [SettingsViewModel.Default], "Same as this computer"],
            ["themeLabel", [SettingsViewModel.Light], "Light"],
            ["themeLabel", [SettingsViewModel.Dark], "Dark"],
            ["themeLabel", [3], "Same as this computer"],
            ["transportLabel", [0], "UDP"],
            ["transportLabel", [1], "TCP"],
            ["transportLabel", [2], "TLS"],
            ["transportLabel", [3], "UDP"],
            ["encryptionLabel", [0], "Off"],
            ["encryptionLabel", [1], "If the server supports it"],
            ["encryptionLabel", [2], "Required"],
            ["encryptionLabel", [3], "If the server supports it"],
            ["faultText", [0], ""],
            ["faultText", [1], "This account needs a username."],
            ["faultText", [2], "This account needs a server address."],
            ["faultText", [3], "A port is a number from 1 to 65535."],
            ["faultText", [4], "Re-registering happens between 30 seconds and 24 hours apart."],
            ["faultText", [5], ""],
            ["dtmfLabel", [0], "In the audio stream (RFC 2833)"],
            ["dtmfLabel", [1], "As SIP INFO messages"],
            ["dtmfLabel", [2], "In the audio stream (RFC 2833)"],
            ["dtmfShort", [0], "Audio stream"],
            ["dtmfShort", [1], "SIP INFO"],
            ["pendingText", [1, SettingsViewModel.WhenCallsEnd], "1 change will apply when your calls end."],
            ["pendingText", [2, SettingsViewModel.WhenCallsEnd], "2 changes will apply when your calls end."],
            ["pendingText", [1, SettingsViewModel.NextCall], "1 change will apply to your next call."],
            ["pendingText", [4, SettingsViewModel.NextCall], "4 changes will apply to your next call."],
            ["pendingText", [1, SettingsViewModel.NextStart], "1 change will apply the next time the app starts."],
            ["pendingText", [2, SettingsViewModel.NextStart], "2 changes will apply the next time the app starts."],
            ["pendingText", [3, SettingsViewModel.Now], ""],
            ["pendingText", [3, 9], ""],
            ["languageLabel", [null], ""],
            ["languageLabel", [{code: "", name: ""}], "Same as this computer"],
            ["languageLabel", [{code: "de", name: "Deutsch"}], "Deutsch"],
            ["indexOfLanguage", [[{code: ""}, {code: "en"}, {code: "de"}], "de"], 2],
            ["indexOfLanguage", [[{code: ""}, {code: "en"}, {code: "de"}], "ja"], 0],
            ["indexOfLanguage", [[], "de"], 0],
            ["codecLabel", [null], ""],
            ["codecLabel", [{name: "PCMU", clockRate: 8000, channels: 1}], "PCMU · 8 kHz"],
            ["codecLabel", [{name: "L16", clockRate: 44100, channels: 2}], "L16 · 44 kHz · stereo"],
            ["codecLabel", [{name: "multi", clockRate: 48000, channels: 4}], "multi · 48 kHz · 4 channels"],
            ["codecLabel", [{name: "telephone-event", clockRate: 0, channels: 1}], "telephone-event"],
            ["codecLabel", [{name: "odd %2 <b>", clockRate: 16000, channels: 1}], "odd %2 <b> · 16 kHz"],
            ["deviceLabel", [null], ""],
            ["deviceLabel", [{name: "", description: "", present: true}], "System default"],
            ["deviceLabel", [{name: "", description: "", present: true}, "Same as the speakers"], "Same as the speakers"],
            ["deviceLabel", [{name: "hw:1", description: "USB headset", present: false}], "USB headset (not connected)"],
            ["deviceLabel", [{name: "hw:2", description: "", present: true}], "hw:2"],
            ["logSizeText", [0], "empty"],
            ["logSizeText", [1000], "1,000 bytes"],
            ["logSizeText", [1600], "2 kB"],
            ["logSizeText", [5 * 1024 * 1024], "5.0 MB"],
            ["keyDetail", [null], ""],
            ["keyDetail", [{number: "201", lineLabel: ""}], "201"],
            ["keyDetail", [{number: "201", lineLabel: "Office %1"}], "201 · Office %1"],
        ]
    }

    function test_everyWordInAnEnglishInterface() {
        const body = makeBody()
        for (const [name, args, expected] of englishTable())
            compare(body[name].apply(body, args), expected, name + "(" + JSON.stringify(args) + ")")
    }

    function test_theLookupsAnswerTheViewModelsLabelOrTheIdItself() {
        const body = makeBody()
        editors.automations.actions = [{id: "generate", label: "Ask a model"}, {id: "tag", label: ""}]
        editors.automations.fields = [{id: "category", label: "the category"}]
        editors.automations.operators = [{id: "is_not", label: "is not"}]
        editors.automations.prompts = [{id: "summary", label: "<b>Summary</b>"}]
        editors.templates.kinds = [{id: "qa", label: "A question about the call"}]
        editors.templates.shapes = [{id: "json", label: "JSON of your own shape"}]
        editors.templates.policies = [{id: "fixed", label: "One language, always"}]
        const table = [
            ["ruleActionLabel", "generate", "Ask a model"], ["ruleActionLabel", "tag", "tag"],
            ["ruleActionLabel", "stop", "stop"], ["fieldLabel", "category", "the category"],
            ["operatorLabel", "is_not", "is not"], ["promptLabel", "summary", "<b>Summary</b>"],
            ["templateKindLabel", "qa", "A question about the call"], ["templateKindLabel", "realtime", "realtime"],
            ["templateShapeLabel", "json", "JSON of your own shape"],
            ["templatePolicyLabel", "fixed", "One language, always"], ["templatePolicyLabel", "", ""],
        ]
        for (const [name, id, expected] of table)
            compare(body[name](id), expected, name + "(" + id + ")")
    }

    function test_theAccountRowsAndTheKeyLamps() {
        const body = makeBody()
        const accounts = editors.accounts
        accounts.accounts = [{id: "a", label: "Office", uri: "sip:100@pbx.example.org", enabled: true, state: 2},
                             {id: "b", label: "sip:200@pbx.example.org", uri: "sip:200@pbx.example.org",
                              enabled: true, state: 3},
                             {id: "c", label: "Home", uri: "sip:300@example.org", enabled: false, state: 0,
                              leaving: true}]
        accounts.selectedId = "a"
        compare(body.selectedLabel(), "Office")
        accounts.selectedId = "z"
        compare(body.selectedLabel(), "")

        const [office, failing, home] = accounts.accounts
        verify(body.stateIs(office, 2))
        verify(!body.stateIs(office, 3))
        verify(!body.stateIs(null, 2))
        compare(body.rowNote(null), "")
        compare(body.rowNote(office), "sip:100@pbx.example.org")
        compare(body.rowNote(failing), "Not connected")
        body.registrationProblem = "The server refused the password (<b>403</b>)"
        compare(body.rowNote(failing), "The server refused the password (<b>403</b>)")
        compare(body.rowNote(home), "Leaving when the call on it ends")
        compare(body.rowNote(Object.assign({}, home, {leaving: false})), "Not used")
        compare(body.rowNote(Object.assign({}, failing, {state: 2})), "")

        const theme = body.Material.theme
        const colours = [[null, Mark.muted], [home, Mark.muted], [office, Mark.good], [failing, Mark.bad],
                         [Object.assign({}, office, {state: 1}), Mark.warn(theme)],
                         [Object.assign({}, office, {state: 4}), Mark.warn(theme)],
                         [Object.assign({}, office, {state: 0}), Mark.muted]]
        for (const [entry, colour] of colours)
            verify(Qt.colorEqual(body.stateColor(entry), colour), JSON.stringify(entry))

        verify(Qt.colorEqual(body.lampColour(1), Mark.good))
        verify(Qt.colorEqual(body.lampColour(2), Mark.warn(theme)))
        verify(Qt.colorEqual(body.lampColour(3), Mark.bad))
        const unknown = body.lampColour(0)
        const ink = body.Material.foreground
        verify(Qt.colorEqual(unknown, Qt.rgba(ink.r, ink.g, ink.b, 0.22)))
    }

    function test_theSentenceUnderASecretFieldForEveryKeyring() {
        const body = makeBody()
        const table = [
            [0, true, "It is kept in this computer's keyring, never in a settings file."],
            [1, true, "This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked."],
            [2, false, "Your system keyring is locked, so it cannot be saved. Unlock it and try again."],
            [3, false, "What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh."],
            [4, false, "There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time."],
            [9, false, "There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time."],
        ]
        for (const [keyring, plain, text] of table) {
            editors.accounts.keyring = keyring
            compare(body.secretNote(), text, "keyring " + keyring)
            compare(body.secretNoteIsPlain(), plain, "keyring " + keyring)
        }
    }

    Component {
        id: themePicker
        ComboBox {
            required property var body
            model: [SettingsViewModel.Default, SettingsViewModel.Light, SettingsViewModel.Dark]
            currentIndex: 2
            displayText: body.themeLabel(currentValue)
        }
    }

    // What a page shows, bound to the functions as a page binds them.
    Component {
        id: shownWords
        QtObject {
            required property var body
            readonly property string keep: body.keepForLabel(730)
            readonly property string size: body.logSizeText(1000)
            readonly property string device: body.deviceLabel({name: "hw:1", description: "Headset", present: false})
            readonly property string pending: body.pendingText(2, SettingsViewModel.WhenCallsEnd)
            readonly property string untranslated: body.verbosityLabel(SettingsViewModel.Info)
            readonly property string secret: body.secretNote()
        }
    }

    function test_aSwitchOfLanguageRedrawsTheWordsAndKeepsEveryChoice() {
        const body = makeBody()
        const picker = createTemporaryObject(themePicker, body, {body: body})
        // What a page shows, bound to the functions as a page binds them.
        const shown = createTemporaryObject(shownWords, body, {body: body})
        compare(picker.displayText, "Dark")
        compare(shown.keep, "2 years")
        compare(shown.size, "1,000 bytes")

        verify(bench.speak("de"))
        compare(picker.currentIndex, 2)
        compare(picker.displayText, "Dunkel")
        compare(shown.keep, "2 Jahre")
        compare(shown.size, "1.000 Byte")
        compare(shown.device, "Headset (nicht verbunden)")
        compare(shown.pending, "2 Änderungen gelten, wenn Ihre Gespräche enden.")
        compare(shown.secret, "Es liegt im Schlüsselbund dieses Computers, nie in einer Einstellungsdatei.")
        // A text nobody has translated shows in English.
        compare(shown.untranslated, "The usual")
        compare(body.keepForLabel(365), "1 Jahr")
        compare(body.encryptionLabel(0), "Aus")
        compare(body.sizeLabel(0), "Keine Grenze")
        compare(body.logSizeText(0), "leer")
        compare(body.deviceLabel({name: "", present: true}), "Systemvorgabe")

        verify(bench.speak("en"))
        compare(picker.currentIndex, 2)
        compare(picker.displayText, "Dark")
        compare(shown.keep, "2 years")
    }

    function test_sizesFollowTheComputersNumbersWhileTheInterfaceFollowsIt() {
        const body = makeBody()
        Qt.uiLanguage = ""
        compare(body.logSizeText(1000), Number(1000).toLocaleString(Qt.locale(), "f", 0) + " bytes")
        Qt.uiLanguage = "en"
    }
}
