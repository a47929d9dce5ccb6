import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvane

// What the phone is made of: one row per module, turned off and on at once, with a question first when
// others need it or use it. The list and the work are the plugins view model's; the words are here.
ColumnLayout {
    id: pluginsPage

    required property var page

    spacing: 12

    // The container's state codes, in the interface language.
    function wordFor(state) {
        switch (state) {
        case "running": return qsTr("Running")
        case "off": return qsTr("Off")
        case "blocked": return qsTr("Waiting for another")
        case "cycle": return qsTr("Depends on itself")
        case "failed": return qsTr("Did not start")
        }
        return qsTr("Unknown")
    }

    // Off at once when nothing else is touched; otherwise the tick goes back and the window asks.
    function untick(row, box) {
        const going = plugins.dependentsOf(row.id)
        const doingLess = plugins.suggestersOf(row.id)
        if (going.length === 0 && doingLess.length === 0) {
            plugins.setEnabled(row.id, false)
            return
        }
        box.checked = Qt.binding(() => box.row.enabled)
        page.confirmDisabling(row.id, row.name, going, doingLess)
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Modules")
        font.pixelSize: 15
        font.bold: true
    }
    Label {
        Layout.fillWidth: true
        font.pixelSize: 12
        opacity: 0.75
        wrapMode: Text.Wrap
        text: qsTr("Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.")
    }
    Label {
        objectName: "pluginsProblem"
        Layout.fillWidth: true
        visible: text !== ""
        color: Ink.bad(Material.theme)
        font.pixelSize: 12
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: plugins.problem || ""
    }

    Repeater {
        model: plugins.rows

        delegate: ColumnLayout {
            id: block
            required property var modelData
            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ListCheckBox {
                    id: tick
                    readonly property var row: block.modelData
                    objectName: "module." + row.id
                    checked: row.enabled
                    enabled: !row.required
                    onToggled: {
                        if (checked) {
                            plugins.setEnabled(row.id, true)
                            checked = Qt.binding(() => tick.row.enabled)
                        } else {
                            pluginsPage.untick(row, tick)
                        }
                    }
                }
                Label {
                    objectName: "moduleName"
                    Layout.fillWidth: true
                    font.pixelSize: 14
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: block.modelData.name
                }
                Label {
                    objectName: "moduleState"
                    font.pixelSize: 12
                    opacity: 0.75
                    text: block.modelData.missing ? qsTr("Plugin file is gone") : pluginsPage.wordFor(block.modelData.state)
                }
            }
            Label {
                objectName: "moduleNote"
                Layout.fillWidth: true
                Layout.leftMargin: 36
                Layout.bottomMargin: 8
                font.pixelSize: 12
                opacity: 0.65
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: block.modelData.problem ? block.modelData.problem : block.modelData.summary
            }
        }
    }

    Item {
        objectName: "emptyFiller"
        visible: (plugins.rows || []).length === 0
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
