import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The rule card over the real rules list: a new rule, conditions added, changed and removed, the value
// controls by kind (a number field that writes only what it accepts), the action's pickers and the sentence.
CardsCase {
    name: "AutomationCard"

    function prepareMore() {
        bench.showTemplates([{id: "t1", code: "summary", name: "Summary", enabled: true},
                             {id: "t2", code: "todo", name: "Things to do", enabled: true}])
        bench.showEntries([{id: "c1", kind: "category", code: "sales", title: "Sales"},
                           {id: "g1", kind: "tag", code: "vip", title: "Important"},
                           {id: "g2", kind: "tag", code: "late", title: "Late"}], [])
    }

    function part(item, name) {
        const found = find(item, name)
        verify(found !== null, "there is no " + name)
        return found
    }
    function choose(picker, id) {
        const at = picker.model.indexOf(id)
        verify(at >= 0, id + " is not offered by " + picker.objectName)
        picker.activated(at)
    }
    function row(card, at) {
        return part(card, "condition." + at)
    }
    function openNew(body) {
        automations.add()
        return cardIn(body, "rules.card.new")
    }

    function test_aNewRule() {
        const body = makeBody()
        const card = openNew(body)
        activate(card)
        tryVerify(() => part(card, "name").activeFocus, 20000, "the cursor is not in the name")
        compare(part(card, "sentence").text, "ask a model")
        compare(part(card, "sentence").textFormat, Text.PlainText)
        compare(automations.conditions.length, 0)
        compare(part(card, "action").displayText, "ask a model")
        compare(part(card, "prompt").displayText, "Summary")
        verify(!part(card, "tag").visible)
        verify(part(card, "enabled").checked)
        verify(!part(card, "delete").visible)
        typeText("Sum it up")
        verify(!part(card, "save").enabled)
        choose(part(card, "prompt"), "summary")
        verify(part(card, "save").enabled)
        press(part(card, "save"))
        compare(bench.saved[0].name, "Sum it up")
    }

    function test_theFirstConditionAndThereIsOne() {
        const body = makeBody()
        const card = openNew(body)
        press(part(card, "addCondition"))
        const first = row(card, 0)
        compare(part(first, "what").displayText, "the category")
        compare(part(first, "how").displayText, "is")
        verify(part(first, "which").visible)
        compare(part(first, "which").displayText, "Sales")
        compare(automations.conditions[0].value, "")
        const widthBefore = part(first, "which").width
        choose(part(first, "how"), "present")
        const again = row(card, 0)
        verify(!part(again, "which").visible)
        verify(!part(again, "value").visible)
        verify(part(again, "noValue").visible)
        compare(part(again, "noValue").width, widthBefore)
        verify(part(card, "sentence").text.indexOf("If the category: there is one") === 0, part(card, "sentence").text)
    }

    function test_theTagsOffered() {
        const body = makeBody()
        const card = openNew(body)
        automations.addCondition()
        choose(part(row(card, 0), "what"), "tag")
        const tags = row(card, 0)
        compare(part(tags, "how").model, ["present", "absent"])
        compare(part(tags, "which").model, ["", "vip", "late"])
        compare(part(tags, "which").displayText, "any of them")
    }

    function test_aFieldChangeKeepsIs() {
        const body = makeBody()
        const card = openNew(body)
        automations.addCondition()
        choose(part(row(card, 0), "what"), "number")
        activate(card)
        typeInto(part(row(card, 0), "value"), "")
        typeText("+44")
        compare(automations.conditions[0].value, "+44")
        choose(part(row(card, 0), "what"), "language")
        compare(automations.conditions[0].op, "is")
        compare(automations.conditions[0].value, "")
        compare(part(row(card, 0), "value").placeholderText, "Value")
    }

    function test_aNumberFieldWritesOnlyWhatItTakes() {
        const body = makeBody()
        const card = openNew(body)
        automations.addCondition()
        choose(part(row(card, 0), "what"), "duration")
        const field = part(row(card, 0), "value")
        compare(field.placeholderText, "How many")
        verify(field.inputMethodHints & Qt.ImhDigitsOnly)
        const written = []
        const watch = () => written.push(automations.conditions[0].value)
        automations.draftChanged.connect(watch)
        activate(card)
        typeInto(field, "")
        typeText("12a")
        compare(automations.conditions[0].value, "12")
        field.selectAll()
        typeText("1000001")
        automations.draftChanged.disconnect(watch)
        verify(written.indexOf("1000001") < 0, JSON.stringify(written))
        verify(written.indexOf("12a") < 0, JSON.stringify(written))
        compare(automations.conditions[0].value, "100000")
        // Typing kept the keyboard and the row.
        verify(field.activeFocus)
        compare(part(row(card, 0), "value"), field)
    }

    function test_typingAValueKeepsTheCursor() {
        const body = makeBody()
        const card = openNew(body)
        automations.addCondition()
        choose(part(row(card, 0), "what"), "number")
        const field = part(row(card, 0), "value")
        activate(card)
        typeInto(field, "")
        typeText("12")
        verify(part(card, "sentence").text.indexOf("the number is 12") >= 0, part(card, "sentence").text)
        typeText("3")
        verify(field.activeFocus)
        compare(field.cursorPosition, 3)
        verify(part(card, "sentence").text.indexOf("the number is 123") >= 0, part(card, "sentence").text)
    }

    function test_threeConditions() {
        const body = makeBody()
        const card = openNew(body)
        for (let i = 0; i < 3; ++i)
            press(part(card, "addCondition"))
        choose(part(row(card, 0), "what"), "direction")
        choose(part(row(card, 1), "what"), "duration")
        choose(part(row(card, 2), "what"), "source")
        automations.setConditionValue(0, "in")
        automations.setConditionValue(1, "60")
        automations.setConditionValue(2, "native")
        automations.setTemplateCode("summary")
        compare(part(card, "sentence").text,
                "If the direction is incoming, and the length in seconds is at least 60, and where it came from is this phone, ask a model: Summary")
        // "✕" on the middle one takes exactly that one.
        press(part(row(card, 1), "removeCondition"))
        compare(automations.conditions.length, 2)
        compare(automations.conditions[0].field, "direction")
        compare(automations.conditions[1].field, "source")
    }

    function test_actionSwitches() {
        const body = makeBody()
        const card = openNew(body)
        choose(part(card, "prompt"), "todo")
        choose(part(card, "action"), "tag")
        verify(!part(card, "prompt").visible)
        verify(part(card, "tag").visible)
        compare(part(card, "tag").model, ["vip", "late"])
        choose(part(card, "tag"), "late")
        compare(automations.tagCode, "late")
        choose(part(card, "action"), "generate")
        verify(part(card, "prompt").visible)
        compare(part(card, "prompt").displayText, "Things to do")
        compare(automations.templateCode, "todo")
    }

    function test_aStoredRuleAndItsQuestion() {
        const body = makeBody()
        bench.showRule("r1", "Flag the long ones", '[{"field":"duration","op":"at_least","value":"600"}]')
        automations.edit("r1")
        const card = cardIn(body, "rules.card.r1")
        compare(part(row(card, 0), "value").text, "600")
        press(part(card, "delete"))
        const question = body.removeAutomationDialog
        tryCompare(question, "opened", true)
        compare(question.ruleName, "Flag the long ones")
        question.reject()
        tryCompare(question, "visible", false)
        verify(automations.editing)
    }
}
