import QtQuick
import QtQuick.Window
import QtTest
import Kelvane
import "../telephone_cards"

// The account card and the key card open on the test page, light and dark, photographed on a real X server
// into the folder named by KELVANE_PICTURES.
CardsCase {
    name: "TelephoneCardPictures"
    when: windowShown

    function picture(body, name) {
        const window = body.Window.window
        waitForRendering(window.contentItem)
        wait(300)
        const grabbed = grabImage(window.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        grabbed.save(folder + "/" + name + ".png")
        verify(!flat(grabbed), name + " grabbed as one flat colour")
    }
    function flat(grabbed) {
        const first = grabbed.pixel(0, 0)
        for (let y = 0; y < grabbed.height; y += 11)
            for (let x = 0; x < grabbed.width; x += 11)
                if (!Qt.colorEqual(grabbed.pixel(x, y), first))
                    return false
        return true
    }

    function test_theAccountCard_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theAccountCard(data) {
        bench.setAccounts([{id: "line-1", username: "100", domain: "pbx.example.org", displayName: "Office"},
                           {id: "line-2", username: "200", domain: "home.example.org", displayName: "Home"}])
        bench.setKeyring(AccountsViewModel.Sealed)
        const body = makeBody(data.dark, 1040)
        mouseClick(named(body, "accountRow.line-1"))
        const card = cardIn(body, "accountCard.line-1")
        body.advancedShown = true
        accounts.transport = AccountsViewModel.Tls
        accounts.autoAnswer = true
        accounts.autoAnswerAfterSeconds = 5
        typeInto(card.passwordField, "secret")
        picture(body, "account-card-" + data.tag)
    }

    function test_aNewAccountWithAWarning_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_aNewAccountWithAWarning(data) {
        bench.setKeyring(AccountsViewModel.Locked)
        const body = makeBody(data.dark, 640)
        accounts.addAccount()
        cardIn(body, "newAccountCard")
        picture(body, "account-card-new-" + data.tag)
    }

    function test_theKeyCard_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theKeyCard(data) {
        bench.setLines([{id: "line-1", username: "100", displayName: "Office"},
                        {id: "line-2", username: "200", displayName: "Home"}])
        bench.setKeys([{id: "button-1", title: "Reception", number: "200", account: "line-1"},
                       {id: "button-2", title: "", number: "+49 30 1234", account: ""}])
        const body = makeBody(data.dark, 640)
        mouseClick(named(body, "keyRow.button-2"))
        cardIn(body, "keyCard.button-2")
        picture(body, "key-card-" + data.tag)
    }
}
