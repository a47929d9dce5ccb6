.pragma library

// Where a window of its own comes up: centred across and a third of the way down the screen the phone's windows
// belong on, which for a window not shown yet may not be its own (the phone may be a strip on another monitor).
// The window's own screen where the phone cannot say; left where it is where there is none.
function onOurScreen(window, phone) {
    const on = phone && typeof phone.screenForOurWindows === "function" ? phone.screenForOurWindows() : window.screen
    if (!on)
        return
    window.x = on.virtualX + Math.round((on.width - window.width) / 2)
    window.y = on.virtualY + Math.round((on.height - window.height) / 3)
}
