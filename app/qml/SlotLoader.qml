import QtQuick
import "later.js" as Later
import "modules.js" as Modules

// Builds the one item a module contributed under an id of the registry, handing it the window it stands in as
// its `page` at creation. Only the modules' own compiled-in resources ("qrc:") are built: a URL to a file or
// a web address would run code nobody checked, and is taken as no answer. A build error is taken as transient
// (the asynchronous build under the main window is abandoned when anything it made goes meanwhile): asked
// again up to three times, on later turns of the event loop.
Loader {
    id: slot

    required property string what
    // Handed to the item as its `page`; null for items that take none (the recordings window's readables).
    required property var page
    property string noun: "the contributed item"
    property bool aSection: false
    property int asked: 0
    readonly property int mostAsks: 3

    function build() {
        const where = String(aSection ? uiRegistry.componentOf(what) : uiRegistry.componentOfItem(what))
        if (where.length === 0)
            return
        if (!Modules.fromTheProgram(where)) {
            console.warn(noun, what, "is offered from outside the program's resources; not building", where)
            return
        }
        if (String(source) === where)
            return
        setSource(where, page === null ? {} : {page: page})
    }

    function buildAgain() {
        source = ""
        build()
    }

    onStatusChanged: {
        if (status !== Loader.Error)
            return
        if (asked < mostAsks) {
            asked += 1
            console.warn(noun, what, "was interrupted while it was being built; asking again, attempt", asked)
            Later.call(buildAgain)
        } else {
            console.warn(noun, what, "did not load:", source)
        }
    }

    Component.onCompleted: build()
}
