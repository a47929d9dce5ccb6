import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The recogniser and language-model card over the real lists: what opens, the columns, the model boxes and the
// draft, the connection test answered later, the key, saving and deleting.
CardsCase {
    name: "ProviderCard"

    function openNewRecogniser(body) {
        providers.add()
        return cardIn(body, "providers.card.new")
    }
    function part(card, name) {
        const found = find(card, name)
        verify(found !== null, "the card has no " + name)
        return found
    }
    // The state of the inner text field of a model box.
    function inner(box) {
        return box.contentItem
    }

    function test_addingARecogniser() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        activate(card)
        tryVerify(() => part(card, "name").activeFocus, 20000, "the cursor is not in Name")
        compare(part(card, "name").text, "")
        compare(part(card, "kind").displayText, "OpenAI-compatible (Whisper, OpenAI)")
        verify(part(card, "address").text !== "")
        verify(part(card, "defaultForTranscripts").checked)
        verify(part(card, "defaultForPrompter").checked)
        verify(part(card, "enabled").checked)
        verify(!part(card, "useAsDefault").visible)
        verify(!part(card, "save").enabled)
        verify(!part(card, "delete").visible)
        typeText("Office")
        compare(providers.name, "Office")
        verify(part(card, "save").enabled)
        compare(part(card, "addressExample").text, "For example: " + providers.addressExample())
    }

    function test_columns_data() {
        return [{tag: "recogniser at 519", list: "providers", width: 519, columns: 1},
                {tag: "recogniser at 520", list: "providers", width: 520, columns: 2},
                {tag: "model at 900", list: "models", width: 900, columns: 1}]
    }
    function test_columns(data) {
        const body = makeBody()
        const list = data.list === "providers" ? providers : models
        list.add()
        const card = cardAlone(body, body.providerCard, list, data.width)
        compare(part(card, "grid").columns, data.columns)
        if (data.columns === 2) {
            const name = part(card, "name")
            const kind = part(card, "kind")
            compare(name.width, kind.width)
            compare(name.mapToItem(card, 0, 0).y, kind.mapToItem(card, 0, 0).y)
        }
        card.holder.destroy()
    }

    function test_xaiHasNoModelBox() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        providers.setType("xai")
        verify(!part(card, "model").visible)
        verify(part(card, "liveModel").visible)
        press(part(card, "test"))
        compare(bench.tests.length, 1)
        bench.answerRecogniser(bench.tests[0].number, true, "", [])
        compare(part(card, "testLine").text, "Answered. This recogniser has no model to choose.")
        compare(providers.testState, "reached")
    }

    function test_aKindNoLongerListed() {
        const body = makeBody()
        bench.showProviders("asr", [{id: "r1", name: "Old", type: "gone", endpoint: "http://127.0.0.1:9/v1"}])
        providers.edit("r1")
        const card = cardIn(body, "providers.card.r1")
        const kind = part(card, "kind")
        compare(kind.displayText, "")
        compare(kind.currentIndex, 0)
        verify(part(card, "delete").visible)
    }

    function test_aTypedModelIsStoredWhole() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        activate(card)
        typeText("Office")
        const box = part(card, "model")
        typeInto(inner(box), "")
        typeText("whisper-large")
        compare(providers.model, "whisper-large")
        press(part(card, "save"))
        compare(bench.saved.length, 1)
        compare(bench.saved[0].model, "whisper-large")
    }

    function test_aTypedModelSurvivesTheTest() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        activate(card)
        const box = part(card, "model")
        typeInto(inner(box), "")
        typeText("my-model")
        compare(providers.model, "my-model")
        press(part(card, "test"))
        compare(providers.testState, "trying")
        compare(part(card, "testLine").text, "Asking…")
        // Test emptied the list under the box: the typed name stays in both.
        wait(50)
        compare(inner(box).text, "my-model")
        compare(providers.model, "my-model")
        compare(bench.tests[0].model, "my-model")
        verify(!part(card, "test").enabled)
    }

    function test_threeModelsOffered() {
        const body = makeBody()
        models.add()
        const card = cardIn(body, "models.card.new")
        press(part(card, "test"))
        bench.answerModel(bench.tests[0].number, true, "", ["alpha", "beta", "gamma"])
        // The plural form is the catalogue's; the count is the three listed.
        verify(/^Answered, and offers 3 model/.test(part(card, "testLine").text), part(card, "testLine").text)
        compare(models.testState, "reached")
        compare(part(card, "model").count, 3)
        verify(part(card, "testLine").visible)
        // A key edit takes the line away.
        activate(card)
        typeInto(part(card, "key"), "")
        typeText("k")
        compare(models.testState, "idle")
        verify(!part(card, "testLine").visible)
    }

    function test_aRefusedTest() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        press(part(card, "test"))
        bench.answerRecogniser(bench.tests[0].number, false, "<b>bad key</b>", [])
        const line = part(card, "testLine")
        compare(line.text, "Refused: <b>bad key</b>")
        compare(line.textFormat, Text.PlainText)
        compare(line.color, Ink.bad(card.Material.theme))
    }

    function test_anEmptyKeyOnAStoredEntry() {
        const body = makeBody()
        bench.showProviders("asr", [{id: "r1", name: "Office", type: "openai", endpoint: "http://127.0.0.1:9/v1",
                                     hasSecret: true}])
        providers.edit("r1")
        const card = cardIn(body, "providers.card.r1")
        compare(part(card, "key").text, "")
        press(part(card, "test"))
        compare(bench.tests[0].token, "")
        compare(bench.tests[0].id, "r1")
        press(part(card, "save"))
        compare(bench.saved[0].token, "")
        verify(bench.saved[0].hasSecret)
    }

    function test_theKeyStaysMasked() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        activate(card)
        const key = part(card, "key")
        compare(key.echoMode, TextInput.Password)
        verify(key.inputMethodHints & Qt.ImhSensitiveData)
        verify(key.inputMethodHints & Qt.ImhNoPredictiveText)
        const writes = []
        const watch = () => writes.push(providers.token)
        providers.draftChanged.connect(watch)
        typeInto(key, "")
        typeText("s3cret")
        compare(providers.token, "s3cret")
        // Away to the model box and back: the text stays, masked, and nothing wrote it empty.
        inner(part(card, "model")).forceActiveFocus()
        tryVerify(() => !key.activeFocus, 20000)
        key.forceActiveFocus()
        tryVerify(() => key.activeFocus, 20000)
        compare(key.text, "s3cret")
        verify(key.displayText !== "s3cret")
        compare(key.displayText.length, 6)
        providers.draftChanged.disconnect(watch)
        verify(writes.indexOf("") < 0, "the key was written empty: " + JSON.stringify(writes))
        // It is in no other item's text.
        const holders = []
        const search = item => {
            if (item !== key && item.text !== undefined && String(item.text).indexOf("s3cret") >= 0)
                holders.push(item)
            for (let i = 0; i < item.children.length; ++i)
                search(item.children[i])
        }
        search(body)
        compare(holders.length, 0)
        // Copy and Cut are not offered on it.
        key.selectAll()
        let textMenu = null
        for (let i = 0; i < key.children.length; ++i) {
            if (key.children[i].masked !== undefined)
                textMenu = key.children[i]
        }
        verify(textMenu.masked)
        textMenu.show()
        let copy = null, cut = null
        for (let i = 0; i < textMenu.menu.count; ++i) {
            const entry = textMenu.menu.itemAt(i)
            if (entry.objectName === "copy") copy = entry
            if (entry.objectName === "cut") cut = entry
        }
        verify(copy !== null && cut !== null)
        verify(!copy.enabled)
        verify(!cut.enabled)
        textMenu.menu.close()
        // Another entry opens empty.
        bench.showProviders("asr", [{id: "r2", name: "Home", type: "deepgram", endpoint: "http://127.0.0.1:9/v1"}])
        providers.edit("r2")
        const other = cardIn(body, "providers.card.r2")
        compare(part(other, "key").text, "")
    }

    function test_renamedThenDeleted() {
        const body = makeBody()
        bench.showProviders("llm", [{id: "m1", name: "Local", type: "openai", endpoint: "http://127.0.0.1:11434/v1"}])
        models.edit("m1")
        const card = cardIn(body, "models.card.m1")
        activate(card)
        const name = part(card, "name")
        typeInto(name, "")
        name.selectAll()
        typeText("Renamed")
        press(part(card, "delete"))
        const question = body.removeProviderDialog
        tryCompare(question, "opened", true)
        compare(question.title, "Delete this model?")
        verify(question.body[0].text.indexOf("Renamed will be deleted") === 0, question.body[0].text)
        question.reject()
        tryCompare(question, "visible", false)
        verify(models.editing)
        compare(models.name, "Renamed")
        compare(bench.removed.length, 0)
        press(part(card, "delete"))
        tryCompare(question, "opened", true)
        mouseClick(question.affirmative)
        compare(bench.removed, ["m1"])
        tryVerify(() => !models.editing, 20000)
        // A recogniser's question says what becomes of its transcripts.
        bench.showProviders("asr", [{id: "r1", name: "Office", type: "deepgram", endpoint: "http://127.0.0.1:9/v1"}])
        providers.edit("r1")
        press(part(cardIn(body, "providers.card.r1"), "delete"))
        tryCompare(question, "opened", true)
        compare(question.title, "Delete this recogniser?")
        compare(question.body[0].text, "Office will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.")
        compare(question.body[0].textFormat, Text.PlainText)
        question.reject()
        tryCompare(question, "visible", false)
    }

    function test_theFoldIsShared() {
        const body = makeBody()
        const card = openNewRecogniser(body)
        const fold = part(card, "fold")
        compare(fold.text, "Advanced settings")
        verify(!part(card, "extras").visible)
        press(fold)
        verify(body.providerExtrasShown)
        compare(fold.text, "Hide advanced settings")
        verify(part(card, "extras").visible)
        providers.cancel()
        models.add()
        const other = cardIn(body, "models.card.new")
        verify(part(other, "extras").visible)
        compare(part(other, "fold").text, "Hide advanced settings")
    }
}
