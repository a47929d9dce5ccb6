pragma Singleton
import QtQuick

// Places a dialog whose window has no room for it (the strip along a screen edge, a few dozen pixels tall):
// in the middle of that window's screen rather than of the window.
QtObject {
    // How much taller than a dialog a window must be to hold it.
    readonly property int margin: 48

    // `over` is the dialog's Overlay.overlay, read where the dialog is declared. Assigned, not bound: a popup
    // writes its own position while it is laid out.
    function centre(dialog, over) {
        if (!dialog || !over)
            return
        const host = over.Window.window
        const roomless = host !== null && host.screen !== null && host.height < dialog.height + margin
        const room = roomless
            ? Qt.rect(host.screen.virtualX - host.x, host.screen.virtualY - host.y, host.screen.width,
                      host.screen.height)
            : Qt.rect(0, 0, over.width, over.height)
        const from = dialog.parent ? dialog.parent.mapToItem(null, 0, 0) : Qt.point(0, 0)
        dialog.x = Math.round(room.x + (room.width - dialog.width) / 2 - from.x)
        dialog.y = Math.round(room.y + (room.height - dialog.height) / 2 - from.y)
    }

    // The same middle for a dialog that is a window of its own: on the screen of the window it was opened
    // from, or of the primary screen where that window has none.
    function centreWindow(dialog, host) {
        if (!dialog)
            return
        const screen = host && host.screen ? host.screen : dialog.screen
        if (!screen)
            return
        dialog.x = Math.round(screen.virtualX + (screen.width - dialog.width) / 2)
        dialog.y = Math.round(screen.virtualY + (screen.height - dialog.height) / 2)
    }
}
