import QtQuick
import QtTest

// The browser pages' act, made from the address the module contributed into the recordings window's slot. The
// desktop's browser is the set-up's `browser`, which only writes the addresses down.
ModuleTestCase {
    id: testCase

    name: "OpenInBrowserAct"
    when: windowShown
    visible: true

    // What the recordings window promises an act.
    QtObject {
        id: recordingsBody

        property string glyphs: Qt.resolvedUrl("glyphs").toString()
        property real controlTarget: 40
        property real controlCircle: 32
        property real rowGlyph: 18
    }

    function makeAct() {
        compare(uiRegistry.itemsIn("recordings.acts"), ["webui.open"])
        return makeFrom(uiRegistry.componentOfItem("webui.open"), testCase, {page: recordingsBody})
    }

    function test_offeredOnlyWhileTheApiIsOn() {
        const act = makeAct()
        verify(!act.offered)
        settingsFake.apiEnabled = true
        verify(act.offered)
        settingsFake.apiPort = 0
        verify(!act.offered)
    }

    function test_itOpensTheLoopbackPagesAtThePortOfThePress() {
        settingsFake.apiEnabled = true
        const act = makeAct()
        compare(act.text, "Open in a browser")
        compare(act.icon.source.toString(), Qt.resolvedUrl("glyphs/globe.svg").toString())
        act.clicked()
        compare(browser.addresses, ["http://127.0.0.1:8377/ui"])
        settingsFake.apiPort = 9000
        act.clicked()
        compare(browser.addresses, ["http://127.0.0.1:8377/ui", "http://127.0.0.1:9000/ui"])
    }

    // The window hands its glyph set over after making its acts: no picture is asked for before that.
    function test_noPictureBeforeTheWindowsGlyphs() {
        const glyphs = recordingsBody.glyphs
        recordingsBody.glyphs = ""
        const act = makeAct()
        compare(act.icon.source.toString(), "")
        recordingsBody.glyphs = glyphs
        compare(act.icon.source.toString(), Qt.resolvedUrl("glyphs/globe.svg").toString())
    }

    function test_aPressAfterTheApiWentOffOpensNothing_data() {
        return [{tag: "switched off", enabled: false, port: 8377},
                {tag: "no port", enabled: true, port: 0},
                {tag: "a port the API cannot hold", enabled: true, port: 80},
                {tag: "past the last port", enabled: true, port: 70000}]
    }
    function test_aPressAfterTheApiWentOffOpensNothing(data) {
        settingsFake.apiEnabled = true
        const act = makeAct()
        // The act was offered when its menu was built; the settings changed since.
        verify(act.offered)
        settingsFake.apiEnabled = data.enabled
        settingsFake.apiPort = data.port
        act.clicked()
        compare(browser.addresses, [])
    }
}
