.pragma library

// Whether a component address handed out for a module's contribution may be built: only the program's own
// compiled-in resources. A file on disk or a web address would run code nobody checked.
function fromTheProgram(url) {
    return /^qrc:/i.test(String(url))
}
