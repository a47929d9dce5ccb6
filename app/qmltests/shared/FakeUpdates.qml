import QtQml

// `updates`: no update until the test says a new version is in place.
Fake {
    signal restartWanted(string image)
}
