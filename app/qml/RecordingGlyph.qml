pragma Singleton
import QtQml

// The glyph name of a recording as a list row describes it; the caller adds the set, so the weight stays its.
QtObject {
    function forRecording(row) {
        if (row === null || row === undefined)
            return "call-outbound"
        if (row.imported === true)
            return "arrow-import"
        if (row.external === true)
            return "apps"
        if (row.incoming === true)
            return "call-inbound"
        return "call-outbound"
    }
}
