import QtQml
import QtQml.Models
import "../shared"

// `recordings` as the recordings window reads it: the rows a test hands in (`show`), as the view model's list
// model holds them, one role "recording" per row; the filter as the view model holds it (every writer ignores an
// equal value, as the real one does), and every act counted.
Fake {
    readonly property ListModel rows: ListModel {}
    readonly property int count: rows.count
    property bool available: true
    property string search: ""
    property int filter: 0
    property string category: ""
    property string tag: ""
    property string redFlag: ""
    property var categories: []
    property var tags: []
    property var redFlags: []
    property bool more: false
    property bool fetching: false
    property int period: 0
    property real fromMs: 0
    property real toMs: 0
    property string callFilter: ""
    readonly property bool filtered: search !== "" || filter !== 0 || category !== "" || tag !== ""
                                     || redFlag !== "" || period !== 0 || callFilter !== ""
    property string openId: ""
    property string openSeance: ""
    readonly property int pageSize: 50
    // What listName and saveListTo answer.
    property string nameOfTheList: "Conversations 2026-12-16 09-30.csv"
    property bool saves: true

    signal imported(int brought, int refused)

    // The real view model announces every part of the filter with one signal.
    onSearchChanged: { note("search", [search]); filterChanged() }
    onPeriodChanged: filterChanged()
    onCategoryChanged: filterChanged()
    onTagChanged: filterChanged()
    onRedFlagChanged: filterChanged()
    onCallFilterChanged: filterChanged()
    onFilterChanged: note("filter", [filter])

    function showCallsOf(callId, playFirst) { note("showCallsOf", [callId, playFirst]) }
    function showEverything() { note("showEverything", []); callFilter = "" }
    function showPeriod(value) { note("showPeriod", [value]); if (value !== 4) { period = value; fromMs = 0; toMs = 0 } }
    function showDates(from, to) {
        note("showDates", [from, to])
        fromMs = Math.min(from, to)
        toMs = Math.max(from, to)
        period = 4
        filterChanged()
    }
    function showCategory(code) { note("showCategory", [code]); category = code }
    function showTag(code) { note("showTag", [code]); tag = code }
    function showRedFlag(code) { note("showRedFlag", [code]); redFlag = code }
    function refresh() { note("refresh", []) }
    function indexOf(id) {
        for (let i = 0; i < rows.count; ++i)
            if (rows.get(i).recording.id === id)
                return i
        return -1
    }
    function show(records) {
        rows.clear()
        for (const each of records)
            rows.append({recording: each})
    }
    function loadMore() { note("loadMore", []); fetching = true }
    function listName() { return nameOfTheList }
    function saveListTo(target) { note("saveListTo", [String(target)]); return saves }
    function importFiles(files) { note("importFiles", [files.map(file => String(file))]) }
    function saveAs(target) { note("saveAs", [String(target)]) }
    function open(id) { note("open", [id]); openId = id }
    function play(id) { note("play", [id]) }
    function togglePin(id) { note("togglePin", [id]) }
    function rename(id, name) { note("rename", [id, name]) }
    function remove(id) { note("remove", [id]) }
    function stop() { note("stop", []) }
}
