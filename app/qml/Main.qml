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
    property int barHeight: 40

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
    readonly property string sideIds: { void uiRegistry.slotRevision; return uiRegistry.itemsIn("side").join("\n") }
    readonly property string footerIds: { void uiRegistry.slotRevision; return uiRegistry.itemsIn("footer").join("\n") }
    readonly property string toolbarIds: { void uiRegistry.slotRevision; return uiRegistry.itemsIn("toolbar").join("\n") }
    // Only the page with the lowest order: two pages would lie on top of each other.
    readonly property string primaryId: { void uiRegistry.slotRevision; return uiRegistry.itemsIn("primary")[0] || "" }
    // The page standing in "primary"; emptied by the page's own end.
    property QtObject primaryPage: null
    // The page as whatever it is: its optional members are asked by name.
    readonly property var primaryAsked: primaryId.length > 0 ? primaryPage : null
    readonly property int dndBandHeight: calls.doNotDisturb && !isTheBar ? 30 : 0
    // A strip of ground beside the desktop needs the stronger cast to read as a mode.
    readonly property real washCast: isTheBar ? 0.18 : 0.08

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
        title: qsTr("Transfer %1").arg(calls.remoteLabel)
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
                      : qsTr("The sound and SIP stack would not start, so this phone cannot place calls: %1")
                        .arg(startup.problem)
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
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 16
        visible: !root.isTheBar && root.primaryId.length === 0
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            opacity: 0.75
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
        anchors.bottom: root.waysInAsRow ? waysInRow.top : parent.bottom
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
            icon.source: settings.glyphSet + "/more-vertical.svg"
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
            icon.source: settings.glyphSet + "/settings.svg"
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
            return settings.glyphSet + "/history.svg"
        if (view === viewNothing)
            return settings.glyphSet + "/chevron-up.svg"
        return settings.glyphSet + "/dialpad.svg"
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
    Timer {
        objectName: "callTick"
        interval: 1000
        repeat: true
        running: calls.hasCall
        onTriggered: calls.tick()
    }

    // ── Theme ────────────────────────────────────────────────────────────────────────────────────────────
    // Light or dark is the settings' answer alone, so no window can disagree with another.
    readonly property bool darkWanted: settings.darkWanted

    Material.theme: darkWanted ? Material.Dark : Material.Light
    Material.accent: Material.Teal
    Material.background: darkWanted ? "#1c1b1f" : "#fffbfe"

    // ── The icon in the notification area ────────────────────────────────────────────────────────────────
    Platform.SystemTrayIcon {
        id: tray
        visible: false
    }

    // ── Start ────────────────────────────────────────────────────────────────────────────────────────────
    Component.onCompleted: {
        if (strandedWithoutATray) {
            console.warn(["this desktop has no notification area, so the phone is showing its",
                          "window: the arrangement it was set to has no other way in"].join(" "))
            Later.call(() => { root.visibility = Window.Windowed })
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
    }
}
