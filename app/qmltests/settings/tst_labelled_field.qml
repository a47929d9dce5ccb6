import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane

// The text field that keeps saying what it is: its caption lies in the box until the field has the focus or
// text, and then stands raised in a notch of the outline.
BodyCase {
    name: "LabelledField"

    Component {
        id: form
        Column {
            property alias field: field
            property alias other: other
            property alias picker: picker
            width: 300
            spacing: 24
            LabelledField {
                id: field
                width: 300
                placeholderText: "Server address"
            }
            TextField {
                id: other
                width: 300
            }
            LabelledPicker {
                id: picker
                width: 300
                placeholderText: "Transport"
                model: ["UDP", "TCP", "TLS"]
            }
        }
    }

    function makeForm() {
        const body = makeBody()
        const made = createTemporaryObject(form, body)
        activate(body)
        return made
    }
    function caption(field) {
        return findChild(field, "caption")
    }
    function notch(field) {
        return findChild(field.background, "notch")
    }
    // The caption as drawn, in the field's coordinates.
    function drawn(field) {
        const item = caption(field)
        const topLeft = item.mapToItem(field, 0, 0)
        const bottomRight = item.mapToItem(field, item.width, item.height)
        return {top: topLeft.y, bottom: bottomRight.y, left: topLeft.x, right: bottomRight.x}
    }

    function test_theCaptionLiesInTheBoxWhileEmptyAndUnfocused() {
        const made = makeForm()
        const field = made.field
        const label = caption(field)
        compare(label.text, "Server address")
        compare(label.textFormat, Text.PlainText)
        verify(!field.raised)
        const box = drawn(field)
        verify(box.top > 0 && box.bottom < field.height, JSON.stringify(box))
        compare(label.scale, 1)
        verify(!notch(field).visible)
        compare(field.Accessible.name, "Server address")
        // As tall as a picker beside it, with the caption at the same place.
        const picker = made.picker
        compare(field.implicitHeight, picker.implicitHeight)
        compare(field.sideRoom, findChild(picker, "label").x)
    }

    function test_focusOrTextRaisesItIntoTheNotch() {
        const made = makeForm()
        const field = made.field
        const label = caption(field)
        field.forceActiveFocus()
        verify(field.raised)
        tryCompare(label, "scale", field.raisedScale)
        tryVerify(() => Math.abs((drawn(field).top + drawn(field).bottom) / 2) < 0.5)
        verify(notch(field).visible)
        verify(Qt.colorEqual(label.color, field.Material.accentColor))
        verify(Qt.colorEqual(notch(field).color, field.Material.background))

        // Text keeps it raised once the focus has gone, in the quiet colour.
        keyClick(Qt.Key_A)
        made.other.forceActiveFocus()
        compare(field.text, "a")
        verify(field.raised)
        verify(Qt.colorEqual(label.color, field.Material.hintTextColor))
        field.text = ""
        verify(!field.raised)
        tryCompare(label, "scale", 1)
    }

    function test_aLongTextLeavesTheCaptionReadable() {
        const field = makeForm().field
        field.text = "sip.a-very-long-host-name-that-runs-well-past-the-box.example.org:5061;transport=tls"
        tryCompare(caption(field), "scale", field.raisedScale)
        const box = drawn(field)
        // On the outline, inside the box's sides, and clear of the text's line.
        verify(box.left >= field.leftPadding - 0.5 && box.right <= field.width - field.leftPadding + 0.5,
               JSON.stringify(box))
        verify(box.bottom <= field.topPadding + (field.height - field.topPadding - field.bottomPadding
                                                 - field.contentHeight) / 2 + 0.5, JSON.stringify(box))
        compare(caption(field).elide, Text.ElideRight)
        verify(caption(field).visible)
    }
}
