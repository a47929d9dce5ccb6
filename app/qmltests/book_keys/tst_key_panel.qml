import QtQuick
import QtTest
import QtQuick.Controls.Material
import Kelvane

// The key panel over the real keys view model and its clock, in a stand-in phone whose shape the test sets.
BookCase {
    id: testCase

    name: "KeyPanel"
    when: windowShown
    width: 500
    height: 640
    visible: true

    function keys(count) {
        const made = []
        for (let i = 1; i <= count; ++i)
            made.push({id: "k" + i, title: "Key " + i, number: "10" + i, watched: false})
        return made
    }
    function keyOf(panel, id) {
        let found = null
        tryVerify(() => (found = anyCalled(panel, "key." + id)) !== null, 20000, "no key " + id)
        return found
    }

    function test_noKeyWithANumberTakesNoRoom() {
        const phone = makePhone()
        const panel = makePanel(phone)
        compare(panel.implicitWidth, 0)
        compare(panel.implicitHeight, 0)
        verify(!panel.visible)
        // Listed on the settings page, but nothing to press.
        bench.setKeys([{id: "x", title: "Nobody", number: ""}])
        compare(buttons.buttons.length, 1)
        compare(panel.implicitWidth, 0)
        compare(panel.implicitHeight, 0)
        verify(!panel.visible)
        phone.keyColumns = 3
        compare(panel.implicitHeight, 0)
    }

    function test_aStripAsksForItsWidthAndNoHeight() {
        const phone = makePhone({keyColumns: 0, keyStripWidth: 160})
        bench.setKeys(keys(3))
        const panel = makePanel(phone)
        verify(panel.visible)
        compare(panel.implicitWidth, 160)
        compare(panel.implicitHeight, 0)
        panel.width = panel.implicitWidth
        panel.height = 400
        const rule = named(panel, "rule")
        verify(rule.visible)
        compare(rule.width, 1)
        compare(keyOf(panel, "k1").width, 159)
        compare(keyOf(panel, "k1").height, 44)
    }

    function test_aBandOfTwoColumnsWithNineKeysAsksFor124PixelsAndScrolls() {
        const phone = makePhone({keyColumns: 2, keysNeedARule: false})
        bench.setKeys(keys(9))
        const panel = makePanel(phone)
        compare(panel.implicitWidth, 0)
        compare(panel.implicitHeight, 124)
        panel.width = 320
        panel.height = panel.implicitHeight
        const grid = named(panel, "keys")
        compare(grid.cellWidth, 160)
        compare(grid.cellHeight, 30)
        tryVerify(() => grid.contentHeight > grid.height, 20000)
        verify(!named(panel, "rule").visible)
        phone.keysNeedARule = true
        verify(named(panel, "rule").visible)
        compare(named(panel, "rule").height, 1)
        // Fewer keys than the band's rows take only their own.
        bench.setKeys(keys(3))
        compare(panel.implicitHeight, 64)
    }

    function test_lampsInFourColoursAndAHandsetForADialOnlyKey() {
        const phone = makePhone()
        bench.setKeys([{id: "free", number: "201"}, {id: "rings", number: "202"}, {id: "talks", number: "203"},
                       {id: "quiet", number: "204"}, {id: "dials", number: "205", watched: false}])
        bench.setLamp("free", ButtonsViewModel.Idle, 0)
        bench.setLamp("rings", ButtonsViewModel.Ringing, 0)
        bench.setLamp("talks", ButtonsViewModel.Busy, 0)
        bench.setLamp("quiet", ButtonsViewModel.Unknown, ButtonsViewModel.Refused)
        const panel = makePanel(phone)
        panel.width = 150
        panel.height = 400
        const expected = {free: Mark.good, rings: Mark.warn(phone.Material.theme), talks: Mark.bad,
                          quiet: phone.lampColour(ButtonsViewModel.Unknown)}
        for (const id in expected) {
            const key = keyOf(panel, id)
            verify(named(key, "lamp").visible, id)
            verify(!named(key, "handset").visible, id)
            verify(Qt.colorEqual(named(key, "lamp").color, expected[id]), id + ": " + named(key, "lamp").color)
        }
        verify(!Qt.colorEqual(expected.quiet, Mark.good))
        const dials = keyOf(panel, "dials")
        verify(!named(dials, "lamp").visible)
        verify(named(dials, "handset").visible)
        compare(String(named(dials, "handset").source), "qrc:/glyphs/regular/call.svg")
        compare(named(dials, "keyLabel").text, "205")
    }

    function test_twoPressesInQuickSuccessionPlaceOneCall() {
        const phone = makePhone()
        bench.setKeys([{id: "boss", title: "Boss", number: "300"}])
        const panel = makePanel(phone)
        panel.width = 150
        panel.height = 300
        const key = keyOf(panel, "boss")
        mouseClick(key)
        bench.advance(100)
        mouseClick(key)
        compare(bench.keysDialled, ["300"])
        bench.advance(500)
        mouseClick(key)
        compare(bench.keysDialled, ["300", "300"])
    }

    function test_aRingingLampThatTurnsBusyEndsItsCycleAndStops() {
        const phone = makePhone()
        bench.setKeys([{id: "desk", number: "400"}])
        bench.setLamp("desk", ButtonsViewModel.Ringing, 0)
        const panel = makePanel(phone)
        panel.width = 150
        panel.height = 300
        const lamp = named(keyOf(panel, "desk"), "lamp")
        const pulse = lamp.pulse
        verify(pulse.running)
        tryVerify(() => lamp.opacity < 0.9, 20000, "the lamp does not pulse")
        // Answered mid-fade.
        bench.setLamp("desk", ButtonsViewModel.Busy, 0)
        verify(Qt.colorEqual(lamp.color, Mark.bad))
        tryCompare(lamp, "opacity", 1.0, 20000)
        wait(1100)
        compare(lamp.opacity, 1.0)
        verify(!pulse.running)
    }
}
