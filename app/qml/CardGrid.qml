import QtQuick
import QtQuick.Layouts

// Pairs of cells side by side, or one under another: two columns of equal width 12 pixels apart, each cell
// `cellWidth` wide and top-aligned. A positioner rather than a layout, so a cell's wrapped small print is
// measured at the cell's real width and never at a first guess the layout then keeps.
Grid {
    id: grid

    property bool twoColumns: false
    readonly property real cellWidth: twoColumns ? (width - columnSpacing) / 2 : width

    Layout.fillWidth: true
    columns: twoColumns ? 2 : 1
    columnSpacing: 12
    rowSpacing: 12
}
