import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "../readings"

// The transcripts, the answers and the three sections photographed on a real X server into the folder named by
// KELVANE_PICTURES, in the light theme and, where colour carries meaning, the dark one.
ReadingsCase {
    name: "ReadingPictures"
    when: windowShown
    width: 900
    height: 1400

    function save(item, file) {
        waitForRendering(item)
        const picture = grabImage(item)
        verify(!flat(picture), file + " grabbed as one flat colour")
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + file + ".png")
    }
    // Every 7th pixel in both directions equal to the first.
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 7)
            for (let x = 0; x < picture.width; x += 7)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }

    function conversation() {
        const said = [["You", "", true, "Good morning, this is Anna from the Riverside office. How can I help?"],
                      ["Caller", "Speaker 1", false, "Hello! I am calling about the delivery that was promised for Friday — it has not arrived yet."],
                      ["You", "", true, "I am sorry to hear that. Let me look it up for you."],
                      ["Caller", "Speaker 1", false, "The order number is 4471."],
                      ["You", "", true, "Thank you. I can see it left the warehouse yesterday evening, so it should reach you tomorrow morning."],
                      ["Caller", "Speaker 1", false, "Fine, but please call me if anything changes."]]
        return said.map((line, i) => {
            const starts = []
            const ends = []
            const re = /\S+/g
            let match
            while ((match = re.exec(line[3])) !== null) {
                starts.push(match.index)
                ends.push(match.index + match[0].length)
            }
            return {atMs: i * 6500, endMs: i * 6500 + 6000, voice: line[2] ? 0 : 1, who: line[0], speaker: line[1],
                    near: line[2], text: line[3], words: [], wordAt: starts, wordTo: ends}
        })
    }

    function test_aTranscriptWithALitWord_data() {
        return [{tag: "light", theme: Material.Light}, {tag: "dark", theme: Material.Dark}]
    }
    function test_aTranscriptWithALitWord(data) {
        transcriptFake.fill(conversation())
        transcriptFake.choices = [{id: "t1", label: "Whisper · 16 Dec, 10:02", primary: true, failed: false}]
        providersFake.usable = [{id: "p1", name: "Whisper here", isDefault: true}]
        const host = makeHost(640, 420)
        host.Material.theme = data.theme
        transcriptFake.playAt(1, 6)
        save(host, "reading-transcript-" + data.tag)
    }

    function test_eachAnswerShape_data() {
        return [
            {tag: "score", answer: {overall: 8, rationale: "Anna listened, apologised once and gave a clear date. She did not offer to call back.",
                                    citations: [{quote: "Let me look it up for you.", at_ms: 13000},
                                                {quote: "it should reach you tomorrow morning", at_ms: 26000}]}},
            {tag: "rubric", answer: {overall: 3, rationale: "A good call with one gap.",
                                     criteria: [{name: "Greeting", verdict: "pass", note: "Named herself and the office."},
                                                {name: "Ownership", verdict: "weak", note: "Looked it up, but promised nothing."},
                                                {name: "Follow-up", verdict: "fail", note: "No call back offered."},
                                                {name: "Upsell", verdict: "n/a", note: ""}]}},
            {tag: "list", answer: {items: [{text: "Check the delivery of order 4471 tomorrow morning", owner: "Anna", due: "Tomorrow"},
                                           {text: "Call the customer if the date changes", owner: "Anna"},
                                           {text: "Ask the warehouse why it left a day late"}]}},
            {tag: "labels", answer: {labels: [{code: "delivery"}, {code: "complaint"}, {code: "order"}]}},
            {tag: "flags", answer: {flags: [{code: "threat", severity: "high", evidence: "or I will go to the papers", at_ms: 71000},
                                            {code: "churn", severity: "medium", evidence: "I am thinking of cancelling", at_ms: 34000},
                                            {code: "late", severity: "low"}]}},
            {tag: "qa", answer: {answer: "Tomorrow morning: the parcel left the warehouse yesterday evening.",
                                 citations: [{quote: "it should reach you tomorrow morning", at_ms: 26000}]}},
            {tag: "moments", answer: {moments: [{at_ms: 6500, text: "Ask for the order number"},
                                                {at_ms: 19500, text: "Offer to call back when it is on its way"}]}},
            {tag: "plain", plain: "Anna took a call about a late delivery (order 4471). The parcel left the warehouse a day late and should arrive tomorrow morning. The caller asked to be told of any change."},
            {tag: "json", answer: {order: 4471, late: true}, plain: "{\n  \"order\": 4471,\n  \"late\": true\n}"},
        ]
    }
    function test_eachAnswerShape(data) {
        taxonomyFake.titles = {"category:delivery": "Delivery", "category:complaint": "Complaint",
                               "category:order": "Order", "red_flag:threat": "A threat", "red_flag:churn": "May leave",
                               "red_flag:late": "Late delivery"}
        transcriptFake.fill(conversation())
        artifactsFake.show(data.tag, data.answer, data.plain)
        artifactsFake.tabs = [{id: "a1", label: "Summary", kind: "summary", working: false, failed: false}]
        artifactsFake.provenance = "1,204 tokens in, 312 out · 0.004"
        artifactsFake.madeBy = "OpenAI · gpt-4o-mini"
        const host = makeHost(640, 420)
        save(host, "reading-answer-" + data.tag)
        if (data.tag === "flags" || data.tag === "rubric") {
            host.Material.theme = Material.Dark
            save(host, "reading-answer-" + data.tag + "-dark")
        }
    }

    function test_theSectionsWithACardOpen_data() {
        return [{tag: "transcription"}, {tag: "processing"}, {tag: "dictionaries"},
                {tag: "transcription, dark", section: "transcription", dark: true},
                {tag: "processing, dark", section: "processing", dark: true}]
    }
    function test_theSectionsWithACardOpen(data) {
        providersFake.rows = [{id: "p1", name: "Whisper here", model: "large-v3", endpoint: "http://127.0.0.1:9000",
                               isDefault: true, isRealtimeDefault: false, transcribes: true, listens: true, enabled: true},
                              {id: "p2", name: "Deepgram", model: "nova-2", endpoint: "https://api.deepgram.com",
                               isDefault: false, isRealtimeDefault: true, transcribes: true, listens: true, enabled: true},
                              {id: "p3", name: "Old server", model: "", endpoint: "http://10.0.0.5:9000",
                               isDefault: false, isRealtimeDefault: false, transcribes: true, listens: false, enabled: false}]
        modelsFake.rows = [{id: "m1", name: "Ollama", model: "llama3.1", endpoint: "http://127.0.0.1:11434", isDefault: true, enabled: true},
                           {id: "m2", name: "OpenAI", model: "gpt-4o-mini", endpoint: "https://api.openai.com", isDefault: false, enabled: false}]
        templatesFake.rows = [{id: "t1", name: "Summary", enabled: true, kindLabel: "Summary", shapeLabel: "Plain text", edited: false},
                              {id: "t2", name: "Red flags", enabled: true, kindLabel: "Red flags", shapeLabel: "Red flags", edited: true},
                              {id: "t3", name: "Ask a question", enabled: false, kindLabel: "Question", shapeLabel: "Answer with quotes", edited: false}]
        automationsFake.rows = [{id: "a1", name: "Transcribe every call", enabled: true, sentence: "When a call is recorded, transcribe it."},
                                {id: "a2", name: "Summarise long calls", enabled: false, sentence: "When a transcript is ready and the call lasted over 2 minutes, ask for Summary."}]
        taxonomyFake.categories = [{id: "c1", title: "Sales", code: "sales", description: "Buying or asking about buying", severity: "", retired: false},
                                   {id: "c2", title: "Support", code: "support", description: "", severity: "", retired: false}]
        taxonomyFake.tags = [{id: "g1", title: "Important client", code: "vip", description: "", severity: "", retired: false}]
        taxonomyFake.redFlags = [{id: "f1", title: "A threat", code: "threat", description: "Violence or legal threats", severity: "high", retired: false},
                                 {id: "f2", title: "Rudeness", code: "rude", description: "", severity: "medium", retired: true}]
        taxonomyFake.instructions = [{id: "i1", title: "Plain answers", code: "shape-plain",
                                      description: "Answer in plain prose.\nNo headings, no lists.\nKeep it under a hundred words.\nWrite in the language asked for.",
                                      severity: "", retired: false}]
        settingsFake.monthSoFar = "37 requests this month, 0.42 spent."
        settingsFake.monthlyCeiling = "5"
        const open = {transcription: () => providersFake.edit("p2"), processing: () => templatesFake.edit("t2"),
                      dictionaries: () => taxonomyFake.edit("f1")}
        settingsFake.processingPaused = data.dark === true
        const section = data.section || data.tag
        const host = makeSection(section, 620, 1380)
        if (data.dark)
            host.Material.theme = Material.Dark
        open[section]()
        waitForRendering(host)
        save(host, "settings-" + section + (data.dark ? "-dark" : ""))
    }
}
