import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kelvane

// A conversation was heard in another application. Asking costs nothing: the capture is armed and its pre-roll
// turning, so a recording started from here begins before the question. A stray press declines: it is the one
// gesture that cannot mean record.
NoticeBanner {
    id: notice

    property string what: ""
    // The application's identity, so an answer finds it again. Never shown.
    property string process: ""

    signal recorded()
    signal declined()
    signal always()

    heading: qsTr("A conversation was heard")
    name: what

    onPressed: declined()

    Row {
        anchors.right: parent ? parent.right : undefined
        spacing: 8
        Button {
            objectName: "notNowKey"
            flat: true
            text: qsTr("Not now")
            onClicked: notice.declined()
        }
        Button {
            objectName: "recordKey"
            highlighted: true
            text: qsTr("Record")
            onClicked: notice.recorded()
        }
    }
    // The quietest of the three, on a line of its own: three verbs in one row do not survive a longer language.
    Button {
        objectName: "alwaysKey"
        width: parent ? parent.width : implicitWidth
        visible: notice.what.length > 0
        flat: true
        text: qsTr("Always record this application")
        onClicked: notice.always()
    }
}
