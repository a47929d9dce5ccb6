import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The dictionary card over the real dictionaries: new entries by kind, the code's refusals, blanks, a code
// conversations carry, a shipped entry's words made one's own, retiring, and the two questions of Delete.
CardsCase {
    name: "DictionaryCard"

    function prepareMore() {
        bench.showEntries([{id: "c1", kind: "category", code: "sales", title: "Sales", description: "Buying."},
                           {id: "c2", kind: "category", code: "support", title: "Support", builtIn: true},
                           {id: "g1", kind: "tag", code: "vip", title: "Important"},
                           {id: "i1", kind: "instruction", code: "be-brief", title: "Briefly",
                            description: "Answer briefly."}], ["sales"])
    }

    function part(item, name) {
        const found = find(item, name)
        verify(found !== null, "there is no " + name)
        return found
    }

    function test_aNewRedFlag() {
        const body = makeBody()
        taxonomy.add("red_flag")
        const card = cardIn(body, "red_flag.card.new")
        activate(card)
        tryVerify(() => part(card, "name").activeFocus, 20000, "the cursor is not in the name")
        verify(part(card, "code").visible)
        compare(part(card, "description").placeholderText, "What this means")
        compare(part(card, "severity").displayText, "Medium")
        verify(part(card, "severity").visible)
        verify(!part(card, "retired").visible)
        verify(!part(card, "delete").visible)
        verify(!part(card, "save").enabled)
    }

    function test_anInstruction() {
        const body = makeBody()
        taxonomy.add("instruction")
        let card = cardIn(body, "instruction.card.new")
        compare(part(card, "description").placeholderText, "What the model is told")
        verify(part(card, "descriptionNote").text.indexOf("Sent word for word") === 0)
        verify(!part(card, "severity").visible)
        verify(!part(card, "retired").visible)
        taxonomy.cancel()
        taxonomy.edit("i1")
        card = cardIn(body, "instruction.card.i1")
        verify(!part(card, "retired").visible)
        verify(part(card, "delete").visible)
    }

    function test_refusals_data() {
        const lowercase = "A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud."
        const taken = "Another entry in this list already answers to that code."
        return [{tag: "a capital", kind: "category", code: "Sales", refusal: lowercase},
                {tag: "a space inside", kind: "category", code: "big deal", refusal: lowercase},
                {tag: "a hyphen at the end", kind: "category", code: "vip-", refusal: lowercase},
                {tag: "another entry's", kind: "category", code: "support", refusal: taken},
                {tag: "another list's", kind: "tag", code: "sales", refusal: ""}]
    }
    function test_refusals(data) {
        const body = makeBody()
        taxonomy.add(data.kind)
        const card = cardIn(body, data.kind + ".card.new")
        activate(card)
        typeText("Something")
        typeInto(part(card, "code"), "")
        typeText(data.code)
        compare(taxonomy.code, data.code)
        const refusal = part(card, "refusal")
        compare(refusal.visible, data.refusal !== "")
        compare(refusal.text, data.refusal)
        compare(refusal.color, Ink.bad(card.Material.theme))
        compare(part(card, "save").enabled, data.refusal === "")
    }

    function test_blanks() {
        const body = makeBody()
        taxonomy.add("tag")
        const card = cardIn(body, "tag.card.new")
        taxonomy.setTitle("   ")
        taxonomy.setCode("fine")
        verify(!part(card, "save").enabled)
        taxonomy.setTitle("Fine")
        taxonomy.setCode("  ")
        verify(!part(card, "save").enabled)
        verify(!part(card, "refusal").visible)
        taxonomy.setCode("fine")
        verify(part(card, "save").enabled)
    }

    function test_aCodeConversationsCarry() {
        const body = makeBody()
        taxonomy.edit("c1")
        const card = cardIn(body, "category.card.c1")
        verify(!part(card, "code").visible)
        compare(part(card, "fixedCode").text, "Code: sales — fixed, because conversations already refer to it. The name above is free to change.")
        activate(card)
        const name = part(card, "name")
        typeInto(name, "")
        name.selectAll()
        typeText("Selling")
        press(part(card, "save"))
        compare(bench.saved[0].title, "Selling")
        compare(bench.saved[0].code, "sales")
    }

    function test_aShippedEntryMadeOwn() {
        const body = makeBody()
        taxonomy.edit("c2")
        const card = cardIn(body, "category.card.c2")
        verify(part(card, "shipped").visible)
        taxonomy.setTitle("Help")
        press(part(card, "save"))
        compare(bench.saved[0].builtIn, false)
    }

    function test_retiring() {
        const body = makeBody()
        taxonomy.edit("g1")
        const card = cardIn(body, "tag.card.g1")
        const retired = part(card, "retired")
        verify(retired.visible)
        retired.toggle()
        retired.toggled()
        press(part(card, "save"))
        compare(bench.saved[0].retired, true)
        compare(bench.removed.length, 0)
    }

    function test_theTwoQuestions_data() {
        return [{tag: "used", id: "c1", kind: "category", used: true,
                 line: "Conversations already carry Sales, so it is hidden"},
                {tag: "unused", id: "g1", kind: "tag", used: false,
                 line: "Important will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone."}]
    }
    function test_theTwoQuestions(data) {
        const body = makeBody()
        taxonomy.edit(data.id)
        const card = cardIn(body, data.kind + ".card." + data.id)
        press(part(card, "delete"))
        let question = null
        for (let i = 0; i < body.data.length; ++i) {
            if (body.data[i].objectName === "removeEntryDialog")
                question = body.data[i]
        }
        tryCompare(question, "opened", true)
        compare(question.destructive, !data.used)
        verify(question.body[0].text.indexOf(data.line) === 0, question.body[0].text)
        mouseClick(question.affirmative)
        tryCompare(question, "visible", false)
        if (data.used) {
            compare(bench.saved[0].retired, true)
            compare(bench.removed.length, 0)
        } else {
            compare(bench.removed, [data.id])
        }
    }
}
