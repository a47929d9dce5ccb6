import QtQml

// `telemetry`: what the window reports to the usage report.
Fake {
    property string mode: "basic"
    function setOverviewDone(done) { note("setOverviewDone", [done]) }
}
