pragma Singleton
import QtQuick
import QtQuick.Controls.Material

// The colours of letters that mean something. Body text needs 4.5:1 against the page, and no one colour
// reaches that on both the light and the dark ground, so each meaning is a pair of shades and the caller
// passes its own `Material.theme` (a singleton stands in no item's tree and cannot read it).
QtObject {
    function good(theme) {
        return theme === Material.Dark ? Material.color(Material.Green, Material.Shade200)
                                       : Material.color(Material.Green, Material.Shade800)
    }
    function warn(theme) {
        // No amber shade is dark enough for the light page: Amber 900 darkened.
        return theme === Material.Dark ? Material.color(Material.Amber)
                                       : Qt.darker(Material.color(Material.Amber, Material.Shade900), 1.4)
    }
    function bad(theme) {
        return theme === Material.Dark ? Material.color(Material.Red, Material.Shade300)
                                       : Material.color(Material.Red, Material.Shade800)
    }
    function info(theme) {
        return theme === Material.Dark ? Material.color(Material.Blue, Material.Shade300)
                                       : Material.color(Material.Blue, Material.Shade800)
    }
    function muted(theme) {
        return theme === Material.Dark ? Material.color(Material.Grey, Material.Shade400)
                                       : Material.color(Material.Grey, Material.Shade700)
    }
}
