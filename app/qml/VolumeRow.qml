import QtQuick
import QtQuick.Layouts
import QtQuick.Controls

// One volume: a caption and a slider from 0 to 100. Only a person's movement is reported; a value arriving
// from the settings moves the handle and asks for nothing.
RowLayout {
    id: row

    required property string label
    required property int percent

    signal moved(int percent)

    Layout.fillWidth: true
    spacing: 8

    Label {
        text: row.label
        textFormat: Text.PlainText
        font.pixelSize: 12
        opacity: 0.7
        Layout.preferredWidth: 64
    }
    Slider {
        id: slider
        objectName: "slider"
        Layout.fillWidth: true
        from: 0
        to: 100
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: row.percent
        onMoved: row.moved(Math.round(value))
    }
}
