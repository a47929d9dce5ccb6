import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// How the phone looks and where it stands. Every control writes at once and holds no copy of its value; the
// layout alone waits for a restart, which a button offers while the stored one differs from the running one.
ColumnLayout {
    id: appearancePage

    required property var page
    // The screens the strip can stand on; a test hands its own.
    property var screens: application.screens
    // As whatever it is: the linter of Qt 6.4 does not know its screens.
    readonly property var application: Qt.application

    spacing: 12

    // The order a new phone's choice comes first in.
    readonly property var tileOrder: [SettingsViewModel.WorkspaceAndPhone, SettingsViewModel.Windows,
                                      SettingsViewModel.Compact, SettingsViewModel.Workspace,
                                      SettingsViewModel.Bar, SettingsViewModel.NoWindow]
    readonly property bool barChosen: settings.layout === SettingsViewModel.Bar
    readonly property var languageEntries: [{code: "", name: ""}].concat(settings.languages)

    component Heading: Label {
        Layout.fillWidth: true
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
    }
    component Caption: Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.6
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    // A picker of enumeration values: its list holds the values and `words` names them. A choice fixes the
    // index, so every appearance change ties it to the stored value again.
    component ValuePicker: LabelledPicker {
        id: valuePicker
        property var values: []
        property int value: 0
        property var words: (v) => String(v)
        signal valueChosen(int value)

        function indexFor(v) {
            return Math.max(0, values.indexOf(v))
        }
        function follow() {
            currentIndex = Qt.binding(() => valuePicker.indexFor(valuePicker.value))
        }

        Layout.fillWidth: true
        model: values
        currentIndex: indexFor(value)
        delegate: PickerRow {
            picker: valuePicker
            words: valuePicker.words
        }
        onActivated: (index) => valueChosen(values[index])

        Connections {
            target: settings
            function onAppearanceChanged() { valuePicker.follow() }
        }
    }

    // ── Layout ───────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        text: qsTr("Layout")
    }
    GridLayout {
        objectName: "layoutTiles"
        Layout.fillWidth: true
        columns: 3
        rowSpacing: 8
        columnSpacing: 8

        Repeater {
            model: appearancePage.tileOrder

            delegate: AbstractButton {
                id: tile
                required property int modelData
                readonly property bool picked: settings.layout === modelData
                objectName: "layoutTile." + modelData
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 108
                padding: 6
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                // Every route into the notification area needs one.
                enabled: modelData !== SettingsViewModel.NoWindow || appearancePage.page.trayAvailable
                opacity: enabled ? 1 : 0.4
                text: appearancePage.page.layoutLabel(modelData)
                onClicked: settings.chooseLayout(modelData)

                background: Rectangle {
                    radius: 6
                    readonly property color ink: tile.Material.foreground
                    color: tile.pressed ? Qt.rgba(ink.r, ink.g, ink.b, 0.12)
                                        : tile.hovered ? Qt.rgba(ink.r, ink.g, ink.b, 0.06) : "transparent"
                    border.width: tile.picked ? 1 : 0
                    border.color: tile.Material.accent
                }
                contentItem: ColumnLayout {
                    spacing: 6
                    ShapeDrawing {
                        objectName: "tileDrawing"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 62
                        shape: appearancePage.page.layoutWord(tile.modelData)
                        picked: tile.picked
                    }
                    Label {
                        objectName: "tileName"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.bold: tile.picked
                        text: tile.text
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
    Caption {
        text: qsTr("Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.")
    }
    Button {
        objectName: "applyLayout"
        Layout.fillWidth: true
        visible: settings.layoutAwaitsARestart
        // A conversation on the line, not a card still on screen after one.
        enabled: !calls.busy
        text: qsTr("Apply and restart the phone")
        onClicked: applyingTheLayout.open()
    }
    Caption {
        objectName: "notInACall"
        visible: settings.layoutAwaitsARestart && calls.busy
        text: qsTr("Not while a call is in progress.")
    }

    ConfirmDialog {
        id: applyingTheLayout
        objectName: "applyingTheLayout"
        title: qsTr("Change the layout?")
        actionText: qsTr("Restart")
        destructive: false
        onAccepted: settings.applyTheLayout()

        Label {
            objectName: "applyingText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The phone will close and open again in the %1 arrangement. Nothing you have set is lost.")
                  .arg(appearancePage.page.layoutLabel(settings.layout))
        }
    }

    // ── Where the strip stands ───────────────────────────────────────────────────────────────────────────
    // Not tied again after a choice: it keeps the row chosen last.
    LabelledPicker {
        id: barScreenPicker
        objectName: "barScreenPicker"
        Layout.fillWidth: true
        visible: appearancePage.barChosen && appearancePage.screens.length > 1
        placeholderText: qsTr("Screen")
        model: appearancePage.screens
        currentIndex: {
            for (let i = 0; i < appearancePage.screens.length; ++i) {
                if (appearancePage.screens[i].name === settings.barScreen)
                    return i
            }
            return 0
        }
        displayText: currentIndex >= 0 && currentIndex < appearancePage.screens.length
                     ? appearancePage.screens[currentIndex].name : ""
        delegate: PickerRow {
            picker: barScreenPicker
            words: (screen) => screen ? screen.name : ""
        }
        onActivated: (index) => settings.chooseBarScreen(appearancePage.screens[index].name)
    }
    Caption {
        visible: barScreenPicker.visible
        text: qsTr("The strip stands along the top of this display.")
    }

    // ── Language and theme ───────────────────────────────────────────────────────────────────────────────
    LabelledPicker {
        id: languagePicker
        objectName: "languagePicker"
        Layout.fillWidth: true
        placeholderText: qsTr("Language")
        model: appearancePage.languageEntries
        currentIndex: appearancePage.page.indexOfLanguage(appearancePage.languageEntries, settings.language)
        displayText: appearancePage.page.languageLabel(appearancePage.languageEntries[currentIndex])
        delegate: PickerRow {
            picker: languagePicker
            words: (entry) => appearancePage.page.languageLabel(entry)
        }
        onActivated: (index) => settings.chooseLanguage(appearancePage.languageEntries[index].code)

        Connections {
            target: settings
            function onAppearanceChanged() {
                languagePicker.currentIndex = Qt.binding(() => appearancePage.page.indexOfLanguage(
                                                             appearancePage.languageEntries, settings.language))
            }
        }
    }
    Caption {
        text: qsTr("The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.")
    }
    ValuePicker {
        objectName: "themePicker"
        placeholderText: qsTr("Theme")
        values: [SettingsViewModel.Default, SettingsViewModel.Light, SettingsViewModel.Dark]
        value: settings.theme
        words: (v) => appearancePage.page.themeLabel(v)
        displayText: (Qt.uiLanguage, appearancePage.page.themeLabel(value))
        onValueChosen: (chosen) => settings.chooseTheme(chosen)
    }
    Caption {
        text: qsTr("Both take effect at once, in a call as well as out of one.")
    }

    // ── Pictures ─────────────────────────────────────────────────────────────────────────────────────────
    Heading {
        Layout.topMargin: 8
        text: qsTr("Icons")
    }
    ValuePicker {
        objectName: "glyphsPicker"
        placeholderText: qsTr("Weight")
        values: [SettingsViewModel.Solid, SettingsViewModel.Outline]
        value: settings.glyphs
        words: (v) => appearancePage.page.glyphsLabel(v)
        displayText: (Qt.uiLanguage, appearancePage.page.glyphsLabel(value))
        onValueChosen: (chosen) => settings.chooseGlyphs(chosen)
    }
    ValuePicker {
        objectName: "iconScalePicker"
        placeholderText: qsTr("Size")
        values: [SettingsViewModel.Normal, SettingsViewModel.Large]
        value: settings.iconScale
        words: (v) => appearancePage.page.iconScaleLabel(v)
        displayText: (Qt.uiLanguage, appearancePage.page.iconScaleLabel(value))
        onValueChosen: (chosen) => settings.chooseIconScale(chosen)
    }
    Caption {
        text: qsTr("The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.")
    }
    // Nothing first: the answer for somebody who wants no moving picture is the easiest to find.
    ValuePicker {
        objectName: "sketchPicker"
        Layout.topMargin: 8
        placeholderText: qsTr("Call card")
        values: [SettingsViewModel.Nothing, SettingsViewModel.Uprights, SettingsViewModel.Levels,
                 SettingsViewModel.Histogram, SettingsViewModel.Wave, SettingsViewModel.Spectrum,
                 SettingsViewModel.Aurora, SettingsViewModel.Halo]
        value: settings.sketch
        words: (v) => appearancePage.page.sketchLabel(v)
        displayText: (Qt.uiLanguage, appearancePage.page.sketchLabel(value))
        onValueChosen: (chosen) => settings.chooseSketch(chosen)
    }
    Caption {
        text: qsTr("The card can show what it is hearing, in both directions.")
    }
    // The overview's step about incoming calls rings this one by its name.
    ValuePicker {
        objectName: "incomingNotice"
        Layout.topMargin: 8
        placeholderText: qsTr("Incoming calls")
        values: [SettingsViewModel.Banner, SettingsViewModel.Raise, SettingsViewModel.Silent]
        value: settings.callNotice
        words: (v) => appearancePage.page.callNoticeLabel(v)
        displayText: (Qt.uiLanguage, appearancePage.page.callNoticeLabel(value))
        onValueChosen: (chosen) => settings.chooseCallNotice(chosen)
    }
    Caption {
        text: qsTr("Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.")
    }

    // ── After a call ─────────────────────────────────────────────────────────────────────────────────────
    Heading {
        Layout.topMargin: 8
        text: qsTr("After a call")
    }
    // Written when let go: a drag across the range stores one value, not eleven.
    Slider {
        id: lingerSlider
        objectName: "lingerSlider"
        Layout.fillWidth: true
        from: 0
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        value: settings.endedCallSeconds

        function store() {
            settings.chooseEndedCallSeconds(Math.round(value))
            value = Qt.binding(() => settings.endedCallSeconds)
        }
        onPressedChanged: {
            if (!pressed)
                store()
        }
        // The keys move it without a press.
        onMoved: {
            if (!pressed)
                store()
        }
        Connections {
            target: settings
            function onAppearanceChanged() {
                if (!lingerSlider.pressed)
                    lingerSlider.value = Qt.binding(() => settings.endedCallSeconds)
            }
        }
    }
    Caption {
        objectName: "lingerCaption"
        readonly property int seconds: Math.round(lingerSlider.value)
        text: seconds === 0
              ? qsTr("A finished call disappears at once and the keypad comes straight back.")
              : qsTr("A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.", "", seconds)
    }

    Item {
        Layout.fillHeight: true
    }
}
