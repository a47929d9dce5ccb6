.pragma library

// The placeholders %1 … %9 of a translated pattern filled in one scan, each value inserted as it stands: a
// chained arg() would fill a "%2" again that arrived inside the first value, and names come from outside.
// A placeholder without a value is left as written.
function filled(pattern, values) {
    return String(pattern).replace(/%(\d)/g, (marker, digit) => {
        const at = Number(digit) - 1
        return at >= 0 && at < values.length ? String(values[at]) : marker
    })
}
