import QtQuick
import QtQuick.Window
import Kelvane

// The settings as a window of their own beside the phone: a side panel round the one settings body, which
// it sizes and titles itself by and whose requests it hands on to the phone unchanged.
SidePanel {
    id: frame

    property alias registrationProblem: body.registrationProblem
    property alias registrationSummary: body.registrationSummary
    property alias trayAvailable: body.trayAvailable
    property alias trayShown: body.trayShown
    property alias section: body.section
    readonly property alias sectionKeys: body.sectionKeys

    signal diagnosticsRequested()
    signal apiPageRequested(string address)
    signal windowRequested(string id, string control)
    signal phoneRequested()

    memoryKey: "settings"
    title: body.windowTitle
    width: body.implicitWidth
    minimumWidth: body.leastWidth

    SettingsBody {
        id: body
        objectName: "settingsBody"
        anchors.fill: parent
        glyphs: frame.glyphs
        onScreen: frame.visible && frame.visibility !== Window.Minimized
        // Off the screen with the minimised phone is still open.
        kept: frame.visible || frame.awayWithThePhone
        settling: frame.placing
        focused: frame.active

        onDiagnosticsRequested: frame.diagnosticsRequested()
        onApiPageRequested: address => frame.apiPageRequested(address)
        onWindowRequested: (id, control) => frame.windowRequested(id, control)
        onPhoneRequested: frame.phoneRequested()
    }
}
