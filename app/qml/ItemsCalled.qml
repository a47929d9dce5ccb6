pragma Singleton
import QtQml

// Finds an item by its object name, depth first through `children`, never under what is hidden: one settings
// section is visible at a time, and several pages name a control alike.
QtObject {
    function under(where, name) {
        if (where === null || where === undefined || !where.visible)
            return null
        if (where.objectName === name)
            return where
        const children = where.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = under(children[i], name)
            if (found !== null)
                return found
        }
        return null
    }
}
