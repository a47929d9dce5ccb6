import QtQuick
import QtTest
import Kelvane
import "../shared"

// The act at the foot of the phone that opens the history, over a stand-in phone window and the real registry
// and history.
PagesCase {
    id: testCase

    name: "HistoryAct"
    when: windowShown
    width: 300
    height: 100
    visible: true

    Component {
        id: phoneMaker
        Fake {
            property bool windowThere: true
            property bool tabThere: true
            function hasWindow(id) { return id === "people" && windowThere }
            function panelHasTab(id, tab) { return id === "people" && tab === "kelvane.history" && tabThere }
            function showPanelSection(id, section) { note("showPanelSection", [id, section]) }
        }
    }

    function makeAct(phone) {
        verify(uiRegistry.itemsIn("toolbar").indexOf("kelvane.history.act") >= 0)
        const component = Qt.createComponent(uiRegistry.componentOfItem("kelvane.history.act"))
        verify(component.status === Component.Ready, component.errorString())
        const act = createTemporaryObject(component, testCase, {page: phone})
        verify(act !== null)
        return act
    }

    function test_offeredWhileTheWindowHoldsTheTab() {
        const phone = createTemporaryObject(phoneMaker, testCase)
        const act = makeAct(phone)
        verify(act.offered)
        compare(act.text, "History")
        phone.tabThere = false
        verify(!act.offered)
        phone.tabThere = true
        phone.windowThere = false
        verify(!act.offered)
    }

    Component {
        id: plainPhoneMaker
        QtObject {
            function hasWindow(id) { return true }
        }
    }
    function test_aWindowThatCannotTellItsTabsOffersNone() {
        const act = makeAct(createTemporaryObject(plainPhoneMaker, testCase))
        verify(!act.offered)
    }

    function test_theMarkFollowsTheMissedCallsAndGoesWithTheAct() {
        bench.noteMissed()
        verify(history.unseenMissed)
        const phone = createTemporaryObject(phoneMaker, testCase)
        const act = makeAct(phone)
        verify(act.marked)
        verify(uiRegistry.marked("kelvane.history"))

        mouseClick(act)
        compare(phone.argumentsOf("showPanelSection"), ["people", "kelvane.history"])
        verify(history.unseenMissed)
        verify(uiRegistry.marked("kelvane.history"))

        const seer = createTemporaryObject(phoneMaker, testCase)
        history.watching(seer, true)
        verify(!act.marked)
        verify(!uiRegistry.marked("kelvane.history"))
        history.watching(seer, false)
        bench.noteMissed()
        verify(uiRegistry.marked("kelvane.history"))
        act.destroy()
        tryVerify(() => !uiRegistry.marked("kelvane.history"))
    }
}
