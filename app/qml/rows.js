.pragma library

// Brings a ListModel of one string role into the order of `ids` by moving, inserting and removing rows, never
// by replacing the list: a view over it keeps the items it made for the rows that stay, with whatever they hold.
function follow(model, role, ids) {
    for (let i = model.count - 1; i >= 0; --i) {
        if (ids.indexOf(model.get(i)[role]) < 0)
            model.remove(i)
    }
    for (let i = 0; i < ids.length; ++i) {
        if (i < model.count && model.get(i)[role] === ids[i])
            continue
        let found = -1
        for (let j = i + 1; j < model.count; ++j) {
            if (model.get(j)[role] === ids[i]) {
                found = j
                break
            }
        }
        if (found >= 0) {
            model.move(found, i, 1)
        } else {
            const row = {}
            row[role] = ids[i]
            model.insert(i, row)
        }
    }
}

// Whether two lists hold the same strings in the same order.
function same(one, other) {
    if (!one || !other || one.length !== other.length)
        return false
    for (let i = 0; i < one.length; ++i) {
        if (one[i] !== other[i])
            return false
    }
    return true
}
