pragma Singleton
import QtQuick
import Kelvane

// The colour of a call's pictogram by what happened to it: one colour per meaning on either ground.
QtObject {
    function forMark(mark) {
        switch (mark) {
        case HistoryViewModel.AnsweredHere: return Mark.good
        case HistoryViewModel.Placed: return Mark.info
        case HistoryViewModel.GotAway: return Mark.bad
        }
        return Mark.muted
    }
}
