import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The settings area's test case: the real registry and settings view model (`bench` drives them), fake
// editors published afresh before each test, and the body made in a plain window of its own.
KelvaneTestCase {
    id: bodyCase

    faked: []
    property var editors: ({})
    readonly property var editorNames: ["accounts", "buttons", "providers", "models", "taxonomy", "templates",
                                        "automations", "plugins"]
    readonly property string fixtures: "qrc:/settings-fixtures/"

    function prepare() {
        const before = editors
        const made = {}
        for (const name of editorNames) {
            made[name] = editorFake.createObject(bodyCase)
            harness.publish(name, made[name])
        }
        editors = made
        for (const name in before)
            before[name].destroy()
        bench.declareBands()
        prepareMore()
    }
    function prepareMore() {}

    function tidy() {
        tidyMore()
        for (const owner of ["fixture", "application", "telephone", "other"])
            bench.forget(owner)
        bench.holdBack(0, 0)
        bench.drain()
        if (Qt.uiLanguage !== "en" && Qt.uiLanguage !== "")
            bench.speak("en")
    }
    function tidyMore() {}

    // A body filling a plain window, on the screen, light or dark.
    function makeBody(properties, dark) {
        const window = createTemporaryObject(bodyWindow, null, {dark: !!dark})
        verify(window !== null, "the window was not made")
        const body = bodyMaker.createObject(window.contentItem, properties || {})
        verify(body !== null, "the body was not made")
        body.anchors.fill = window.contentItem
        waitForRendering(window.contentItem)
        return body
    }

    // The shell's sections a program without modules has, and their pages from the fixtures.
    function registerFixtures(sections) {
        for (const s of sections)
            bench.addSection(s[0], s[1], s[2], s[3] || "fixture", s[4] || s[0], fixtures + (s[5] || "Short.qml"))
    }

    // A press on a section's row, once the rows made again stand in their places.
    function press(body, id) {
        waitForRendering(body)
        mouseClick(rowOf(body, id))
    }
    function rowOf(body, id) {
        return find(body, "sectionRow." + id)
    }
    function separatorOf(body, id) {
        return find(body, "bandSeparator." + id)
    }
    // The page host of a section, found even while hidden.
    function pageOf(body, id) {
        return find(body, "sectionPage." + id)
    }
    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name)
            if (found)
                return found
        }
        return null
    }
    // The body's window, given the keyboard.
    function activate(body) {
        const window = body.Window.window
        tryVerify(() => {
            if (!window.active)
                window.requestActivate()
            return window.active
        })
    }
    function flick(body) {
        return body.scroller.contentItem
    }

    Component { id: editorFake; FakeEditor {} }
    Component {
        id: bodyWindow
        Window {
            property bool dark: false
            width: 800
            height: 600
            visible: true
            color: Material.background
            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            Material.background: dark ? "#1c1b1f" : "#fffbfe"
        }
    }
    // Made from its document: declared here, the body would count in the work of every object this case makes.
    readonly property Component bodyMaker: Qt.createComponent("qrc:/qt/qml/Kelvane/qml/SettingsBody.qml")
}
