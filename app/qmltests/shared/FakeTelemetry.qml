import QtQml

// `telemetry`: what the window reports to the usage report.
Fake {
    function setOverviewDone(done) { note("setOverviewDone", [done]) }
}
