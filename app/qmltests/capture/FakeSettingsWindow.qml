import QtQml
import Kelvane
import "../shared"
import "../../qml/placeholders.js" as Placeholders

// `page`, the settings window, as the capture and recording sections read it: its label functions in English.
Fake {
    function filled(pattern, values) { return Placeholders.filled(pattern, values) }
    function sketchLabel(value) {
        return ["Nothing", "Two levels", "Sliding bars", "Wave", "Spectrum", "Aurora", "Halo", "Uprights"][value] || ""
    }
    function recordingPolicyLabel(value) {
        return ["Manually", "Ask each call", "Every call", "Selected lines"][value] || ""
    }
    function recordingConsentLabel(value) {
        return ["An announcement", "A tone every few seconds", "I have their consent", "Nothing at all"][value] || ""
    }
    function keepForLabel(days) {
        const counted = (count, one, many) => count + " " + (count === 1 ? one : many)
        if (days <= 0)
            return "Always"
        if (days % 365 === 0)
            return counted(days / 365, "year", "years")
        if (days % 30 === 0)
            return counted(days / 30, "month", "months")
        return counted(days, "day", "days")
    }
    function sizeLabel(megabytes) {
        if (megabytes <= 0)
            return "No limit"
        if (megabytes >= 1024)
            return (megabytes % 1024 === 0 ? (megabytes / 1024).toFixed(0) : (megabytes / 1024).toFixed(1)) + " GB"
        return megabytes + " MB"
    }
}
