import QtQml

// `instance`: the one running copy; the test fires what another start would hand over.
Fake {
    signal showRequested()
    signal dialRequested(string target)
    signal quitRequested()
}
