.pragma library

// The outlined fields' measures that Qt's later Material style gives (textFieldHeight,
// textFieldHorizontalPadding, textFieldVerticalPadding), which the style of Qt 6.4 does not have: one place
// for them, by the density in use. Qt 6.4 does not say the density to QML; its button height does (48 normal,
// 44 dense), so callers pass `Material.buttonHeight`.
function dense(buttonHeight) {
    return buttonHeight < 48
}
function height(buttonHeight) {
    return dense(buttonHeight) ? 44 : 56
}
function horizontalPadding(buttonHeight) {
    return dense(buttonHeight) ? 12 : 16
}
function verticalPadding(buttonHeight) {
    return dense(buttonHeight) ? 4 : 8
}
