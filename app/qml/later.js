.pragma library

// Qt.callLater behind a plain function: qmllint of Qt 6.4 reads Qt.callLater as a property of unknown type and
// warns wherever it is called. The same function handed over several times in one turn runs once.
function call(work) {
    Qt.callLater(work)
}
