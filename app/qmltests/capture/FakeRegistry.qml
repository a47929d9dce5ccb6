import QtQml
import "../shared"

// `uiRegistry` as the strip asks it: the items of "primary", and the revision that says they may have changed.
Fake {
    property var primary: ["kelvane.dialler", "capture.page"]
    property int slotRevision: 0

    // Read inside bindings: counting it there would loop.
    function itemsIn(slot) {
        return slot === "primary" ? primary : []
    }
    // A change of the slot, told as the registry tells it.
    function putInPrimary(ids) {
        primary = ids
        ++slotRevision
    }
}
