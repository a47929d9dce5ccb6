import QtQml
import "../shared"

// `uiRegistry` as the loaders ask it: each id answers the next address of its list, the last one for good.
Fake {
    property var answers: ({})
    property int slotRevision: 0

    function next(id) {
        const list = answers[id]
        if (!list || list.length === 0)
            return ""
        const answer = list[0]
        if (list.length > 1) {
            const rest = Object.assign({}, answers)
            rest[id] = list.slice(1)
            answers = rest
        }
        return answer
    }
    function componentOfItem(id) { note("componentOfItem", [id]); return next(id) }
    function componentOf(id) { note("componentOf", [id]); return next(id) }
}
