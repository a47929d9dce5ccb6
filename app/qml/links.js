.pragma library

// The two link lines of the settings pages: the only markup they show, built from the program's own addresses.

// Text put inside markup stays text.
function escaped(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// An address as a person says it: without its scheme.
function withoutScheme(address) {
    return String(address).replace(/^[a-z][a-z0-9+.-]*:\/\//i, "")
}

// Only https addresses are handed to the desktop; anything else opens nothing.
function open(link) {
    if (String(link).toLowerCase().startsWith("https://"))
        Qt.openUrlExternally(link)
}
