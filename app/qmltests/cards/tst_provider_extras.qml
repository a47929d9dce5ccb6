import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The provider card's advanced settings over the real lists: the rows each list and kind has, a temperature
// the typed model refuses, the slider's top and its one write, the hints, flags and extras, and a field that
// keeps the keyboard while the list takes each keystroke.
CardsCase {
    name: "ProviderExtras"

    function openFold(list, type, width) {
        const body = makeBody()
        body.providerExtrasShown = true
        list.add()
        if (type)
            list.setType(type)
        const card = cardAlone(body, body.providerCard, list, width || 600)
        waitForRendering(card)
        return card
    }
    function part(item, name) {
        const found = find(item, name)
        verify(found !== null, "there is no " + name)
        return found
    }
    function shown(card, name) {
        return part(card, name).visible
    }
    function knob(card, name) {
        return part(card, "knob." + name)
    }

    function test_rowsByList_data() {
        return [{tag: "recogniser", list: "providers", shown: ["region", "language", "params", "wait", "livePrice"],
                 hidden: ["inPrice", "outPrice"]},
                {tag: "model", list: "models", shown: ["region", "params", "inPrice", "outPrice"],
                 hidden: ["language", "wait", "livePrice"]}]
    }
    function test_rowsByList(data) {
        const list = data.list === "providers" ? providers : models
        const card = openFold(list)
        for (const name of data.shown)
            verify(shown(card, name), name + " is hidden")
        for (const name of data.hidden)
            verify(!shown(card, name), name + " shows")
        // One row per parameter the kind declares, in its order.
        const names = list.knobs.map(k => k.name)
        verify(names.length > 0)
        for (const name of names)
            verify(knob(card, name).visible, name)
        card.holder.destroy()
    }

    function test_aRefusedTemperature() {
        const card = openFold(models, "openai")
        const box = part(card, "model")
        activate(card)
        typeInto(box.contentItem, "")
        typeText("gpt-5-mini")
        const row = knob(card, "temperature")
        verify(!part(row, "temperature").visible)
        verify(!part(row, "temperatureLabel").visible)
        verify(!part(row, "hint").visible)
        compare(part(row, "refused").text, "gpt-5-mini does not take this one, so nothing is sent.")
        verify(part(row, "refused").visible)
        // Another model brings the slider back.
        box.contentItem.selectAll()
        typeText("llama3")
        verify(part(row, "temperature").visible)
        verify(!part(row, "refused").visible)
        card.holder.destroy()
    }

    function test_ceilings_data() {
        return [{tag: "anthropic", type: "anthropic", top: 1.0}, {tag: "openai", type: "openai", top: 2.0}]
    }
    function test_ceilings(data) {
        const card = openFold(models, data.type)
        compare(part(knob(card, "temperature"), "temperature").to, data.top)
        card.holder.destroy()
    }

    function test_aDragWritesOnceAndTheLabelSpeaksTheLanguage() {
        pages.speak("de")
        const card = openFold(models, "openai")
        const slider = part(knob(card, "temperature"), "temperature")
        const label = part(knob(card, "temperature"), "temperatureLabel")
        compare(slider.to, 2.0)
        const writes = []
        const watch = () => writes.push(models.knobValue("temperature"))
        models.draftChanged.connect(watch)
        const y = slider.height / 2
        const along = x => slider.leftPadding + x * slider.availableWidth
        mousePress(slider, along(0.05), y)
        mouseMove(slider, along(0.2), y)
        mouseMove(slider, along(0.35), y)
        compare(slider.value.toFixed(1), "0.7")
        compare(label.text, "Temperature: 0,7")
        compare(writes.length, 0)
        mouseRelease(slider, along(0.35), y)
        models.draftChanged.disconnect(watch)
        compare(writes, ["0.7"])
        compare(models.knobValue("temperature"), "0.7")
        card.holder.destroy()
    }

    function test_answerLimitHints_data() {
        return [{tag: "openai", type: "openai", hint: "The most the model may write in one answer. Leave it empty for a model that should decide for itself."},
                {tag: "anthropic", type: "anthropic", hint: "The most the model may write in one answer. This provider requires it, so it cannot be left empty."}]
    }
    function test_answerLimitHints(data) {
        const card = openFold(models, data.type)
        compare(part(knob(card, "max_output"), "hint").text, data.hint)
        card.holder.destroy()
    }

    function test_aFlagAndAnUnknownName() {
        const card = openFold(providers, "openai")
        const flag = part(knob(card, "word_timestamps"), "flag")
        compare(providers.knobValue("word_timestamps"), "true")
        verify(flag.checked)
        compare(flag.text, "Ask when each word was said")
        activate(card)
        flag.toggle()
        flag.toggled()
        compare(providers.knobValue("word_timestamps"), "false")
        const extras = part(card, "extras")
        compare(extras.title("top_k"), "top_k")
        compare(extras.hint("top_k", true), "")
        card.holder.destroy()
    }

    function test_typingKeepsTheCursor() {
        const card = openFold(models, "openai")
        const field = part(knob(card, "max_output"), "field")
        activate(card)
        typeInto(field, "")
        field.selectAll()
        typeText("123")
        verify(field.activeFocus)
        compare(field.text, "123")
        compare(field.cursorPosition, 3)
        compare(models.knobValue("max_output"), "123")
        // The same row: nothing was made again under the keyboard.
        compare(part(knob(card, "max_output"), "field"), field)
        card.holder.destroy()
    }

    function test_extrasLines() {
        const card = openFold(models, "openai")
        const memo = part(card, "params")
        activate(card)
        memo.area.forceActiveFocus()
        typeText("top_p = 0.9")
        keyClick(Qt.Key_Return)
        typeText("=x")
        compare(models.params, "top_p = 0.9\n=x")
        models.setName("Local")
        models.save()
        const params = bench.saved[0].params
        const extra = params.filter(pair => pair[0] === "top_p")
        compare(extra.length, 1)
        compare(extra[0][1], "0.9")
        compare(params.filter(pair => pair[0] === "" || pair[1] === "x").length, 0)
        card.holder.destroy()
    }
}
