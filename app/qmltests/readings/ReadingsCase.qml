import QtQuick
import QtTest
import Kelvane
import "../shared"

// The base of the readings' cases: `transcript`, `artifacts`, `recordings`, `providers`, `models`, `templates`,
// `automations`, `taxonomy` and `settings` are this area's fakes, fresh for each test; the readables stand in
// a small host of the reading area, the sections in a host standing for the settings body.
KelvaneTestCase {
    id: readingsCase

    // Shown, and as large as a window's reading area, so what the readables draw takes input.
    visible: true
    width: 800
    height: 700

    faked: ["sound", "captureSound", "desktop", "calls", "accounts", "buttons", "trayModel", "plugins"]
    property var transcriptFake
    property var artifactsFake
    property var recordingsFake
    property var providersFake
    property var modelsFake
    property var templatesFake
    property var automationsFake
    property var taxonomyFake
    property var settingsFake

    function prepareArea() {}

    function prepare() {
        const before = [transcriptFake, artifactsFake, recordingsFake, providersFake, modelsFake, templatesFake,
                        automationsFake, taxonomyFake, settingsFake]
        transcriptFake = transcriptMaker.createObject(readingsCase)
        artifactsFake = artifactsMaker.createObject(readingsCase)
        recordingsFake = recordingsMaker.createObject(readingsCase)
        providersFake = listsMaker.createObject(readingsCase)
        modelsFake = listsMaker.createObject(readingsCase)
        templatesFake = listsMaker.createObject(readingsCase)
        automationsFake = listsMaker.createObject(readingsCase)
        taxonomyFake = listsMaker.createObject(readingsCase)
        settingsFake = settingsMaker.createObject(readingsCase)
        harness.publish("transcript", transcriptFake)
        harness.publish("artifacts", artifactsFake)
        harness.publish("recordings", recordingsFake)
        harness.publish("providers", providersFake)
        harness.publish("models", modelsFake)
        harness.publish("templates", templatesFake)
        harness.publish("automations", automationsFake)
        harness.publish("taxonomy", taxonomyFake)
        harness.publish("settings", settingsFake)
        for (const old of before)
            if (old)
                old.destroy()
        prepareArea()
    }

    // The host with every readable in it, `width` by `height`.
    function makeHost(width, height) {
        const host = createTemporaryObject(readingHost, readingsCase, {width: width || 640, height: height || 420})
        verify(host !== null)
        tryVerify(() => host.readables.length === 2, 20000, "the two readables did not load")
        waitForRendering(host)
        return host
    }
    function readingOf(host) { return host.readableOf("transcription.readings") }
    function answersOf(host) { return host.readableOf("processing.answers") }

    // The fake of a list by the name the documents read it under.
    function listFake(list) {
        return {providers: providersFake, models: modelsFake, templates: templatesFake, automations: automationsFake,
                taxonomy: taxonomyFake}[list]
    }

    // The section contributed as `id` in a host standing for the settings body.
    function makeSection(id, width, height) {
        const host = createTemporaryObject(sectionHost, readingsCase, {width: width || 560, height: height || 700})
        verify(host !== null)
        const shown = host.show(uiRegistry.componentOf(id))
        verify(shown !== null, "the section " + id + " was not made")
        waitForRendering(host)
        return host
    }

    // The first item under `root`, depth first, whose objectName is `name`, shown or not.
    function find(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name)
            if (found)
                return found
        }
        return null
    }
    function named(root, name) {
        const found = find(root, name)
        verify(found !== null, "nothing called " + name)
        return found
    }
    // Every item under `root` named `name`, depth first.
    function allNamed(root, name, found) {
        found = found || []
        if (!root)
            return found
        if (root.objectName === name)
            found.push(root)
        const children = root.children || []
        for (let i = 0; i < children.length; ++i)
            allNamed(children[i], name, found)
        return found
    }
    // Every item under `root` named `name` and shown.
    function shownNamed(root, name) {
        return allNamed(root, name).filter(item => item.visible)
    }

    Component { id: transcriptMaker; FakeTranscript {} }
    Component { id: artifactsMaker; FakeArtifacts {} }
    Component { id: recordingsMaker; FakeReadingRecordings {} }
    Component { id: listsMaker; FakeLists {} }
    Component { id: settingsMaker; FakeReadingSettings {} }
    Component { id: readingHost; ReadingHost {} }
    Component { id: sectionHost; SectionHost {} }
}
