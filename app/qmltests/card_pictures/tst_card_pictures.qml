import QtQuick
import QtTest
import Kelvane
import "../cards"

// Each card open on the host page in the real body, light and dark, photographed on a real X server into the
// folder named by KELVANE_PICTURES: a recogniser with its advanced settings open, a language model, a live
// prompter's template, a rule of three conditions and a red flag.
CardsCase {
    name: "CardPictures"
    when: windowShown

    function prepareMore() {
        bench.showProviders("asr", [{id: "r1", name: "Office recogniser", type: "openai",
                                     endpoint: "https://stt.example.org/v1", model: "whisper-large",
                                     modelsSeen: ["whisper-large", "whisper-small"]}])
        bench.showProviders("llm", [{id: "m1", name: "Claude at work", type: "anthropic",
                                     endpoint: "https://llm.example.org/v1", model: "claude-sonnet"}])
        bench.showTemplates([{id: "t1", code: "summary", name: "Summary", enabled: true}])
        bench.showEntries([{id: "c1", kind: "category", code: "sales", title: "Sales"},
                           {id: "g1", kind: "tag", code: "vip", title: "Important"},
                           {id: "i1", kind: "instruction", code: "be-brief", title: "Answer briefly"}], [])
    }

    function test_cards_data() {
        const rows = []
        for (const what of ["recogniser", "model", "assistant", "rule", "flag"])
            for (const dark of [false, true])
                rows.push({tag: what + "-" + (dark ? "dark" : "light"), what: what, dark: dark})
        return rows
    }
    function test_cards(data) {
        const body = makeBody(data.dark, 900, 1900)
        let loader = ""
        switch (data.what) {
        case "recogniser":
            body.providerExtrasShown = true
            providers.edit("r1")
            providers.test()
            bench.answerRecogniser(bench.tests[0].number, true, "", ["whisper-large", "whisper-small", "whisper-tiny"])
            loader = "providers.card.r1"
            break
        case "model":
            models.edit("m1")
            loader = "models.card.m1"
            break
        case "assistant":
            templates.addRealtime()
            templates.setName("Objections, answered")
            loader = "assistants.card.new"
            break
        case "rule":
            automations.add()
            automations.setName("Summarise the long sales calls")
            for (let i = 0; i < 3; ++i)
                automations.addCondition()
            automations.setConditionValue(0, "sales")
            automations.setConditionField(1, "duration")
            automations.setConditionValue(1, "300")
            automations.setConditionField(2, "red_flag")
            automations.setTemplateCode("summary")
            loader = "rules.card.new"
            break
        case "flag":
            taxonomy.add("red_flag")
            taxonomy.setTitle("Card number read aloud")
            taxonomy.setCode("card-number-read-aloud")
            taxonomy.setDescription("The caller or the agent says a payment card's number out loud.")
            loader = "red_flag.card.new"
            break
        }
        const card = cardIn(body, loader)
        activate(card)
        body.scrollTo(card)
        body.pageFlick.contentY = Math.max(0, card.mapToItem(body.pageFlick.contentItem, 0, 0).y - 60)
        waitForRendering(body.Window.window.contentItem)
        wait(300)
        const picture = grabImage(body.Window.window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/card-" + data.tag + ".png")
        verify(!flat(picture), "the card grabbed as one flat colour")
    }

    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 11)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
