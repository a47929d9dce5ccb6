import QtQml
import "../shared"

// `page`, the main window, as the toolbar's act reads it.
Fake {
    function showPanelNamed(id) { note("showPanelNamed", [id]) }
}
