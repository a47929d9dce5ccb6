import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The key card over the real keys view model: watching a line only when the card knows which, the line picker
// only with several lines, a new key's draft dropped by a press on a stored row, and the removal question.
CardsCase {
    name: "KeyCard"
    when: windowShown

    readonly property var office: ({id: "line-1", username: "100", displayName: "Office"})
    readonly property var home: ({id: "line-2", username: "200", displayName: "<b>Home</b>"})

    function newKey(body) {
        buttons.addButton()
        return cardIn(body, "newKeyCard")
    }

    function test_oneLineWatchesWithoutAPicker() {
        bench.setLines([office])
        const body = makeBody()
        const card = newKey(body)
        tryVerify(() => card.firstField.activeFocus, 20000, "the number field did not take the cursor")
        const picker = named(card, "keyLine")
        compare(picker.visible, false)
        const number = named(card, "keyNumber")
        const title = named(card, "keyTitle")
        // The number and the label share the row in halves.
        fuzzyCompare(number.width, title.width, 1)
        verify(number.width > card.width / 2 - 20)
        const watching = named(card, "keyWatched")
        verify(watching.enabled)
        verify(watching.checked)
        compare(named(card, "keyNeedsALine").visible, false)
        compare(named(card, "save").enabled, false)
        compare(named(card, "delete").visible, false)

        typeInto(number, " 200 ")
        typeInto(title, "Reception")
        verify(named(card, "save").enabled)
        mouseClick(named(card, "save"))
        compare(buttons.buttons.length, 1)
        compare(buttons.buttons[0].number, "200")
        compare(buttons.buttons[0].title, "Reception")
        verify(buttons.buttons[0].watched)
    }

    function test_twoLinesWatchOnlyOnceALineIsChosen() {
        bench.setLines([office, home])
        const body = makeBody()
        const card = newKey(body)
        const picker = named(card, "keyLine")
        verify(picker.visible)
        compare(picker.displayText, "Line")
        compare(picker.placeholderText, "Line")
        const watching = named(card, "keyWatched")
        compare(watching.checked, false)
        compare(watching.enabled, false)
        const sentence = named(card, "keyNeedsALine")
        verify(sentence.visible)
        // Three of one width in the row.
        fuzzyCompare(picker.width, named(card, "keyNumber").width, 1)
        fuzzyCompare(picker.width, named(card, "keyTitle").width, 1)

        choose(picker, 2)
        compare(buttons.draftLine, "line-2")
        // The user's words, not markup.
        compare(picker.displayText, "<b>Home</b>")
        verify(watching.enabled)
        compare(sentence.visible, false)
        mouseClick(watching)
        verify(buttons.draftWatched)
        verify(watching.checked)

        // The line the dialler is on again: watching goes off with it.
        choose(picker, 0)
        compare(buttons.draftLine, "")
        compare(picker.displayText, "Line")
        compare(watching.checked, false)
        compare(watching.enabled, false)
        verify(sentence.visible)
        // Chosen once, the picker still follows the draft.
        buttons.draftLine = "line-1"
        compare(picker.currentIndex, 1)
        compare(picker.displayText, "Office")
    }

    function test_theListSaysLineAndShowsLabelsAsText() {
        bench.setLines([office, home])
        const body = makeBody()
        const card = newKey(body)
        const picker = named(card, "keyLine")
        picker.popup.open()
        tryVerify(() => picker.popup.opened, 20000)
        const rows = picker.popup.contentItem
        tryVerify(() => rows.itemAtIndex(2) !== null, 20000)
        compare(rows.itemAtIndex(0).text, "Line")
        compare(rows.itemAtIndex(1).text, "Office")
        compare(rows.itemAtIndex(2).contentItem.textFormat, Text.PlainText)
        compare(rows.itemAtIndex(2).text, "<b>Home</b>")
        picker.popup.close()
    }

    // Watched while only one line was on; a second line since, and no line chosen.
    function test_aWatchedKeyThatCanNoLongerWatchIsSavedWithout() {
        bench.setKeys([{id: "button-1", title: "Desk", number: "200", account: "", watched: true}])
        bench.setLines([office, home])
        const body = makeBody()
        mouseClick(named(body, "keyRow.button-1"))
        const card = cardIn(body, "keyCard.button-1")
        const watching = named(card, "keyWatched")
        verify(watching.checked)
        compare(watching.enabled, false)
        verify(named(card, "delete").visible)
        mouseClick(named(card, "save"))
        compare(buttons.buttons.length, 1)
        compare(buttons.buttons[0].watched, false)
        compare(buttons.editing, false)
    }

    function test_aPressOnARowDropsTheNewKey() {
        bench.setKeys([{id: "button-1", title: "Desk", number: "200"}])
        bench.setLines([office])
        const body = makeBody()
        const fresh = newKey(body)
        typeInto(fresh.firstField, "300")
        mouseClick(named(body, "keyRow.button-1"))
        noCardIn(body, "newKeyCard")
        const card = cardIn(body, "keyCard.button-1")
        compare(card.firstField.text, "200")
        compare(buttons.addingNew, false)
        compare(buttons.buttons.length, 1)
        // The open row pressed again closes the card.
        mouseClick(named(body, "keyRow.button-1"))
        noCardIn(body, "keyCard.button-1")
    }

    function test_deletingAsksFirst() {
        bench.setKeys([{id: "button-1", title: "Desk", number: "200"}, {id: "button-2", number: "300"}])
        bench.setLines([office])
        const body = makeBody()
        mouseClick(named(body, "keyRow.button-2"))
        const card = cardIn(body, "keyCard.button-2")
        const question = body.removeKeyDialog
        mouseClick(named(card, "delete"))
        tryVerify(() => question.opened, 20000, "the question did not open")
        compare(question.title, "Delete this button?")
        question.reject()
        tryVerify(() => !question.visible, 20000)
        compare(buttons.buttons.length, 2)
        verify(buttons.editing)

        mouseClick(named(card, "delete"))
        tryVerify(() => question.opened, 20000, "the question did not open again")
        question.accept()
        compare(buttons.buttons.length, 1)
        compare(buttons.buttons[0].id, "button-1")
        noCardIn(body, "keyCard.button-2")
    }
}
