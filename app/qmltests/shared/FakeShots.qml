import QtQml

// `shots`: an ordinary start asks for no pictures.
Fake {
    property var wanted: []
}
