import QtQml

// `trayModel`: an idle phone with no line.
Fake {
    property string icon: "qrc:/icons/tray-offline.svg"
    property string callLabel: ""
    property bool ringing: false
    property bool inCall: false
    property bool held: false
    property bool muted: false
    property bool recording: false
    property int recordings: 0
    property bool canAnswer: false
    property bool canReject: false
    property bool canHangUp: false
    property bool canMute: false
    property int lines: 0
    property int connected: 0
    property int failed: 0
    property string lineLabel: ""

    signal changed()
}
