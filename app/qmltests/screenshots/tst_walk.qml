import QtQuick
import QtTest
import Kelvane
import "fixtures/office.js" as Office

// The walk through the scenes: when it starts, how a scene is arranged, when it is taken, and what becomes of
// a scene that cannot be.
ShotsCase {
    id: walkCase
    name: "ScreenshotWalk"

    function test_theWalkWaitsForTheTelephoneAndTheWindowInEitherOrder_data() {
        return [{tag: "telephone first", first: "startup"}, {tag: "window first", first: "shots"}]
    }
    function test_theWalkWaitsForTheTelephoneAndTheWindowInEitherOrder(data) {
        const driver = makeDriver(["dialer"], {settingsPanel: null})
        if (data.first === "startup")
            made.startup.ready = true
        else
            made.shots.phoneBuilt = true
        wait(100)
        compare(made.phone.shown, 0)
        if (data.first === "startup")
            made.shots.phoneBuilt = true
        else
            made.startup.ready = true
        compare(made.phone.shown, 1)
        compare(made.phone.raised, 1)
        // A timer never fires early: nothing is arranged before the desktop has had its 1200 ms.
        wait(800)
        compare(acts("quiet").length, 0)
        compare(made.calls.dialText, "")
        tryCompare(driver, "walking", true, 20000)
        compare(made.calls.dialText, "206")
        // Another report once the walk is under way starts nothing again.
        made.startup.changed()
        made.shots.phoneBuiltChanged()
        finished()
        compare(made.phone.shown, 1)
        compare(acts("quiet").length, 1)
    }

    function test_theDiallerIsTakenAtItsSecondReadyTickThenThePhoneLeaves() {
        walk(["dialer"])
        finished()
        compare(made.calls.dialText, "206")
        compare(made.phone.wantedIdle, made.phone.viewKeys)
        compare(taken(), ["dialer"])
        compare(made.shots.takes[0].window, made.phone)
        // The first tick makes it steady, the second takes it.
        compare(made.shots.takes[0].tick, 2)
        compare(made.phone.left, 1)
    }

    function test_aSceneWithNoNameIsSkippedWithItsWarningAndTheOthersAreTaken() {
        ignoreWarning("screenshots: there is no scene called nosuch")
        walk(["dialer", "nosuch", "devices", "constructor"])
        ignoreWarning("screenshots: there is no scene called constructor")
        finished()
        compare(taken(), ["dialer", "devices"])
        compare(acts("showSettings"), [["audio"]])
        compare(made.shots.takes[1].window, made.settingsPanel)
    }

    function test_callScenesWaitTwentySecondsOfTalkingAndNeverReuseACallsName() {
        made.calls.hasCall = true
        made.calls.state = CallViewModel.Active
        made.calls.callList = ["a", "b", "c"]
        made.calls.moreThanTheCard = true
        made.calls.canMerge = true
        const driver = walk(["call", "calls", "conference"])
        const scenes = ["call", "calls", "conference"]
        for (let i = 0; i < scenes.length; ++i) {
            const scene = scenes[i]
            tryCompare(driver, "at", i, 20000)
            waitTicks(4)
            verify(taken().indexOf(scene) < 0, scene + " was taken before twenty seconds of talking")
            clock += 19999
            waitTicks(3)
            verify(taken().indexOf(scene) < 0, scene + " was taken before twenty seconds of talking")
            clock += 1
            tryVerify(() => walkCase.taken().indexOf(scene) >= 0, 20000, scene + " was not taken")
        }
        finished()
        compare(taken(), ["call", "calls", "conference"])
        compare(acts("arrives"), [["shot-call-0", "205"],
                                  ["shot-call-1", "205"], ["shot-call-2", "206"], ["shot-call-3", "211"],
                                  ["shot-call-4", "205"], ["shot-call-5", "206"], ["shot-call-6", "211"]])
        // The third call of "calls" is left ringing.
        compare(acts("connected"), [["shot-call-0"], ["shot-call-1"], ["shot-call-2"],
                                    ["shot-call-4"], ["shot-call-5"], ["shot-call-6"]])
        compare(acts("merge").length, 1)
    }

    function test_theCaptureSceneIsRefusedInAPhoneWithTheTelephoneOrWithNothingToCapture_data() {
        return [
            {tag: "the dialler in the middle", primary: ["kelvane.dialler", "capture.page"], capturing: "Weekly",
             warning: "screenshots: the capture scene needs a phone assembled without the telephone module"},
            {tag: "nothing named", primary: ["capture.page"], capturing: "",
             warning: "screenshots: nothing was named to capture; see --screenshot-capturing"}
        ]
    }
    function test_theCaptureSceneIsRefusedInAPhoneWithTheTelephoneOrWithNothingToCapture(data) {
        made.uiRegistry.primary = data.primary
        made.shots.capturing = data.capturing
        ignoreWarning(data.warning)
        ignoreWarning("screenshots: could not arrange capture")
        walk(["capture"])
        finished()
        compare(taken(), [])
        compare(acts("capturing"), [])
    }

    function test_theCaptureSceneWaitsEightSecondsAndBothVoices() {
        made.uiRegistry.primary = ["capture.page"]
        made.shots.capturing = "Weekly planning"
        // Lines are not asked for in a phone without the telephone.
        made.accounts.accounts = [{id: "line-office", enabled: true, state: AccountsViewModel.Offline}]
        walk(["capture"])
        tryVerify(() => walkCase.acts("capturing").length === 1, 20000)
        compare(acts("capturing")[0], ["Weekly planning", 754])
        made.demoCapture.bothVoices = true
        clock += 7999
        waitTicks(4)
        compare(taken(), [])
        made.demoCapture.bothVoices = false
        clock += 1
        waitTicks(4)
        compare(taken(), [])
        made.demoCapture.bothVoices = true
        finished()
        compare(taken(), ["capture"])
        compare(acts("connectAccount"), [])
    }

    function test_thePrompterScenesPlayTheirScriptIntoAWideWindow() {
        made.shots.content = Office.content
        made.prompter.running = true
        made.prompter.said = ["a line"]
        made.prompter.answers = ["an answer"]
        walk(["prompter-translation"])
        tryVerify(() => walkCase.acts("begins").length === 1, 20000)
        const window = made.phone.panelNamed("prompter")
        compare(window.width, 760)
        compare(acts("chooseAssistant"), [["t-interpreter"]])
        compare(acts("arrives"), [["shot-call-0", "211"]])
        compare(acts("connected"), [["shot-call-0"]])
        compare(acts("showPanelNamed"), [["prompter"]])
        // The session is emptied before it begins, and every line follows its start.
        const order = journal.map(entry => entry.name).filter(name => ["forget", "begins", "said", "answered"]
                                                               .indexOf(name) >= 0)
        compare(order, ["forget", "begins", "said", "answered", "said", "said", "answered"])
        compare(acts("said"), [[false, "Guten Tag, <b>hier</b> ist Weber.", 9000],
                               [true, "Good afternoon, Mr Weber.", 20000],
                               [false, "Es geht um die Lieferung.", 31000]])
        compare(acts("answered"), [["Good afternoon, Weber here.", 1, 9000], ["It is about the delivery.", 1, 31000]])
        // The scroll bars the columns moved have faded before the picture.
        waitTicks(4)
        compare(taken(), [])
        clock += 3500
        finished()
        compare(taken(), ["prompter-translation"])
        compare(made.shots.takes[0].window, window)
    }

    function test_aPrompterSceneThatCannotBeArrangedSaysWhy_data() {
        return [
            {tag: "no script", scene: "prompter-translation", content: {prompter: {selling: {}}}, windows: ["prompter"],
             warning: "screenshots: the office carries no prompter scene called interpreting — see --screenshot-content"},
            {tag: "no content at all", scene: "prompter-sales", content: {}, windows: ["prompter"],
             warning: "screenshots: the office carries no prompter scene called selling — see --screenshot-content"},
            {tag: "no window", scene: "prompter-translation", content: Office.content, windows: [],
             warning: "screenshots: no plugin contributes the prompter window; the module may be off, or Allow the prompter to be used may be unticked"},
            {tag: "no assistant", scene: "prompter-sales", content: Office.content, windows: ["prompter"],
             warning: "screenshots: this phone offers no live assistant called Nobody offers this"}
        ]
    }
    function test_aPrompterSceneThatCannotBeArrangedSaysWhy(data) {
        made.shots.content = data.content
        made.uiRegistry.windows = data.windows
        ignoreWarning(data.warning)
        ignoreWarning("screenshots: could not arrange " + data.scene)
        walk([data.scene])
        finished()
        compare(taken(), [])
        compare(acts("begins"), [])
    }

    function test_theDiagnosticsSceneShakesTheLineAndOpensTheNewestRegisterSent() {
        made.diagnostics.rows = [
            {sequence: 1, summary: "REGISTER sip:127.0.0.1", incoming: false},
            {sequence: 2, summary: "401 Unauthorized (REGISTER)", incoming: true},
            {sequence: 3, summary: "REGISTER sip:127.0.0.1", incoming: false},
            {sequence: 4, summary: "200 OK (REGISTER)", incoming: true},
            {sequence: 5, summary: "OPTIONS sip:127.0.0.1", incoming: false}
        ]
        const driver = walk(["diagnostics"])
        tryVerify(() => walkCase.acts("showPanelNamed").length === 1, 20000)
        const opened = clock
        compare(acts("showPanelNamed"), [["diagnostics"]])
        compare(acts("disconnectAccount"), [])
        tryVerify(() => walkCase.acts("disconnectAccount").length === 1, 20000)
        compare(acts("disconnectAccount"), [["line-office"]])
        finished()
        const window = made.phone.panelNamed("diagnostics")
        compare(taken(), ["diagnostics"])
        compare(made.shots.takes[0].window, window)
        compare(ItemsCalled.under(window.contentItem, "diagnosticsBody").openedMessage, 3)
    }

    function test_theDiagnosticsSceneWaitsForEnoughMessages() {
        made.diagnostics.rows = [{sequence: 1, summary: "REGISTER sip:127.0.0.1", incoming: false}]
        walk(["diagnostics"])
        waitTicks(6)
        compare(taken(), [])
        made.diagnostics.rows = made.diagnostics.rows.concat([
            {sequence: 2, summary: "200 OK (REGISTER)", incoming: true},
            {sequence: 3, summary: "SUBSCRIBE sip:205@127.0.0.1", incoming: false},
            {sequence: 4, summary: "200 OK (SUBSCRIBE)", incoming: true}])
        finished()
        compare(taken(), ["diagnostics"])
        compare(ItemsCalled.under(made.phone.panelNamed("diagnostics").contentItem, "diagnosticsBody").openedMessage, 1)
    }

    function test_everyEnabledLineNotOnItsWayIsAskedToConnectAtEveryTick() {
        made.accounts.accounts = [
            {id: "down", enabled: true, state: AccountsViewModel.Offline},
            {id: "failed", enabled: true, state: AccountsViewModel.Failed},
            {id: "coming", enabled: true, state: AccountsViewModel.Registering},
            {id: "up", enabled: true, state: AccountsViewModel.Registered},
            {id: "off", enabled: false, state: AccountsViewModel.Offline}
        ]
        walk(["dialer"])
        tryVerify(() => walkCase.acts("connectAccount").length >= 6, 20000)
        compare(taken(), [])
        const asked = acts("connectAccount").map(args => args[0])
        compare(asked.filter(id => id !== "down" && id !== "failed"), [])
        verify(asked.filter(id => id === "down").length >= 3)
        made.accounts.accounts = made.accounts.accounts.map(account => Object.assign({}, account, {
            state: account.enabled ? AccountsViewModel.Registered : account.state}))
        finished()
        compare(taken(), ["dialer"])
    }

    function test_aSceneNeverReadyIsGivenUpAndTheWalkGoesOn() {
        made.calls.hasCall = true
        const driver = walk(["dialer", "devices"], {patience: 3})
        ignoreWarning("screenshots: gave up on dialer after 3 tries")
        finished()
        compare(taken(), ["devices"])
    }

    function test_aRefusedGrabIsTriedAgain() {
        made.shots.answers = [false, false]
        walk(["dialer"])
        finished()
        compare(taken(), ["dialer", "dialer", "dialer"])
        // Each refusal starts the two ready ticks again.
        compare(made.shots.takes.map(take => take.tick), [2, 4, 6])
    }

    function test_theAccountsSceneOpensTheSeededLinesCard() {
        walk(["accounts"])
        finished()
        compare(acts("showSettings"), [["accounts"]])
        compare(acts("select"), [["line-office"]])
        compare(taken(), ["accounts"])
        compare(made.shots.takes[0].window, made.settingsPanel)
    }

    function test_aMissingWindowOrSectionIsNotArranged() {
        made.uiRegistry.windows = []
        made.phone.sections = []
        ignoreWarning("screenshots: no plugin contributes the window people")
        ignoreWarning("screenshots: could not arrange directory")
        ignoreWarning("screenshots: this phone has no settings section called processing")
        ignoreWarning("screenshots: could not arrange processing")
        walk(["directory", "processing"])
        finished()
        compare(taken(), [])
    }

    function test_theRecordingsScenesOpenTheSeededConversation() {
        made.recordings.waves = [[0.1, 0.2], [0.3, 0.1]]
        made.transcript.count = 12
        made.artifacts.structured = "{\"summary\": \"a call\"}"
        walk(["recordings", "transcript", "digest"])
        finished()
        compare(taken(), ["recordings", "transcript", "digest"])
        compare(acts("open"), [["shot-conversation"], ["shot-conversation"], ["shot-conversation"]])
        compare(acts("shareTheWindow").length, 3)
        compare(acts("choose"), [["shot-reading"]])
        verify(acts("seek").length > 0)
        compare(acts("seek")[0], [62000])
        compare(made.artifacts.openId, "shot-answer")
    }

    function test_aConversationNotInTheLibraryIsNotArranged() {
        made.recordings.seeded = false
        ignoreWarning("screenshots: the seeded conversation shot-conversation is not in this library")
        ignoreWarning("screenshots: could not arrange recordings")
        walk(["recordings"])
        finished()
        compare(taken(), [])
    }
}
