import QtQuick
import QtTest
import Kelvane

// The accounts page over the fake accounts, in a host standing for the settings body.
PagesCase {
    id: testCase

    name: "AccountsPage"
    when: windowShown
    width: 600
    height: 720
    visible: true

    function lines(count) {
        const made = []
        for (let i = 1; i <= count; ++i)
            made.push(accountsFake.line("a" + i, "Desk " + i, AccountsViewModel.Registered, true))
        return made
    }

    function test_anEmptyPageSaysSoAndOffersOneAdd() {
        const host = makePage("accounts")
        verify(named(host, "theWayIn").visible)
        verify(named(host, "noAccounts").visible)
        verify(!named(host, "addAtTheFoot").visible)
        verify(!named(host, "registrationSummary").visible)
        compare(allCalled(host, "accountRow.a1").length, 0)
        host.registrationSummary = "The server at pbx.example.org did not answer."
        tryVerify(() => named(host, "registrationSummary").visible)
    }

    function test_oneAccountHasBothArrowsDisabled() {
        accountsFake.accounts = lines(1)
        const host = makePage("accounts")
        const row = named(host, "accountRow.a1")
        verify(!named(row, "moveUp").enabled)
        verify(!named(row, "moveDown").enabled)
        accountsFake.accounts = lines(3)
        waitForRendering(host)
        const middle = named(host, "accountRow.a2")
        verify(named(middle, "moveUp").enabled)
        mouseClick(named(middle, "moveDown"))
        compare(accountsFake.argumentsOf("moveAccount"), ["a2", 1])
        mouseClick(named(middle, "moveUp"))
        compare(accountsFake.argumentsOf("moveAccount"), ["a2", -1])
        verify(!named(named(host, "accountRow.a3"), "moveDown").enabled)
    }

    function test_aSwitchedOffAccountKeepsItsHeightWithoutAConnectButton() {
        accountsFake.accounts = [accountsFake.line("a1", "Desk", AccountsViewModel.Registered, true),
                                 accountsFake.line("a2", "Home", AccountsViewModel.Offline, false)]
        const host = makePage("accounts")
        const on = named(host, "accountRow.a1")
        const off = named(host, "accountRow.a2")
        compare(off.height, on.height)
        const connect = named(off, "connectButton")
        compare(connect.opacity, 0)
        verify(!connect.enabled)
        compare(connect.focusPolicy, Qt.NoFocus)
        compare(named(on, "connectButton").focusPolicy, Qt.NoFocus)
        verify(!named(off, "useAccount").checked)
        compare(named(off, "accountNote").text, "Not used")
        mouseClick(named(off, "useAccount"))
        compare(accountsFake.argumentsOf("setAccountEnabled"), ["a2", true])
    }

    function test_theConnectButtonFollowsTheState() {
        accountsFake.accounts = [accountsFake.line("a1", "Desk", AccountsViewModel.Registered, true),
                                 accountsFake.line("a2", "Home", AccountsViewModel.Failed, true)]
        const host = makePage("accounts")
        const registered = named(named(host, "accountRow.a1"), "connectButton")
        const failed = named(named(host, "accountRow.a2"), "connectButton")
        compare(registered.text, "Disconnect")
        compare(failed.text, "Connect")
        mouseClick(registered)
        compare(accountsFake.argumentsOf("disconnectAccount"), ["a1"])
        mouseClick(failed)
        compare(accountsFake.argumentsOf("connectAccount"), ["a2"])
        // No card opened by either.
        compare(accountsFake.timesCalled("select"), 0)
    }

    function test_theCardOpensUnderItsRowAndClosesOnASecondPress() {
        accountsFake.accounts = lines(2)
        const host = makePage("accounts")
        mouseClick(named(host, "accountRow.a1"), 200, 10)
        const first = named(host, "accountCard.a1")
        tryVerify(() => first.item !== null && first.height > 0)
        verify(named(host, "accountRow.a1").highlighted)
        verify(first.mapToItem(host, 0, 0).y > named(host, "accountRow.a1").mapToItem(host, 0, 0).y)
        verify(!named(host, "theWayIn").visible)
        verify(!named(host, "addAtTheFoot").visible)

        mouseClick(named(host, "accountRow.a2"), 200, 10)
        compare(accountsFake.argumentsOf("select"), ["a2"])
        tryVerify(() => first.item === null)
        tryVerify(() => named(host, "accountCard.a2").item !== null)

        mouseClick(named(host, "accountRow.a2"), 200, 10)
        compare(accountsFake.timesCalled("cancelEdit"), 1)
        tryVerify(() => named(host, "accountCard.a2").item === null)
        verify(named(host, "theWayIn").visible)
    }

    function test_aNewAccountsCardStandsAtTheEndWithNoRowChosen() {
        accountsFake.accounts = lines(2)
        const host = makePage("accounts")
        mouseClick(named(host, "theWayIn"))
        compare(accountsFake.timesCalled("addAccount"), 1)
        const card = named(host, "newAccountCard")
        tryVerify(() => card.item !== null)
        verify(!named(host, "accountRow.a1").highlighted)
        verify(!named(host, "accountRow.a2").highlighted)
        verify(card.mapToItem(host, 0, 0).y > named(host, "accountRow.a2").mapToItem(host, 0, 0).y)
        verify(!named(host, "theWayIn").visible)
        verify(!named(host, "addAtTheFoot").visible)
    }

    function test_theSecondAddOnlyOnALongList() {
        accountsFake.accounts = lines(3)
        const host = makePage("accounts", 560, 400)
        verify(!named(host, "addAtTheFoot").visible)
        accountsFake.accounts = lines(12)
        tryVerify(() => named(host, "addAtTheFoot").visible)
        const flick = host.scroller.contentItem
        flick.contentY = flick.contentHeight - flick.height
        waitForRendering(host)
        mouseClick(named(host, "addAtTheFoot"))
        compare(accountsFake.timesCalled("addAccount"), 1)
        tryVerify(() => !named(host, "addAtTheFoot").visible)
    }

    function test_aLongNoteIsElidedInTheMiddleWithAHintOnlyWhenCut() {
        const lengthy = "sip:a.very.long.user.name.that.goes.on.and.on@a.very.long.registrar.host.name.example.org:5061"
        accountsFake.accounts = [Object.assign(accountsFake.line("a1", "Desk", AccountsViewModel.Registered, true),
                                               {uri: lengthy}),
                                 accountsFake.line("a2", "Home", AccountsViewModel.Registered, true)]
        const host = makePage("accounts", 420)
        const cut = named(named(host, "accountRow.a1"), "accountNote")
        const fits = named(named(host, "accountRow.a2"), "accountNote")
        compare(cut.elide, Text.ElideMiddle)
        verify(cut.truncated)
        verify(!fits.truncated)
        mouseMove(cut, 20, cut.height / 2)
        tryVerify(() => cut.hint.visible, 20000)
        compare(cut.hint.text, lengthy)
        mouseMove(fits, 20, fits.height / 2)
        tryVerify(() => !cut.hint.visible, 20000)
        wait(1200)
        verify(!fits.hint.visible)
    }

    function test_outsideWordsStayPlain() {
        const evil = "<b>x</b><img src=\"http://127.0.0.1:" + listener.port + "/y\">"
        verify(listener.port > 0, "nothing listens")
        accountsFake.accounts = [Object.assign(accountsFake.line("a1", evil, AccountsViewModel.Failed, true))]
        const host = makePage("accounts")
        host.registrationProblem = evil
        host.registrationSummary = evil
        const row = named(host, "accountRow.a1")
        for (const label of [named(row, "accountLabel"), named(row, "accountNote"), named(host, "registrationSummary")]) {
            compare(label.text, evil)
            compare(label.textFormat, Text.PlainText)
        }
        waitForRendering(host)
        wait(300)
        compare(listener.connections, 0)
    }
}
