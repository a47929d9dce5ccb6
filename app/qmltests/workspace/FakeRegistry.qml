import QtQml
import "../shared"

// `uiRegistry` as the workspace and the bodies ask it, set up by the test: windows in order with their titles,
// drawings and component addresses, slots of items, withdrawn windows and marks. A component may be a list:
// each asking takes the next address, the last one for good. What it holds is changed in place, as the real
// registry's lists are: only the counters and `windows` tell anyone, so a binding that asks it records nothing
// else.
Fake {
    id: registry

    // windows: id → {title, glyph, component}; slots: slot → item ids; items: id → {title, glyph, component}
    property var store: ({windows: {}, order: [], withdrawn: [], slots: {}, items: {}, marks: []})
    property int revision: 0
    property int slotRevision: 0
    property int markRevision: 0
    property var settingsSections: []
    property var windows: []

    function announceWindows() {
        const now = store.order.filter(id => store.withdrawn.indexOf(id) < 0)
        if (JSON.stringify(now) !== JSON.stringify(windows))
            windows = now
        slotRevision += 1
    }
    function addWindow(id, title, component, glyph) {
        store.windows[id] = {title: title, component: component || "", glyph: glyph || ""}
        if (store.order.indexOf(id) < 0)
            store.order.push(id)
        announceWindows()
    }
    function addItem(slot, id, title, component, glyph) {
        store.items[id] = {title: title || "", component: component, glyph: glyph || ""}
        store.slots[slot] = (store.slots[slot] || []).concat([id])
        slotRevision += 1
    }
    function removeItem(slot, id) {
        store.slots[slot] = (store.slots[slot] || []).filter(each => each !== id)
        slotRevision += 1
    }
    function withdraw(id, gone) {
        store.withdrawn = gone ? store.withdrawn.concat([id]) : store.withdrawn.filter(each => each !== id)
        announceWindows()
    }
    function retitle(id, title) {
        store.windows[id].title = title
        revision += 1
    }
    function setItemTitle(id, title) {
        store.items[id].title = title
        revision += 1
    }
    function mark(id, marked) {
        store.marks = marked ? store.marks.concat([id]) : store.marks.filter(each => each !== id)
        markRevision += 1
    }

    function componentOfWindow(id) {
        const entry = store.windows[id]
        if (!entry)
            return ""
        if (!Array.isArray(entry.component))
            return entry.component
        const answer = entry.component[0] || ""
        if (entry.component.length > 1)
            entry.component = entry.component.slice(1)
        return answer
    }
    function windowTitle(id) { return store.windows[id] ? store.windows[id].title : "" }
    function windowGlyph(id) { return store.windows[id] ? store.windows[id].glyph : "" }
    function itemsIn(slot) { return (store.slots[slot] || []).slice() }
    function componentOfItem(id) { return store.items[id] ? store.items[id].component : "" }
    function itemTitle(id) { return store.items[id] ? store.items[id].title : "" }
    function itemGlyph(id) { return store.items[id] ? store.items[id].glyph : "" }
    function marked(id) { return store.marks.indexOf(id) >= 0 }
    function anythingMarked() { return store.marks.length > 0 }
    function windowOffered(id) { return windows.indexOf(id) >= 0 }
    function componentOf(id) { return "" }
    function groupOf(id) { return "" }
    function titleOf(id) { return "" }
}
