import QtQuick
import QtQuick.Controls

// The recordings window's act that opens the library's pages in the desktop's browser: the local API serves them
// at "/ui" on the loopback address. The window reads `offered` each time its library menu opens.
ToolButton {
    id: act

    // The recordings window's body; the act reads its glyph set and its sizes.
    required property var page

    property string glyphs: page.glyphs
    property string glyph: "globe"
    property real box: page.controlTarget
    property real target: page.controlTarget
    property real circle: page.controlCircle
    property real pictureSize: page.rowGlyph
    // Worth a place only while the pages are served: the server is switched on elsewhere.
    readonly property bool offered: settings.apiEnabled && settings.apiPort > 0

    // The address is made at the press, from the settings of that moment: a menu built earlier may outlive the
    // API. Only the loopback address at a port the API may hold is ever opened.
    function open() {
        const port = settings.apiPort
        if (!settings.apiEnabled || !Number.isInteger(port) || port < 1024 || port > 65535)
            return
        Qt.openUrlExternally("http://127.0.0.1:" + port + "/ui")
    }

    implicitWidth: box
    implicitHeight: target
    text: qsTr("Open in a browser")
    display: AbstractButton.IconOnly
    // Until the window hands over its set there is no picture to ask for (a bare name would be read from ":/").
    icon.source: glyphs === "" ? "" : glyphs + "/" + glyph + ".svg"
    icon.width: pictureSize
    icon.height: pictureSize
    opacity: enabled ? 0.7 : 0.3
    ToolTip.visible: hovered
    ToolTip.text: text
    Accessible.name: text
    onClicked: open()
}
