import QtQuick
import QtTest
import Kelvane
import "../shared"

// The window's words follow the interface language the moment it changes; a refusal already said keeps its own.
KelvaneTestCase {
    name: "Language"

    function tidy() {
        bench.useCatalogue("en")
        Qt.uiLanguage = ""
    }

    Component {
        id: status
        Text {
            property var page
            text: page.statusText(AccountsViewModel.Registered)
            textFormat: Text.PlainText
        }
    }

    function test_aLabelFollowsTheLanguageWithNoOtherEvent() {
        const main = makeMain("windows")
        const label = createTemporaryObject(status, main.contentItem, {page: main})
        compare(label.text, "Connected")
        fake.buttons.dialRefused(Dialling.Vanished)
        compare(main.dialRefusal, "That call could not be placed.")

        verify(bench.useCatalogue("de"))
        Qt.uiLanguage = "de"
        compare(label.text, "Verbunden")
        compare(main.dialRefusal, "That call could not be placed.")
        fake.buttons.dialRefused(Dialling.Vanished)
        compare(main.dialRefusal, "Dieser Anruf kam nicht zustande.")
        compare(main.textLocale.name, "de_DE")
    }
}
