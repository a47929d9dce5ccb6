import QtQuick
import QtTest
import Kelvane
import "../shared"

// The program's shipped catalogues, installed as the program installs them: the main window's sentences read
// German, plural forms included, and a bound label follows a change from German to French with no other event.
KelvaneTestCase {
    name: "ShippedLanguage"

    readonly property string refusedInGerman: "Der Server hat dieses Konto abgewiesen. Prüfen Sie das Passwort und ob sich das Konto von hier aus registrieren darf."

    function speak(code) {
        compare(bench.useLanguage(code), code)
        Qt.uiLanguage = code
    }
    function tidy() {
        bench.useLanguage("en")
        Qt.uiLanguage = ""
    }
    function lines(count) {
        const made = []
        for (let i = 0; i < count; ++i)
            made.push({id: "line-" + i, label: i === 0 ? "Büro" : "Leitung " + i, enabled: true,
                       state: AccountsViewModel.Failed})
        return made
    }

    Component {
        id: status
        Text {
            property var page
            text: page.statusText(AccountsViewModel.Registered)
            textFormat: Text.PlainText
        }
    }

    function test_theMainWindowSpeaksGerman() {
        speak("de")
        const main = makeMain("windows")
        compare(main.statusText(AccountsViewModel.Registered), "Verbunden")
        compare(main.endingText(CallViewModel.PickedUpElsewhere), "Anderswo angenommen")
        compare(main.lampText(ButtonsViewModel.Ringing, 0), "klingelt")
        // The count of the other failing accounts, in both of German's forms.
        fake.accounts.accounts = lines(3)
        fake.accounts.spotlightLabel = "Büro"
        fake.accounts.spotlightProblem = AccountsViewModel.Forbidden
        fake.accounts.failedCount = 2
        compare(main.spotlightSentence(), "Büro: " + refusedInGerman + " (und 1 weiteres Konto)")
        fake.accounts.failedCount = 3
        compare(main.spotlightSentence(), "Büro: " + refusedInGerman + " (und 2 weitere Konten)")
        compare(main.textLocale.name, "de_DE")
    }

    function test_aBoundLabelFollowsFromGermanToFrench() {
        speak("de")
        const main = makeMain("windows")
        const label = createTemporaryObject(status, main.contentItem, {page: main})
        compare(label.text, "Verbunden")
        speak("fr")
        compare(label.text, "Connecté")
        compare(main.textLocale.name, "fr_FR")
    }
}
