pragma Singleton
import QtQuick
import Kelvane

// The drawing of a call's pictogram, by name: the caller turns it into a file of the glyph set it draws with.
// A row without the fields reads as an ordinary call placed from here.
QtObject {
    function forRow(row) {
        if (!row)
            return "call-outbound"
        if (row.refused === true)
            return "call-dismiss"
        if (row.outcome === HistoryViewModel.PickedUpElsewhere)
            return "call-checkmark"
        if (row.outcome === HistoryViewModel.Missed && row.incoming === true)
            return "call-missed"
        if (row.incoming === true)
            return "call-inbound"
        return "call-outbound"
    }
}
