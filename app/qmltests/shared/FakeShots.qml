import QtQml

// `shots`: an ordinary start asks for no pictures.
Fake {
    property var wanted: []
    property string capturing: ""
    property var content: ({})
    property bool phoneBuilt: false
}
