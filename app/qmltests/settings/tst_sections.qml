import QtQuick
import QtTest

// The sections in their bands as the registry has them, the open one, and each page built when first opened.
BodyCase {
    name: "Sections"

    readonly property var shell: [["dashboard", "overview", 10, "application", "Overview", "Tall.qml"],
                                  ["appearance", "application", 10, "application", "Appearance", "Tall.qml"],
                                  ["about", "other", 20, "application", "About"]]
    readonly property var telephone: [["accounts", "telephone", 10, "telephone", "Accounts"],
                                      ["calls", "telephone", 30, "telephone", "Calls"]]

    function shownSeparators(body) {
        return body.sectionKeys.filter(id => separatorOf(body, id).visible)
    }
    function shownPages(body) {
        return body.sectionKeys.filter(id => pageOf(body, id).visible)
    }
    function builtPages(body) {
        return body.sectionKeys.filter(id => pageOf(body, id).item !== null)
    }

    function test_rowsAndSeparatorsFollowTheRegistrations() {
        const body = makeBody()
        compare(body.sectionKeys, [])
        compare(body.section, "")

        registerFixtures(shell)
        compare(body.sectionKeys, ["dashboard", "appearance", "about"])
        compare(body.sectionKeys.map(id => rowOf(body, id).text), ["Overview", "Appearance", "About"])
        compare(shownSeparators(body), ["appearance", "about"])

        // The telephone's band comes between, with a separator before its first row only.
        registerFixtures(telephone)
        compare(body.sectionKeys, ["dashboard", "accounts", "calls", "appearance", "about"])
        compare(shownSeparators(body), ["accounts", "appearance", "about"])

        // A band that empties takes its separator with it.
        bench.forget("telephone")
        compare(body.sectionKeys, ["dashboard", "appearance", "about"])
        compare(shownSeparators(body), ["appearance", "about"])
        compare(separatorOf(body, "accounts"), null)

        // A section of a band nobody declared sorts last, in a band of its own.
        bench.addSection("stray", "nowhere", 1, "fixture", "Stray", fixtures + "Short.qml")
        compare(body.sectionKeys, ["dashboard", "appearance", "about", "stray"])
        compare(shownSeparators(body), ["appearance", "about", "stray"])
    }

    function test_aPressedRowOpensItsSectionAndIsTheCurrentOne() {
        registerFixtures(shell)
        const body = makeBody()
        const row = rowOf(body, "about")
        verify(!row.current)
        press(body, "about")
        compare(body.section, "about")
        verify(row.current)
        verify(!rowOf(body, "dashboard").current)
        compare(shownPages(body), ["about"])
    }

    function test_theOpenSectionFollowsTheFirstUntilAssignedThenKeepsItsName() {
        const body = makeBody()
        registerFixtures([shell[1]])
        compare(body.section, "appearance")
        registerFixtures([shell[0]])
        compare(body.section, "dashboard")
        compare(shownPages(body), ["dashboard"])

        registerFixtures(telephone)
        press(body, "calls")
        compare(body.section, "calls")
        registerFixtures([shell[2]])
        compare(body.section, "calls")

        // The pressed section leaves: its name stays, no row is marked and no page shows.
        bench.forget("telephone")
        compare(body.section, "calls")
        compare(body.sectionKeys.filter(id => rowOf(body, id).current), [])
        compare(shownPages(body), [])
    }

    function test_aPageIsBuiltOnceAndKeptWhileItsSectionStays() {
        registerFixtures(shell)
        const body = makeBody()
        compare(builtPages(body), ["dashboard"])
        const first = pageOf(body, "dashboard").item
        const field = find(first, "typed")
        field.text = "typed before leaving"

        body.section = "appearance"
        compare(builtPages(body), ["dashboard", "appearance"])
        compare(shownPages(body), ["appearance"])
        body.section = "dashboard"
        verify(pageOf(body, "dashboard").item === first)
        compare(find(pageOf(body, "dashboard").item, "typed").text, "typed before leaving")
        compare(pageOf(body, "dashboard").item.page, body)

        // Another module arrives and leaves again: the pages of the sections that stayed are the same ones.
        const second = pageOf(body, "appearance").item
        find(second, "typed").text = "typed on the second"
        registerFixtures(telephone)
        compare(builtPages(body), ["dashboard", "appearance"])
        body.section = "accounts"
        compare(builtPages(body), ["dashboard", "accounts", "appearance"])
        const accounts = pageOf(body, "accounts").item
        find(accounts, "only").text = "changed on a module's page"
        body.section = "dashboard"
        bench.forget("telephone")
        verify(pageOf(body, "dashboard").item === first)
        verify(pageOf(body, "appearance").item === second)
        compare(find(first, "typed").text, "typed before leaving")
        compare(find(second, "typed").text, "typed on the second")
        compare(shownPages(body), ["dashboard"])
        // A section that comes back is built afresh when opened.
        registerFixtures(telephone)
        compare(builtPages(body), ["dashboard", "appearance"])
        body.section = "accounts"
        tryVerify(() => pageOf(body, "accounts").item !== null, 20000)
        compare(find(pageOf(body, "accounts").item, "only").text, "A short page")
    }

    function test_buildingEveryPageAtOnceWhenTheCommandLineAsks() {
        registerFixtures(shell.concat(telephone))
        const eager = makeBody({commandLine: ["kelvane", "--build-every-page"]})
        verify(eager.everyPage)
        compare(builtPages(eager), eager.sectionKeys)
        compare(shownPages(eager), ["dashboard"])

        const lazy = makeBody({commandLine: ["kelvane", "--minimised"]})
        verify(!lazy.everyPage)
        compare(builtPages(lazy), ["dashboard"])
        // Without a command line of its own the body reads the program's.
        compare(makeBody().commandLine, Qt.application.arguments)
    }

    function test_theContainersContractAndItsSignals() {
        const body = makeBody()
        compare(body.implicitWidth, 620)
        compare(body.leastWidth, 520)
        compare(body.windowTitle, "Settings")
        compare(body.showsAtLeast, 40)
        for (const flag of ["onScreen", "kept", "settling", "focused", "trayAvailable", "trayShown",
                            "advancedShown", "providerExtrasShown"])
            compare(body[flag], false, flag)
        compare(body.glyphs, "")
        compare(body.templateExample, "http://crm.example.com/pop?number=[number]&who=[name]")

        const heard = []
        body.diagnosticsRequested.connect(() => heard.push(["diagnostics"]))
        body.apiPageRequested.connect(address => heard.push(["api", address]))
        body.windowRequested.connect((id, control) => heard.push(["window", id, control]))
        body.phoneRequested.connect(() => heard.push(["phone"]))
        body.diagnosticsRequested()
        body.apiPageRequested("http://127.0.0.1:8745/v1?a=<b>&b=%1")
        body.windowRequested("people", "module.<b>x</b>")
        body.phoneRequested()
        compare(heard, [["diagnostics"], ["api", "http://127.0.0.1:8745/v1?a=<b>&b=%1"],
                        ["window", "people", "module.<b>x</b>"], ["phone"]])
    }

    function test_titlesAreOutsideTextAndFollowTheLanguage() {
        bench.addSection("lines", "telephone", 10, "fixture", "Lines", fixtures + "Short.qml")
        bench.addSection("marked", "telephone", 20, "fixture", "<b>Bold</b>", fixtures + "Short.qml")
        const body = makeBody()
        compare(rowOf(body, "marked").contentItem.textFormat, Text.PlainText)
        compare(rowOf(body, "marked").contentItem.text, "<b>Bold</b>")
        compare(rowOf(body, "lines").text, "Lines")
        verify(bench.speak("de"))
        compare(rowOf(body, "lines").text, "Leitungen")
        compare(body.windowTitle, "Einstellungen")
    }

    function test_aPageThatFailsIsAskedAgainThenLoggedOnce() {
        bench.addSection("broken", "overview", 10, "fixture", "Broken", fixtures + "Broken.qml")
        registerFixtures([shell[1]])
        for (let attempt = 1; attempt <= 3; ++attempt) {
            ignoreWarning(new RegExp("Broken\\.qml.*ThereIsNoSuchType"))
            ignoreWarning("the settings section broken was interrupted while it was being built; asking again, attempt "
                          + attempt)
        }
        ignoreWarning(new RegExp("Broken\\.qml.*ThereIsNoSuchType"))
        ignoreWarning("the settings section broken did not load: " + fixtures + "Broken.qml")
        const body = makeBody()
        const host = pageOf(body, "broken")
        tryCompare(host, "asked", 3)
        tryCompare(host, "status", Loader.Error)
        wait(100)
        compare(host.item, null)
        // The row stays, and the other pages still build.
        verify(rowOf(body, "broken") !== null)
        press(body, "appearance")
        verify(pageOf(body, "appearance").item !== null)
    }
}
