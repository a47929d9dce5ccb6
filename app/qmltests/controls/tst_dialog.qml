import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtTest
import Kelvane
import "../shared"

// The one question: its width, its affirmative, its one acceptance, its own window where the window it is
// opened from cannot hold it, and Qt's Cancel word in the running language.
KelvaneTestCase {
    name: "ConfirmDialog"
    when: windowShown

    function tidy() {
        languages.drop()
    }

    Component {
        id: host
        Window {
            property alias dialog: dialog
            property alias deep: deep
            width: 600
            height: 500
            visible: true
            Item {
                id: deep
                x: 30
                y: 20
                ConfirmDialog {
                    id: dialog
                    title: "Leave the phone?"
                    actionText: "Leave"
                    Label { text: "Calls in progress end."; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
            }
        }
    }

    function affirmativeOf(dialog) {
        return dialog.affirmative
    }

    function test_widthFollowsTheWindow_data() {
        return [{tag: "300 wide", window: 300, width: 252}, {tag: "600 wide", window: 600, width: 380}]
    }
    function test_widthFollowsTheWindow(data) {
        const window = createTemporaryObject(host, this, {width: data.window})
        compare(window.dialog.width, data.width)
    }

    function test_theAffirmativeIsRedOrAccent() {
        const window = createTemporaryObject(host, this)
        const button = affirmativeOf(window.dialog)
        verify(Qt.colorEqual(button.Material.background, Mark.bad))
        window.dialog.destructive = false
        verify(Qt.colorEqual(button.Material.background, window.dialog.Material.accent))
        compare(button.text, "Leave")
        window.dialog.actionEnabled = false
        verify(!button.enabled)
    }

    SignalSpy { id: accepted; signalName: "accepted" }
    SignalSpy { id: rejected; signalName: "rejected" }

    function test_pressingTheAffirmativeAcceptsOnce() {
        const window = createTemporaryObject(host, this)
        accepted.target = window.dialog
        accepted.clear()
        window.dialog.open()
        tryCompare(window.dialog, "opened", true)
        verify(!window.dialog.inAStrip)
        // Centred on the window although declared 30 pixels in.
        const at = window.dialog.contentItem.mapToItem(null, 0, 0)
        const middle = at.x + window.dialog.contentItem.width / 2
        fuzzyCompare(middle, 300, 1)
        mouseClick(affirmativeOf(window.dialog))
        tryCompare(window.dialog, "visible", false)
        compare(accepted.count, 1)
    }

    function test_disabledAffirmativeStillCancels() {
        const window = createTemporaryObject(host, this)
        rejected.target = window.dialog
        rejected.clear()
        window.dialog.actionEnabled = false
        window.dialog.open()
        tryCompare(window.dialog, "opened", true)
        mouseClick(window.dialog.cancelButton())
        tryCompare(window.dialog, "visible", false)
        compare(rejected.count, 1)
    }

    function checkTheOwnWindow(window) {
        const dialog = window.dialog
        dialog.open()
        verify(dialog.inAStrip)
        const own = dialog.questionWindow
        tryCompare(own, "visible", true)
        compare(own.modality, Qt.ApplicationModal)
        const screen = window.screen
        tryCompare(own, "x", Math.round(screen.virtualX + (screen.width - own.width) / 2))
        tryCompare(own, "y", Math.round(screen.virtualY + (screen.height - own.height) / 2))
        compare(own.width, dialog.width)
        verify(own.height > 100)
        // The face stands in the window, and accepting there is the dialog's accepting.
        accepted.target = dialog
        accepted.clear()
        const button = ItemsCalled.under(own.contentItem, "affirmative")
        verify(button !== null)
        mouseClick(button)
        compare(accepted.count, 1)
        tryCompare(own, "visible", false)
        verify(!dialog.visible)
    }

    function test_fromAStripItIsAWindowOfItsOwn() {
        const window = createTemporaryObject(host, this, {height: 54, y: 0})
        checkTheOwnWindow(window)
    }

    Component {
        id: moreBody
        Label { text: "A second paragraph that makes the question taller."; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }

    function test_theOwnWindowIsCentredAgainWhenItGrows() {
        const window = createTemporaryObject(host, this, {height: 54})
        const own = window.dialog.questionWindow
        window.dialog.open()
        tryCompare(own, "visible", true)
        const before = own.height
        // Into the body column, above the affirmative.
        moreBody.createObject(window.dialog.affirmative.parent.children[0])
        tryVerify(() => own.height > before)
        const screen = window.screen
        tryCompare(own, "y", Math.round(screen.virtualY + (screen.height - own.height) / 2))
        window.dialog.close()
        tryCompare(own, "visible", false)
    }

    function test_fromAHiddenWindowItIsAWindowOfItsOwn() {
        const window = createTemporaryObject(host, this)
        window.visible = false
        checkTheOwnWindow(window)
    }

    function test_cancelInTheOwnWindowRejects() {
        const window = createTemporaryObject(host, this, {height: 54})
        rejected.target = window.dialog
        rejected.clear()
        window.dialog.open()
        tryCompare(window.dialog.questionWindow, "visible", true)
        mouseClick(ItemsCalled.under(window.dialog.questionWindow.contentItem, "cancelInWindow"))
        compare(rejected.count, 1)
        tryCompare(window.dialog.questionWindow, "visible", false)
    }

    function test_theCancelWordFollowsTheLanguage() {
        const window = createTemporaryObject(host, this)
        compare(window.dialog.cancelButton().text, "Cancel")
        verify(languages.use(":/fixtures/i18n/qtbase_de.qm"))
        compare(window.dialog.cancelButton().text, "Abbrechen")
        compare(window.dialog.cancelWord, "Abbrechen")
        languages.drop()
        compare(window.dialog.cancelButton().text, "Cancel")
    }

    function test_theTitleIsText() {
        const window = createTemporaryObject(host, this)
        window.dialog.title = "<b>x</b>"
        compare(window.dialog.header.textFormat, Text.PlainText)
    }
}
