import QtQuick
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The questions every page borrows: each one's title, lines and colour, what accepting calls, and that
// cancelling calls nothing. The names put into them show as they were written.
BodyCase {
    name: "Questions"

    function dialog(body, name) {
        for (let i = 0; i < body.data.length; ++i) {
            if (body.data[i].objectName === name)
                return body.data[i]
        }
        fail("there is no question " + name)
    }
    // The lines of the question's body that show, each checked to be plain text.
    function lines(question) {
        const shown = []
        for (let i = 0; i < question.body.length; ++i) {
            const line = question.body[i]
            if (!line.visible)
                continue
            compare(line.textFormat, Text.PlainText)
            shown.push(line.text)
        }
        return shown
    }
    // The affirmative in red, or in the accent colour for what can be undone.
    function isRed(question, red) {
        compare(question.destructive, red)
        const colour = question.affirmative.background.color
        // The test windows' accent is teal.
        verify(Qt.colorEqual(colour, red ? Mark.bad : Material.color(Material.Teal)), String(colour))
    }
    // Opened, then cancelled or accepted through its button.
    function answer(question, accepting) {
        tryCompare(question, "opened", true)
        if (accepting)
            mouseClick(question.affirmative)
        else
            question.reject()
        tryCompare(question, "visible", false)
    }
    function calls(name, member) {
        return editors[name].timesCalled(member)
    }

    function test_turningAModuleOff() {
        const body = makeBody()
        const question = dialog(body, "disablePluginDialog")
        body.confirmDisabling("recording", "<b>Recording</b>", ["Capture", "<i>Transcription</i>"], ["Prompter"])
        compare(question.title, "Turn off <b>Recording</b>?")
        compare(question.actionText, "Turn off")
        isRed(question, false)
        compare(lines(question), ["These need it and go off with it: Capture, <i>Transcription</i>.",
                                  "These go on running and do less without it: Prompter.",
                                  "What they have already stored stays where it is. Turning them back on brings it back."])
        answer(question, false)
        compare(calls("plugins", "setEnabled"), 0)

        // Only modules that do less: the first line is left out.
        body.confirmDisabling("capture", "Capture", [], ["Recording"])
        compare(lines(question), ["These go on running and do less without it: Recording.",
                                  "What they have already stored stays where it is. Turning them back on brings it back."])
        answer(question, true)
        compare(calls("plugins", "setEnabled"), 1)
        compare(editors.plugins.argumentsOf("setEnabled"), ["capture", false])
    }

    function test_removingAKey() {
        const body = makeBody()
        const question = dialog(body, "removeKeyDialog")
        editors.buttons.selectedId = "button-3"
        question.open()
        compare(question.title, "Delete this button?")
        compare(question.actionText, "Delete")
        isRed(question, true)
        compare(lines(question), ["The button and what it watches will be deleted. Deleting cannot be undone."])
        answer(question, false)
        compare(calls("buttons", "removeButton"), 0)
        question.open()
        answer(question, true)
        compare(editors.buttons.argumentsOf("removeButton"), ["button-3"])
    }

    function test_removingARuleOrAPrompt_data() {
        return [
            {tag: "rule", name: "removeAutomationDialog", editor: "automations", title: "Delete this rule?",
             shipped: "<b>x</b> will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.",
             own: "<b>x</b> will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone."},
            {tag: "prompt", name: "removeTemplateDialog", editor: "templates", title: "Delete this prompt?",
             shipped: "<b>x</b> will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.",
             own: "<b>x</b> will be deleted. What it has already written is kept. Deleting cannot be undone."},
        ]
    }
    function test_removingARuleOrAPrompt(data) {
        const body = makeBody()
        const question = dialog(body, data.name)
        const editor = editors[data.editor]
        editor.rows = {"shipped-1": {id: "shipped-1", name: "<b>x</b>", builtIn: true},
                       "own-2": {id: "own-2", name: "<b>x</b>", builtIn: false}}
        question.ask("shipped-1")
        compare(question.title, data.title)
        compare(question.actionText, "Delete")
        isRed(question, true)
        compare(lines(question), [data.shipped])
        answer(question, false)
        compare(editor.timesCalled("remove"), 0)

        question.ask("own-2")
        compare(lines(question), [data.own])
        // The name was taken when the question opened.
        editor.rows = {}
        compare(lines(question), [data.own])
        answer(question, true)
        compare(editor.argumentsOf("remove"), ["own-2"])

        // An id nobody has still asks, with no name.
        question.ask("gone")
        compare(lines(question), [data.own.replace("<b>x</b>", "")])
        answer(question, false)
    }

    function test_removingADictionaryEntryUsedOrNot() {
        const body = makeBody()
        const question = dialog(body, "removeEntryDialog")
        const taxonomy = editors.taxonomy
        taxonomy.rows = {"used": {id: "used", title: "<b>vip</b>", used: true},
                         "unused": {id: "unused", title: "<b>sales</b>", used: false}}
        body.askAboutRemoving("used")
        compare(question.title, "Delete this entry?")
        compare(question.actionText, "Delete")
        isRed(question, false)
        compare(lines(question), ["Conversations already carry <b>vip</b>, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again."])
        answer(question, true)
        compare(taxonomy.argumentsOf("setRetired"), [true])
        compare(calls("taxonomy", "save"), 1)
        compare(calls("taxonomy", "remove"), 0)

        body.askAboutRemoving("unused")
        isRed(question, true)
        compare(lines(question), ["<b>sales</b> will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone."])
        answer(question, false)
        compare(calls("taxonomy", "remove"), 0)
        body.askAboutRemoving("unused")
        answer(question, true)
        compare(taxonomy.argumentsOf("remove"), ["unused"])
        compare(calls("taxonomy", "setRetired"), 1)

        body.askAboutRemoving("unknown")
        isRed(question, true)
        compare(lines(question), [" will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone."])
        answer(question, false)
    }

    function test_removingAnAccountNamesItWhileShown() {
        const body = makeBody()
        const question = dialog(body, "removeAccountDialog")
        editors.accounts.accounts = [{id: "a", label: "<b>Office</b>"}, {id: "b", label: "Home"}]
        editors.accounts.selectedId = "a"
        question.open()
        compare(question.title, "Delete this account?")
        isRed(question, true)
        compare(lines(question), ["<b>Office</b> will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone."])
        editors.accounts.selectedId = "b"
        compare(lines(question), ["Home will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone."])
        answer(question, true)
        compare(editors.accounts.argumentsOf("removeAccount"), ["b"])
    }

    function test_theQuestionsPagesOpenThemselves_data() {
        return [
            {tag: "clear the log", alias: "clearLog", title: "Clear the log?", action: "Clear",
             text: "Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away."},
            {tag: "restore the dictionaries", alias: "restoreDictionaries", title: "Start again?", action: "Restore",
             editor: "taxonomy",
             text: "Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone."},
            {tag: "restore prompts and rules", alias: "restoreEverything", title: "Start again?", action: "Restore",
             editor: "templates",
             text: "Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone."},
        ]
    }
    function test_theQuestionsPagesOpenThemselves(data) {
        const body = makeBody()
        const question = body[data.alias]
        const done = () => data.editor ? calls(data.editor, "restoreEverything") : bench.clears
        const before = done()
        question.open()
        compare(question.title, data.title)
        compare(question.actionText, data.action)
        isRed(question, true)
        compare(lines(question), [data.text])
        answer(question, false)
        compare(done(), before)
        question.open()
        answer(question, true)
        compare(done(), before + 1)
    }

    function test_escapeCancelsAnOpenQuestion() {
        const body = makeBody()
        activate(body)
        editors.buttons.selectedId = "button-1"
        const question = dialog(body, "removeKeyDialog")
        question.open()
        tryCompare(question, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(question, "visible", false)
        compare(calls("buttons", "removeButton"), 0)
    }
}
