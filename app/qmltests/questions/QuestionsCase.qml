import QtQuick
import QtQuick.Window
import "../shared"

// The question windows over the fakes and a fake phone: each test makes what it asks of `phone` and finds the
// parts of a window by their names.
KelvaneTestCase {
    id: questionsCase

    property var phone: null
    property var windowsMade: []

    function prepare() {
        phone = createTemporaryObject(fakePhone, questionsCase)
    }
    // The windows go before the phone they read.
    function tidy() {
        for (const window of windowsMade)
            window.destroy()
        windowsMade = []
    }

    function part(within, name) {
        const found = findChild(within.contentItem || within, name)
        verify(found !== null, "no part named " + name)
        return found
    }
    // A window made for the test with the fake phone, and hidden once the test is over.
    function made(component, properties) {
        const window = component.createObject(questionsCase, Object.assign({phone: phone}, properties || {}))
        verify(window !== null)
        windowsMade = windowsMade.concat([window])
        return window
    }
    function shown(window) {
        window.ask()
        tryVerify(() => window.visible, 20000)
        waitForRendering(window.contentItem)
        return window
    }

    Component { id: fakePhone; FakePhone {} }
}
