import QtQuick
import QtTest
import Kelvane
import "../shared"

// The module as the program and the interface modules reach it: its directory files, its documents, its
// enumerations and its refusals.
KelvaneTestCase {
    name: "Module"

    readonly property string root: ":/qt/qml/Kelvane/"
    readonly property var header: ["module Kelvane", "linktarget kelvane_ui_modelplugin",
        "optional plugin kelvane_ui_modelplugin", "classname KelvanePlugin", "typeinfo kelvane_ui_model.qmltypes",
        "depends QtQuick", "prefer :/qt/qml/Kelvane/"]
    // The directory file's order of the types.
    readonly property var order: ["CallBanner", "CaptureNotice", "CardLoader", "ConfirmDialog", "DialField",
        "LabelledPicker", "LabelledField", "ListCheckBox", "ListRadioButton", "PickerRow",
        "AccountCard", "KeyCard", "RowMenu", "RightMenu", "TextMenu", "TextMenuItem",
        "MemoField", "PathRow", "StartupSwitch", "ToolbarAct", "VolumeRow", "Duration", "Ink", "RecordingGlyph",
        "Mark", "InAStrip", "ItemsCalled", "Spotlight", "WaitingDot", "SplitPanes", "SlotLoader", "OneMenu", "Glyph",
        "Hint", "NoticeBanner", "Main", "Splash", "PanelAct", "PickerBox", "RowActs", "RowButton", "Screenshots",
        "SettingsAppearance", "Overview", "SettingsDashboard", "SettingsShortcuts", "SettingsPlugins",
        "SettingsStartup", "SettingsAbout", "TelemetryChoice", "MenuEntryOffer", "TelemetryNotice", "BodyPanel",
        "WindowBody", "ShapeDrawing", "ShapeChoice", "ShapeWords", "WorkspaceZones", "WorkspaceWindow",
        "TabbedBody", "SettingsWindow", "SettingsBody", "SidePanel", "DialWindow", "TransferBody",
        "TransferWindow", "ThinScrollBar", "StripKey", "SplitGrip", "CardNote", "CardFoot", "CardGrid", "CodePicker", "ModelBox",
        "ProviderExtras", "ProviderCard", "TemplateCard", "AutomationCard", "DictionaryCard"]

    function linesOf(text) {
        return text.split("\n").filter(line => line.length > 0)
    }
    function documents() {
        return harness.resourceFiles(root + "qml").filter(file => /^[A-Z].*\.qml$/.test(file))
            .map(file => file.slice(0, -4))
    }

    function test_theDirectoryFileHasTheHeaderAndALinePerDocumentInOrder() {
        const lines = linesOf(harness.resourceText(root + "qmldir"))
        compare(lines.slice(0, header.length), header)
        const present = documents()
        verify(present.indexOf("Main") >= 0)
        const expected = order.filter(type => present.indexOf(type) >= 0).map(type => {
            const singleton = /^pragma Singleton/m.test(harness.resourceText(root + "qml/" + type + ".qml"))
            return (singleton ? "singleton " : "") + type + " 1.0 qml/" + type + ".qml"
        })
        compare(lines.slice(header.length), expected)
        // Every document has its place in the order.
        compare(present.filter(type => order.indexOf(type) < 0), [])
    }

    function test_theDocumentsOwnDirectoryPointsAtTheModule() {
        compare(linesOf(harness.resourceText(root + "qml/qmldir")), ["prefer :/qt/qml/Kelvane/"])
    }

    // One enumeration of each class that declares any, named both ways.
    function test_enumerationsReadInOneAndInTwoParts_data() {
        return [
            {tag: "Dialling.Refusal", one: Dialling.TooManyCalls, two: Dialling.Refusal.TooManyCalls, value: 3},
            {tag: "CallViewModel.State", one: CallViewModel.Ended, two: CallViewModel.State.Ended, value: 5},
            {tag: "SettingsViewModel.Layout", one: SettingsViewModel.NoWindow, two: SettingsViewModel.Layout.NoWindow,
             value: 5},
            {tag: "SettingsViewModel.Theme", one: SettingsViewModel.Dark, two: SettingsViewModel.Theme.Dark, value: 2},
            {tag: "SettingsViewModel.Sketch", one: SettingsViewModel.Uprights, two: SettingsViewModel.Sketch.Uprights,
             value: 7},
            {tag: "SoundViewModel.Drawing", one: SoundViewModel.Halo, two: SoundViewModel.Drawing.Halo, value: 6},
            {tag: "SignalDrawing.Side", one: SignalDrawing.Remote, two: SignalDrawing.Side.Remote, value: 1},
            {tag: "UpdateViewModel.State", one: UpdateViewModel.Ready, two: UpdateViewModel.State.Ready, value: 6},
            {tag: "StorageViewModel.Problem", one: StorageViewModel.Unusable, two: StorageViewModel.Problem.Unusable,
             value: 2},
            {tag: "AccountsViewModel.Fault", one: AccountsViewModel.InvalidExpiry,
             two: AccountsViewModel.Fault.InvalidExpiry, value: 4},
            {tag: "TrayViewModel.Status", one: TrayViewModel.Ringing, two: TrayViewModel.Status.Ringing, value: 4},
        ]
    }
    function test_enumerationsReadInOneAndInTwoParts(data) {
        compare(data.one, data.value)
        compare(data.two, data.value)
    }

    function test_aDocumentElsewhereReachesTheModuleByItsName() {
        const component = Qt.createComponent("qrc:/fixtures/UsesTheModule.qml")
        compare(component.status, Component.Ready, component.errorString())
        const made = component.createObject(this)
        verify(made !== null)
        compare(made.tooManyCalls, 3)
        compare(made.noWindow, 5)
        made.destroy()
    }

    function test_aDocumentElsewhereReachesEverySingleton() {
        const singletons = linesOf(harness.resourceText(root + "qmldir"))
            .filter(line => line.startsWith("singleton ")).map(line => line.split(" ")[1])
        if (singletons.length === 0)
            skip("the module has no singleton document yet")
        for (const name of singletons) {
            const made = Qt.createQmlObject("import QtQml\nimport Kelvane\nQtObject { property var it: " + name + " }",
                                            this, "qrc:/fixtures/Singleton.qml")
            verify(made.it !== null && made.it !== undefined, name)
            made.destroy()
        }
    }

    function test_aTypeMadeByTheProgramIsRefusedWithItsReason() {
        let error = ""
        try {
            Qt.createQmlObject("import Kelvane\nCallViewModel {}", this, "qrc:/fixtures/Refused.qml")
        } catch (refusal) {
            error = refusal.qmlErrors.map(e => e.message).join("\n")
        }
        verify(error.indexOf("Created by the application and exposed as `calls`.") >= 0, error)
    }
}
