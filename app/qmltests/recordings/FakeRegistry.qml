import QtQml
import "../shared"

// `uiRegistry` as the recordings window's body reads it: the acts a test contributes into "recordings.acts",
// in the registry's order, each at a component address of the test's own resources. Read in bindings, so
// nothing is counted.
Fake {
    property int slotRevision: 0
    property int revision: 0
    property var acts: []
    property var components: ({})

    function itemsIn(slot) {
        return slot === "recordings.acts" ? acts : []
    }
    function componentOfItem(id) {
        return components[id] || ""
    }
    function contribute(id, address) {
        const made = Object.assign({}, components)
        made[id] = address
        components = made
        acts = acts.concat([id])
        ++slotRevision
    }
}
