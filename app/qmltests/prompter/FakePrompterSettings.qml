import QtQml
import "../shared"

// `settings` with the prompter's members. The sizes are clamped as the view model clamps them, and every write
// is counted under the member's name. A ceiling is read as the view model reads it: trimmed, a decimal with a
// point; empty or zero removes it, anything else unreadable or negative keeps the held one.
FakeSettings {
    id: fakeSettings

    property bool prompterOffered: false
    property int prompterColumnText: 13
    property bool prompterRepeatsTheLast: true
    property int prompterRepeatText: 20
    readonly property int leastPrompterColumnText: 13
    readonly property int mostPrompterColumnText: 40
    readonly property int leastPrompterRepeatText: 15
    readonly property int mostPrompterRepeatText: 50
    property string realtimeRecogniserCeiling: ""
    property string realtimeModelCeiling: ""

    onPrompterColumnTextChanged: {
        note("prompterColumnText", [prompterColumnText])
        prompterColumnText = Math.max(leastPrompterColumnText, Math.min(mostPrompterColumnText, prompterColumnText))
    }
    onPrompterRepeatTextChanged: {
        note("prompterRepeatText", [prompterRepeatText])
        prompterRepeatText = Math.max(leastPrompterRepeatText, Math.min(mostPrompterRepeatText, prompterRepeatText))
    }

    function setPrompterOffered(wanted) { note("setPrompterOffered", [wanted]); prompterOffered = wanted }
    function ceilingFrom(text, held) {
        const trimmed = String(text).trim()
        if (trimmed === "")
            return ""
        if (!/^[0-9]*\.?[0-9]+$|^[0-9]+\.$/.test(trimmed))
            return held
        const amount = Number(trimmed)
        return amount <= 0 ? "" : String(Math.round(amount * 100) / 100)
    }
    function setRealtimeRecogniserCeiling(text) {
        note("setRealtimeRecogniserCeiling", [text])
        realtimeRecogniserCeiling = ceilingFrom(text, realtimeRecogniserCeiling)
    }
    function setRealtimeModelCeiling(text) {
        note("setRealtimeModelCeiling", [text])
        realtimeModelCeiling = ceilingFrom(text, realtimeModelCeiling)
    }
}
