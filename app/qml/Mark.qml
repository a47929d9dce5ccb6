pragma Singleton
import QtQuick
import QtQuick.Controls.Material
import Kelvane

// The colours of shapes that mean something: lamps, dots, borders, pictures, the fill of a key. A shape needs
// 3:1 against the page, which one colour reaches on both grounds, with a white drawing on it too; amber cannot,
// so `warn` alone takes the theme.
QtObject {
    readonly property color good: Material.color(Material.Green, Material.Shade700)
    readonly property color bad: Material.color(Material.Red, Material.Shade600)
    readonly property color info: Material.color(Material.Blue, Material.Shade700)
    readonly property color muted: Material.color(Material.Grey, Material.Shade600)

    function warn(theme) {
        return Ink.warn(theme)
    }
}
