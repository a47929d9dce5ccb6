import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The layout choice: what its button says and does, the layout that cannot be reached without a notification
// area, and the vocabulary and drawings it shares with the Appearance page.
QuestionsCase {
    name: "Shape"
    when: windowShown

    Component { id: shapeChoice; ShapeChoice { trayAvailable: true } }
    Component { id: shapeWords; ShapeWords {} }
    Component { id: shapeDrawing; ShapeDrawing { shape: "windows" } }

    readonly property var layouts: [
        {value: SettingsViewModel.Windows, label: "Multiple windows", word: "windows"},
        {value: SettingsViewModel.Compact, label: "Compact", word: "compact"},
        {value: SettingsViewModel.Workspace, label: "One window", word: "workspace"},
        {value: SettingsViewModel.WorkspaceAndPhone, label: "Two windows", word: "workspace-and-phone"},
        {value: SettingsViewModel.Bar, label: "Edge bar", word: "bar"},
        {value: SettingsViewModel.NoWindow, label: "Tray only", word: "no-window"},
        {value: 17, label: "Multiple windows", word: "windows"},
    ]

    function test_theButtonInTheThreeStartingCases_data() {
        return [
            {tag: "the running layout stored", stored: SettingsViewModel.Windows, click: "", restarts: false,
             text: "Keep this one", chosen: SettingsViewModel.Windows},
            {tag: "another layout clicked", stored: SettingsViewModel.Windows, click: "compact", restarts: true,
             text: "Use this one and restart", chosen: SettingsViewModel.Compact},
            {tag: "another layout stored", stored: SettingsViewModel.Bar, click: "", restarts: true,
             text: "Use this one and restart", chosen: SettingsViewModel.Bar},
        ]
    }
    function test_theButtonInTheThreeStartingCases(data) {
        fake.settings.runningLayout = SettingsViewModel.Windows
        fake.settings.layout = data.stored
        const choice = shown(made(shapeChoice))
        if (data.click.length > 0)
            mouseClick(part(choice, "shapeCell-" + data.click))
        const button = part(choice, "settleButton")
        compare(button.text, data.text)
        // The notice is on record by the time the layout is stored: the phone may restart at once.
        let recordedFirst = null
        const check = () => { recordedFirst = windows.noticeGiven("layout-1") }
        fake.settings.layoutChanged.connect(check)
        mouseClick(button)
        fake.settings.layoutChanged.disconnect(check)
        verify(windows.noticeGiven("layout-1"))
        compare(fake.settings.timesCalled("chooseLayout"), 1)
        compare(fake.settings.argumentsOf("chooseLayout"), [data.chosen])
        if (data.tag === "another layout clicked")
            verify(recordedFirst)
        compare(fake.settings.timesCalled("applyTheLayout"), data.restarts ? 1 : 0)
        tryVerify(() => !choice.visible, 20000)
    }

    function test_trayOnlyCannotBeChosenWithoutATray_data() {
        return [{tag: "a tray", tray: true}, {tag: "no tray", tray: false}]
    }
    function test_trayOnlyCannotBeChosenWithoutATray(data) {
        const choice = shown(made(shapeChoice, {trayAvailable: data.tray}))
        const cell = part(choice, "shapeCell-no-window")
        compare(cell.enabled, data.tray)
        compare(cell.opacity, data.tray ? 1 : 0.4)
        mouseClick(cell)
        compare(choice.picked, data.tray ? SettingsViewModel.NoWindow : SettingsViewModel.Windows)
    }

    function test_theFramesCloseRecordsNothing() {
        const choice = shown(made(shapeChoice))
        choice.close()
        tryVerify(() => !choice.visible, 20000)
        verify(!windows.noticeGiven("layout-1"))
        compare(fake.settings.timesCalled("chooseLayout"), 0)
        compare(fake.settings.timesCalled("applyTheLayout"), 0)
    }

    function test_theSixDrawingsInTheirOrderAndTheWindowsSize() {
        const choice = shown(made(shapeChoice))
        compare(choice.width, 560)
        compare(choice.minimumWidth, 560)
        let previous = null
        for (const word of ["workspace-and-phone", "windows", "compact", "workspace", "bar", "no-window"]) {
            const cell = part(choice, "shapeCell-" + word)
            compare(cell.height, 118)
            if (previous)
                verify(cell.y > previous.y || cell.x > previous.x, word)
            previous = cell
        }
        compare(choice.height, choice.minimumHeight)
        compare(choice.x, 100 + Math.round((1000 - 560) / 2))
    }

    function test_theVocabulary_data() {
        return layouts.map(entry => Object.assign({tag: entry.word + " " + entry.value}, entry))
    }
    function test_theVocabulary(data) {
        const words = createTemporaryObject(shapeWords, this)
        compare(words.labelFor(data.value), data.label)
        compare(words.wordFor(data.value), data.word)
    }

    function test_aDrawingKeepsItsProportionsCentred_data() {
        return ["windows", "compact", "workspace", "workspace-and-phone", "bar", "no-window", "unknown"]
            .map(shape => ({tag: shape, shape: shape}))
    }
    function test_aDrawingKeepsItsProportionsCentred(data) {
        const drawing = createTemporaryObject(shapeDrawing, this, {shape: data.shape, width: 200, height: 68})
        const frame = findChild(drawing, "shapeFrame")
        compare(frame.width, 96)
        compare(frame.height, 68)
        compare(frame.x, 52)
        compare(frame.y, 0)
        const drawn = []
        // The rectangles, without the repeater that makes them.
        for (let i = 0; i < frame.children.length; ++i)
            if (frame.children[i].radius !== undefined)
                drawn.push(frame.children[i])
        compare(drawn.length, drawing.parts.length)
        compare(drawn.length === 0, data.shape === "unknown")
        let phones = 0
        for (let i = 0; i < drawn.length; ++i) {
            const part = drawing.parts[i]
            compare(drawn[i].x, Math.round(part.x * 96))
            compare(drawn[i].y, Math.round(part.y * 68))
            compare(drawn[i].width, Math.round(part.w * 96))
            compare(drawn[i].height, Math.round(part.h * 68))
            if (part.fill)
                ++phones
        }
        compare(phones, data.shape === "unknown" ? 0 : 1)
    }
}
