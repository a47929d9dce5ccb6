import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import Kelvane
import "../shared"

// The window's words and colours as a page draws them through `page`, light and dark: the dots and words of a
// line, the lamps, the calls' dots, the two sides and the idle pair, the coloured buttons with their glyph, and
// the sentences. Photographed into the folder named by KELVANE_PICTURES.
KelvaneTestCase {
    name: "WordsAndColours"
    when: windowShown

    function test_theWindowsWordsAndColours_data() {
        return [{tag: "light", dark: false}, {tag: "dark", dark: true}]
    }
    function test_theWindowsWordsAndColours(data) {
        fake.settings.darkWanted = data.dark
        fake.settings.glyphSet = "qrc:/glyphs/regular"
        fake.accounts.accounts = [{id: "a", label: "Office", enabled: true, state: AccountsViewModel.Failed},
                                  {id: "b", label: "Home", enabled: true, state: AccountsViewModel.Failed},
                                  {id: "c", label: "Shop", enabled: true, state: AccountsViewModel.Failed}]
        fake.accounts.failedCount = 3
        fake.accounts.spotlightLabel = "Office"
        fake.accounts.spotlightProblem = AccountsViewModel.RegistrarUnreachable
        fake.calls.remoteLabel = "front desk"
        const main = makeMain("windows")
        createTemporaryObject(board, main.contentItem, {page: main})
        fake.buttons.dialRefused(Dialling.NoLine)
        tryVerify(() => main.onScreen)
        waitForRendering(main.contentItem)
        const picture = grabImage(main.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/main-words-and-colours-" + data.tag + ".png")
    }

    Component {
        id: board
        Column {
            id: column
            required property var page
            x: 12
            y: 12
            width: 396
            spacing: 10

            component Dot: Rectangle { width: 12; height: 12; radius: 6 }
            component Line: Label { textFormat: Text.PlainText; elide: Text.ElideRight; font.pixelSize: 13 }

            Repeater {
                model: [AccountsViewModel.Registered, AccountsViewModel.Registering, AccountsViewModel.Failed,
                        AccountsViewModel.Offline]
                Row {
                    required property int modelData
                    spacing: 8
                    Dot { anchors.verticalCenter: parent.verticalCenter; color: column.page.statusColor(modelData) }
                    Line { text: column.page.statusText(modelData) }
                }
            }
            Repeater {
                model: [[ButtonsViewModel.Idle, ButtonsViewModel.None], [ButtonsViewModel.Ringing, 0],
                        [ButtonsViewModel.Busy, 0], [ButtonsViewModel.Unknown, ButtonsViewModel.NoSuchLine]]
                Row {
                    required property var modelData
                    spacing: 8
                    Dot { anchors.verticalCenter: parent.verticalCenter; color: column.page.lampColour(modelData[0]) }
                    Line {
                        text: column.page.keyHint({number: "201", lineLabel: "Office", watched: true,
                                                   state: modelData[0], trouble: modelData[1]})
                    }
                }
            }
            Row {
                spacing: 8
                Repeater {
                    model: [{state: CallViewModel.RingingIn}, {state: CallViewModel.Active},
                            {state: CallViewModel.Active, held: true}, {state: CallViewModel.Dialing},
                            {state: CallViewModel.Ended}]
                    Dot {
                        required property var modelData
                        color: column.page.callColor(modelData)
                    }
                }
            }
            Repeater {
                model: [[column.page.nearColour, column.page.farColour], [column.page.idleNearColour,
                                                                          column.page.idleFarColour]]
                Item {
                    required property var modelData
                    width: column.width
                    height: 18
                    Rectangle { width: parent.width; height: 1; y: 9; color: column.page.faintColour }
                    Rectangle { width: parent.width * 0.45; height: 8; y: 0; color: modelData[0] }
                    Rectangle { width: parent.width * 0.3; height: 8; y: 10; color: modelData[1] }
                }
            }
            Row {
                spacing: 8
                Repeater {
                    model: [Material.Green, Material.Red, Material.Amber, Material.Teal]
                    Button {
                        required property int modelData
                        // As a card's control: no insets, the picture centred in the button's height.
                        topInset: 0
                        bottomInset: 0
                        topPadding: (column.page.cardButtonHeight - column.page.cardGlyphSize) / 2
                        bottomPadding: topPadding
                        implicitHeight: column.page.cardButtonHeight
                        icon.source: column.page.glyph("call")
                        icon.width: column.page.cardGlyphSize
                        icon.height: column.page.cardGlyphSize
                        icon.color: "white"
                        Material.background: column.page.onDark(modelData)
                    }
                }
            }
            Line { width: column.width; wrapMode: Text.Wrap; text: column.page.spotlightSentence() }
            Line { width: column.width; wrapMode: Text.Wrap; text: column.page.dialRefusal; color: Ink.bad(Material.theme) }
            Line {
                text: column.page.callStateText(CallViewModel.Active, false, true, 0) + " · "
                      + column.page.elapsed(3725000) + " · " + column.page.haloMark()
            }
        }
    }
}
