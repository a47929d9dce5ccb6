import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The workspace area's test case: a registry the test fills (`registry`), the address book as a fake (`book`),
// and the zones or a body made in a window of their own on the screen.
KelvaneTestCase {
    id: workspaceCase

    property var registry: null
    property var book: null
    readonly property string fixtures: "qrc:/workspace-fixtures/"

    function prepare() {
        registry = registryMaker.createObject(workspaceCase)
        harness.publish("uiRegistry", registry)
        book = contactsMaker.createObject(workspaceCase)
        harness.publish("contacts", book)
        prepareMore()
    }
    function prepareMore() {}

    // A window of the test, shown, holding what is made in it and filled by it.
    function stage(properties) {
        const window = createTemporaryObject(stageMaker, null, properties || {})
        verify(window !== null, "the window was not made")
        return window
    }
    function makeIn(window, component, properties) {
        const made = component.createObject(window.contentItem, properties || {})
        verify(made !== null, "nothing was made")
        made.anchors.fill = window.contentItem
        return made
    }
    function fixture(name) {
        return fixtures + name + ".qml"
    }
    // The registry as the tests here mostly want it: a window of its own ("recordings"), a container with two
    // tabs from two owners ("people"), and the diagnostics.
    function usual() {
        registry.addWindow("recordings", "Recordings", fixture("Own"), "library")
        registry.addWindow("people", "People", "")
        registry.addItem("people.tabs", "history", "", fixture("History"))
        registry.addItem("people.tabs", "contacts", "", fixture("Book"))
        registry.addWindow("diagnostics", "Diagnostics", fixture("Named"))
    }

    Component { id: registryMaker; FakeRegistry {} }
    Component {
        id: contactsMaker
        Fake {
            property bool available: true
            function addContact(number, name) { note("addContact", [number, name]) }
        }
    }
    Component {
        id: stageMaker
        Window {
            property bool dark: false
            property bool awayWithThePhone: false
            width: 800
            height: 600
            visible: true
            Material.theme: dark ? Material.Dark : Material.Light
            color: Material.background
        }
    }
}
