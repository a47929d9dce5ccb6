import QtQuick
import QtTest
import Kelvane
import "../shared"

// The modules page: a tick off at once or after the window's question, the question's cancel leaving every
// tick, the container's complaint, an empty list, state words in the interface language, and names as text.
PagesCase {
    name: "Plugins"

    property var container: null

    function prepareAPage() {
        container = containerFake.createObject(this)
        harness.publish("plugins", container)
    }

    function row(id, fields) {
        return Object.assign({id: id, name: id, summary: "What " + id + " does", version: "1", state: "running",
                              problem: "", required: false, enabled: true, missing: false}, fields || {})
    }
    function pluginsPage() {
        const body = makeBody()
        body.section = "plugins"
        tryVerify(() => pageOf(body, "plugins").item !== null, 20000)
        waitForRendering(body)
        return body
    }
    function untick(body, id) {
        const tick = find(body, "module." + id)
        verify(tick !== null, "no tick for " + id)
        body.scrollTo(tick)
        waitForRendering(body)
        mouseClick(tick)
        return tick
    }
    function question(body) {
        for (let i = 0; i < body.data.length; ++i) {
            if (body.data[i].objectName === "disablePluginDialog")
                return body.data[i]
        }
        return null
    }
    function ticks(body) {
        return container.rows.map(r => find(body, "module." + r.id).checked)
    }

    function test_offAtOnceWithNothingTouched() {
        container.rows = [row("capture"), row("recording")]
        const body = pluginsPage()
        untick(body, "capture")
        compare(container.timesCalled("setEnabled"), 1)
        compare(container.argumentsOf("setEnabled"), ["capture", false])
        verify(!question(body).visible)
        // The rows come back with it off.
        container.rows = [row("capture", {enabled: false, state: "off"}), row("recording")]
        verify(!find(body, "module.capture").checked)
        compare(find(find(body, "module.capture").parent, "moduleState").text, "Off")
    }

    function test_aQuestionWhenOthersNeedIt() {
        container.rows = [row("recording", {name: "Recording"}), row("transcription")]
        container.dependents = {recording: ["Transcription"]}
        container.suggesters = {recording: ["Prompter"]}
        const body = pluginsPage()
        untick(body, "recording")
        const asked = question(body)
        tryCompare(asked, "opened", true)
        compare(asked.title, "Turn off Recording?")
        compare(container.timesCalled("setEnabled"), 0)
        // The tick is back while the question is open; cancelling leaves every tick.
        compare(ticks(body), [true, true])
        asked.reject()
        tryCompare(asked, "visible", false)
        compare(ticks(body), [true, true])
        compare(container.timesCalled("setEnabled"), 0)
    }

    function test_onlySuggesters() {
        container.rows = [row("capture", {name: "Capture"})]
        container.suggesters = {capture: ["Recording"]}
        const body = pluginsPage()
        untick(body, "capture")
        const asked = question(body)
        tryCompare(asked, "opened", true)
        const shown = []
        for (let i = 0; i < asked.body.length; ++i) {
            if (asked.body[i].visible)
                shown.push(asked.body[i].text)
        }
        compare(shown, ["These go on running and do less without it: Recording.",
                        "What they have already stored stays where it is. Turning them back on brings it back."])
        mouseClick(asked.affirmative)
        tryCompare(asked, "visible", false)
        compare(container.argumentsOf("setEnabled"), ["capture", false])
    }

    function test_aFailedRequirementAndPlainWords() {
        container.rows = [row("realtime", {enabled: false, state: "off", name: "<b>x</b>"}),
                          row("kelvane", {required: true})]
        const body = pluginsPage()
        verify(!find(body, "pluginsProblem").visible)
        verify(!find(body, "module.kelvane").enabled)
        untick(body, "realtime")
        compare(container.argumentsOf("setEnabled"), ["realtime", true])
        container.problem = "<b>x</b> could not be opened: libfoo.so is missing"
        container.rows = [row("realtime", {enabled: true, state: "failed", name: "<b>x</b>", problem: "<i>no</i>"}),
                          row("kelvane", {required: true, missing: true})]
        const line = find(body, "pluginsProblem")
        verify(line.visible)
        compare(line.text, "<b>x</b> could not be opened: libfoo.so is missing")
        compare(line.textFormat, Text.PlainText)
        const first = find(body, "module.realtime").parent.parent
        compare(find(first, "moduleName").text, "<b>x</b>")
        compare(find(first, "moduleName").textFormat, Text.PlainText)
        compare(find(first, "moduleState").text, "Did not start")
        compare(find(first, "moduleNote").text, "<i>no</i>")
        compare(find(first, "moduleNote").textFormat, Text.PlainText)
        compare(find(find(body, "module.kelvane").parent, "moduleState").text, "Plugin file is gone")
    }

    function test_anEmptyListAndTheLanguage() {
        const body = pluginsPage()
        verify(find(body, "emptyFiller").visible)
        container.rows = [row("capture"), row("recording", {state: "waiting"}), row("x", {state: "blocked"}),
                          row("y", {state: "cycle"})]
        verify(!find(body, "emptyFiller").visible)
        const word = id => find(find(body, "module." + id).parent, "moduleState").text
        compare([word("capture"), word("recording"), word("x"), word("y")],
                ["Running", "Unknown", "Waiting for another", "Depends on itself"])
        verify(bench.speak("de"))
        compare(word("capture"), "Läuft")
        verify(bench.speak("en"))
        compare(word("capture"), "Running")
    }

    Component {
        id: containerFake
        Fake {
            property var rows: []
            property string problem: ""
            property var dependents: ({})
            property var suggesters: ({})
            function dependentsOf(id) { return dependents[id] || [] }
            function suggestersOf(id) { return suggesters[id] || [] }
            function setEnabled(id, on) { note("setEnabled", [id, on]) }
            function retranslated() {}
        }
    }
}
