import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The offer of an applications-menu entry: every way out answers exactly once, only "Add" answers yes, and
// quitting answers nothing.
QuestionsCase {
    name: "MenuEntry"
    when: windowShown

    Component { id: menuEntryOffer; MenuEntryOffer {} }
    SignalSpy { id: answers; signalName: "answered" }

    function test_eachWayOutAnswersOnce_data() {
        return [{tag: "add", answers: [true]}, {tag: "cancel", answers: [false]},
                {tag: "the frame", answers: [false]}, {tag: "quitting", answers: []}]
    }
    function test_eachWayOutAnswersOnce(data) {
        const offer = shown(made(menuEntryOffer))
        answers.clear()
        answers.target = offer
        compare(part(offer, "cancelButton").text, "Cancel")
        switch (data.tag) {
        case "add": mouseClick(part(offer, "addButton")); break
        case "cancel": mouseClick(part(offer, "cancelButton")); break
        case "the frame": offer.close(); break
        case "quitting": phone.quitting = true; offer.close(); break
        }
        tryVerify(() => !offer.visible, 20000)
        compare(answers.count, data.answers.length)
        for (let i = 0; i < data.answers.length; ++i)
            compare(answers.signalArguments[i][0], data.answers[i])
    }
}
