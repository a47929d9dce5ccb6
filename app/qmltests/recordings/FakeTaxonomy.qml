import QtQml
import "../shared"

// `taxonomy`: the dictionaries' titles a test gives, keyed "kind:code"; a code without one is its own title.
Fake {
    property int count: 0
    property var titles: ({})

    function titleOf(kind, code) {
        const title = titles[kind + ":" + code]
        return title === undefined ? code : title
    }
}
