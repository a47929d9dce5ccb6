import QtQuick
import QtTest
import Kelvane

// The shipped catalogues, installed as the program installs them: a settings page and a module's window read
// German.
BookCase {
    id: testCase

    name: "Language"
    when: windowShown
    width: 600
    height: 700
    visible: true

    function tidy() {
        bench.useLanguage("en")
        Qt.uiLanguage = ""
    }

    function test_aSettingsPageAndAModulesWindowSpeakGerman() {
        compare(bench.useLanguage("de"), "de")
        Qt.uiLanguage = "de"
        const host = makeSettings()
        compare(named(host.shown, "noButtons").text,
                "Noch keine Tasten. Fügen Sie eine hinzu, dann erscheint neben dem Wählfeld ein Tastenfeld.")
        const tab = makeTab()
        compare(named(tab, "emptyText").text,
                "Noch keine Kontakte. Fügen Sie jemanden hinzu, dann kommen seine Anrufe mit Namen an.")
    }
}
