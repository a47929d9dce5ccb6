import QtQml

// What every fake counts: how often each member was called, and with what the last time.
QtObject {
    property var counts: ({})
    property var lastArguments: ({})

    // Called by a fake's member with its name and its arguments (a list).
    function note(name, args) {
        const counted = Object.assign({}, counts)
        counted[name] = (counted[name] || 0) + 1
        const last = Object.assign({}, lastArguments)
        last[name] = args || []
        counts = counted
        lastArguments = last
    }
    function timesCalled(name) {
        return counts[name] || 0
    }
    function argumentsOf(name) {
        return lastArguments[name]
    }
}
