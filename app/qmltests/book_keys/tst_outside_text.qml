import QtQuick
import QtTest
import Kelvane

// Names from people and from other switches stay text everywhere the two modules show them: a markup title that
// would fetch a picture from a listener of the test's is shown as written, and nothing knocks.
BookCase {
    id: testCase

    name: "OutsideText"
    when: windowShown
    width: 600
    height: 700
    visible: true

    readonly property string marked: "<b>x</b><img src=\"http://127.0.0.1:" + listener.port + "/\">"

    // Every text the document shows under `name`, as written and drawn plain.
    function plain(item, name, text) {
        const found = named(item, name)
        compare(found.text, text, name)
        compare(found.textFormat, Text.PlainText, name)
    }

    function test_contactsAndLinesShowTheirMarkupLiterally() {
        verify(listener.port > 0, "nothing listens")
        bench.setLines([marked, "Desk 2"])
        bench.setContacts([{id: "m", name: marked, number: marked, account: "line-1"}])
        const tab = makeTab()
        let row = null
        tryVerify(() => (row = anyCalled(tab.list, "contactRow.m")) !== null, 20000)
        plain(row, "contactName", marked)
        plain(row, "contactDetail", marked + " · " + marked)

        contacts.edit("m")
        const loader = anyCalled(tab.list, "contactCard.m")
        tryVerify(() => loader.item !== null, 20000)
        const picker = named(loader.item, "contactLine")
        compare(picker.currentIndex, 1)
        compare(picker.displayText, marked)
        // A row of the picker's open list, as its list makes it.
        const listed = createTemporaryObject(picker.delegate, testCase, {model: {modelData: "line-1"}, index: 1})
        compare(listed.text, marked)
        compare(listed.contentItem.textFormat, Text.PlainText)

        mouseClick(named(loader.item, "delete"))
        let dialog = null
        for (let i = 0; i < tab.data.length; ++i)
            if (tab.data[i].objectName === "removeDialog")
                dialog = tab.data[i]
        tryVerify(() => dialog.opened, 20000)
        plain(dialog.contentItem, "removeText",
              marked + " will be deleted. Calls already in the history keep the number.")
        dialog.reject()
        waitForRendering(tab)
        wait(200)
        compare(listener.connections, 0)
    }

    function test_keysShowTheirMarkupLiterally() {
        bench.setKeyLines([marked, "Desk 2"])
        bench.setKeys([{id: "m", title: marked, number: marked, account: "line-1"}])
        compare(buttons.buttons[0].lineLabel, marked)
        const phone = makePhone()
        const panel = makePanel(phone)
        panel.width = 160
        panel.height = 300
        let key = null
        tryVerify(() => (key = anyCalled(panel, "key.m")) !== null, 20000)
        plain(key, "keyLabel", marked)
        mouseMove(key, 20, 10)
        tryVerify(() => key.tip !== null, 20000)
        const hint = key.tip
        compare(hint.text, marked + " · " + marked)
        compare(hint.contentItem.textFormat, Text.PlainText)
        tryVerify(() => hint.opened, 20000)

        const host = makeSettings()
        let row = null
        tryVerify(() => (row = anyCalled(host.shown, "keyRow.m")) !== null, 20000)
        plain(row, "keyLabel", marked)
        plain(row, "keyDetail", marked + " · " + marked)
        waitForRendering(host)
        wait(200)
        compare(listener.connections, 0)
    }
}
