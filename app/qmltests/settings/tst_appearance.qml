import QtQuick
import QtTest
import Kelvane

// The appearance page over the real settings view model: the layout tiles and the restart they wait for, the
// screen of the strip, the pickers tied again to values changed elsewhere, and the slider that writes once.
PagesCase {
    name: "Appearance"

    function tidyAPage() {
        settings.chooseLayout(SettingsViewModel.WorkspaceAndPhone)
        settings.chooseBarScreen("")
        settings.chooseLanguage("")
        settings.chooseTheme(SettingsViewModel.Default)
        settings.chooseEndedCallSeconds(3)
    }

    function appearancePage(properties) {
        const body = makeBody(properties)
        body.section = "appearance"
        tryVerify(() => pageOf(body, "appearance").item !== null, 20000)
        activate(body)
        waitForRendering(body)
        return body
    }
    function click(body, name) {
        const control = find(body, name)
        verify(control !== null, "no " + name)
        body.scrollTo(control)
        waitForRendering(body)
        mouseClick(control)
    }
    function tiles(body) {
        const grid = find(body, "layoutTiles")
        const found = []
        for (let i = 0; i < grid.children.length; ++i) {
            if (grid.children[i].objectName.startsWith("layoutTile."))
                found.push(grid.children[i])
        }
        return found
    }

    function test_tilesAndTheirMark() {
        const body = appearancePage()
        const shown = tiles(body).map(t => t.modelData)
        compare(shown, [SettingsViewModel.WorkspaceAndPhone, SettingsViewModel.Windows, SettingsViewModel.Compact,
                        SettingsViewModel.Workspace, SettingsViewModel.Bar, SettingsViewModel.NoWindow])
        // A phone never set up: the mark on the first tile.
        compare(tiles(body).filter(t => t.picked).map(t => t.modelData), [SettingsViewModel.WorkspaceAndPhone])
        compare(tiles(body)[0].text, "Two windows")
        for (const tile of tiles(body)) {
            compare(find(tile, "tileDrawing").shape, body.layoutWord(tile.modelData))
            compare(find(tile, "tileDrawing").picked, tile.picked)
        }
        click(body, "layoutTile." + SettingsViewModel.Compact)
        compare(settings.layout, SettingsViewModel.Compact)
        verify(find(body, "layoutTile." + SettingsViewModel.Compact).picked)
        verify(!find(body, "layoutTile." + SettingsViewModel.WorkspaceAndPhone).picked)
    }

    function test_trayOnlyNeedsATray() {
        const body = appearancePage({trayAvailable: false})
        const tile = find(body, "layoutTile." + SettingsViewModel.NoWindow)
        verify(!tile.enabled)
        compare(tile.opacity, 0.4)
        click(body, tile.objectName)
        compare(settings.layout, SettingsViewModel.WorkspaceAndPhone)
        // Stored all the same (another window, an older start): the mark stays on it.
        settings.chooseLayout(SettingsViewModel.NoWindow)
        verify(tile.picked)
        body.trayAvailable = true
        verify(tile.enabled)
        compare(tile.opacity, 1)
    }

    function test_applyingTheLayout() {
        const body = appearancePage()
        const apply = find(body, "applyLayout")
        // The running layout chosen again hides the button.
        click(body, "layoutTile." + settings.runningLayout)
        verify(!apply.visible)
        click(body, "layoutTile." + SettingsViewModel.Compact)
        verify(apply.visible)
        verify(apply.enabled)
        verify(!find(body, "notInACall").visible)
        line.busy = true
        verify(!apply.enabled)
        verify(find(body, "notInACall").visible)
        compare(find(body, "notInACall").text, "Not while a call is in progress.")
        line.busy = false
        verify(apply.enabled)
        // The question names the arrangement; Cancel changes nothing.
        const dialog = findDialog(pageOf(body, "appearance").item)
        click(body, "applyLayout")
        tryVerify(() => dialog.opened, 20000)
        compare(dialog.title, "Change the layout?")
        compare(dialog.actionText, "Restart")
        verify(!dialog.destructive)
        compare(find(dialog.contentItem, "applyingText").text,
                "The phone will close and open again in the " + body.layoutLabel(SettingsViewModel.Compact)
                + " arrangement. Nothing you have set is lost.")
        dialog.reject()
        tryVerify(() => !dialog.visible, 20000)
        compare(restarts.count, 0)
        compare(settings.layout, SettingsViewModel.Compact)
        verify(apply.visible)
        click(body, "applyLayout")
        tryVerify(() => dialog.opened, 20000)
        mouseClick(dialog.affirmative)
        compare(restarts.count, 1)
    }
    // A popup stands in its page's data, not among its children.
    function findDialog(page) {
        for (let i = 0; i < page.data.length; ++i) {
            if (page.data[i].objectName === "applyingTheLayout")
                return page.data[i]
        }
        return null
    }
    SignalSpy {
        id: restarts
        target: settings
        signalName: "layoutRestartWanted"
    }

    function test_theScreenOfTheStrip() {
        const body = appearancePage()
        const page = pageOf(body, "appearance").item
        const picker = find(body, "barScreenPicker")
        page.screens = [{name: "Left"}]
        settings.chooseLayout(SettingsViewModel.Bar)
        // One screen: nothing to choose.
        verify(!picker.visible)
        page.screens = [{name: "Left"}, {name: "Right"}]
        verify(picker.visible)
        settings.chooseBarScreen("Right")
        compare(picker.currentIndex, 1)
        compare(picker.displayText, "Right")
        // A screen not there any more: the first is marked.
        settings.chooseBarScreen("Gone")
        compare(picker.currentIndex, 0)
        body.scrollTo(picker)
        picker.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(settings.barScreen, "Right")
        settings.chooseLayout(SettingsViewModel.Compact)
        verify(!picker.visible)
    }

    function test_pickersFollowTheViewModel() {
        const body = appearancePage()
        const language = find(body, "languagePicker")
        settings.chooseLanguage("en")
        compare(language.currentIndex, 1)
        // A language this build has no catalogue for is following the computer.
        settings.chooseLanguage("xx")
        compare(language.currentIndex, 0)
        compare(language.displayText, "Same as this computer")

        const theme = find(body, "themePicker")
        body.scrollTo(theme)
        theme.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(settings.theme, SettingsViewModel.Dark)
        compare(theme.currentIndex, 2)
        // Changed from elsewhere after a person's choice: the picker follows.
        settings.chooseTheme(SettingsViewModel.Light)
        compare(theme.currentIndex, 1)
        compare(theme.displayText, body.themeLabel(SettingsViewModel.Light))

        // From "Same as this computer" to the first language.
        language.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(settings.language, "en")
        settings.chooseLanguage("")
        compare(language.currentIndex, 0)
        compare(find(body, "incomingNotice").currentIndex, settings.callNotice)
    }

    function test_theSliderWritesOnce() {
        settings.chooseEndedCallSeconds(0)
        const body = appearancePage()
        const slider = find(body, "lingerSlider")
        const caption = find(body, "lingerCaption")
        compare(caption.text, "A finished call disappears at once and the keypad comes straight back.")
        settings.chooseEndedCallSeconds(1)
        compare(caption.text.indexOf("A finished call stays on screen for 1 second"), 0)
        settings.chooseEndedCallSeconds(0)
        body.scrollTo(slider)
        waitForRendering(body)
        const y = slider.height / 2
        const left = slider.leftPadding + 2
        const right = slider.width - slider.rightPadding - 2
        stored.clear()
        mousePress(slider, left, y)
        for (let x = left; x <= right; x += (right - left) / 10)
            mouseMove(slider, x, y)
        mouseMove(slider, right, y)
        compare(stored.count, 0)
        mouseRelease(slider, right, y)
        compare(stored.count, 1)
        compare(settings.endedCallSeconds, 10)
        compare(caption.text.indexOf("A finished call stays on screen for 10 second"), 0)
        // Moved elsewhere: the slider follows.
        settings.chooseEndedCallSeconds(4)
        compare(slider.value, 4)
    }
    SignalSpy {
        id: stored
        target: settings
        signalName: "appearanceChanged"
    }
}
