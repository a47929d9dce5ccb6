import QtQuick
import QtTest
import Kelvane

// The telephone's accounts page in the real settings body over the real accounts view model: the body's own
// card opens under the pressed row, empty of any password, and goes on a second press or Escape.
CardsCase {
    name: "AccountsPageInTheBody"
    when: windowShown

    function shown(body, name) {
        let found = null
        tryVerify(() => (found = ItemsCalled.under(body, name)) !== null, 20000, "nothing shown called " + name)
        return found
    }

    function test_theBodysCardOpensUnderTheRowEmpty() {
        bench.setAccounts([{id: "line-1", username: "100", domain: "pbx.example.org", displayName: "Office"},
                           {id: "line-2", username: "200", domain: "home.example.org", displayName: "Home"}])
        bench.addSection("telephoneAccounts", "Lines", "qrc:/qt/qml/Kelvane/Telephone/qml/SettingsAccounts.qml")
        const body = makeBody()
        body.section = "telephoneAccounts"
        const row = shown(body, "accountRow.line-1")
        compare(ItemsCalled.under(row, "accountLabel").text, "Office")
        verify(ItemsCalled.under(row, "accountNote").text.indexOf("100@pbx.example.org") >= 0)
        compare(ItemsCalled.under(row, "connectButton").text, "Connect")

        mouseClick(row, row.width / 2, 12)
        compare(accounts.selectedId, "line-1")
        const loader = shown(body, "accountCard.line-1")
        tryVerify(() => loader.item !== null && loader.height > 0, 20000)
        compare(loader.item.passwordField.text, "")
        verify(loader.mapToItem(body, 0, 0).y > row.mapToItem(body, 0, 0).y)
        verify(!ItemsCalled.under(body, "theWayIn"))

        mouseClick(row, row.width / 2, 12)
        verify(!accounts.editing)
        tryVerify(() => loader.item === null, 20000)

        mouseClick(shown(body, "accountRow.line-2"), 100, 12)
        tryVerify(() => shown(body, "accountCard.line-2").item !== null, 20000)
        keyClick(Qt.Key_Escape)
        verify(!accounts.editing)
    }
}
