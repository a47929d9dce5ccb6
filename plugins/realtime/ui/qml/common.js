.pragma library

// The placeholders %1 … %9 of a translated pattern filled in one scan, each value inserted as it stands: a
// chained arg() would fill a "%2" again that arrived inside the first value, and names come from outside.
function filled(pattern, values) {
    return String(pattern).replace(/%(\d)/g, (marker, digit) => {
        const at = Number(digit) - 1
        return at >= 0 && at < values.length ? String(values[at]) : marker
    })
}

// The next pass of the event loop; the same function handed over several times in one pass runs once.
// (qmllint of Qt 6.4 warns at Qt.callLater in a document.)
function later(work) {
    Qt.callLater(work)
}
