import QtQml
import "../shared"

// `settings` with what the recordings window asks of the capture service.
FakeSettings {
    function notACall(recordingId) { note("notACall", [recordingId]); return true }
    function renameCapture(what) { note("renameCapture", [what]); return true }
}
