import QtQuick
import QtQuick.Layouts
import QtTest
import Kelvane
import "../shared"

// The slot loader over a registry that answers resource addresses, and the card loader over a settings page.
KelvaneTestCase {
    name: "Loaders"
    when: windowShown
    visible: true
    width: 400
    height: 400

    property var registry: null
    readonly property string good: "qrc:/fixtures/slots/Contributed.qml"
    readonly property string broken: "qrc:/fixtures/slots/Broken.qml"

    function prepare() {
        registry = fakeRegistry.createObject(this)
        harness.publish("uiRegistry", registry)
        harness.publish("providers", providersStandIn)
    }
    function tidy() {
        registry.destroy()
    }

    Component { id: fakeRegistry; FakeRegistry {} }
    Component {
        id: slotLoader
        SlotLoader {}
    }
    QtObject { id: window; objectName: "theWindow" }
    QtObject { id: providersStandIn }
    QtObject { id: otherWindow }

    function make(what, answers, extra) {
        const list = {}
        list[what] = answers
        registry.answers = list
        return createTemporaryObject(slotLoader, this, Object.assign({what: what, page: window, noun: "the panel"},
                                                                    extra || {}))
    }

    function test_anUnknownIdLeavesTheLoaderEmptyAndSilent() {
        const loader = make("kelvane.nobody", [])
        compare(loader.item, null)
        compare(loader.status, Loader.Null)
        compare(registry.timesCalled("componentOfItem"), 1)
    }

    function test_theItemIsGivenItsPageAtCreation() {
        const loader = make("kelvane.dialler", [good])
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item.page, window)
        loader.page = otherWindow
        compare(loader.item.page, window)
    }

    function test_aSectionIsAskedOfTheSectionList() {
        const loader = make("audio", [good], {aSection: true})
        tryCompare(loader, "status", Loader.Ready)
        compare(registry.timesCalled("componentOf"), 1)
        compare(registry.timesCalled("componentOfItem"), 0)
    }

    function test_buildingAgainWhatItHoldsKeepsTheItem() {
        const loader = make("kelvane.dialler", [good])
        tryCompare(loader, "status", Loader.Ready)
        const made = loader.item
        made.state_ = 7
        loader.build()
        compare(loader.item, made)
        compare(loader.item.state_, 7)
    }

    function failures(count) {
        for (let i = 0; i < count; ++i)
            ignoreWarning(new RegExp("Broken\\.qml"))
    }

    function test_aComponentFailingFourTimes() {
        failures(4)
        for (let attempt = 1; attempt <= 3; ++attempt)
            ignoreWarning("the panel kelvane.broken was interrupted while it was being built; asking again, attempt "
                          + attempt)
        ignoreWarning("the panel kelvane.broken did not load: " + broken)
        const loader = make("kelvane.broken", [broken])
        tryCompare(loader, "asked", 3)
        tryVerify(() => registry.timesCalled("componentOfItem") === 4)
        wait(50)
        compare(loader.item, null)
        compare(loader.asked, 3)
    }

    function test_oneFailureThenTheItem() {
        failures(1)
        ignoreWarning("the panel kelvane.late was interrupted while it was being built; asking again, attempt 1")
        const loader = make("kelvane.late", [broken, good])
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.asked, 1)
        compare(loader.item.page, window)
    }

    function test_anAddressOutsideTheResourcesIsRefused_data() {
        return [{tag: "file", url: "file:///tmp/Evil.qml"}, {tag: "web", url: "https://example.org/Evil.qml"}]
    }
    function test_anAddressOutsideTheResourcesIsRefused(data) {
        ignoreWarning("the panel kelvane.evil is offered from outside the program's resources; not building "
                      + data.url)
        const loader = make("kelvane.evil", [data.url])
        compare(loader.status, Loader.Null)
        compare(String(loader.source), "")
        compare(loader.item, null)
    }

    function test_anInactiveLoaderBuildsWhenItTurnsActive() {
        const loader = make("settings.audio", [good], {active: false, aSection: true})
        compare(loader.item, null)
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.item.page, window)
    }

    // The settings body a card is drawn in.
    QtObject {
        id: settingsBody
        property var brought: []
        property Component card: Qt.createComponent("qrc:/fixtures/slots/Card.qml")
        function bringIntoView(item) { brought = brought.concat([item]) }
    }
    Component {
        id: cardColumn
        ColumnLayout {
            property alias loader: loader
            property alias row: row
            width: 300
            Rectangle { id: row; Layout.fillWidth: true; Layout.preferredHeight: 30 }
            CardLoader {
                id: loader
                settingsPage: settingsBody
                card: settingsBody.card
                shows: row
                active: false
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 30 }
        }
    }

    function test_aCardScrollsOnceAndTakesTheCursor() {
        compare(settingsBody.card.status, Component.Ready, settingsBody.card.errorString())
        const column = createTemporaryObject(cardColumn, this)
        settingsBody.brought = []
        compare(column.loader.Layout.preferredHeight, 0)
        column.loader.active = true
        tryVerify(() => settingsBody.brought.length === 1)
        compare(settingsBody.brought[0], column.row)
        verify(column.loader.item.firstField.activeFocus)
        // The card grows while it is filled in: the page does not move again.
        column.loader.item.extraLine.height = 40
        wait(20)
        compare(settingsBody.brought.length, 1)
        // Closed, it leaves no gap; opened again, it is brought into view again.
        column.loader.active = false
        compare(column.loader.Layout.preferredHeight, 0)
        column.loader.active = true
        tryVerify(() => settingsBody.brought.length === 2)
        compare(column.loader.about, providersStandIn)
    }
}
