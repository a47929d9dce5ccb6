pragma Singleton
import QtQml

// Where the boundary between two areas sharing a column stands: the upper one carries the height somebody
// chose, the lower one takes what is left. Arithmetic alone, so every split in the program keeps one rule and a
// test can ask it questions.
QtObject {
    // How much of `room` the upper area gets, given each area's floor and the height chosen for the upper one
    // (below 0: nobody has chosen). Where the floors do not both fit, the room is shared in proportion to them,
    // so both stay on the screen and both clip.
    function forTheFirst(room, firstFloor, secondFloor, chosen) {
        if (!(room > 0))
            return 0
        const both = firstFloor + secondFloor
        if (room <= both)
            return room * firstFloor / both
        const wanted = chosen < 0 ? room / 2 : chosen
        return Math.max(firstFloor, Math.min(wanted, room - secondFloor))
    }
}
