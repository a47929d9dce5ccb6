import QtQml
import "../shared"

// `calls` with what the dialler reads besides: the last number dialled, the recording's two flags and the
// dialling rule of the call model (what survives of a typed or pasted text).
FakeCalls {
    property string lastDialled: ""
    property bool recordingShown: false
    property bool recordingKeeping: false

    function offerLastDialled() {
        note("offerLastDialled", [])
        if (dialText.length === 0)
            dialText = lastDialled
    }
    function dialable(typed) {
        let text = typed
        const open = text.indexOf("<")
        const close = open >= 0 ? text.indexOf(">", open + 1) : -1
        if (close > open)
            text = text.substring(open + 1, close)
        text = text.replace(/^[ \t]+|[ \t]+$/g, "").replace(/^(tel:|callto:)/i, "")
        if (/[@A-Za-z]/.test(text))
            return Array.from(text).filter(c => c > " ").join("")
        let kept = ""
        for (const c of text) {
            if (/[0-9*#]/.test(c) || (c === "+" && kept.length === 0))
                kept += c
        }
        return kept
    }
}
