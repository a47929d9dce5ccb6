import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The account card over the real accounts view model: a new account's defaults and faults, the transport's
// port, the fold, and the password, which goes out with Save and never comes back into the field.
CardsCase {
    name: "AccountCard"
    when: windowShown

    readonly property var office: ({id: "line-1", username: "100", domain: "pbx.example.org", displayName: "Office"})
    readonly property var home: ({id: "line-2", username: "200", domain: "home.example.org", displayName: "Home"})

    function newCard(body) {
        accounts.addAccount()
        return cardIn(body, "newAccountCard")
    }
    function storedCard(body, id) {
        mouseClick(named(body, "accountRow." + id))
        return cardIn(body, "accountCard." + id)
    }
    function unfold(body, card) {
        if (!body.advancedShown)
            mouseClick(named(card, "serverSettings"))
        tryCompare(named(card, "serverFields"), "visible", true)
    }

    function test_aNewAccountStartsWhereARealOneWould() {
        const body = makeBody()
        const card = newCard(body)
        tryVerify(() => card.firstField.activeFocus, 20000, "the name field did not take the cursor")
        compare(named(card, "accountPort").text, "5060")
        compare(named(card, "accountExpiry").text, "300")
        const fault = named(card, "accountFault")
        verify(fault.visible)
        compare(fault.text, "This account needs a username.")
        compare(named(card, "save").enabled, false)
        compare(named(card, "delete").visible, false)
        compare(named(card, "serverFields").visible, false)
        compare(named(card, "delayBlock").visible, false)
    }

    function test_aBlankUsernameIsStillMissing() {
        const body = makeBody()
        const card = newCard(body)
        typeInto(named(card, "accountDomain"), "pbx.example.org")
        typeInto(named(card, "accountUsername"), "   ")
        compare(accounts.fault, AccountsViewModel.MissingUsername)
        compare(named(card, "save").enabled, false)
        typeInto(named(card, "accountUsername"), "alice")
        compare(accounts.fault, AccountsViewModel.None)
        compare(named(card, "accountFault").visible, false)
        compare(named(card, "save").enabled, true)
    }

    function test_theTransportMovesOnlyItsOwnDefaultPort() {
        const body = makeBody()
        const card = newCard(body)
        unfold(body, card)
        const port = named(card, "accountPort")
        const transport = named(card, "transport")
        const tls = named(card, "tlsBlock")
        compare(tls.visible, false)
        choose(transport, 2)
        compare(accounts.transport, AccountsViewModel.Tls)
        compare(transport.displayText, "TLS")
        compare(port.text, "5061")
        verify(tls.visible)
        const verifying = named(card, "verifyCertificate")
        verify(verifying.checked, "the certificate is verified unless unticked")
        compare(named(card, "callEncryption").displayText, "If the server supports it")
        choose(transport, 0)
        compare(port.text, "5060")
        compare(tls.visible, false)

        typeInto(port, "5080")
        compare(accounts.port, 5080)
        choose(transport, 2)
        compare(port.text, "5080")
        choose(transport, 0)
        compare(port.text, "5080")
        compare(transport.currentIndex, 0)
        // Chosen once, the picker still follows the draft, whatever changes it next.
        accounts.transport = AccountsViewModel.Tcp
        compare(transport.currentIndex, 1)
        compare(transport.displayText, "TCP")
    }

    function test_anEmptiedPortShowsItsFaultWhileFolded() {
        const body = makeBody()
        const card = newCard(body)
        unfold(body, card)
        typeInto(named(card, "accountPort"), "")
        compare(accounts.port, 0)
        mouseClick(named(card, "serverSettings"))
        tryCompare(named(card, "serverFields"), "visible", false)
        const fault = named(card, "accountFault")
        verify(fault.visible)
        compare(fault.text, "A port is a number from 1 to 65535.")
    }

    // Digits the validator lets through reach the draft, whose rules decide.
    function test_numbersReachTheDraft_data() {
        return [{tag: "port 70000", field: "accountPort", typed: "70000", fault: AccountsViewModel.InvalidPort, shown: "70000"},
                {tag: "port 0", field: "accountPort", typed: "0", fault: AccountsViewModel.InvalidPort, shown: ""},
                {tag: "interval 29", field: "accountExpiry", typed: "29", fault: AccountsViewModel.InvalidExpiry, shown: "29"},
                {tag: "interval 30", field: "accountExpiry", typed: "30", fault: AccountsViewModel.None, shown: "30"},
                {tag: "interval 86400", field: "accountExpiry", typed: "86400", fault: AccountsViewModel.None, shown: "86400"},
                {tag: "interval 86401", field: "accountExpiry", typed: "86401", fault: AccountsViewModel.InvalidExpiry, shown: "86401"},
                {tag: "no letters in the interval", field: "accountExpiry", typed: "3x0", fault: AccountsViewModel.None, shown: "30"}]
    }
    function test_numbersReachTheDraft(data) {
        const body = makeBody()
        const card = newCard(body)
        unfold(body, card)
        typeInto(named(card, "accountUsername"), "alice")
        typeInto(named(card, "accountDomain"), "pbx.example.org")
        const field = named(card, data.field)
        typeInto(field, data.typed)
        compare(accounts.fault, data.fault)
        compare(field.text, data.shown)
        compare(named(card, "save").enabled, data.fault === AccountsViewModel.None)
    }

    function test_aDelayAboveTheBoundIsKeptAtIt() {
        const body = makeBody()
        const card = newCard(body)
        const delay = named(card, "delayBlock")
        compare(delay.visible, false)
        mouseClick(named(card, "autoAnswer"))
        verify(accounts.autoAnswer)
        verify(delay.visible)
        const field = named(card, "accountDelay")
        compare(field.text, "")
        typeInto(field, "25")
        compare(accounts.autoAnswerAfterSeconds, 20)
        compare(field.text, "20")
        typeInto(field, "")
        compare(accounts.autoAnswerAfterSeconds, 0)
        // No third digit: the bound has two.
        typeInto(field, "125")
        compare(field.text, "12")
    }

    function test_theFoldOutlivesTheCardAndTheOpenRowCloses() {
        bench.setAccounts([office, home])
        const body = makeBody()
        let card = storedCard(body, "line-1")
        unfold(body, card)
        mouseClick(named(body, "accountRow.line-2"))
        noCardIn(body, "accountCard.line-1")
        card = cardIn(body, "accountCard.line-2")
        compare(named(card, "serverFields").visible, true)
        compare(named(card, "delete").visible, true)
        compare(named(card, "accountUsername").text, "200")

        typeInto(named(card, "accountUsername"), "201")
        mouseClick(named(body, "accountRow.line-2"))
        noCardIn(body, "accountCard.line-2")
        compare(accounts.editing, false)
        compare(bench.submitted.length, 0)
    }

    // ── The password ─────────────────────────────────────────────────────────────────────────────────────

    function test_whatIsTypedStaysAndLeavesWithSave() {
        const body = makeBody()
        const card = newCard(body)
        const password = card.passwordField
        compare(password.echoMode, TextInput.Password)
        verify((password.inputMethodHints & Qt.ImhSensitiveData) !== 0)
        verify((password.inputMethodHints & Qt.ImhNoPredictiveText) !== 0)
        typeInto(password, "s3cret")
        typeInto(named(card, "accountUsername"), "alice")
        typeInto(named(card, "accountDomain"), "pbx.example.org")
        compare(password.text, "s3cret")
        mouseClick(named(card, "save"))
        compare(bench.submitted.length, 1)
        const sent = bench.submitted[0]
        compare(sent.password, "s3cret")
        compare(sent.account.username, "alice")
        compare(sent.account.domain, "pbx.example.org")
        compare(sent.account.port, 5060)
        compare(sent.account.expirySeconds, 300)
        noCardIn(body, "newAccountCard")
    }

    function test_anotherDraftForgetsWhatWasTyped_data() {
        return [{tag: "another row"}, {tag: "cancel"}, {tag: "the same row again"}]
    }
    function test_anotherDraftForgetsWhatWasTyped(data) {
        bench.setAccounts([office, home])
        const body = makeBody()
        let card = storedCard(body, "line-1")
        compare(card.passwordField.text, "")
        typeInto(card.passwordField, "typed")
        if (data.tag === "another row") {
            mouseClick(named(body, "accountRow.line-2"))
            card = cardIn(body, "accountCard.line-2")
        } else {
            if (data.tag === "cancel")
                mouseClick(named(card, "cancel"))
            else
                mouseClick(named(body, "accountRow.line-1"))
            noCardIn(body, "accountCard.line-1")
            card = storedCard(body, "line-1")
        }
        compare(card.passwordField.text, "")
        mouseClick(named(card, "save"))
        compare(bench.submitted.length, 1)
        compare(bench.submitted[0].password, "")
    }

    // The field of a card that outlives the draft (the loader is slower than the signal) is emptied as well.
    function test_theFieldEmptiesOnEveryNewDraft() {
        bench.setAccounts([office, home])
        const body = makeBody()
        const card = bodyCard(body)
        accounts.select("line-1")
        typeInto(card.passwordField, "typed")
        accounts.select("line-2")
        compare(card.passwordField.text, "")
        typeInto(card.passwordField, "typed")
        accounts.addAccount()
        compare(card.passwordField.text, "")
    }
    function bodyCard(body) {
        const card = createTemporaryObject(body.accountCard, body, {width: 400, body: body})
        verify(card !== null)
        return card
    }

    function test_focusNeitherEmptiesNorShows() {
        bench.setAccounts([office])
        const body = makeBody()
        const card = storedCard(body, "line-1")
        const password = card.passwordField
        typeInto(password, "hidden")
        named(card, "accountDomain").forceActiveFocus()
        verify(!password.activeFocus)
        compare(password.text, "hidden")
        verify(password.displayText !== "hidden")
        password.forceActiveFocus()
        compare(password.text, "hidden")
        verify(password.displayText !== "hidden")
        compare(password.echoMode, TextInput.Password)
    }

    function test_aMaskedFieldOffersNoCopy() {
        bench.setAccounts([office])
        const body = makeBody()
        const card = storedCard(body, "line-1")
        const password = card.passwordField
        typeInto(password, "hidden")
        password.selectAll()
        const menuOf = (field) => {
            for (let i = 0; i < field.children.length; ++i) {
                if (field.children[i].menu !== undefined)
                    return field.children[i]
            }
            return null
        }
        const passwordMenu = menuOf(password)
        verify(passwordMenu !== null)
        verify(passwordMenu.masked)
        const username = named(card, "accountUsername")
        const usernameMenu = menuOf(username)
        verify(!usernameMenu.masked)
        passwordMenu.show()
        tryVerify(() => passwordMenu.menu.opened, 20000)
        compare(ItemsCalled.under(passwordMenu.menu.contentItem, "copy").enabled, false)
        compare(ItemsCalled.under(passwordMenu.menu.contentItem, "cut").enabled, false)
        passwordMenu.menu.close()
    }

    // The loader's row built again while the editor stays open: the new field is empty, and so is what Save
    // sends, which leaves the stored password as it is.
    function test_aRebuiltCardSendsNoHiddenPassword() {
        bench.setAccounts([office])
        const body = makeBody()
        let card = storedCard(body, "line-1")
        typeInto(card.passwordField, "typed before")
        const loader = named(body, "accountCard.line-1")
        loader.card = null
        loader.card = Qt.binding(() => body.accountCard)
        card = cardIn(body, "accountCard.line-1")
        verify(accounts.editing)
        compare(card.passwordField.text, "")
        mouseClick(named(card, "save"))
        compare(bench.submitted.length, 1)
        compare(bench.submitted[0].password, "")
    }

    // A draft whose password reads back must still never show in the field.
    Component {
        id: tellingAccounts
        QtObject {
            property string password: "SENTINEL"
            property string displayName: "Office"
            property string username: "100"
            property string domain: "pbx.example.org"
            property string authUser: ""
            property string outboundProxy: ""
            property string registrar: ""
            property int port: 5060
            property int transport: 0
            property bool verifyCertificate: true
            property int mediaEncryption: 1
            property int expirySeconds: 300
            property int dtmfTransport: 0
            property bool autoAnswer: false
            property int autoAnswerAfterSeconds: 0
            readonly property int maxAutoAnswerAfterSeconds: 20
            property int fault: 0
            property bool canSave: true
            property bool addingNew: false
            property bool editing: true
            property string selectedId: "line-1"
            property int keyring: 0
            property var accounts: []
            signal editorChanged()
            signal selectionChanged()
            function save() {}
            function cancelEdit() {}
        }
    }
    function test_aPasswordThatReadsBackIsNeverShown() {
        const real = accounts
        const telling = createTemporaryObject(tellingAccounts, this)
        harness.publish("accounts", telling)
        try {
            const body = makeBody()
            const card = bodyCard(body)
            compare(card.passwordField.text, "")
            compare(telling.password, "", "the card did not write the empty password when it was made")
            telling.password = "SENTINEL"
            telling.username = "101"
            telling.editorChanged()
            telling.selectionChanged()
            compare(card.passwordField.text, "")
            compare(named(card, "accountUsername").text, "101")
        } finally {
            harness.publish("accounts", real)
        }
    }

    // ── The secret note and the removal question ─────────────────────────────────────────────────────────

    function test_theSecretNoteSaysWhereThePasswordGoes_data() {
        return [{tag: "working", keyring: AccountsViewModel.Working, plain: true, words: "keyring, never in a settings file"},
                {tag: "sealed", keyring: AccountsViewModel.Sealed, plain: true, words: "encrypted file"},
                {tag: "locked", keyring: AccountsViewModel.Locked, plain: false, words: "keyring is locked"},
                {tag: "unreadable", keyring: AccountsViewModel.Unreadable, plain: false, words: "another installation"},
                {tag: "unavailable", keyring: AccountsViewModel.Unavailable, plain: false, words: "nowhere on this computer"}]
    }
    function test_theSecretNoteSaysWhereThePasswordGoes(data) {
        for (const dark of [false, true]) {
            bench.setKeyring(data.keyring)
            const body = makeBody(dark)
            const card = newCard(body)
            const note = named(card, "secretNote")
            verify(note.text.indexOf(data.words) >= 0, note.text)
            if (data.plain) {
                verify(Qt.colorEqual(note.color, card.Material.foreground))
                compare(note.opacity, 0.6)
            } else {
                // As text: the darkened shade is held in another colour model than the label's.
                compare(String(note.color), String(Ink.warn(dark ? Material.Dark : Material.Light)))
                compare(note.opacity, 1)
            }
            accounts.cancelEdit()
        }
    }

    function test_deletingAsksFirst() {
        bench.setAccounts([office, home])
        const body = makeBody()
        const card = storedCard(body, "line-2")
        const question = body.removeAccountDialog
        mouseClick(named(card, "delete"))
        tryVerify(() => question.opened, 20000, "the question did not open")
        compare(question.title, "Delete this account?")
        question.reject()
        tryVerify(() => !question.visible, 20000)
        compare(bench.dropped.length, 0)
        verify(accounts.editing)
        cardIn(body, "accountCard.line-2")

        mouseClick(named(card, "delete"))
        tryVerify(() => question.opened, 20000, "the question did not open again")
        question.accept()
        compare(bench.dropped, ["line-2"])
    }
}
