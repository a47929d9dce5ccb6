import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.impl

// A picture of the glyph set that is not a button, painted in one colour: the theme's foreground unless the
// caller gives a `Mark` colour. The one document that reaches the style's private item, so replacing it is
// one file's work. Drawn at the size it is shown at, never scaled from another.
IconImage {
    color: Material.foreground
    sourceSize.width: width
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
}
