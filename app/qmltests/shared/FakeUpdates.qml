import QtQml

// `updates`: nothing on offer until the test announces a version, and no new version in place until it says so.
Fake {
    property bool announcing: false
    property bool selfReplacing: true
    property string offered: ""

    signal changed()
    signal restartWanted(string image)

    function downloadAndInstall() { note("downloadAndInstall", []); announcing = false; changed() }
    function openDownload() { note("openDownload", []) }
    function notNow() {
        note("notNow", [])
        if (!announcing)
            return
        announcing = false
        changed()
    }
}
