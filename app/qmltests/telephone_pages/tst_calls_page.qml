import QtQuick
import QtTest
import Kelvane

// The calls page over the fake settings and the real history, in a host standing for the settings body.
PagesCase {
    id: testCase

    name: "CallsPage"
    when: windowShown
    width: 600
    height: 1100
    visible: true

    function test_theLastOfferedFormatCannotBeSwitchedOff() {
        const host = makePage("calls", 560, 1100)
        verify(named(named(host, "codecRow.0"), "offer").enabled)
        verify(named(named(host, "codecRow.2"), "offer").enabled)
        mouseClick(named(named(host, "codecRow.2"), "offer"))
        compare(settingsFake.argumentsOf("offerCodec"), [2, true])
        settingsFake.codecs = [{name: "opus", clockRate: 48000, enabled: true, wideband: true},
                               {name: "G722", clockRate: 8000, enabled: false, wideband: true},
                               {name: "PCMA", clockRate: 8000, enabled: false, wideband: false}]
        verify(!named(named(host, "codecRow.0"), "offer").enabled)
        verify(named(named(host, "codecRow.1"), "offer").enabled)
        compare(named(named(host, "codecRow.1"), "codecName").opacity, 0.5)
    }

    function test_theEndsOfTheFormatListCannotMoveFurther() {
        const host = makePage("calls", 560, 1100)
        verify(!named(named(host, "codecRow.0"), "moveUp").enabled)
        verify(named(named(host, "codecRow.0"), "moveDown").enabled)
        verify(!named(named(host, "codecRow.2"), "moveDown").enabled)
        mouseClick(named(named(host, "codecRow.1"), "moveUp"))
        compare(settingsFake.argumentsOf("moveCodec"), [1, -1])
        mouseClick(named(named(host, "codecRow.1"), "moveDown"))
        compare(settingsFake.argumentsOf("moveCodec"), [1, 1])
    }

    function test_eachSliderWritesOnceOnRelease() {
        const host = makePage("calls", 560, 1100)
        const wait_ = named(host, "intervalSlider")
        mousePress(wait_, wait_.width * 0.1, wait_.height / 2)
        mouseMove(wait_, wait_.width * 0.3, wait_.height / 2)
        mouseMove(wait_, wait_.width * 0.5, wait_.height / 2)
        compare(settingsFake.timesCalled("chooseRedialInterval"), 0)
        mouseRelease(wait_, wait_.width * 0.5, wait_.height / 2)
        compare(settingsFake.timesCalled("chooseRedialInterval"), 1)
        const seconds = settingsFake.argumentsOf("chooseRedialInterval")[0]
        compare(seconds % 5, 0)
        verify(seconds >= 55 && seconds <= 70, seconds)
        // Held within its bounds by the view model: the slider goes back to the setting.
        compare(wait_.value, 30)

        const giveUp = named(host, "giveUpSlider")
        mousePress(giveUp, giveUp.width * 0.5, giveUp.height / 2)
        mouseMove(giveUp, giveUp.width * 0.7, giveUp.height / 2)
        mouseRelease(giveUp, giveUp.width * 0.7, giveUp.height / 2)
        compare(settingsFake.timesCalled("chooseRedialGiveUp"), 1)
        const minutes = settingsFake.argumentsOf("chooseRedialGiveUp")[0]
        compare(minutes, Math.round(minutes))
        verify(minutes > 60 && minutes < 110, minutes)
    }

    function test_aPeriodWrittenByHandShowsItsOwnLabel() {
        settingsFake.historyDays = 45
        const host = makePage("calls", 560, 1100)
        const picker = named(host, "periodPicker")
        compare(picker.displayText, "45 days")
        compare(picker.currentIndex, -1)
        settingsFake.chooseHistoryDays(730)
        compare(picker.displayText, "2 years")
        compare(picker.currentIndex, 5)
        mouseClick(picker)
        tryVerify(() => picker.popup.opened && picker.listRows.count === 6, 20000)
        compare(picker.listRows.itemAtIndex(0).text, "Always")
        mouseClick(picker.listRows.itemAtIndex(2))
        compare(settingsFake.argumentsOf("chooseHistoryDays"), [90])
        compare(picker.displayText, "3 months")
    }

    function test_callWaitingShowsAndChoosesItsValue() {
        settingsFake.callWaiting = SettingsViewModel.Busy
        const host = makePage("calls", 560, 1100)
        const picker = named(host, "callWaitingPicker")
        compare(picker.displayText, "Answer busy")
        compare(picker.currentIndex, 1)
        mouseClick(picker)
        tryVerify(() => picker.popup.opened, 20000)
        mouseClick(picker.listRows.itemAtIndex(0))
        compare(settingsFake.argumentsOf("chooseCallWaiting"), [SettingsViewModel.Allowed])
    }

    function test_theSentencesSpeakTheLanguagesPlurals() {
        const host = makePage("calls", 560, 1100)
        compare(named(host, "intervalSentence").text, "Wait between attempts: 30 seconds")
        settingsFake.redialGiveUpMinutes = 1
        compare(named(host, "giveUpSentence").text, "Give up after: 1 minute")
        const before = Qt.uiLanguage
        verify(language.useCatalogue("ru"))
        Qt.uiLanguage = "ru"
        try {
            settingsFake.redialIntervalSeconds = 21
            compare(named(host, "intervalSentence").text, "Пауза между попытками: 21 секунда")
            settingsFake.redialIntervalSeconds = 25
            compare(named(host, "intervalSentence").text, "Пауза между попытками: 25 секунд")
            settingsFake.redialGiveUpMinutes = 3
            compare(named(host, "giveUpSentence").text, "Сдаться через: 3 минуты")
        } finally {
            verify(language.useCatalogue("en"))
            Qt.uiLanguage = before
        }
    }

    function test_clearingTheHistoryAsksFirst() {
        const host = makePage("calls", 560, 1100)
        const clear = named(host, "clearHistory")
        verify(!clear.enabled)
        bench.setCalls([{id: "1", number: "100"}])
        verify(clear.enabled)
        bench.setAvailable(false)
        verify(!clear.enabled)
        bench.setAvailable(true)

        const dialog = dialogIn(host.shown)
        mouseClick(clear)
        tryVerify(() => dialog.opened, 20000)
        compare(dialog.title, "Clear the call history?")
        compare(dialog.affirmative.text, "Clear")
        verify(dialog.destructive)
        mouseClick(dialog.cancelButton())
        tryVerify(() => !dialog.visible, 20000)
        compare(bench.clears, 0)

        mouseClick(clear)
        tryVerify(() => dialog.opened, 20000)
        mouseClick(dialog.affirmative)
        tryVerify(() => !dialog.visible, 20000)
        compare(bench.clears, 1)
    }
    function dialogIn(page) {
        for (let i = 0; i < page.resources.length; ++i)
            if (page.resources[i].objectName === "clearHistoryDialog")
                return page.resources[i]
        fail("no question")
    }
}
