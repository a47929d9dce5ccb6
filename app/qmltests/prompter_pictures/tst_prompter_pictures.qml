import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "../prompter"

// The prompter window photographed on a real X server into the folder named by KELVANE_PICTURES: running, in a
// rehearsal and empty, at 520 and 800 pixels, light and dark, and the prompter's settings section.
PrompterCase {
    id: testCase

    name: "PrompterPictures"
    when: windowShown
    width: 840
    height: 1400
    visible: true

    property bool dark: false

    // A ground of the theme's own, as a window gives its content.
    Rectangle {
        id: ground
        width: 820
        height: 1380
        Material.theme: testCase.dark ? Material.Dark : Material.Light
        color: Material.background
    }

    function save(item, file) {
        waitForRendering(item)
        // Past the scroll bars' fading after the lists were first placed.
        wait(1200)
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
    function running() {
        Object.assign(prompterFake, {configured: true, available: true, offered: true, begun: true, running: true,
                                     chosen: "coach", heading: "Sales coach is listening · 4:12 · about 0.31 so far"})
        prompterFake.templates = [{id: "coach", label: "Sales coach", mode: "suggest"}]
        prompterFake.said = [
            saidRow("Good morning, this is Ann from Example Supplies. I'm calling about the order you placed last week.",
                    {at: "0:02", near: true}),
            saidRow("Oh yes, the printer cartridges. We haven't received them yet.", {at: "0:09"}),
            saidRow("I'm sorry to hear that. Let me check where the parcel is.", {at: "0:14", near: true, gap: 1500}),
            saidRow("We really need them by Friday, we have a big print run", {at: "0:21", provisional: true}),
        ]
        prompterFake.answers = [
            answerRow("Apologise for the delay and offer to check the tracking number now.", {at: "0:10"}),
            answerRow("Promise a replacement by express delivery if the parcel cannot arrive before Friday, and ask for the best number to call back.", {at: "0:22", covers: 2}),
        ]
    }

    function test_pictures_data() {
        return [
            {tag: "running 520 light", width: 520, state: "running", dark: false},
            {tag: "running 800 light", width: 800, state: "running", dark: false},
            {tag: "running 800 dark", width: 800, state: "running", dark: true},
            {tag: "rehearsing 520 dark", width: 520, state: "rehearsing", dark: true},
            {tag: "rehearsing 800 light", width: 800, state: "rehearsing", dark: false},
            {tag: "empty 520 light", width: 520, state: "empty", dark: false},
            {tag: "empty 800 dark", width: 800, state: "empty", dark: true},
        ]
    }
    function test_pictures(data) {
        dark = data.dark
        if (data.state === "running") {
            running()
        } else if (data.state === "rehearsing") {
            running()
            Object.assign(prompterFake, {running: true, rehearsing: true, rehearsalStereo: true,
                                         rehearsalName: "Ann Example, 15 December 2026 at 10:04 — an order that has not arrived",
                                         rehearsalNote: "", rehearsalLengthMs: 245000, rehearsalPlaying: true})
            const near = [], far = []
            for (let i = 0; i < 400; ++i) {
                near.push(Math.abs(Math.sin(i / 7)) * (i % 40 < 22 ? 0.9 : 0.05))
                far.push(Math.abs(Math.cos(i / 5)) * (i % 40 >= 22 ? 0.8 : 0.04))
            }
            prompterFake.waves = {near: near, far: far}
            prompterFake.rehearsalWaveRevision += 1
            prompterFake.rehearsalAtMs = 95000
        } else {
            Object.assign(prompterFake, {configured: true, offered: true,
                                         unavailable: "Nothing to listen to: start a call or a capture first."})
            prompterFake.templates = [{id: "coach", label: "Sales coach", mode: "suggest"}]
            prompterFake.chosen = "coach"
        }
        const body = makeBody({width: data.width, height: 640, onScreen: false}, ground)
        if (data.state === "rehearsing")
            body.player.movePlayhead()
        save(body, "prompter-" + data.tag.replace(/ /g, "-"))
    }

    function test_theSettingsSection_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theSettingsSection(data) {
        dark = data.dark
        settingsFake.prompterOffered = true
        settingsFake.realtimeRecogniserCeiling = "25"
        templatesFake.realtimeRows = [
            {id: "coach", name: "Sales coach", kindLabel: "Suggestions", shapeLabel: "A sentence", enabled: true,
             edited: true},
            {id: "subtitles", name: "Subtitles", kindLabel: "The words", shapeLabel: "As said", enabled: true,
             edited: false},
            {id: "translate", name: "Into German", kindLabel: "A translation", shapeLabel: "As said", enabled: false,
             edited: false},
        ]
        const page = pageMaker.createObject(testCase)
        const section = makeFrom(uiRegistry.componentOf("realtime"), ground, {page: page, width: 560, x: 16, y: 16})
        save(ground, "prompter-settings-" + data.tag)
        section.destroy()
        page.destroy()
    }

    Component { id: pageMaker; FakeSettingsPage {} }
}
