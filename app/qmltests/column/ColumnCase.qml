import QtQuick
import QtTest
import "../shared"

// The main window's column over the real registry: the test contributes fixtures under owners of its own,
// forgotten after every test; the telephone has started unless a test says otherwise.
KelvaneTestCase {
    function prepare() {
        harness.setStartup(true, "")
    }
    function tidy() {
        contributions.clear()
    }

    function part(main, name) {
        const found = findChild(main, name)
        verify(found !== null, "the window has no " + name)
        return found
    }
    // The loaders a repeater made under `holder`, in order, with their ids.
    function loadersIn(holder) {
        const found = []
        for (let i = 0; i < holder.children.length; ++i)
            if (holder.children[i].what !== undefined)
                found.push(holder.children[i])
        return found
    }
    function loaderOf(holder, id) {
        for (const loader of loadersIn(holder))
            if (loader.what === id)
                return loader
        fail("nothing was built for " + id)
    }
    // `shown` when the window is to be on the screen for presses.
    function shownMain(layout) {
        const main = makeMain(layout)
        tryVerify(() => main.onScreen, 20000)
        return main
    }
    // What the mixing should give, per channel.
    function compareMixed(got, ground, cast, share) {
        fuzzyCompare(got.r, ground.r * (1 - share) + cast.r * share, 0.01)
        fuzzyCompare(got.g, ground.g * (1 - share) + cast.g * share, 0.01)
        fuzzyCompare(got.b, ground.b * (1 - share) + cast.b * share, 0.01)
        compare(got.a, 1)
    }
}
