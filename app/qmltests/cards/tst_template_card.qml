import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The prompt card over the real templates list: the two ways of adding, the refusal of an unknown
// placeholder, the columns, the pickers, Restore and Duplicate, the shape's line and the preview.
CardsCase {
    name: "TemplateCard"

    function part(item, name) {
        const found = find(item, name)
        verify(found !== null, "there is no " + name)
        return found
    }
    function choose(picker, id) {
        const at = picker.model.indexOf(id)
        verify(at >= 0, id + " is not offered")
        picker.activated(at)
    }

    function test_addingAPrompt() {
        const body = makeBody()
        templates.add()
        const card = cardIn(body, "prompts.card.new")
        activate(card)
        tryVerify(() => part(card, "name").activeFocus, 20000, "the cursor is not in the name")
        compare(part(card, "name").text, "")
        compare(part(card, "kind").displayText, "Something of your own")
        compare(part(card, "shape").displayText, "A paragraph")
        compare(part(card, "policy").displayText, "The language of this program")
        compare(part(card, "prompt").text, "{{transcript}}")
        verify(part(card, "enabled").checked)
        for (const hidden of ["restore", "duplicate", "delete", "liveGrid", "near"])
            verify(!part(card, hidden).visible, hidden + " shows")
        verify(!part(card, "save").enabled)
        typeText("Notes")
        verify(part(card, "save").enabled)
        // A name of spaces is blank.
        templates.setName("   ")
        verify(!part(card, "save").enabled)
    }

    function test_addingAnAssistant() {
        const body = makeBody()
        templates.addRealtime()
        const card = cardIn(body, "assistants.card.new")
        verify(!part(card, "kind").visible)
        verify(part(card, "recogniser").visible)
        verify(part(card, "turns").visible)
        // No recogniser can listen: only "Default", and the sentence saying what to do.
        compare(part(card, "recogniser").displayText, "Default")
        verify(part(card, "noRecogniser").visible)
        verify(part(card, "near").checked)
        compare(part(card, "prompt").text, "{{reply}}")
        templates.setName("Helper")
        part(card, "prompt").area.selectAll()
        part(card, "prompt").area.remove(0, part(card, "prompt").area.length)
        compare(templates.body, "")
        verify(part(card, "emptyPrompt").visible)
        verify(part(card, "save").enabled)
    }

    function test_anUnknownPlaceholderIsRefused() {
        const body = makeBody()
        templates.add()
        const card = cardIn(body, "prompts.card.new")
        templates.setName("Notes")
        activate(card)
        const prompt = part(card, "prompt").area
        prompt.forceActiveFocus()
        prompt.cursorPosition = prompt.length
        typeText(" {{nope}}")
        const refusal = part(card, "refusal")
        verify(refusal.visible)
        compare(refusal.text, "There is no such placeholder as {{nope}}. What there is, is under the box.")
        compare(refusal.textFormat, Text.PlainText)
        compare(refusal.color, Ink.bad(card.Material.theme))
        verify(!part(card, "preview").enabled)
        verify(!part(card, "save").enabled)
        verify(part(card, "placeholders").text.indexOf("You can use: {{transcript}}  {{transcript.near}}") === 0)
        for (let i = 0; i < 9; ++i)
            keyClick(Qt.Key_Backspace)
        compare(templates.body, "{{transcript}}")
        verify(!refusal.visible)
        verify(part(card, "preview").enabled)
        verify(part(card, "save").enabled)
    }

    function test_columns_data() {
        return [{tag: "519", width: 519, columns: 1}, {tag: "520", width: 520, columns: 2}]
    }
    function test_columns(data) {
        const body = makeBody()
        bench.showProviders("llm", [{id: "m1", name: "Local", type: "openai", endpoint: "http://127.0.0.1:11434/v1"}])
        templates.add()
        const card = cardAlone(body, body.templateCard, templates, data.width + 24)
        const grid = part(card, "languageGrid")
        compare(grid.columns, data.columns)
        const model = part(card, "model")
        verify(model.visible)
        if (data.columns === 2)
            compare(model.width, data.width / 2 - 6)
        else
            compare(model.width, data.width)
        card.holder.destroy()
    }

    function test_noModelPickerWithoutAModel() {
        const body = makeBody()
        templates.add()
        templates.setProviderId("gone")
        const card = cardIn(body, "prompts.card.new")
        verify(!part(card, "model").visible)
        compare(templates.providerId, "gone")
    }

    function test_aFixedLanguage() {
        const body = makeBody()
        templates.add()
        const card = cardIn(body, "prompts.card.new")
        const code = part(card, "languageCode")
        verify(!code.visible)
        choose(part(card, "policy"), "fixed")
        compare(templates.policy, "fixed")
        verify(code.visible)
        activate(card)
        typeInto(code, "")
        typeText("de")
        choose(part(card, "policy"), "as_spoken")
        verify(!code.visible)
        compare(templates.language, "de")
    }

    function test_restoreAndDuplicate() {
        const body = makeBody()
        const shipped = bench.shippedPrompt()
        verify(shipped.code !== undefined, "the program ships no prompt")
        bench.showTemplates([{id: "t1", code: shipped.code, name: shipped.name, body: shipped.body + " Changed.",
                              system: shipped.system, builtIn: true}])
        templates.edit("t1")
        let card = cardIn(body, "prompts.card.t1")
        verify(part(card, "restore").visible)
        press(part(card, "restore"))
        compare(part(card, "prompt").text, shipped.body)
        verify(!part(card, "restore").visible)
        compare(bench.saved.length, 0)
        press(part(card, "duplicate"))
        compare(templates.editingId, "")
        card = cardIn(body, "prompts.card.new")
        compare(part(card, "name").text, shipped.name + " (a copy)")
        for (const hidden of ["delete", "duplicate", "restore"])
            verify(!part(card, hidden).visible, hidden + " shows")
        compare(bench.saved.length, 0)
    }

    function test_theShapesLine() {
        const body = makeBody()
        bench.showEntries([{id: "i1", kind: "instruction", code: "shape-list", title: "Bullet points",
                            description: "Answer in bullets."}], [])
        templates.add()
        const card = cardIn(body, "prompts.card.new")
        const line = part(card, "shapeLine")
        compare(line.text, "The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.")
        choose(part(card, "shape"), "list")
        compare(line.text, "The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “Bullet points” row under Dictionaries → Instructions.")
    }

    function test_aPreviewShowsItsTags() {
        const body = makeBody()
        templates.add()
        const card = cardIn(body, "prompts.card.new")
        press(part(card, "preview"))
        compare(bench.previews, 1)
        bench.showPreview("USER\n<b>x</b>\n\n", "", "Built from the most recent transcribed conversation: <i>+1</i>, today.")
        const preview = part(card, "previewText")
        verify(preview.visible)
        verify(preview.readOnly)
        compare(preview.area.textFormat, TextEdit.PlainText)
        compare(preview.area.getText(0, preview.area.length), "USER\n<b>x</b>\n\n")
        const source = part(card, "previewSource")
        verify(source.visible)
        compare(source.textFormat, Text.PlainText)
        bench.showPreview("", "Nothing has been transcribed yet, so there is nothing to try this against.", "")
        verify(!preview.visible)
        verify(part(card, "previewProblem").visible)
    }
}
