import QtQuick
import QtQuick.Window
import Kelvane

// A contributed window standing beside the phone: a side panel round one window body, titled and sized by
// what the body asks for and remembered under the registry's id of the window.
SidePanel {
    id: frame

    required property string windowId
    readonly property string sectionNow: body.sectionNow

    signal recordingsRequested(string callId)

    memoryKey: windowId
    title: body.windowTitle
    width: body.wantedWidth
    minimumWidth: body.leastWidth

    function showSection(which) {
        body.showSection(which)
    }
    function reveal(control) {
        body.reveal(control)
    }

    WindowBody {
        id: body
        objectName: "windowBody"
        anchors.fill: parent
        windowId: frame.windowId
        glyphs: frame.glyphs
        onScreen: frame.visible && frame.visibility !== Window.Minimized
        // Off the screen with the minimised phone is still open: what the body gathers is kept.
        kept: frame.visible || frame.awayWithThePhone
        settling: frame.placing
        focused: frame.active

        onRecordingsRequested: callId => frame.recordingsRequested(callId)
        // A tab chosen from outside: the window it is in must be seen.
        onSectionShown: frame.openBeside(frame.phone)
    }
}
