import QtQuick
import QtQml
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.platform as Platform
// Imported for the interface modules' file dialogs only: deployment ships what the main module imports.
import QtQuick.Dialogs as DeployedForThePlugins
import Kelvane
import "later.js" as Later
import "placeholders.js" as Placeholders

// The phone's one main window, created once after the splash. Every layout is this same window in another
// shape; everything the shell shows hangs off it, and contributed items reach its members through `page`.
// Members are grouped by concern below; each group keeps its own members together, and longer function bodies
// may live in JavaScript files of the window's own (app/qml/<name>.js).
ApplicationWindow {
    id: root

    // ── Measures of the layout ───────────────────────────────────────────────────────────────────────────
    readonly property int columnWidth: shape.column
    readonly property int keyColumns: shape.keyColumns
    readonly property bool oneChipRow: shape.oneChipRow
    // What stands in the side slot beside the column asks for this much room.
    property int sideWidth: sideSlot.asStrip && !isTheBar ? sideSlot.implicitWidth : 0
    readonly property int wantedWidth: columnWidth + (keyColumns === 0 ? sideWidth : 0)
    // Read off the primary page while there is one; a page that goes takes its answers with it.
    property bool pageHoldsTheMenu: primaryAsked ? primaryAsked.holdsTheWaysIn === true : false
    property int primaryLeast: primaryAsked && typeof primaryAsked.leastHeight === "number"
                               ? primaryAsked.leastHeight : shape.leastHeight
    readonly property int leastMiddle: 560
    // The largest window size Qt accepts: an infinite width would reach the window as none at all.
    readonly property int noCeiling: 16777215
    // The ways into the other windows: a row at the foot of the column or one menu, as the layout says.
    readonly property bool waysInAsRow: !isTheBar && !zonesInside && !shape.toolbarIsAMenu
    readonly property bool waysInAsMenu: !isTheBar && !zonesInside && shape.toolbarIsAMenu
    // A method call records no dependency: the mark revision is read beside it.
    property bool waysInMarked: { void uiRegistry.markRevision; return uiRegistry.anythingMarked() }
    // What the second and later lines of the row add to the floor; the first is part of the shape's.
    property int waysInExtra: waysInAsRow ? Math.max(waysInRow.rows - 1, 0)
                                            * (waysInRow.rowHeight + waysInRow.rowSpacing) : 0

    // ── The layout's own shape ───────────────────────────────────────────────────────────────────────────
    readonly property bool zonesInside: shape.inAWorkspace && shape.phoneInTheWorkspace
    readonly property bool isTheBar: shape.name === "bar"
    readonly property bool hasNoWindow: shape.name === "no-window"
    readonly property bool strandedWithoutATray: hasNoWindow && !tray.available
    readonly property int columnEnds: columnWidth + (keyColumns === 0 ? sideWidth : 0)
    property int primaryExtra: primaryAsked && typeof primaryAsked.extraHeight === "number"
                               ? primaryAsked.extraHeight : 0
    // The footer items' own measurement, right for none, one or several of them.
    property int footerExtra: isTheBar ? 0 : footerItems.implicitHeight
    // What the slot "bar" asks for, with a floor so an empty slot is still something a person can find.
    readonly property int barHeight: Math.max(40, barRow.implicitHeight)

    // ── The window's geometry ────────────────────────────────────────────────────────────────────────────
    // Outside the workspace and the bar, width and its bounds are set by fitTheWidth alone; the strip starts at
    // its least width until it is placed.
    width: zonesInside ? columnWidth + 900 : Math.max(columnWidth, minimumWidth)
    height: zonesInside ? 780 : minimumHeight
    minimumWidth: isTheBar ? 320 : zonesInside ? columnEnds + leastMiddle : columnWidth
    maximumWidth: isTheBar || zonesInside ? noCeiling : columnWidth
    minimumHeight: isTheBar ? barHeight : primaryLeast + primaryExtra + footerExtra + waysInExtra
    // Presence is said through the visibility alone, set once the window has its place.
    visibility: Window.Hidden
    title: qsTr("Kelvane")
    // Constant for the run: changing a window's flags rebuilds its native window.
    flags: isTheBar
           ? Qt.FramelessWindowHint | (desktop.edgesReservable ? Qt.WindowStaysOnTopHint : 0)
           : Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowMinimizeButtonHint
             | Qt.WindowCloseButtonHint | (zonesInside ? Qt.WindowMaximizeButtonHint : 0)

    onWantedWidthChanged: Later.call(fitTheWidth)

    // Width and both bounds in one movement: growing opens the ceiling first, shrinking lowers the floor
    // first, so the window passes through no width but the last.
    function fitTheWidth() {
        if (zonesInside || isTheBar)
            return
        const target = wantedWidth
        if (width === target && minimumWidth === target && maximumWidth === target)
            return
        if (target > width) {
            maximumWidth = target
            width = target
            minimumWidth = target
        } else {
            minimumWidth = target
            width = target
            maximumWidth = target
        }
    }

    // ── The remembered place ─────────────────────────────────────────────────────────────────────────────
    // Where the person last put the window, as asked for and never as read back from a window just mapped.
    property point wanted: Qt.point(0, 0)
    property bool placeKnown: false

    onXChanged: rememberPlace()
    onYChanged: rememberPlace()
    onWidthChanged: rememberGeometry.restart()
    onHeightChanged: rememberGeometry.restart()

    // A hidden or minimised window reports where the desktop parked it, not where the person put it.
    function rememberPlace() {
        if (visibility !== Window.Windowed)
            return
        wanted = Qt.point(x, y)
        placeKnown = true
        rememberGeometry.restart()
    }
    function takeThePlaceBack() {
        if (placeKnown)
            desktop.keepPlace(root, wanted.x, wanted.y)
    }

    // Written shortly after the last move or resize, so an end that closes nothing politely keeps the place.
    Timer {
        id: rememberGeometry
        interval: 500
        onTriggered: {
            if (root.placeKnown)
                windows.remember("main", root.wanted.x, root.wanted.y, root.width, root.height)
        }
    }

    // ── Presence ─────────────────────────────────────────────────────────────────────────────────────────
    // There is never a running phone with neither a window nor an icon in the notification area.
    readonly property bool trayShown: tray.available
    readonly property bool onScreen: visible && visibility !== Window.Minimized

    onTrayShownChanged: keepAWayIn()
    onOnScreenChanged: sound.watchWindow(onScreen)

    function keepAWayIn() {
        if (!trayShown && !visible)
            showMinimized()
    }

    // Some window systems map a window normally even when it was asked for minimised.
    Timer {
        id: outOfTheWay
        interval: 200
        onTriggered: {
            if (root.visibility !== Window.Minimized)
                root.showMinimized()
        }
    }

    // ── The phone's column ───────────────────────────────────────────────────────────────────────────────
    // The slots' ids as one text each: the repeaters' models change only when the ids do, so a change in
    // another slot never rebuilds what stands in this one. A method call records no dependency: the slot
    // revision is read beside every question.
    readonly property string sideIds: idsIn("side", uiRegistry.slotRevision)
    readonly property string footerIds: idsIn("footer", uiRegistry.slotRevision)
    readonly property string toolbarIds: idsIn("toolbar", uiRegistry.slotRevision)
    // Only the page with the lowest order: two pages would lie on top of each other.
    readonly property string primaryId: idsOf(idsIn("primary", uiRegistry.slotRevision))[0] || ""
    // The page standing in "primary"; emptied by the page's own end.
    property QtObject primaryPage: null
    // The page as whatever it is: its optional members are asked by name.
    readonly property var primaryAsked: primaryId.length > 0 ? primaryPage : null
    readonly property int dndBandHeight: calls.doNotDisturb && !isTheBar ? 30 : 0
    // A strip of ground beside the desktop needs the stronger cast to read as a mode.
    readonly property real washCast: isTheBar ? 0.18 : 0.08

    // The revision is handed in only so that a binding over the answer follows it.
    function idsIn(slot, revision) {
        return uiRegistry.itemsIn(slot).join("\n")
    }
    function idsOf(joined) {
        return joined.length > 0 ? joined.split("\n") : []
    }
    // Per channel, opaque: ground × (1 − cast) + cast colour × cast.
    function mixed(ground, cast, share) {
        return Qt.rgba(ground.r * (1 - share) + cast.r * share, ground.g * (1 - share) + cast.g * share,
                       ground.b * (1 - share) + cast.b * share, 1)
    }
    // A finished field stops taking keystrokes: the keyboard goes to an empty item.
    function dropFocus() {
        focusSink.forceActiveFocus()
    }

    Item {
        id: focusSink
        objectName: "focusSink"
    }

    // ── The transfer host ────────────────────────────────────────────────────────────────────────────────
    // The Material dialog's title as Qt 6.4 draws it (Material 2): 16 pixels, bold, inside 24 of padding.
    readonly property int materialDialogTitleSize: 16
    readonly property int materialDialogPad: 24

    // Every way into a transfer comes here: the bar and the hidden phone cannot show a dialog, so there the
    // column stands in a window of its own.
    function askWhereToTransfer() {
        if (transferWindowHost.made)
            transferWindowHost.made.ask()
        else
            transferDialog.open()
    }

    Dialog {
        id: transferDialog
        objectName: "transferDialog"
        parent: Overlay.overlay
        anchors.centerIn: Overlay.overlay
        width: Math.min(root.width - 48, 360)
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // Qt 6.4's Material dims a dark window with a light veil, which turns the whole phone grey: a dark
        // scrim in both themes.
        Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, root.Material.theme === Material.Dark ? 0.5 : 0.32)
        }
        title: filled(qsTr("Transfer %1"), [calls.remoteLabel])
        // The style binds its title to a size drawn for windows twice this column's width.
        header: Label {
            objectName: "transferTitle"
            text: transferDialog.title
            textFormat: Text.PlainText
            visible: text.length > 0
            elide: Text.ElideRight
            padding: root.dialogPad
            bottomPadding: 0
            font.pixelSize: root.dialogTitleSize
            font.bold: true
        }
        contentItem: transferBody
        // Held outside the deferred content item, so the dialog's steps can name it.
        readonly property TransferBody column: TransferBody {
            id: transferBody
            page: root
            onFinished: transferDialog.close()
        }
        // Reset before it is drawn: anything reset once visible shows its old state for a frame.
        onAboutToShow: transferBody.begin()
        // The call is parked as the person starts arranging; a field not yet shown cannot take the keyboard.
        onOpened: {
            calls.beginTransfer()
            transferBody.takeTheKeyboard()
        }
        onClosed: {
            if (!transferBody.arranged)
                calls.cancelTransfer()
        }

        Connections {
            target: transferDialog.visible ? calls : null
            function onCallChanged() {
                if (!calls.canTransfer)
                    transferDialog.close()
            }
        }
    }

    Loader {
        id: transferWindowHost
        objectName: "transferWindowHost"
        // The window as whatever it is: its members are asked by name.
        readonly property var made: item
        active: root.isTheBar || root.hasNoWindow
        sourceComponent: TransferWindow {
            phone: root
        }
    }

    // Only presses on empty space come here: a control that wants a press takes it first.
    Item {
        objectName: "tapLayer"
        anchors.fill: parent
        TapHandler {
            onTapped: root.dropFocus()
        }
    }

    // The line keys: a strip beside the column where the keys stand apart, else a band under the dialler.
    Item {
        id: sideSlot
        objectName: "sideSlot"
        readonly property bool asStrip: root.keyColumns === 0
        visible: !root.isTheBar
        x: asStrip ? root.columnWidth : 0
        width: asStrip ? implicitWidth : root.columnWidth
        height: asStrip ? undefined : implicitHeight
        implicitWidth: sideItems.implicitWidth
        implicitHeight: sideItems.implicitHeight
        // Against the column's edge, not the window's: a strip built before the window widened stands outside it.
        anchors.top: asStrip ? dndBand.bottom : undefined
        anchors.bottom: asStrip ? parent.bottom : columnFloor.top

        Grid {
            id: sideItems
            columns: sideSlot.asStrip ? Math.max(1, sideRepeater.count) : 1
            Repeater {
                id: sideRepeater
                model: root.idsOf(root.sideIds)
                delegate: SlotLoader {
                    required property string modelData
                    what: modelData
                    page: root
                    noun: "the panel"
                    enabled: startup.ready
                    width: sideSlot.asStrip ? implicitWidth : sideSlot.width
                    height: sideSlot.asStrip ? sideSlot.height : implicitHeight
                }
            }
        }
    }

    // Not opaque: the window under it is the answer to what this program is.
    Rectangle {
        id: veil
        objectName: "veil"
        anchors.fill: parent
        z: 10
        visible: !startup.ready
        color: Qt.rgba(root.Material.background.r, root.Material.background.g, root.Material.background.b, 0.82)

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => { wheel.accepted = true }
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 16
            BusyIndicator {
                objectName: "veilBusy"
                anchors.horizontalCenter: parent.horizontalCenter
                running: startup.problem.length === 0
                visible: running
            }
            Label {
                objectName: "veilWords"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                // The stack's reason can quote what a server sent.
                textFormat: Text.PlainText
                text: startup.problem.length === 0
                      ? qsTr("Starting…")
                      : root.filled(
                            qsTr("The sound and SIP stack would not start, so this phone cannot place calls: %1"),
                            [startup.problem])
                color: startup.problem.length === 0 ? root.Material.foreground : Ink.bad(root.Material.theme)
            }
        }
    }

    // A mode that silently refuses every call must be impossible to leave on by accident.
    Rectangle {
        id: dndBand
        objectName: "dndBand"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.dndBandHeight
        visible: height > 0
        // A plank of colour is a shape: the mark red, which carries white text.
        color: Mark.bad

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 6
            spacing: 8
            Label {
                Layout.fillWidth: true
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 13
                font.bold: true
                textFormat: Text.PlainText
                //: The band across the top of the phone while every incoming call is being refused.
                text: qsTr("Do not disturb — incoming calls are refused")
            }
            ToolButton {
                id: dndOff
                objectName: "dndOff"
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: 24
                topInset: 0
                bottomInset: 0
                topPadding: 0
                bottomPadding: 0
                leftPadding: 10
                rightPadding: 10
                focusPolicy: Qt.NoFocus
                hoverEnabled: true
                font.pixelSize: 12
                text: qsTr("Turn off")
                contentItem: Text {
                    text: dndOff.text
                    font: dndOff.font
                    color: "white"
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                }
                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, dndOff.hovered ? 0.18 : 0.10)
                }
                onClicked: calls.toggleDoNotDisturb()
            }
        }
    }

    Rectangle {
        objectName: "dndWash"
        anchors.fill: parent
        z: -1
        visible: calls.doNotDisturb
        color: root.mixed(root.Material.background, Mark.bad, root.washCast)
    }

    // The dialler, or the capture page when the telephone is switched off: the column top to bottom.
    Item {
        id: primarySlot
        objectName: "primarySlot"
        visible: !root.isTheBar
        x: 0
        width: root.columnWidth
        anchors.top: dndBand.bottom
        anchors.bottom: footerRow.top
        anchors.bottomMargin: 6

        Repeater {
            model: root.primaryId.length > 0 ? [root.primaryId] : []
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: root
                noun: "the primary page"
                anchors.fill: parent
                onLoaded: root.primaryPage = item
            }
        }
    }

    // The ways in stay, so a phone assembled without a telephone still reaches the settings that turn it on.
    Column {
        objectName: "emptySlot"
        // In the column's own room: beside it the zones stand in the one-window layout.
        x: 32
        anchors.verticalCenter: parent.verticalCenter
        width: (root.zonesInside ? root.columnEnds : parent.width) - 64
        spacing: 16
        visible: !root.isTheBar && root.primaryId.length === 0
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            opacity: 0.75
            textFormat: Text.PlainText
            text: qsTr("There is no dialler in this window. The module that draws one is turned off.")
        }
    }

    // ── The foot of the column ───────────────────────────────────────────────────────────────────────────
    // What the band and the footer stand on: the top of the ways-in row while it is drawn, else the bottom.
    Item {
        id: columnFloor
        objectName: "columnFloor"
        width: root.columnWidth
        height: 0
        anchors.bottom: root.waysInAsRow ? waysInRow.top : root.zonesInside ? sectionsList.top : parent.bottom
    }

    // What the phone is doing that a person could not otherwise see, then the ways-in button where the page
    // has no place for it.
    RowLayout {
        id: footerRow
        objectName: "footerRow"
        visible: !root.isTheBar
        x: root.pageAir
        width: root.columnWidth - 2 * root.pageAir
        height: implicitHeight
        spacing: 4
        // On the band's top where the keys are a band: it draws its own hairline.
        anchors.bottom: sideSlot.asStrip ? columnFloor.top : sideSlot.top
        anchors.bottomMargin: sideSlot.asStrip ? 6 : 0

        ColumnLayout {
            id: footerItems
            objectName: "footerItems"
            Layout.fillWidth: true
            spacing: 0
            enabled: startup.ready
            Repeater {
                model: root.idsOf(root.footerIds)
                delegate: SlotLoader {
                    required property string modelData
                    readonly property var made: item
                    // A layout keeps room for a loader whatever its item does: the loader carries the answer.
                    readonly property bool wanted: !!made && made.offered === true
                    what: modelData
                    page: root
                    noun: "the footer item"
                    visible: wanted
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                }
            }
        }
        ToolButton {
            id: waysInButton
            objectName: "waysInButton"
            visible: root.waysInAsMenu && !root.pageHoldsTheMenu
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            padding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            icon.source: root.glyph("more-vertical")
            icon.width: 18
            icon.height: 18
            hoverEnabled: true
            //: The button that opens the ways into the other windows, where the phone is too narrow for a row of them.
            Accessible.name: qsTr("More")
            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(waysInButton.Material.foreground.r, waysInButton.Material.foreground.g,
                               waysInButton.Material.foreground.b,
                               waysInButton.down ? 0.16 : waysInButton.hovered ? 0.08 : 0)
            }
            WaitingDot {
                objectName: "dot"
                shown: root.waysInMarked
            }
            onClicked: root.showTheWaysIn(waysInButton)
        }
    }

    // The ways into the other windows as a row that wraps onto as many lines as it needs.
    Item {
        id: waysInRow
        objectName: "waysInRow"
        readonly property int rowHeight: 34
        readonly property int rowSpacing: 4
        readonly property int actSpacing: 4
        // Where each act goes, index for index: the contributed acts, then Settings.
        property var places: []
        property int rows: 0
        visible: root.waysInAsRow
        // Disabled rather than absent while the stack starts.
        enabled: startup.ready
        x: root.pageAir
        width: root.columnWidth - 2 * root.pageAir
        height: rows * rowHeight + Math.max(rows - 1, 0) * rowSpacing
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6

        function placeOf(index) {
            return index < places.length ? places[index] : Qt.point(0, 0)
        }
        // Widths are read off the loaders, never off `visible`: every act is invisible while the row is.
        function measure() {
            if (width <= 0) {
                places = []
                rows = 0
                return
            }
            const widths = []
            for (let i = 0; i < acts.count; ++i) {
                const loader = acts.itemAt(i)
                widths.push(loader && loader.wanted ? loader.implicitWidth : 0)
            }
            widths.push(settingsAct.implicitWidth)
            const laid = shape.placeInRows(widths, width, actSpacing, rowHeight, rowSpacing)
            places = laid.places
            rows = laid.rows
        }

        onWidthChanged: Later.call(measure)
        Component.onCompleted: measure()

        Repeater {
            id: acts
            model: root.idsOf(root.toolbarIds)
            onCountChanged: Later.call(waysInRow.measure)
            delegate: SlotLoader {
                required property string modelData
                required property int index
                readonly property var made: item
                readonly property bool wanted: !!made && made.offered === true
                what: modelData
                page: root
                noun: "the toolbar act"
                visible: wanted
                x: waysInRow.placeOf(index).x
                y: waysInRow.placeOf(index).y
                onWantedChanged: Later.call(waysInRow.measure)
                onImplicitWidthChanged: Later.call(waysInRow.measure)
            }
        }
        // The shell's own way in, last and always: the one thing that cannot be turned off.
        ToolbarAct {
            id: settingsAct
            objectName: "settingsAct"
            text: qsTr("Settings")
            icon.source: root.glyph("settings")
            x: waysInRow.placeOf(acts.count).x
            y: waysInRow.placeOf(acts.count).y
            onImplicitWidthChanged: Later.call(waysInRow.measure)
            onClicked: waysInRow.phone.showSettings()
        }
        // The window as the settings' host, whose members the settings' own part of it declares.
        readonly property var phone: root
    }

    // Builds the menu of the ways in from the acts as they stand now and opens it under whoever asked.
    function showTheWaysIn(under) {
        const candidates = []
        for (let i = 0; i < acts.count; ++i) {
            const loader = acts.itemAt(i)
            candidates.push(loader ? loader.made : null)
        }
        candidates.push(settingsAct)
        const found = []
        for (const act of candidates) {
            if (!act || !act.text || act.offered !== true)
                continue
            found.push({label: String(act.text), enabled: act.enabled === true, act: act,
                        picture: act.icon ? String(act.icon.source) : "", marked: act.marked === true})
        }
        waysInMenu.entries = found
        waysInMenu.present(under)
    }

    RightMenu {
        id: waysInMenu
        objectName: "waysInMenu"
        // Read in reading order, so entries come out as the row stands.
        property var entries: []
        host: root.contentItem
        // Never clipped to the window nor left inside a window that is not shown.
        asWindow: root.waysInAsMenu || root.isTheBar
    }
    Instantiator {
        model: waysInMenu.entries
        delegate: TextMenuItem {
            required property var modelData
            text: modelData.label
            enabled: modelData.enabled
            picture: modelData.picture
            marked: modelData.marked
            // What an act does stays written on the control the module drew.
            onTriggered: modelData.act.clicked()
        }
        onObjectAdded: (index, object) => waysInMenu.insertItem(index, object)
        // Taken out, not destroyed: the instantiator destroys what it made.
        onObjectRemoved: (index, object) => {
            for (let i = 0; i < waysInMenu.count; ++i) {
                if (waysInMenu.itemAt(i) === object) {
                    waysInMenu.takeItem(i)
                    return
                }
            }
        }
    }

    // ── The keypad and the views under the number field ──────────────────────────────────────────────────
    // The in-call keypad: offered while talking outside a conference, its keys gone while the call is held.
    property bool keypadShown: false
    readonly property bool keysOffered: calls.talking && !calls.inConference
    readonly property bool keysReachable: keysOffered && !calls.held

    readonly property string viewKeys: "dialpad"
    readonly property string viewCalls: "history"
    readonly property string viewNothing: "nothing"
    // Kept apart for an idle phone and a phone with a call, each per layout on this machine.
    property string wantedIdle: windows.chose("phone.idle", root.viewCalls)
    property string wantedOnACall: windows.chose("phone.on-a-call", root.viewNothing)
    property bool callPresent: calls.hasCall
    // The phone's own short list, never the history window's, whose filter must not change what shows here.
    readonly property bool anyHistory: history.available && history.anyNewest
    // A log that does not exist yet is not shown.
    readonly property string mainView: {
        const wanted = callPresent ? wantedOnACall : wantedIdle
        return wanted === viewCalls && !anyHistory ? viewKeys : wanted
    }
    readonly property bool dialpadShown: mainView === viewKeys
    readonly property string nextView: {
        const order = [viewKeys, viewCalls, viewNothing]
        const at = order.indexOf(mainView)
        for (let step = 1; step <= 3; ++step) {
            const next = order[(at + step + 3) % 3]
            if (next === viewCalls && !anyHistory)
                continue
            return next
        }
        return mainView
    }

    function showNextView() {
        const next = nextView
        if (callPresent) {
            wantedOnACall = next
            windows.remembers("phone.on-a-call", next)
        } else {
            wantedIdle = next
            windows.remembers("phone.idle", next)
        }
    }
    // The picture that says where a press goes.
    function viewGlyph(view) {
        if (view === viewCalls)
            return glyph("history")
        if (view === viewNothing)
            return glyph("chevron-up")
        return glyph("dialpad")
    }
    // Beside a name in a narrow window: the time today, else the date, in the machine's own formats.
    function callStamp(ms) {
        void Qt.uiLanguage
        const when = new Date(ms)
        const now = new Date()
        const today = when.getFullYear() === now.getFullYear() && when.getMonth() === now.getMonth()
                      && when.getDate() === now.getDate()
        return today ? when.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                     : when.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
    }

    // The layout's measures under the names the pages read.
    readonly property int dialKeySize: shape.dialKey
    readonly property int dialDigitSize: shape.dialDigit
    readonly property bool keyLetters: shape.keyLetters
    readonly property int pageAir: shape.air
    readonly property int pageEdge: shape.edge
    readonly property int cardNameSize: shape.cardName
    readonly property int cardButtonPad: shape.cardPad
    readonly property int pageRowGap: shape.rowGap
    readonly property int fieldHeight: shape.field
    // The style's own numbers are drawn for a window twice this column's width: the compact phone uses its own.
    readonly property int dialogTitleSize: shape.field >= 56 ? materialDialogTitleSize : 16
    readonly property int dialogPad: shape.field >= 56 ? materialDialogPad : 14
    readonly property bool chipsCentred: shape.chipsCentred
    readonly property int keyStripWidth: shape.keyStrip
    // The capture strip in the footer carries its own rule; a second one under it would be two pixels thick.
    readonly property bool keysNeedARule: footerExtra === 0

    // The letters of ITU-T E.161, the same on every telephone: not prose, not translated. Holding "0" types
    // the international prefix it carries.
    readonly property var dialKeys: [
        {digit: "1", letters: ""}, {digit: "2", letters: "ABC"}, {digit: "3", letters: "DEF"},
        {digit: "4", letters: "GHI"}, {digit: "5", letters: "JKL"}, {digit: "6", letters: "MNO"},
        {digit: "7", letters: "PQRS"}, {digit: "8", letters: "TUV"}, {digit: "9", letters: "WXYZ"},
        {digit: "*", letters: ""}, {digit: "0", letters: "", whenHeld: "+"}, {digit: "#", letters: ""}
    ]
    readonly property string expandGlyph: "\u25BE"
    readonly property string collapseGlyph: "\u25B4"
    readonly property string separatorGlyph: "\u00B7"
    readonly property string clearGlyph: "\u2715"

    // The one tick every call counter on screen follows; it also drops a finished call once its time is up.
    // Off the screen no counter is read: it ticks only while a finished call waits to be dropped (or beside
    // another call), and catches up at once when the window comes back.
    Timer {
        objectName: "callTick"
        interval: 1000
        repeat: true
        running: calls.hasCall && (root.onScreen || calls.ended || calls.callList.length > 1)
        onRunningChanged: {
            if (running)
                calls.tick()
        }
        onTriggered: calls.tick()
    }

    // ── Theme ────────────────────────────────────────────────────────────────────────────────────────────
    // Light or dark is the settings' answer alone, so no window can disagree with another.
    readonly property bool darkWanted: settings.darkWanted

    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"

    // ── Refusals, lamps and the colours of the two sides ─────────────────────────────────────────────────
    // Said where the press was made and cleared on a timer: a sentence that stays becomes furniture, one that
    // goes with the next redraw is never finished. Translated when set, so it keeps its language while shown.
    property string dialRefusal: ""
    property string recordingRefusal: ""
    // A call of ours still ringing out once the switch has taken it: the card then shows its counter.
    readonly property bool ringingOut: calls.hasCall && !calls.ended && calls.direction === CallViewModel.Outgoing
                                       && (calls.state === CallViewModel.RingingOut
                                           || calls.state === CallViewModel.Dialing)
                                       && calls.startedAtMs > 0
    // This end is the accent; the far end an indigo, since amber and red already mean hold and failure.
    readonly property color nearColour: Material.accentColor
    readonly property color farColour: darkWanted ? "#7986CB" : "#5C6BC0"
    readonly property color faintColour: Qt.rgba(Material.foreground.r, Material.foreground.g,
                                                  Material.foreground.b, 0.14)
    // A listening capture's two sides, at one contrast on either ground (about 2.4:1 and 1.9:1), opaque.
    readonly property color idleNearColour: overGround(Material.foreground, darkWanted ? 0.27 : 0.35)
    readonly property color idleFarColour: overGround(Material.foreground, darkWanted ? 0.20 : 0.26)

    function lampColour(state) {
        switch (state) {
        case ButtonsViewModel.Idle: return Mark.good
        case ButtonsViewModel.Ringing: return Mark.warn(Material.theme)
        case ButtonsViewModel.Busy: return Mark.bad
        }
        // Nothing to report: the dimmest of the four, never read as free.
        return Qt.rgba(Material.foreground.r, Material.foreground.g, Material.foreground.b, 0.22)
    }
    // The grey lamp is five situations; its words are the one place that tells which.
    function lampText(state, trouble) {
        const language = Qt.uiLanguage
        switch (state) {
        case ButtonsViewModel.Idle: return qsTr("free")
        case ButtonsViewModel.Ringing: return qsTr("ringing")
        case ButtonsViewModel.Busy: return qsTr("on a call")
        }
        switch (trouble) {
        case ButtonsViewModel.NoLine: return qsTr("the line is not registered")
        case ButtonsViewModel.Asking: return qsTr("asking the switch")
        case ButtonsViewModel.NoSuchLine: return qsTr("the switch has no such number")
        case ButtonsViewModel.Refused: return qsTr("the switch will not report this line")
        }
        return qsTr("no answer from the switch")
    }
    function keyHint(entry) {
        const language = Qt.uiLanguage
        if (!entry)
            return ""
        const parts = [String(entry.number)]
        if (entry.lineLabel)
            parts.push(String(entry.lineLabel))
        if (entry.watched)
            parts.push(lampText(entry.state, entry.trouble))
        return parts.join(" · ")
    }
    // Muted in the colour itself, not its alpha: the sound drawing overwrites the alpha of what it is given.
    function overGround(ink, alpha) {
        const ground = Material.background
        return Qt.rgba(ink.r * alpha + ground.r * (1 - alpha), ink.g * alpha + ground.g * (1 - alpha),
                       ink.b * alpha + ground.b * (1 - alpha), 1)
    }

    function dialRefusalText(why) {
        switch (why) {
        case Dialling.NotConnected: return qsTr("Not connected yet, so that call could not be placed.")
        case Dialling.NoLine: return qsTr("No line is switched on to call from.")
        case Dialling.NothingToDial: return qsTr("That key has no number on it.")
        case Dialling.TooManyCalls: return qsTr("As many calls are up as this phone will carry.")
        }
        return qsTr("That call could not be placed.")
    }
    function recordingRefusalText(why) {
        if (why === CallViewModel.NoRoom)
            return qsTr("Not recording: the disk is down to the space. Free some, or change the limit in Settings.")
        return qsTr("The recording would not start.")
    }

    Connections {
        target: buttons
        function onDialRefused(why) {
            root.dialRefusal = root.dialRefusalText(why)
            refusalFades.restart()
        }
    }
    Connections {
        target: calls
        function onRecordingRefused(why) {
            root.recordingRefusal = root.recordingRefusalText(why)
            recordingRefusalFades.restart()
        }
    }
    Timer {
        id: refusalFades
        interval: 8000
        onTriggered: root.dialRefusal = ""
    }
    Timer {
        id: recordingRefusalFades
        interval: 8000
        onTriggered: root.recordingRefusal = ""
    }

    // ── Call and line texts and colours ──────────────────────────────────────────────────────────────────
    // One function per fact, so the card and the list, or the dot and the chips, never say it two ways. Each
    // that answers text reads the interface language first, so a binding over it follows a change of language.
    // The line the strip of chips points at while a call stands in the card; empty at rest.
    readonly property string lineInTheCard: calls.hasCall ? calls.accountId : ""

    // Placeholders filled in one scan: labels and names come from outside and may hold "%2" themselves.
    function filled(pattern, values) {
        return Placeholders.filled(pattern, values)
    }

    function statusText(state) {
        const language = Qt.uiLanguage
        switch (state) {
        case AccountsViewModel.Registered: return qsTr("Connected")
        case AccountsViewModel.Registering: return qsTr("Connecting…")
        case AccountsViewModel.Unregistering: return qsTr("Disconnecting…")
        case AccountsViewModel.Failed: return qsTr("Not connected")
        }
        return qsTr("Offline")
    }
    // The mark grey for offline, not the hint colour, which would read as a dot switched off.
    function statusColor(state) {
        switch (state) {
        case AccountsViewModel.Registered: return Mark.good
        case AccountsViewModel.Registering:
        case AccountsViewModel.Unregistering: return Mark.warn(Material.theme)
        case AccountsViewModel.Failed: return Mark.bad
        }
        return Mark.muted
    }
    // A switched-off line is grey whatever it was doing while it was on.
    function lineColor(entry) {
        if (!entry || !entry.enabled)
            return Mark.muted
        return statusColor(entry.state)
    }
    // The call's own state, never its line's; ringing in is blue, as the tray's ringing icon, not a second green.
    function callColor(entry) {
        if (!entry || entry.state === CallViewModel.Ended)
            return Mark.muted
        if (entry.state === CallViewModel.RingingIn)
            return Mark.info
        if (entry.held || entry.heldByThem)
            return Mark.warn(Material.theme)
        if (entry.state === CallViewModel.Active)
            return Mark.good
        return Material.accentColor
    }

    function problemText(problem) {
        const language = Qt.uiLanguage
        switch (problem) {
        case AccountsViewModel.AuthenticationRejected:
            return qsTr("The server rejected this username or password.")
        case AccountsViewModel.Forbidden:
            //: A PBX answers a wrong password with this refusal too, so the sentence names both causes.
            return qsTr("The server refused this account. Check the password, and whether the account is allowed to register from here.")
        case AccountsViewModel.AccountNotFound:
            return qsTr("The server does not know this account.")
        case AccountsViewModel.RegistrarUnreachable:
            return qsTr("Could not reach the server. Check the address, the port, and your network.")
        case AccountsViewModel.DomainNotResolved:
            return qsTr("Could not find that server address. Check it for typing mistakes.")
        case AccountsViewModel.ServerUnavailable:
            return qsTr("The server is temporarily unavailable.")
        case AccountsViewModel.CertificateNotTrusted:
            return qsTr("The server's certificate could not be verified. If the server's administrator made it themselves, untick Verify the certificate in Server settings.")
        case AccountsViewModel.InvalidConfiguration:
            return qsTr("Something in these settings is not valid.")
        case AccountsViewModel.PasswordUnavailable:
            return qsTr("The password for this account could not be read from the keychain. Unlock it and connect again.")
        case AccountsViewModel.Unknown:
            return qsTr("The server refused the connection for an unknown reason.")
        }
        return ""
    }
    // Among several lines a sentence that could be about any of them is about none: it names the account, and
    // counts the others that fail rather than repeating itself.
    function spotlightSentence() {
        const language = Qt.uiLanguage
        const problem = problemText(accounts.spotlightProblem)
        if (problem === "" || !accounts.severalLines)
            return problem
        const others = accounts.failedCount - 1
        if (others > 0)
            //: %1 is the account's label, %2 what is wrong with it; the count is of the other failing accounts.
            return filled(qsTr("%1: %2 (and %n other account(s))", "", others), [accounts.spotlightLabel, problem])
        //: %1 is the account's label, %2 what is wrong with it.
        return filled(qsTr("%1: %2"), [accounts.spotlightLabel, problem])
    }
    // A bare name under a number could be read as the person at the other end, so the line is named a line.
    function lineNote(accountId) {
        const language = Qt.uiLanguage
        const label = accounts.labelOf(accountId)
        return label ? filled(qsTr("Line %1"), [label]) : ""
    }
    function rowStateText(entry) {
        const language = Qt.uiLanguage
        const state = callStateText(entry.state, entry.held, entry.heldByThem, entry.ending, entry.inConference)
        if (!accounts.severalLines)
            return state
        const label = accounts.labelOf(entry.accountId)
        //: %1 is what the call is doing, %2 the line it is on.
        return label ? filled(qsTr("%1 · %2"), [state, label]) : state
    }
    // The two holds have their own words: one can be undone here, the other only waited out.
    function callStateText(state, held, heldByThem, ending, inConference) {
        const language = Qt.uiLanguage
        switch (state) {
        case CallViewModel.Dialing: return qsTr("Calling…")
        case CallViewModel.RingingOut: return qsTr("Ringing…")
        case CallViewModel.RingingIn: return qsTr("Incoming call")
        case CallViewModel.Active:
            if (held)
                return qsTr("On hold")
            if (heldByThem)
                //: Keep it short: it shares one line with a separator and the running clock on a narrow card.
                return qsTr("Held by them")
            if (inConference)
                return qsTr("In conference")
            return qsTr("On a call")
        case CallViewModel.Ended: return endingText(ending)
        }
        return ""
    }
    // A word, not a sentence about someone: the name is already beside it.
    function endingText(ending) {
        const language = Qt.uiLanguage
        switch (ending) {
        case CallViewModel.Transferred: return qsTr("Transferred")
        case CallViewModel.Busy: return qsTr("Busy")
        case CallViewModel.Declined: return qsTr("Declined")
        case CallViewModel.PickedUpElsewhere:
            //: A ring group: this phone rang and a colleague answered first. It must not read as missed.
            return qsTr("Answered elsewhere")
        case CallViewModel.NoAnswer: return qsTr("No answer")
        case CallViewModel.Cancelled: return qsTr("Missed call")
        case CallViewModel.Unavailable: return qsTr("Not available")
        case CallViewModel.NumberNotFound: return qsTr("No such number here")
        case CallViewModel.NotAllowed: return qsTr("Not allowed")
        case CallViewModel.MediaMismatch: return qsTr("No audio format in common")
        case CallViewModel.ServerError: return qsTr("The server could not connect it")
        case CallViewModel.Unreachable: return qsTr("Could not be reached")
        case CallViewModel.NoAudioDevice:
            //: About this computer: the call never left it.
            return qsTr("No microphone or speakers")
        case CallViewModel.Failed: return qsTr("Did not go through")
        }
        return qsTr("Call ended")
    }
    // Every sentence says the call is still here. Nothing reported at all (0) is the server's fault, and a
    // transfer it accepted may still go through.
    function transferFailureText(status, who) {
        const language = Qt.uiLanguage
        switch (status) {
        case 486:
        case 600: return filled(qsTr("%1 is busy. You are back on the call."), [who])
        case 404:
        case 604: return filled(qsTr("There is no %1. You are back on the call."), [who])
        case 480:
        case 408: return filled(qsTr("%1 did not answer. You are back on the call."), [who])
        case 0: return qsTr("Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.")
        }
        return qsTr("The transfer did not go through. You are back on the call.")
    }
    // "m:ss", or "h:mm:ss" once there is an hour, in plain digits; empty for a negative time.
    function elapsed(milliseconds) {
        if (!(milliseconds >= 0))
            return ""
        const total = Math.floor(milliseconds / 1000)
        const two = value => (value < 10 ? "0" : "") + value
        const hours = Math.floor(total / 3600)
        const minutes = Math.floor(total / 60) % 60
        if (hours > 0)
            return hours + ":" + two(minutes) + ":" + two(total % 60)
        return minutes + ":" + two(total % 60)
    }
    // A finished call's counter stops where the call stopped; a running one follows the view model's clock.
    function duration(connectedAtMs, endedAtMs) {
        return elapsed((endedAtMs > 0 ? endedAtMs : calls.nowMs) - connectedAtMs)
    }
    function redialProgress() {
        const language = Qt.uiLanguage
        const seconds = Math.max(0, Math.ceil((calls.redialNextAtMs - calls.nowMs) / 1000))
        const next = calls.redialWaiting ? qsTr("waiting for the line") : qsTr("next try in %n second(s)", "", seconds)
        //: %1 is the number of the attempt, %2 when the next one goes.
        return filled(qsTr("Attempt %1 · %2"), [calls.redialAttempts, next])
    }

    // ── Glyphs, picture sizes and drawings ───────────────────────────────────────────────────────────────
    // One place decides the weight and size of every picture, so one row never holds two of them.
    readonly property string glyphs: settings.glyphSet
    readonly property bool largeGlyphs: settings.iconScale === SettingsViewModel.Large
    // Both of the button: a larger picture in a button of fixed height is a difference nobody sees.
    readonly property int cardGlyphSize: largeGlyphs ? shape.cardGlyphLarge : shape.cardGlyph
    readonly property int cardButtonHeight: largeGlyphs ? shape.cardButtonLarge : shape.cardButton
    // The handset's share of the round call key, whatever the size setting.
    readonly property real keyGlyphShare: shape.keyGlyph / 100
    // The numbers this window formats follow the interface language, not the machine's locale.
    readonly property var textLocale: Qt.uiLanguage ? Qt.locale(Qt.uiLanguage) : Qt.locale()

    function glyph(name) {
        return glyphs + "/" + name + ".svg"
    }
    // Material's 500 shades are drawn for white paper; on the dark ground they would outshine everything.
    function onDark(colour) {
        return Material.color(colour, darkWanted ? Material.Shade700 : Material.Shade500)
    }
    // What was chosen, as what the drawing paints; levels and uprights are drawn by the pages themselves.
    function shapeOf(drawing) {
        switch (drawing) {
        case SoundViewModel.Histogram: return SignalDrawing.Histogram
        case SoundViewModel.Wave: return SignalDrawing.Wave
        case SoundViewModel.Spectrum: return SignalDrawing.Spectrum
        case SoundViewModel.Aurora: return SignalDrawing.Aurora
        case SoundViewModel.Halo: return SignalDrawing.Halo
        }
        return SignalDrawing.Bar
    }
    // A conference has no initials: what is true of all its members is how many they are.
    function haloMark() {
        const language = Qt.uiLanguage
        if (calls.inConference)
            return Number(calls.conferenceList.length).toLocaleString(textLocale, "f", 0)
        return initialsOf(calls.remoteLabel)
    }
    // Two letters of what the far end calls itself, taken as whole characters so no pair is cut in half.
    function initialsOf(name) {
        const words = String(name || "").trim().split(/\s+/).filter(word => word.length > 0)
        if (words.length === 0)
            return ""
        const first = [...words[0]]
        const picked = words.length === 1 ? first.slice(0, 2).join("") : first[0] + [...words[1]][0]
        return picked.toLocaleUpperCase(textLocale.name)
    }

    // ── What the notification area's menu is built from ──────────────────────────────────────────────────
    // Lists rather than bindings inside the menu, so its instantiators count rows: one bound to a list would
    // be rebuilt on every change of any call or line, which a platform menu under incubation does not survive.
    readonly property var trayCalls: calls.callList.filter(row => row.state !== CallViewModel.Ended)
    // Registered lines only: a line that cannot place a call fails a second later with no window to say why.
    readonly property var trayDialLines: linesThatCanDial(accounts.count)
    // The people are named by their tabs, and the diagnostics are looked for from the settings.
    readonly property var trayWindows: windowsForTheTray(uiRegistry.windows, uiRegistry.slotRevision)
    // Stands in for a call a folder outlived, so an entry never reads a field of nothing.
    readonly property var noCall: ({callId: "", accountId: "", who: "", number: "", state: CallViewModel.Ended,
                                    ending: 0, held: false, heldByThem: false, current: false, live: false,
                                    inConference: false, recording: false, connectedAtMs: 0, endedAtMs: 0})

    // Row by row, not through the list of accounts, which is rebuilt at every registration.
    function linesThatCanDial(count) {
        const lines = []
        for (let index = 0; index < count; ++index) {
            const line = accounts.accountAt(index)
            if (line && line.enabled && line.state === AccountsViewModel.Registered)
                lines.push({id: line.id, label: line.label})
        }
        return lines
    }
    function windowsForTheTray(ids, revision) {
        return ids.filter(id => id !== "people" && id !== "diagnostics")
    }
    // Who and what: two conversations with one person, one held and one live, are otherwise one name twice.
    function trayCallTitle(row) {
        const language = Qt.uiLanguage
        const state = callStateText(row.state, row.held, row.heldByThem, row.ending, row.inConference)
        //: %1 is who the call is with, %2 what it is doing.
        return state ? filled(qsTr("%1 — %2"), [row.who, state]) : String(row.who)
    }
    // Entries are announced as their incubation ends, not in model order: an entry goes in after those before
    // it in the model that are already there, since a position past the menu's end crashes the platform menu.
    function entriesBefore(instantiator, index) {
        let built = 0
        for (let at = 0; at < index; ++at) {
            if (instantiator.objectAt(at))
                ++built
        }
        return built
    }
    function entriesPlaced(instantiator, index) {
        let built = 0
        for (let at = 0; at < instantiator.count; ++at) {
            if (at !== index && instantiator.objectAt(at))
                ++built
        }
        return built
    }
    function itemIndexIn(menu, item) {
        const items = menu.items
        for (let at = 0; at < items.length; ++at) {
            if (items[at] === item)
                return at
        }
        return items.length
    }

    // The settings overview's steps, counted here for the usage report: its page exists only once opened.
    Overview {
        id: overview
    }
    Connections {
        target: overview
        function onGreenCountChanged() {
            telemetry.setOverviewDone(overview.greenCount)
        }
        Component.onCompleted: telemetry.setOverviewDone(overview.greenCount)
    }

    // ── The workspace's hosts and the edge bar ───────────────────────────────────────────────────────────
    // The workspace is a window of its own and this window is the phone.
    readonly property bool workspaceApart: shape.inAWorkspace && !shape.phoneInTheWorkspace
    // The most rows of line keys the band under the dialler may take: a phone with thirty keys stays a phone.
    readonly property int keyBandRows: 4
    readonly property int keyBandNow: keyColumns === 0 ? 0 : sideSlot.implicitHeight
    // Only the two meaningful edges: any other stored text would put the strip at one edge and its band at the
    // other.
    property string barEdge: windows.chose("bar.edge", "top") === "bottom" ? "bottom" : "top"
    // The zones wherever they are; a property so that bindings follow the hosts being built.
    readonly property var zones: zonesInside ? zonesHere.item
                                             : workspaceApart && workspaceApartWindow.made
                                               ? workspaceApartWindow.made.zones || null : null

    onBarEdgeChanged: {
        windows.remembers("bar.edge", barEdge)
        Later.call(placeTheBar)
    }
    onBarHeightChanged: Later.call(placeTheBar)
    onScreenChanged: Later.call(placeTheBar)
    onVisibleChanged: Later.call(placeTheBar)

    // A document of this module that the build does not hold leaves its host empty; one that is there but
    // broken says why.
    function ownDocument(name) {
        const made = Qt.createComponent(name)
        const ready = made.status === Component.Ready
        if (!ready && made.errorString().indexOf("No such file") < 0)
            console.warn("the window's part", name, "did not load:", made.errorString())
        made.destroy()
        return ready ? name : ""
    }
    // Where the phone is as the shell means it; before it has been placed, the window's own answer.
    function phoneX() { return placeKnown ? wanted.x : x }
    function phoneY() { return placeKnown ? wanted.y : y }

    function screenForTheBar() {
        const named = settings.barScreen
        if (!named)
            return root.screen
        const screens = Qt.application.screens
        for (let i = 0; i < screens.length; ++i) {
            if (screens[i].name === named)
                return screens[i]
        }
        return root.screen
    }
    function screenForOurWindows() {
        const on = isTheBar ? screenForTheBar() : root.screen
        return on ? on : root.screen
    }
    // A remembered position outlives the setting that made it: on the strip's old monitor it is not honoured.
    function ourScreenHolds(x, y) {
        if (!isTheBar)
            return true
        const on = screenForOurWindows()
        if (!on)
            return true
        return x >= on.virtualX && x < on.virtualX + on.width && y >= on.virtualY && y < on.virtualY + on.height
    }
    // The strip's band is taken off here too: a desktop that has not heard of the reservation would open a
    // window with its title bar behind the strip.
    function roomBesideTheBar() {
        const on = screenForOurWindows()
        if (!on)
            return null
        const band = isTheBar ? barHeight : 0
        const air = 12
        const atTop = barEdge === "top"
        const top = atTop ? on.virtualY + band : on.virtualY
        const foot = atTop ? on.virtualY + on.height : on.virtualY + on.height - band
        return Qt.rect(on.virtualX + air, top + air, Math.max(320, on.width - 2 * air),
                       Math.max(320, foot - top - 2 * air))
    }
    function nameOf(screen) {
        return screen ? String(screen.name) : ""
    }
    function placeTheBar() {
        if (!isTheBar)
            return
        const on = screenForTheBar()
        if (!on)
            return
        // Moved before it is measured, so the strip is never drawn to the width of a monitor it is not on.
        if (nameOf(root.screen) !== nameOf(on))
            root.screen = on
        width = on.width
        height = barHeight
        x = on.virtualX
        y = barEdge === "top" ? on.virtualY : on.virtualY + on.height - barHeight
        desktop.reserveEdge(root, barEdge, visible ? barHeight : 0)
    }

    Connections {
        target: settings
        // The bar's screen has no change signal of its own; an appearance change is its notification.
        function onAppearanceChanged() {
            Later.call(root.placeTheBar)
        }
    }
    // The window manager moves a frameless window it has just mapped; one correction after a short wait, never
    // a fight on every move.
    Timer {
        id: barCorrection
        interval: 400
        running: root.isTheBar && root.visible
        onTriggered: root.placeTheBar()
    }

    // The strip: the bar page, the modules' compact extras, and the menu of the ways in.
    RowLayout {
        id: barRow
        objectName: "barRow"
        visible: root.isTheBar
        anchors.fill: parent
        spacing: 4

        Repeater {
            model: root.isTheBar ? root.idsOf(root.idsIn("bar", uiRegistry.slotRevision)).slice(0, 1) : []
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: root
                noun: "the bar page"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        // Nothing in the slot still keeps the menu at the far end.
        Item {
            visible: !root.isTheBar || root.idsIn("bar", uiRegistry.slotRevision).length === 0
            Layout.fillWidth: true
        }
        Repeater {
            model: root.isTheBar ? root.idsOf(root.idsIn("bar-extras", uiRegistry.slotRevision)) : []
            delegate: SlotLoader {
                required property string modelData
                what: modelData
                page: root
                noun: "the bar extra"
                Layout.fillHeight: true
                Layout.preferredWidth: implicitWidth
            }
        }
        ToolButton {
            id: barMenuButton
            objectName: "barMenuButton"
            implicitWidth: 34
            implicitHeight: 34
            padding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            Layout.alignment: Qt.AlignVCenter
            icon.source: settings.glyphSet + "/more-vertical.svg"
            icon.width: 20
            icon.height: 20
            //: The button at the end of the strip that opens the ways into the other windows.
            Accessible.name: qsTr("Windows")
            WaitingDot {
                shown: root.waysInMarked
            }
            onClicked: root.showTheWaysIn(barMenuButton)
        }
    }

    // The zones inside this window: drawn and answered in the one-window layout only.
    Loader {
        id: zonesHere
        objectName: "zonesHere"
        visible: root.zonesInside
        active: root.zonesInside
        x: root.columnEnds
        width: Math.max(0, root.width - root.columnEnds)
        anchors.top: dndBand.bottom
        anchors.bottom: parent.bottom
        Component.onCompleted: {
            const found = root.ownDocument("WorkspaceZones.qml")
            if (found)
                setSource(found, {page: root, active: Qt.binding(() => root.active)})
        }
    }
    // The workspace standing apart: built with the phone and not shown, so nothing typed into it is lost.
    Loader {
        id: workspaceApartWindow
        objectName: "workspaceApartWindow"
        // The window as whatever it is: its members are asked by name.
        readonly property var made: item
        active: root.workspaceApart
        Component.onCompleted: {
            const found = root.ownDocument("WorkspaceWindow.qml")
            if (!found)
                return
            // A transient window stays above its parent, and the strip stays above the desktop: in "bar" and
            // "no-window" the workspace is an ordinary window.
            setSource(found, {
                phone: root,
                transientParent: root.isTheBar || root.hasNoWindow ? null : root,
                glyphs: Qt.binding(() => root.glyphs),
                phoneX: Qt.binding(() => root.phoneX()),
                phoneY: Qt.binding(() => root.phoneY()),
                takenRight: Qt.binding(() => root.roomTaken(workspaceApartWindow.item, "right")),
                takenLeft: Qt.binding(() => root.roomTaken(workspaceApartWindow.item, "left"))
            })
        }
    }
    // The screenshot mode's host: builds nothing in an ordinary start.
    Loader {
        id: screenshotHost
        objectName: "screenshotHost"
        active: shots.wanted.length > 0
        onActiveChanged: if (active) load()
        Component.onCompleted: if (active) load()
        function load() {
            const found = root.ownDocument("Screenshots.qml")
            if (found)
                setSource(found, {phone: root, settingsPanel: Qt.binding(() => settingsFrame.item)})
        }
    }

    // ── Contributed windows and the row of panels ────────────────────────────────────────────────────────
    // The panels built so far, by window id. No inherited keys: ids come from modules, and "constructor" is no
    // panel. No binding reads it.
    property var pluginWindows: Object.create(null)
    readonly property bool buildEveryWindow: Array.from(Qt.application.arguments).indexOf("--build-every-page") >= 0
    // The open side panels in the order they were opened; replaced whole on every change.
    property var panelOrder: []

    Connections {
        target: uiRegistry
        function onWindowsChanged() {
            root.dropWithdrawnWindows()
            if (root.buildEveryWindow)
                root.buildPluginWindows()
        }
    }

    function hasWindow(id) {
        return uiRegistry.windows.indexOf(id) >= 0
    }
    function zoneFor(id) {
        return shape.inAWorkspace ? shape.zoneOfWindow(id) : ""
    }
    function panelNamed(id) {
        return zoneFor(id).length > 0 ? null : buildPanel(id)
    }
    function buildPanel(id) {
        if (id in pluginWindows)
            return pluginWindows[id]
        if (!hasWindow(id))
            return null
        const frame = Qt.createComponent("BodyPanel.qml")
        if (frame.status !== Component.Ready) {
            console.warn("the window", id, "did not load:", frame.errorString())
            return null
        }
        const panel = frame.createObject(root, {transientParent: root, windowId: id})
        if (!panel) {
            console.warn("the window", id, "could not be created")
            return null
        }
        // Follows the phone being resized, moved and re-themed while it is open.
        panel.height = Qt.binding(() => root.height)
        panel.glyphs = Qt.binding(() => root.glyphs)
        panel.phoneX = Qt.binding(() => root.phoneX())
        panel.phoneY = Qt.binding(() => root.phoneY())
        panel.takenRight = Qt.binding(() => root.roomTaken(panel, "right"))
        panel.takenLeft = Qt.binding(() => root.roomTaken(panel, "left"))
        if (panel.recordingsRequested)
            panel.recordingsRequested.connect(callId => root.playTheCall(callId))
        pluginWindows[id] = panel
        return panel
    }
    // A call's recordings are another module's window: the phone knows both ids and neither implementation.
    function playTheCall(callId) {
        recordings.showCallsOf(callId, true)
        showPanelNamed("recordings")
    }
    function buildPluginWindows() {
        for (const id of uiRegistry.windows)
            buildPanel(id)
    }
    function showPanelNamed(id, control) {
        if (raiseInAZone(id, control))
            return
        const panel = panelNamed(id)
        if (!panel)
            return
        // Opens and brings forward; never closes.
        if (!panel.visible) {
            panel.openBeside(root)
        } else {
            panel.raise()
            panel.requestActivate()
        }
        if (control !== undefined && control !== "")
            panel.reveal(control)
    }
    function raiseInAZone(id, control) {
        const zone = zoneFor(id)
        if (zone.length === 0)
            return false
        if (zone === "main")
            showInTheMiddle(id, control)
        raiseTheZoneWindow()
        return true
    }
    function showInTheMiddle(key, control) {
        const here = zonesNow()
        if (here)
            here.reveal(key, control === undefined ? "" : control)
    }
    function raiseTheZoneWindow() {
        const apart = workspaceWindow()
        if (apart)
            apart.showAgain()
    }
    function zonesNow() {
        return zones
    }
    function workspaceWindow() {
        return workspaceApart ? workspaceApartWindow.item : null
    }
    // Shut before destroyed, so the row hears of it exactly as when a person closes the window.
    function dropWithdrawnWindows() {
        for (const id of Object.keys(pluginWindows)) {
            if (hasWindow(id))
                continue
            const panel = pluginWindows[id]
            delete pluginWindows[id]
            if (!panel)
                continue
            panel.hide()
            panelClosed(panel)
            panel.destroy()
        }
    }
    function panelOpened(panel) {
        if (panelOrder.indexOf(panel) < 0)
            panelOrder = panelOrder.concat([panel])
        panelsMoved()
    }
    function panelClosed(panel) {
        if (panelOrder.indexOf(panel) >= 0)
            panelOrder = panelOrder.filter(each => each !== panel)
        panelsMoved()
    }
    // A panel not opened yet counts every visible one stuck to that side, so it opens outside them all.
    function roomTaken(panel, side) {
        let taken = 0
        for (const each of panelOrder) {
            if (each === panel)
                break
            if (each.visible && each.stuckTo === side)
                taken += each.width
        }
        return taken
    }
    // The panel whose edge is being dragged stays: a move inside a resize grab makes the window taller.
    function panelsMoved(held) {
        for (const each of panelOrder) {
            if (each.visible && each !== held)
                each.restick()
        }
    }

    // ── Settings hosting ─────────────────────────────────────────────────────────────────────────────────
    // What every host of the settings is told, so the two hosts get the same answers.
    readonly property bool trayAvailable: tray.available
    readonly property string settingsProblem: problemText(accounts.spotlightProblem)
    readonly property string settingsSummary: spotlightSentence()
    //: What the settings are called as a tab of the workspace.
    readonly property string settingsName: qsTr("Settings")
    readonly property bool settingsShown: shape.inAWorkspace
                                          ? !!zones && zones.showing === "settings"
                                          : !!settingsFrame.item && settingsFrame.item.visible
    // The least height of the phone's page in the one window's column: the list of sections takes the rest.
    readonly property int pageFloor: 360
    readonly property var sectionsOffered: zonesInside && zones ? offeredSections(zones.tabsOffered) : []
    readonly property int sectionsHeight: listHeight(sectionsOffered.length)

    // Where somebody goes from a telephone: a page of counters is no such place.
    function offeredSections(tabs) {
        return tabs ? tabs.filter(entry => entry.window !== "diagnostics") : []
    }
    // Counted rather than measured, so nothing here reads a geometry this height decides: rows of 34, with 5
    // over them and 6 under.
    function listHeight(entries) {
        const wants = entries * 34 + 11
        const keys = keyBandNow === 0 ? 0 : keyBandNow + 6
        const room = height - dndBandHeight - footerExtra - keys - pageFloor - 24
        return Math.max(0, Math.min(wants, room))
    }

    function showSettings(section) {
        if (!shape.inAWorkspace)
            settingsFrame.everWanted = true
        const given = section !== undefined && section !== ""
        if (shape.inAWorkspace) {
            if (given && zones)
                zones.openSettingsAt(section)
            showInTheMiddle("settings")
            raiseTheZoneWindow()
            return
        }
        const frame = settingsFrame.item
        if (!frame)
            return
        // The section is chosen before anything is shown, so nobody watches it move.
        if (given)
            frame.section = section
        frame.openBeside(root)
    }
    function hideSettings() {
        if (shape.inAWorkspace) {
            if (zones)
                zones.closeTab("settings")
        } else if (settingsFrame.item) {
            settingsFrame.item.hide()
        }
    }
    function settingsSections() {
        return uiRegistry.settingsSections
    }
    // Only web addresses reach the browser: the address comes from settings a person or the local API can
    // change.
    function openWebAddress(address) {
        const text = String(address || "")
        const scheme = /^([a-zA-Z][a-zA-Z0-9+.-]*):/.exec(text)
        const named = scheme ? scheme[1].toLowerCase() : ""
        const host = /^[a-zA-Z][a-zA-Z0-9+.-]*:\/\/([^\/?#@]*@)?([^\/?#:]+)/.exec(text)
        if ((named !== "http" && named !== "https") || !host) {
            console.warn("not opening an address with the scheme", named.length > 0 ? named : "(none)",
                         "in the browser: only web addresses are opened")
            return false
        }
        Qt.openUrlExternally(text)
        return true
    }

    // The settings window: built on the first request and kept, so a half-typed account form survives a close.
    Loader {
        id: settingsFrame
        objectName: "settingsFrame"
        property bool everWanted: false
        active: everWanted && !shape.inAWorkspace
        Component.onCompleted: {
            const found = root.ownDocument("SettingsWindow.qml")
            if (!found)
                return
            setSource(found, {
                transientParent: root,
                glyphs: Qt.binding(() => root.glyphs),
                height: Qt.binding(() => root.height),
                registrationProblem: Qt.binding(() => root.settingsProblem),
                registrationSummary: Qt.binding(() => root.settingsSummary),
                trayAvailable: Qt.binding(() => tray.available),
                trayShown: Qt.binding(() => root.trayShown),
                phoneX: Qt.binding(() => root.phoneX()),
                phoneY: Qt.binding(() => root.phoneY()),
                takenRight: Qt.binding(() => root.roomTaken(settingsFrame.item, "right")),
                takenLeft: Qt.binding(() => root.roomTaken(settingsFrame.item, "left"))
            })
        }
        Connections {
            target: settingsFrame.item
            ignoreUnknownSignals: true
            function onDiagnosticsRequested() { root.showPanelNamed("diagnostics") }
            function onApiPageRequested(address) { root.openWebAddress(address) }
            function onWindowRequested(id, control) { root.showPanelNamed(id, control) }
            // The no-window layout shows its phone only where there is no other way in.
            function onPhoneRequested() {
                root.showTheWindow()
            }
        }
    }

    // The list of sections at the foot of the one window's column: the way into every tab of the middle.
    Item {
        id: sectionsList
        objectName: "sectionsList"
        visible: root.zonesInside
        x: 0
        width: root.columnWidth
        height: root.zonesInside ? root.sectionsHeight : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(root.Material.foreground.r, root.Material.foreground.g, root.Material.foreground.b, 0.1)
        }
        ListView {
            id: sections
            objectName: "sections"
            anchors.fill: parent
            anchors.topMargin: 5
            anchors.leftMargin: root.pageAir
            anchors.rightMargin: root.pageAir
            clip: true
            model: root.sectionsOffered
            ScrollBar.vertical: ThinScrollBar {}
            delegate: ItemDelegate {
                id: section
                required property var modelData
                readonly property bool open: !!root.zones && root.zones.showing === modelData.key
                width: ListView.view.width
                height: 34
                leftPadding: 8
                spacing: 10
                font.pixelSize: 13
                font.bold: open
                icon.source: modelData.glyph ? root.glyph(modelData.glyph) : ""
                icon.width: 18
                icon.height: 18
                // Every label stands at the same place, with or without a picture before it.
                contentItem: Label {
                    leftPadding: 28
                    text: section.modelData.label
                    textFormat: Text.PlainText
                    font: section.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    Glyph {
                        objectName: "sectionGlyph"
                        visible: !!section.modelData.glyph
                        source: section.icon.source
                        width: 18
                        height: 18
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                background: Rectangle {
                    radius: 4
                    color: section.open ? Qt.rgba(root.Material.accentColor.r, root.Material.accentColor.g,
                                                  root.Material.accentColor.b, 0.12)
                         : section.hovered ? Qt.rgba(root.Material.foreground.r, root.Material.foreground.g,
                                                     root.Material.foreground.b, 0.06)
                         : "transparent"
                }
                Rectangle {
                    objectName: "sectionMark"
                    x: 8 + 18 - 3
                    y: (34 - 18) / 2 - 2
                    width: 7
                    height: 7
                    radius: 3.5
                    color: Mark.bad
                    visible: { void uiRegistry.markRevision; return uiRegistry.marked(section.modelData.key) }
                }
                // Opens, never closes: the cross on the tab closes one.
                onClicked: if (root.zones) root.zones.show(section.modelData.key)
            }
        }
    }

    // ── The icon in the notification area ────────────────────────────────────────────────────────────────
    // Every one-time notice is posted here, so what was posted can be told even where no icon is drawn.
    signal noticePosted(string title, string text)

    // Outside words go into a notice's title only: a notification server may read the body as markup.
    function postNotice(title, text) {
        noticePosted(title, text)
        tray.showMessage(title, text)
    }

    // The one sentence that says what the phone is doing: the first rule that holds.
    function trayTooltip() {
        const language = Qt.uiLanguage
        void uiRegistry.slotRevision
        const label = trayModel.callLabel
        if (trayModel.recording && trayModel.ringing)
            return filled(qsTr("Recording. %1 is calling"), [label])
        if (trayModel.recording && trayModel.recordings > 1)
            return qsTr("Recording %n conversation(s)", "", trayModel.recordings)
        if (trayModel.recording)
            return filled(qsTr("Recording: %1"), [label])
        if (settings.captureRunning)
            return filled(qsTr("Capturing: %1"), [settings.captureWhat])
        if (trayModel.ringing)
            return filled(qsTr("%1 is calling"), [label])
        if (trayModel.inCall && trayModel.held)
            return filled(qsTr("On hold: %1"), [label])
        if (trayModel.inCall)
            return filled(qsTr("On a call with %1"), [label])
        // With the telephone module off nothing connects or fails, which would read as still connecting.
        if (uiRegistry.itemsIn("primary").indexOf("kelvane.dialler") < 0)
            return qsTr("The telephone is turned off")
        if (trayModel.lines === 0)
            return qsTr("No account is set up")
        if (trayModel.connected === 0 && trayModel.failed > 0)
            return filled(qsTr("Not connected: %1"), [trayModel.lineLabel])
        if (trayModel.connected === 0)
            return qsTr("Connecting…")
        if (trayModel.failed > 0)
            return filled(qsTr("%n line(s) connected; %1 is not", "", trayModel.connected), [trayModel.lineLabel])
        return qsTr("%n line(s) connected", "", trayModel.connected)
    }
    // A platform menu reads "&" as a mnemonic: outside words keep theirs by doubling it.
    function menuText(text) {
        return String(text).replace(/&/g, "&&")
    }
    // Only a click and a double click act; the platform opens the menu on the context click.
    function trayActivated(reason) {
        if (reason !== Platform.SystemTrayIcon.Trigger && reason !== Platform.SystemTrayIcon.DoubleClick)
            return
        // The strip is never away: a click that hid it would leave a reserved band with nothing in it.
        if (isTheBar)
            showTheWindow()
        else
            toggleWindow()
    }
    function mergeText() {
        const language = Qt.uiLanguage
        return calls.mergePartner.length > 0 ? filled(qsTr("Merge with %1"), [menuText(calls.mergePartner)])
                                             : qsTr("Merge all")
    }
    function recordText() {
        const language = Qt.uiLanguage
        if (!calls.recording)
            return qsTr("Record")
        return calls.recordingPaused ? qsTr("Resume recording") : qsTr("Pause recording")
    }
    function otherWindowText(which) {
        void uiRegistry.revision
        return which.length > 0 ? filled(qsTr("%1…"), [menuText(uiRegistry.windowTitle(which))]) : ""
    }

    Platform.SystemTrayIcon {
        id: tray
        visible: root.trayShown
        icon.source: trayModel.icon
        tooltip: root.trayTooltip()
        menu: trayMenu
        onActivated: reason => root.trayActivated(reason)
        onMessageClicked: root.showTheWindow()
    }

    Platform.Menu {
        id: trayMenu
        objectName: "trayMenu"

        Platform.MenuItem {
            objectName: "traySentence"
            enabled: false
            text: root.menuText(root.trayTooltip())
        }
        Platform.MenuSeparator {}
        // The calls' folders go in here, after the sentence and its separator.
        Platform.MenuSeparator {
            visible: root.trayCalls.length > 0
        }
        Platform.MenuItem {
            objectName: "trayCapture"
            visible: settings.captureAvailable && settings.captureEnabled
            text: {
                const language = Qt.uiLanguage
                return settings.captureRunning ? root.filled(qsTr("Stop capturing %1"),
                                                             [root.menuText(settings.captureWhat)])
                                               : qsTr("Start capture")
            }
            onTriggered: {
                if (settings.captureRunning)
                    settings.stopRecordingHere()
                else
                    settings.startRecordingHere(qsTr("Another application"))
            }
        }
        Platform.MenuSeparator {
            visible: settings.captureAvailable && settings.captureEnabled
        }
        Platform.MenuItem {
            objectName: "trayDial"
            visible: root.trayDialLines.length < 2
            //: Opens the small window a number is typed into; the ellipsis says it asks before it does anything.
            text: qsTr("Dial…")
            onTriggered: root.askForANumber()
        }
        // With a choice of lines the choice is the menu: from here there is no strip showing the current one.
        Platform.Menu {
            id: dialFolder
            objectName: "trayDialFolder"
            visible: root.trayDialLines.length >= 2
            title: qsTr("Dial…")

            Instantiator {
                id: dialLines
                model: root.trayDialLines.length >= 2 ? root.trayDialLines.length : 0
                delegate: Platform.MenuItem {
                    required property int index
                    readonly property var line: index < root.trayDialLines.length ? root.trayDialLines[index]
                                                                                  : ({id: "", label: ""})
                    text: root.menuText(line.label)
                    onTriggered: {
                        accounts.chooseDialAccount(line.id)
                        root.askForANumber()
                    }
                }
                onObjectAdded: (index, object) => dialFolder.insertItem(root.entriesBefore(dialLines, index), object)
                onObjectRemoved: (index, object) => dialFolder.removeItem(object)
            }
        }
        Platform.MenuSeparator {}
        // The strip is never away and the no-window layout has no window.
        Platform.MenuItem {
            objectName: "trayToggle"
            visible: !root.hasNoWindow && !root.isTheBar
            text: {
                const language = Qt.uiLanguage
                return root.onScreen ? qsTr("Hide the phone") : qsTr("Show the phone")
            }
            onTriggered: root.toggleWindow()
        }
        Platform.MenuItem {
            objectName: "trayContacts"
            visible: root.panelHasTab("people", "directory.contacts")
            text: qsTr("Contacts…")
            onTriggered: {
                root.showTheWindow()
                root.showPanelSection("people", "directory.contacts")
            }
        }
        Platform.MenuItem {
            objectName: "trayHistory"
            visible: root.panelHasTab("people", "kelvane.history")
            text: qsTr("Call history…")
            onTriggered: {
                root.showTheWindow()
                root.showPanelSection("people", "kelvane.history")
            }
        }
        // The other windows go in here, just above the settings.
        Platform.MenuItem {
            id: settingsEntry
            objectName: "traySettings"
            text: qsTr("Settings…")
            onTriggered: {
                root.showTheWindow()
                root.showSettings()
            }
        }
        Platform.MenuSeparator {}
        Platform.MenuItem {
            objectName: "trayQuit"
            text: qsTr("Quit")
            onTriggered: root.quitApplication()
        }

        // One folder per call. Models are counts and entries read their row by index: a folder rebuilt on every
        // change of a call is not survived by the platform menu.
        Instantiator {
            id: perCall
            model: root.trayCalls.length
            delegate: Platform.Menu {
                id: folder
                required property int index
                readonly property var modelData: index < root.trayCalls.length ? root.trayCalls[index] : root.noCall
                readonly property bool looking: modelData.current === true
                readonly property bool ringing: modelData.state === CallViewModel.RingingIn
                // For the instant a folder outlives its call, no acts on an ended conversation are drawn.
                visible: index < root.trayCalls.length
                title: root.menuText(root.trayCallTitle(modelData))

                Platform.MenuItem {
                    visible: folder.ringing
                    text: qsTr("Answer")
                    onTriggered: {
                        calls.select(folder.modelData.callId)
                        calls.answer()
                        root.showTheWindow()
                    }
                }
                Platform.MenuItem {
                    visible: folder.ringing
                    //: Turns away a call that is still ringing.
                    text: qsTr("Decline")
                    onTriggered: calls.rejectCall(folder.modelData.callId)
                }
                Platform.MenuItem {
                    visible: !folder.ringing
                    text: folder.modelData.held ? qsTr("Resume") : qsTr("Hold")
                    onTriggered: calls.toggleHoldCall(folder.modelData.callId)
                }
                // The microphone belongs to the machine: mute stands on the call that is live.
                Platform.MenuItem {
                    visible: folder.modelData.live === true
                    text: trayModel.muted ? qsTr("Unmute") : qsTr("Mute")
                    onTriggered: calls.toggleMute()
                }
                // Recording, transfer, merge and split are questions about the selected call.
                Platform.MenuItem {
                    visible: folder.looking && calls.talking && calls.canRecord
                    enabled: calls.canStartRecording
                    text: root.recordText()
                    onTriggered: calls.toggleRecording()
                }
                Platform.MenuSeparator {
                    visible: folder.looking && (calls.canTransfer || calls.canMerge || calls.inConference)
                }
                Platform.MenuItem {
                    visible: folder.looking && calls.canTransfer
                    text: qsTr("Transfer…")
                    onTriggered: {
                        // The question where to send the call is drawn in the window.
                        root.showTheWindow()
                        root.askWhereToTransfer()
                    }
                }
                Platform.MenuItem {
                    visible: folder.looking && calls.canMerge
                    text: root.mergeText()
                    onTriggered: calls.merge()
                }
                Platform.MenuItem {
                    visible: folder.looking && calls.inConference
                    text: qsTr("Split")
                    onTriggered: calls.split()
                }
                // A ringing call is declined, not hung up: no trailing separator.
                Platform.MenuSeparator {
                    visible: !folder.ringing
                }
                Platform.MenuItem {
                    visible: !folder.ringing
                    text: qsTr("Hang up")
                    onTriggered: calls.hangUpCall(folder.modelData.callId)
                }
            }
            onObjectAdded: (index, object) => trayMenu.insertMenu(2 + root.entriesBefore(perCall, index), object)
            onObjectRemoved: (index, object) => trayMenu.removeMenu(object)
        }
        // Declared after Quit, so its anchor exists when the first entries are built.
        Instantiator {
            id: otherWindows
            model: root.trayWindows.length
            delegate: Platform.MenuItem {
                required property int index
                readonly property string which: index < root.trayWindows.length ? root.trayWindows[index] : ""
                text: root.otherWindowText(which)
                onTriggered: {
                    root.showTheWindow()
                    root.showPanelNamed(which)
                }
            }
            onObjectAdded: (index, object) => trayMenu.insertItem(
                               Math.max(0, root.itemIndexIn(trayMenu, settingsEntry)
                                        - root.entriesPlaced(otherWindows, index)
                                        + root.entriesBefore(otherWindows, index)), object)
            onObjectRemoved: (index, object) => trayMenu.removeItem(object)
        }
    }

    // ── Showing, hiding, closing and leaving ─────────────────────────────────────────────────────────────
    // True from the moment leaving is decided: every close handler of the phone's windows accepts only then.
    property bool quitting: false
    // The panels put away with the phone, in the order they had been opened; replaced whole.
    property var panelsHiddenWithWindow: []
    // How the window stood the last time it was on the screen, so a hidden phone comes back the same size.
    property int lastShownAs: Window.Windowed
    // Whether the window has been off the screen since it was last seen on it.
    property bool wasAway: false

    onClosing: close => {
        if (quitting) {
            close.accepted = true
            return
        }
        close.accepted = false
        if (keepsRunningOnClose())
            putThePhoneAway()
        else
            quitApplication()
    }
    // The task bar entry restores the window through none of this file's functions: what comes back with the
    // window is decided here.
    // Read as the change arrives: Qt Quick tells a window's visibility a turn of the event loop late.
    onVisibilityChanged: {
        if (root.visibility === Window.Windowed || root.visibility === Window.Maximized
                || root.visibility === Window.FullScreen)
            lastShownAs = root.visibility
        if (root.visibility === Window.Minimized) {
            wasAway = true
            // A close without an icon has already put the panels away and remembered them.
            if (panelOrder.length > 0)
                hidePanels()
            return
        }
        if (root.visibility === Window.Hidden) {
            wasAway = true
            return
        }
        // The first showing is the start's, which has placed the window already; a maximised window's place is
        // the screen's.
        if (wasAway && root.visibility === Window.Windowed)
            takeThePlaceBack()
        wasAway = false
        showPanels()
    }

    function keepsRunningOnClose() {
        return settings.closeToTray
    }
    // A hidden window with no icon is a phone nobody can find again.
    function putThePhoneAway() {
        hidePanels()
        if (!trayShown) {
            showMinimized()
            return
        }
        hide()
        noteHiding()
    }
    function showTheWindow() {
        if (hasNoWindow && !strandedWithoutATray)
            return
        // Qt's show() is showNormal(), which would undo a chosen maximised size: only a minimised window is
        // un-minimised that way, and a hidden one comes back as it was last shown.
        if (visibility === Window.Minimized)
            showNormal()
        else if (visibility === Window.Hidden)
            visibility = lastShownAs
        raise()
        requestActivate()
        // Some desktops refuse raising to an application that is not in front: asked again in their terms.
        desktop.bringToFront(root)
    }
    function toggleWindow() {
        if (onScreen)
            putThePhoneAway()
        else
            showTheWindow()
    }
    function askForANumber() {
        if (!dialAsking.made)
            dialAsking.active = true
        if (dialAsking.made)
            dialAsking.made.ask()
    }
    // Once per machine, and only where there is an icon that can say it.
    function noteHiding() {
        if (!trayShown || !tray.supportsMessages)
            return
        void windows.noticeRevision
        if (windows.noticeGiven("close-to-tray"))
            return
        windows.rememberNotice("close-to-tray")
        postNotice(qsTr("The phone is still running"),
                   qsTr("Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off."))
    }
    // Quitting never cuts off a call or a capture without asking.
    function quitApplication() {
        if (!trayModel.inCall && !trayModel.ringing && !settings.captureRunning) {
            hidePanels()
            leave()
            return
        }
        showTheWindow()
        quitDialog.open()
    }
    function quitQuestion() {
        const language = Qt.uiLanguage
        if (trayModel.ringing)
            return filled(qsTr("%1 is calling. Quitting will refuse the call."), [trayModel.callLabel])
        if (trayModel.inCall)
            return filled(qsTr("You are on a call with %1. Quitting will hang it up."), [trayModel.callLabel])
        //: %1 is what is being captured: a meeting in a browser, or an application's name.
        return filled(qsTr("%1 is being captured. Quitting will stop the recording."), [settings.captureWhat])
    }
    // Qt.quit() asks every window to close first, and each refuses unless this is set.
    function leave() {
        quitting = true
        Qt.quit()
    }
    function hidePanels() {
        const open = panelOrder.filter(panel => panel.visible)
        panelsHiddenWithWindow = open
        for (const panel of open) {
            // Set before it goes: hiding is what a panel notices.
            panel.awayWithThePhone = true
            panel.hide()
        }
    }
    function showPanels() {
        const taken = panelsHiddenWithWindow
        panelsHiddenWithWindow = []
        for (const panel of taken) {
            panel.showInPlace()
            // Lowered after it is back: a panel shown while not away would throw its work out.
            panel.awayWithThePhone = false
        }
    }
    // Opens and never closes: a tab closes by its cross, a window by its corner.
    function showPanelSection(id, which) {
        if (zoneFor(id).length > 0) {
            // Raising the zone's window would choose its first tab: the named one is chosen first.
            showInTheMiddle(which)
            raiseTheZoneWindow()
            return
        }
        const panel = panelNamed(id)
        if (!panel)
            return
        panel.showSection(which)
        if (!panel.visible) {
            panel.openBeside(root)
        } else {
            panel.raise()
            panel.requestActivate()
        }
    }
    function panelHasTab(id, tab) {
        void uiRegistry.slotRevision
        return uiRegistry.itemsIn(id + ".tabs").indexOf(tab) >= 0
    }

    // The dial window, built the first time a number is asked for and kept: it holds one field.
    Loader {
        id: dialAsking
        objectName: "dialAsking"
        // The window as whatever it is: its members are asked by name.
        readonly property var made: item
        active: false
        onActiveChanged: {
            const found = active ? root.ownDocument("DialWindow.qml") : ""
            if (found)
                setSource(found, {phone: root, transientParent: root})
        }
    }

    ConfirmDialog {
        id: quitDialog
        objectName: "quitDialog"
        parent: Overlay.overlay
        title: qsTr("Quit the phone?")
        actionText: qsTr("Quit")
        Label {
            objectName: "quitQuestion"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            // What the call or the capture is called came from outside.
            textFormat: Text.PlainText
            text: root.quitQuestion()
        }
        onAccepted: root.leave()
    }

    Connections {
        target: instance
        // A second phone would register the same accounts and ring twice for one call.
        function onShowRequested() { root.showTheWindow() }
        // Agreeing to open an application is not agreeing to a call: the number waits unless asked otherwise.
        function onDialRequested(target) {
            root.showTheWindow()
            calls.dialText = target
            if (settings.callLinkDialsAtOnce && calls.canDial)
                calls.dial()
        }
        // Another copy of this program, maybe an installer nobody watches: no question.
        function onQuitRequested() {
            root.hidePanels()
            root.leave()
        }
    }
    Connections {
        target: updates
        function onRestartWanted(image) { root.leave() }
    }
    // A layout decides which window is the root one: it is applied by leaving and starting again.
    Connections {
        target: settings
        function onLayoutRestartWanted() { root.leave() }
    }
    Connections {
        target: calls
        function onRedialGotThrough() { root.showTheWindow() }
    }

    // ── Ringing announcement and banners ─────────────────────────────────────────────────────────────────
    // Once per capture: a reminder that repeats is one people learn to dismiss.
    property bool remindedAboutCapture: false

    function announceRinging() {
        if (settings.callNotice === SettingsViewModel.Silent)
            return
        if (settings.callNotice === SettingsViewModel.Raise) {
            // Raising may be refused silently by a compositor; an alert is always allowed.
            showTheWindow()
            alert(0)
            return
        }
        // A notice about what somebody is already looking at describes their own screen.
        if (active && onScreen) {
            console.info(bannerSkipped())
            return
        }
        showBanner()
        // A minimised window is visible to Qt: its task bar entry flashes.
        if (visible)
            alert(0)
    }
    // Logged so that a banner that did not appear can be explained.
    function bannerSkipped() {
        return "no banner for a call that is ringing: the phone says it is in front — active=" + active
               + " onScreen=" + onScreen
    }
    function showBanner() {
        banner.who = calls.offeredLabel.length > 0 ? calls.offeredLabel : trayModel.callLabel
        banner.number = calls.offeredDetail
        banner.line = accounts.severalLines ? accounts.labelOf(calls.accountId) : ""
        showNotice(banner)
    }
    // Placed before it is shown: a window that arrives in the middle of the screen is in the way.
    function showNotice(notice) {
        notice.settle()
        const at = desktop.noticePlace(notice.width, notice.height)
        if (at.width > 0) {
            notice.x = at.x
            notice.y = at.y
        }
        notice.show()
        notice.raise()
    }
    function remindAboutCapture() {
        if (!settings.captureRunning) {
            remindedAboutCapture = false
            return
        }
        if (remindedAboutCapture || !settings.captureRemind || !trayShown || !tray.supportsMessages)
            return
        remindedAboutCapture = true
        // The phone does not own that conversation's audio path, so nothing can be announced into it.
        postNotice(filled(qsTr("Recording %1"), [settings.captureWhat]),
                   qsTr("Tell the others that you are recording. This phone cannot announce it for you."))
    }

    // Held by a plain object: a window declared inside another is made its transient child, and showing a
    // transient child brings its parent along. A notice belongs to nothing.
    QtObject {
        id: notices
        objectName: "notices"
        readonly property CallBanner call: CallBanner {
            id: banner
            objectName: "callBanner"
            darkWanted: root.darkWanted
            glyphs: root.glyphs
            // The card's largest pictures would be a picture with a notice around it.
            glyphSize: Math.min(root.cardGlyphSize, 30)
            onAnswered: {
                calls.answer()
                hide()
                root.showTheWindow()
            }
            onRejected: {
                calls.reject()
                hide()
            }
            onShown: {
                hide()
                root.showTheWindow()
            }
        }
        readonly property CaptureNotice capture: CaptureNotice {
            id: captureNotice
            objectName: "captureNotice"
            darkWanted: root.darkWanted
            onRecorded: {
                settings.startCaptureOf(what, process)
                hide()
            }
            onDeclined: hide()
            // Written first, so the answer stays even if the start refuses.
            onAlways: {
                settings.setCapturePolicyFor(process, SettingsViewModel.OnFinding.Record)
                settings.startCaptureOf(what, process)
                hide()
            }
        }
    }
    Connections {
        target: calls
        function onRingingStarted() { root.announceRinging() }
        function onRingingStopped() { banner.hide() }
    }
    Connections {
        target: settings
        function onCaptureFound(what, process) {
            captureNotice.what = what
            captureNotice.process = process
            root.showNotice(captureNotice)
        }
        function onCaptureLost() { captureNotice.hide() }
        // Whatever makes a question moot closes what asks it.
        function onCaptureStateChanged() {
            if (settings.captureRunning)
                captureNotice.hide()
            root.remindAboutCapture()
        }
    }

    // ── Hotkeys ──────────────────────────────────────────────────────────────────────────────────────────
    // One act per key, whichever way the chord arrived, guarded as the tray's entries are: a key with nothing to
    // act on does nothing.
    function runHotkey(action) {
        switch (action) {
        case SettingsViewModel.Answer:
            if (trayModel.canAnswer) {
                calls.answer()
                showTheWindow()
            }
            return
        case SettingsViewModel.HangUp:
            if (trayModel.canReject)
                calls.reject()
            else if (trayModel.canHangUp)
                calls.hangUp()
            return
        case SettingsViewModel.HoldResume:
            if (calls.hasCall)
                calls.toggleHold()
            return
        case SettingsViewModel.Mute:
            if (trayModel.canMute)
                calls.toggleMute()
            return
        case SettingsViewModel.ShowWindow:
            toggleWindow()
            return
        }
    }
    // A chord grabbed from the desktop would also fire here and act twice; one the desktop refused keeps its
    // shortcut, or it would do nothing even with the phone in front.
    function wantsAShortcut(row) {
        return String(row.sequence).length > 0 && !(row.global && row.grab === SettingsViewModel.Working)
    }

    // While the settings wait for a chord, none is taken here: the one being changed could not be heard.
    Shortcut {
        objectName: "settingsShortcut"
        sequences: [StandardKey.Preferences, "Ctrl+,"]
        enabled: !settings.capturingKeys
        onActivated: root.showSettings()
    }
    Instantiator {
        objectName: "hotkeys"
        model: settings.hotkeys
        delegate: Shortcut {
            required property var modelData
            sequence: modelData.sequence
            enabled: root.wantsAShortcut(modelData) && !settings.capturingKeys
            context: Qt.WindowShortcut
            onActivated: root.runHotkey(modelData.action)
        }
    }
    Connections {
        target: settings
        function onHotkeyActivated(action) { root.runHotkey(action) }
    }

    // ── Questions the phone asks of its own accord ──────────────────────────────────────────────────────────
    // The three first-start questions come one at a time, each a window of its own built only while it is due:
    // what is reported, then the layout, then the menu entry. A binding over a call records no dependency, so
    // the notice revision is read beside every question of the window memory.
    readonly property bool layoutAsked: { void windows.noticeRevision; return windows.noticeGiven("layout-1") }

    Loader {
        id: telemetryNoticeLoader
        objectName: "telemetryNoticeLoader"
        // The window as whatever it is: its members are asked by name.
        readonly property var made: item
        active: telemetry.noticeWanted
        sourceComponent: TelemetryNotice {
            phone: root
        }
        onLoaded: made.ask()
    }
    Loader {
        id: shapeChoiceLoader
        objectName: "shapeChoiceLoader"
        readonly property var made: item
        active: !telemetry.noticeWanted && !root.layoutAsked
        sourceComponent: ShapeChoice {
            phone: root
            trayAvailable: root.trayAvailable
        }
        onLoaded: made.ask()
    }
    Loader {
        id: menuEntryLoader
        objectName: "menuEntryLoader"
        readonly property var made: item
        active: settings.menuEntryUnanswered && !telemetry.noticeWanted && root.layoutAsked
        sourceComponent: MenuEntryOffer {
            phone: root
            onAnswered: wanted => settings.setMenuEntry(wanted)
        }
        onLoaded: made.ask()
    }
    Connections {
        target: telemetry
        // Still wanted after a change: brought forward again.
        function onChanged() {
            if (telemetry.noticeWanted && telemetryNoticeLoader.made)
                telemetryNoticeLoader.made.ask()
        }
    }

    // Asked once a run: a question that comes back gets answered without being read.
    ConfirmDialog {
        id: databaseDialog
        objectName: "databaseDialog"
        property bool asked: false
        parent: Overlay.overlay
        // Nothing of this window is on the screen there: the question stands in a window of its own.
        apart: root.hasNoWindow
        title: qsTr("Database cannot be read")
        actionText: qsTr("Start again")
        actionEnabled: !storage.working
        onAccepted: storage.startAgain()

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("This phone's database was made by a different version and this one cannot read it. There is no way to bring it across.\n\nStarting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.")
        }
    }
    Connections {
        target: storage
        function onProblemChanged() {
            if (storage.problem !== StorageViewModel.Unreadable || databaseDialog.asked)
                return
            databaseDialog.asked = true
            databaseDialog.open()
        }
    }

    // Opened from the signal, never bound: a dialog writes its own visibility as it opens and closes.
    ConfirmDialog {
        id: newVersionDialog
        objectName: "newVersionDialog"
        parent: Overlay.overlay
        apart: root.hasNoWindow
        destructive: false
        title: qsTr("A new version is available")
        actionText: updates.selfReplacing ? qsTr("Update now") : qsTr("Get the package")
        onAccepted: {
            if (updates.selfReplacing) {
                updates.downloadAndInstall()
                // The download's progress is shown there.
                root.showSettings("about")
            } else {
                updates.openDownload()
                updates.notNow()
            }
        }
        // Whichever way it closed, the offer waits its period; asking twice is harmless.
        onClosed: {
            if (updates.announcing)
                updates.notNow()
        }

        Label {
            objectName: "readyToInstall"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            visible: updates.selfReplacing
            textFormat: Text.PlainText
            text: root.filled(qsTr("Version %1 is ready to install. The phone will restart into it."), [updates.offered])
        }
        Label {
            objectName: "fromAPackage"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            visible: !updates.selfReplacing
            textFormat: Text.PlainText
            text: root.filled(qsTr("Version %1 is available. This build is installed from a package, so the new one is installed the way this one was."), [updates.offered])
        }
    }
    Connections {
        target: updates
        function onChanged() {
            if (updates.announcing && !newVersionDialog.visible)
                newVersionDialog.open()
        }
    }

    // ── Start ────────────────────────────────────────────────────────────────────────────────────────────
    Component.onCompleted: {
        if (strandedWithoutATray) {
            console.warn(["this desktop has no notification area, so the phone is showing its",
                          "window: the arrangement it was set to has no other way in"].join(" "))
            Later.call(showTheWindow)
        }
        fitTheWidth()
        const kept = windows.restore("main", minimumWidth, minimumHeight)
        if (kept.width > 0 && kept.height > 0) {
            // Nudged back onto a screen at the size it will have.
            height = kept.height
            x = kept.x
            y = kept.y
            wanted = Qt.point(kept.x, kept.y)
            placeKnown = true
        }
        // Whether a start was meant to be seen is a fact of the start: read once, here.
        if (!startsHidden) {
            // Mapped only now, with its place and width settled.
            visibility = Window.Windowed
        } else if (!trayShown && !strandedWithoutATray) {
            visibility = Window.Minimized
            outOfTheWay.start()
        }
        // A stranded phone is about to show its window: minimising it first would only flicker, and the
        // minimising timer would take the window away again.
        if (!strandedWithoutATray)
            keepAWayIn()
        sound.watchWindow(onScreen)
        // The screen is known only once the window has been mapped.
        if (isTheBar)
            Later.call(placeTheBar)
    }
}
