pragma Singleton
import QtQml

// A length of time as a person reads it: "4:07", "1:02:33".
QtObject {
    function text(ms) {
        const number = Number(ms)
        const total = isFinite(number) && number > 0 ? Math.floor(number / 1000) : 0
        const seconds = total % 60
        const minutes = Math.floor(total / 60) % 60
        const hours = Math.floor(total / 3600)
        const two = value => (value < 10 ? "0" : "") + value
        return hours > 0 ? hours + ":" + two(minutes) + ":" + two(seconds) : minutes + ":" + two(seconds)
    }
}
