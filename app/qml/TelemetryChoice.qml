import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kelvane

// What the phone reports about itself and the choice of how much: one document for the first-start notice and
// the About page, so both say the same. Every sentence of the lists and the small print is the view model's;
// only the headings and the arrangement are this document's.
ColumnLayout {
    id: choice

    spacing: 12

    // One list of one-line sentences, with no gaps between them.
    component Sentences: ColumnLayout {
        id: list
        required property var lines
        Layout.fillWidth: true
        spacing: 0
        Repeater {
            model: list.lines
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                text: "· " + modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                opacity: 0.75
            }
        }
    }
    component Heading: Label {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font.weight: Font.Medium
    }
    component SmallPrint: Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        opacity: 0.7
    }

    Heading {
        text: qsTr("Always sent")
    }
    Sentences {
        objectName: "alwaysSent"
        lines: telemetry.always
    }
    Heading {
        text: qsTr("Sent as well, in Extended mode")
    }
    Sentences {
        objectName: "extendedSent"
        lines: telemetry.extended
    }
    Heading {
        text: qsTr("Never sent, in any mode")
    }
    Sentences {
        objectName: "neverSent"
        lines: telemetry.never
    }
    SmallPrint {
        objectName: "identity"
        text: telemetry.identity
    }
    SmallPrint {
        objectName: "lawful"
        text: telemetry.lawful
    }
    Heading {
        //: A control's name: how much the phone reports about itself, named for the question, not the answer.
        text: qsTr("Reporting")
    }
    // The three choices alone: the settings overview points its spotlight here. A press asks the model and the
    // ticks follow what it reports back, so a press never breaks their bindings.
    ColumnLayout {
        objectName: "reportingChoice"
        Layout.fillWidth: true
        spacing: 0

        ListRadioButton {
            objectName: "extendedMode"
            Layout.fillWidth: true
            text: qsTr("Extended")
            checked: telemetry.mode === "extended"
            checkable: false
            onClicked: telemetry.chooseMode("extended")
        }
        ListRadioButton {
            objectName: "basicMode"
            Layout.fillWidth: true
            text: qsTr("Basic")
            checked: telemetry.mode === "basic"
            checkable: false
            onClicked: telemetry.chooseMode("basic")
        }
        ListRadioButton {
            objectName: "offMode"
            Layout.fillWidth: true
            text: qsTr("Disabled")
            checked: telemetry.mode === "off"
            checkable: false
            onClicked: telemetry.chooseMode("off")
        }
    }
}
