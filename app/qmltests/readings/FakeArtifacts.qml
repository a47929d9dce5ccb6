import QtQml
import "../shared"

// `artifacts`: the answers of the open conversation as the test fills them; every act counted.
Fake {
    property var tabs: []
    property string openId: ""
    property string openKind: ""
    property string shape: ""
    property string content: ""
    property string structured: ""
    property string provenance: ""
    property string madeBy: ""
    property bool working: false
    property string failure: ""
    property var choices: []
    property string refusal: ""
    property string runNotice: ""
    property bool exchangeKept: false
    property string exchange: "{\"request\": {}}"
    property string name: "Summary of #7 at 100%"
    // The words a verdict and a severity are drawn in, as the language of the moment has them.
    property var verdictWords: ({pass: "pass", weak: "weak", fail: "fail", "n/a": "n/a"})
    property var severityWords: ({low: "low", medium: "medium", high: "high"})
    signal openChanged()

    // One finished answer of `shape`, open, its structured form written from `answer`.
    function show(answerShape, answer, plain) {
        tabs = [{id: "a1", label: "Summary", kind: "summary", working: false, failed: false}]
        openId = "a1"
        shape = answerShape
        structured = answer === undefined ? "" : typeof answer === "string" ? answer : JSON.stringify(answer)
        content = plain || ""
        working = false
        failure = ""
        openChanged()
    }

    function open(id) { note("open", [id]); openId = id; openChanged() }
    function run(id, question) { note("run", [id, question]) }
    function forget() { note("forget", []) }
    function openName() { return name }
    function openAsText() { return "the whole answer" }
    function entryAsText(index) { return "line " + index }
    function exchangeAsText() { return exchange }
    function exportName() { return name + ".txt" }
    function saveTo(url) { note("saveTo", [url]) }
    function verdictText(code) { return verdictWords[code] !== undefined ? verdictWords[code] : code }
    function severityText(code) { return severityWords[code] !== undefined ? severityWords[code] : "" }
}
