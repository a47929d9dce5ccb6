import QtQuick
import Kelvane

// The workspace as a window of its own, in the layouts where the phone's window does not hold it: a side panel
// round the zones, standing beside the phone, or, beside a strip or with no phone window, an ordinary window
// where the person left it.
SidePanel {
    id: frame

    // So that the phone can bring a tab forward.
    readonly property alias zones: workspaceZones

    memoryKey: "workspace"
    // One application: a window switcher says so, and the name is not translated a second time.
    title: phone ? phone.title : ""
    width: 900
    minimumWidth: 640
    height: 640
    // Beside the phone it is as tall as the phone; this only stops a drag going too far.
    minimumHeight: 420
    // Beside a strip 54 pixels tall, or a phone with no window, there is nothing to stand against.
    follows: !(phone && (phone.isTheBar === true || phone.hasNoWindow === true))

    // Back after somebody closed it: without this, the phone's ways in would raise a tab nobody can see.
    function showAgain() {
        if (!visible)
            openBeside(phone)
        raise()
        requestActivate()
    }

    WorkspaceZones {
        id: workspaceZones
        objectName: "workspaceZones"
        anchors.fill: parent
        page: frame.phone
        holder: frame
        active: frame.active
    }
}
