import QtQml
import "../shared"

// `settings` with the processing members the sections read.
FakeSettings {
    property bool processAutomatically: false
    property string monthlyCeiling: ""
    property string monthlyTokenCeiling: ""
    property string monthSoFar: ""
    property bool processingPaused: false

    function setProcessAutomatically(wanted) { note("setProcessAutomatically", [wanted]); processAutomatically = wanted }
    function setMonthlyCeiling(text) { note("setMonthlyCeiling", [text]) }
    function setMonthlyTokenCeiling(text) { note("setMonthlyTokenCeiling", [text]) }
}
