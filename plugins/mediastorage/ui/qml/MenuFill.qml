import QtQuick

// Fills a menu with one entry per row of `model`, made from `delegate`, in the model's order; a new model
// takes the old entries out first. Entries declared beside a repeater would come out of order.
Instantiator {
    id: fill

    // The menu the entries stand in.
    required property var menu

    onObjectAdded: (index, object) => fill.menu.insertItem(index, object)
    // Taken out, not destroyed: the instantiator destroys what it made.
    onObjectRemoved: (index, object) => {
        for (let i = 0; i < fill.menu.count; ++i) {
            if (fill.menu.itemAt(i) === object) {
                fill.menu.takeItem(i)
                return
            }
        }
    }
}
