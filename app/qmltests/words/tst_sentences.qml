import QtQuick
import QtTest
import Kelvane
import "../shared"

// The sentences built from outside words: names inserted as they stand, counts in the language's plural.
KelvaneTestCase {
    name: "Sentences"

    readonly property string forbidden: "The server refused this account. Check the password, and whether the account is allowed to register from here."

    function lines(count) {
        const made = []
        for (let i = 0; i < count; ++i)
            made.push({id: "line-" + i, label: i === 0 ? "Office" : "Line " + i, enabled: true,
                       state: AccountsViewModel.Failed})
        return made
    }

    function test_theSpotlightSentence_data() {
        return [
            {tag: "one line", lines: 1, failed: 1, label: "Office", text: forbidden},
            {tag: "several lines, one failing", lines: 2, failed: 1, label: "Office", text: "Office: " + forbidden},
            {tag: "several lines, three failing", lines: 3, failed: 3, label: "Office",
             text: "Office: " + forbidden + " (and 2 other accounts)"},
            {tag: "several lines, two failing", lines: 3, failed: 2, label: "Office",
             text: "Office: " + forbidden + " (and 1 other account)"},
            {tag: "a label holding a placeholder", lines: 2, failed: 1, label: "Office %2",
             text: "Office %2: " + forbidden},
            {tag: "a label holding markup", lines: 2, failed: 1, label: "<b>Office</b> %1",
             text: "<b>Office</b> %1: " + forbidden},
        ]
    }
    function test_theSpotlightSentence(data) {
        fake.accounts.accounts = lines(data.lines)
        fake.accounts.failedCount = data.failed
        fake.accounts.spotlightLabel = data.label
        fake.accounts.spotlightProblem = AccountsViewModel.Forbidden
        const main = makeMain("windows")
        compare(main.spotlightSentence(), data.text)
        fake.accounts.spotlightProblem = AccountsViewModel.None
        compare(main.spotlightSentence(), "")
    }

    function test_aCallRowNamesItsLineOnlyAmongSeveral() {
        fake.accounts.accounts = lines(1)
        const main = makeMain("windows")
        const row = {state: CallViewModel.Active, held: false, heldByThem: false, ending: 0, inConference: false,
                     accountId: "line-0"}
        compare(main.rowStateText(row), "On a call")
        fake.accounts.accounts = lines(2)
        compare(main.rowStateText(row), "On a call · Office")
        row.accountId = "nobody"
        compare(main.rowStateText(row), "On a call")
        compare(main.lineNote("line-0"), "Line Office")
        compare(main.lineNote("nobody"), "")
    }

    function test_theAutoredialCountdown() {
        const main = makeMain("windows")
        fake.calls.redialAttempts = 2
        fake.calls.nowMs = 10000
        fake.calls.redialNextAtMs = 9000
        compare(main.redialProgress(), "Attempt 2 · next try in 0 seconds")
        fake.calls.redialNextAtMs = 11500
        compare(main.redialProgress(), "Attempt 2 · next try in 2 seconds")
        fake.calls.nowMs = 10600
        compare(main.redialProgress(), "Attempt 2 · next try in 1 second")
        fake.calls.redialWaiting = true
        compare(main.redialProgress(), "Attempt 2 · waiting for the line")
    }

    function test_placeholdersAreFilledInOnePass() {
        const main = makeMain("windows")
        compare(main.filled("%1: %2", ["a %2 b", "c"]), "a %2 b: c")
        compare(main.filled("%2 — %1", ["$&", "%1"]), "%1 — $&")
        compare(main.filled("%1 and %3", ["one"]), "one and %3")
    }
}
